# Extracts the shown texts of the files in po/sources.txt into OUTPUT: the one way bivak.pot is
# made, so that the check and the update agree. Run with -DSOURCE_DIR=... -DOUTPUT=...
# A text of TrUtf8, a front-end's own line in its window or terminal, carries the note
# "Unicode: ...": the catalogue tool keeps its translation in UTF-8, any letter allowed.
file(STRINGS ${SOURCE_DIR}/po/sources.txt sources REGEX "^[^#]")
set(unicode_note "Unicode: a line of the window or terminal, not of the DOS screen; any letter will do.")
execute_process(
  COMMAND xgettext --language=C++ --from-code=UTF-8 --add-comments=Translators:
          --add-location=file --package-name=Bivak --msgid-bugs-address=
          --keyword=Tr --keyword=TrIn:1c,2 --keyword=Mark --keyword=MarkIn:1c,2
          "--keyword=TrUtf8:1,\"${unicode_note}\""
          --output=${OUTPUT} ${sources}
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
file(WRITE ${OUTPUT} "${template}")

# With -DCOMPARE=FILE: fails unless FILE is what the extraction gave.
if(DEFINED COMPARE)
  file(READ ${COMPARE} committed)
  if(NOT committed STREQUAL template)
    message(FATAL_ERROR "${COMPARE} does not match the texts in the code; run scripts/update-po "
                        "and review the change")
  endif()
endif()
