# Extracts the shown texts of the files in po/sources.txt into OUTPUT: the one way bivak.pot is
# made, so that the check and the update agree. Run with -DSOURCE_DIR=... -DOUTPUT=...
# A C++ source gives its marked texts (xgettext); any other file is a text the installer writes
# in the language of the install, and gives each of its lines, in the context of its name.
# A text of TrUtf8, a front-end's own line in its window or terminal, carries the note
# "Unicode: ...": the catalogue tool keeps its translation in UTF-8, any letter allowed.
file(STRINGS ${SOURCE_DIR}/po/sources.txt sources REGEX "^[^#]")
set(code_sources)
set(text_sources)
foreach(source ${sources})
  if(source MATCHES "\\.(cpp|h)$")
    list(APPEND code_sources ${source})
  else()
    list(APPEND text_sources ${source})
  endif()
endforeach()
set(unicode_note "Unicode: a line of the window or terminal, not of the DOS screen; any letter will do.")
execute_process(
  COMMAND xgettext --language=C++ --from-code=UTF-8 --add-comments=Translators:
          --add-location=file --package-name=Bivak --msgid-bugs-address=
          --keyword=Tr --keyword=TrIn:1c,2 --keyword=Mark --keyword=MarkIn:1c,2
          "--keyword=TrUtf8:1,\"${unicode_note}\""
          --output=${OUTPUT} ${code_sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE result
  ERROR_VARIABLE messages)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext failed:\n${messages}")
endif()
# The creation date alone would make every extraction differ.
file(READ ${OUTPUT} template)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" template "${template}")
string(REPLACE "charset=CHARSET" "charset=UTF-8" template "${template}")

# The installed texts, line by line. These must agree with installer/installed_texts.cpp, which
# looks each line up: a blank line, and an underline (a run of one of = or -) right under a
# line, are not entries, as the installer writes those itself. The texts are walked as strings,
# never as CMake lists, for their semicolons.
foreach(source ${text_sources})
  get_filename_component(name ${source} NAME)
  if(name STREQUAL "FILE_ID.DIZ")
    set(comment "#. Translators: a line of FILE_ID.DIZ, the game's description in archive and download\n#. lists, which the installer writes in the language of the install: at most 45 characters,\n#. and at most 10 lines in all (a \"\\n\" in a translation makes more lines).\n")
  else()
    set(comment "#. Translators: a line of ${name}, which the installer writes in the language of the\n#. install (UTF-8, for any text viewer): at most 79 characters. A \"\\n\" in a translation\n#. makes more lines; an underline of = or - below a line follows that line's length.\n")
  endif()
  file(READ ${SOURCE_DIR}/${source} text)
  set(above "")
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR next "${end} + 1")
      string(SUBSTRING "${text}" ${next} -1 text)
    endif()
    string(REGEX REPLACE "\r$" "" line "${line}")
    set(underline OFF)
    if(NOT above STREQUAL "" AND (line MATCHES "^==+$" OR line MATCHES "^--+$"))
      set(underline ON)
    endif()
    if(NOT line STREQUAL "" AND NOT underline)
      string(REPLACE "\\" "\\\\" quoted "${line}")
      string(REPLACE "\"" "\\\"" quoted "${quoted}")
      string(REPLACE "\t" "\\t" quoted "${quoted}")
      set(entry "msgctxt \"${name}\"\nmsgid \"${quoted}\"\n")
      string(FIND "${template}" "\n${entry}" seen)
      if(seen EQUAL -1)
        string(APPEND template "\n${comment}#: ${source}\n${entry}msgstr \"\"\n")
      endif()
    endif()
    set(above "${line}")
  endwhile()
endforeach()
file(WRITE ${OUTPUT} "${template}")

# With -DCOMPARE=FILE: fails unless FILE is what the extraction gave.
if(DEFINED COMPARE)
  file(READ ${COMPARE} committed)
  if(NOT committed STREQUAL template)
    message(FATAL_ERROR "${COMPARE} does not match the texts in the code; run scripts/update-po "
                        "and review the change")
  endif()
endif()
