# The distribution floppy, laid out as the folder floppy/ of the build: the installer INSTALL,
# its INSTALL.LST and INSTALL.PAL, and every file the list names (the graphics driver and fonts
# among them, so they are in the floppy's root for the installer too).
set(BIVAK_FLOPPY_DIR ${CMAKE_BINARY_DIR}/floppy)

# The floppy keeps the installer's promise of 1.3 MB, as a real 1.44 MB disk would, in every
# build type: its programs are stripped, and they come from a build optimised for size without
# sanitizers (at -O3 alone the three outgrow it). Any other build makes such programs in a build
# folder of its own; its own programs stay as they were built, for debugging and for speed.
string(TOUPPER "${CMAKE_BUILD_TYPE}" bivak_build_type)
if(bivak_build_type STREQUAL "MINSIZEREL" AND NOT BIVAK_SANITIZE AND NOT BIVAK_FUZZ)
  set(BIVAK_FLOPPY_PROGRAM_DIR ${BIVAK_DATA_DIR})
  set(bivak_floppy_programs game teaser installer)
else()
  include(ExternalProject)
  set(floppy_build ${CMAKE_BINARY_DIR}/floppy-programs)
  set(BIVAK_FLOPPY_PROGRAM_DIR ${floppy_build}/data)
  if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(floppy_build_command $(MAKE) game teaser installer)  # make's own jobs, as for the rest
  else()
    set(floppy_build_command ${CMAKE_COMMAND} --build ${floppy_build} --target game teaser
                             installer)
  endif()
  ExternalProject_Add(bivak_floppy_programs
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${floppy_build}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=MinSizeRel -DBIVAK_SANITIZE=OFF -DBIVAK_FUZZ=OFF
               -DBIVAK_TESTS=OFF -DBIVAK_BENCH=OFF
               -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    BUILD_COMMAND ${floppy_build_command}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON  # the sources it builds are this project's, which change
    EXCLUDE_FROM_ALL ON)
  set(bivak_floppy_programs bivak_floppy_programs)
endif()

add_custom_target(floppy ALL
  COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${BIVAK_DATA_DIR} -DPROGRAM_DIR=${BIVAK_FLOPPY_PROGRAM_DIR}
          -DSTRIP=${CMAKE_STRIP}
          -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/floppy -DFLOPPY_DIR=${BIVAK_FLOPPY_DIR}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/lay_out_floppy.cmake
  COMMENT "Laying out the distribution floppy in ${BIVAK_FLOPPY_DIR}"
  VERBATIM)
add_dependencies(floppy ${bivak_floppy_programs})

# The floppy holds the output of every program and data target, whatever folder makes it; they
# are known only once the whole project has been read.
function(bivak_floppy_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    get_filename_component(name ${sub} NAME)
    if(NOT name MATCHES "^(tests|bench|fuzz|packaging)$")
      bivak_floppy_collect_targets(${sub} sub_targets)
      list(APPEND targets ${sub_targets})
    endif()
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(bivak_floppy_depend_on_everything)
  bivak_floppy_collect_targets(${PROJECT_SOURCE_DIR} targets)
  list(REMOVE_ITEM targets floppy bivak_floppy_programs)
  if(targets)
    add_dependencies(floppy ${targets})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL bivak_floppy_depend_on_everything)
