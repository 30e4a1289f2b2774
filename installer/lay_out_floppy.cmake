# Lays out the distribution floppy (run at build time with DATA_DIR, PROGRAM_DIR, STRIP,
# SOURCE_DIR, FLOPPY_DIR): checks INSTALL.LST and copies each file from the floppy sources or
# the built data, the programs stripped.
cmake_minimum_required(VERSION 3.25)

# Floppy names of the programs: DOS 8.3 names without the period's .EXE, for they are host
# programs; the build's own names stand on the right.
set(program_BIVAK game)
set(program_REKLAMA teaser)
set(program_INSTALL installer)

file(READ ${SOURCE_DIR}/INSTALL.LST list_text)
string(REGEX REPLACE "\r?\n$" "" list_text "${list_text}")
string(REGEX REPLACE "\r?\n" ";" names "${list_text}")
list(LENGTH names count)
if(NOT count EQUAL 26)
  message(FATAL_ERROR "INSTALL.LST names ${count} files; the installer copies exactly 26")
endif()
foreach(name ${names})
  if(NOT name MATCHES "^[A-Z0-9_-]+(\\.[A-Z0-9_-]+)?$" OR name MATCHES "^[^.]{9}|\\.[^.]{4}")
    message(FATAL_ERROR "INSTALL.LST: \"${name}\" is no upper-case DOS 8.3 file name")
  endif()
endforeach()

set(layout INSTALL INSTALL.LST INSTALL.PAL ${names})
file(MAKE_DIRECTORY ${FLOPPY_DIR})
set(stripped_dir ${FLOPPY_DIR}-stripped)
file(MAKE_DIRECTORY ${stripped_dir})
foreach(name ${layout})
  if(DEFINED program_${name})
    set(program ${PROGRAM_DIR}/${program_${name}})
    if(NOT EXISTS ${program})
      message(FATAL_ERROR "The floppy needs ${name}, but ${program} has not been built")
    endif()
    # Debugging information stays with the build's own programs; the floppy has no room.
    set(source ${stripped_dir}/${name})
    execute_process(COMMAND ${STRIP} --strip-all -o ${source} ${program}
                    RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "${STRIP} could not strip ${program} for the floppy")
    endif()
  elseif(EXISTS ${SOURCE_DIR}/${name})
    set(source ${SOURCE_DIR}/${name})
  else()
    set(source ${DATA_DIR}/${name})
  endif()
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "The floppy needs ${name}, but ${source} has not been built")
  endif()
  file(COPY_FILE ${source} ${FLOPPY_DIR}/${name} ONLY_IF_DIFFERENT)
endforeach()

# Nothing else: a file left from an earlier list would be shipped unlisted.
file(GLOB present RELATIVE ${FLOPPY_DIR} ${FLOPPY_DIR}/*)
foreach(name ${present})
  if(NOT name IN_LIST layout)
    file(REMOVE_RECURSE ${FLOPPY_DIR}/${name})
  endif()
endforeach()
