# Extracts the shown texts of the files in po/sources.txt into OUTPUT: the one way bivak.pot is
# made, so that the check and the update agree. Run with -DSOURCE_DIR=... -DOUTPUT=...
file(STRINGS ${SOURCE_DIR}/po/sources.txt sources REGEX "^[^#]")
# The browser page's scripts name their words as gettext's JavaScript does, pgettext(context,
# text), or mark them with NC_(context, text) to be looked up later; they follow the programs'.
set(page_sources ${sources})
list(FILTER sources EXCLUDE REGEX "\\.js$")
list(FILTER page_sources INCLUDE REGEX "\\.js$")
set(common --from-code=UTF-8 --add-comments=Translators: --add-location=file --package-name=Bivak
           --msgid-bugs-address= --output=${OUTPUT})
execute_process(
  COMMAND xgettext --language=C++ ${common}
          --keyword=Tr --keyword=TrIn:1c,2 --keyword=TrUtf8 --keyword=Mark --keyword=MarkIn:1c,2
          ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE result
  ERROR_VARIABLE messages)
if(result EQUAL 0 AND page_sources)
  execute_process(
    COMMAND xgettext --language=JavaScript --join-existing ${common}
            -k --keyword=pgettext:1c,2 --keyword=NC_:1c,2 ${page_sources}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result
    ERROR_VARIABLE messages)
endif()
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
