# bivak-catalogue on the browser page's own entries (contexts beginning with "page"): they become
# the page's JSON table of the language, in UTF-8, any letter allowed and "<" escaped, and stay
# out of the programs' tables; the programs' entries keep the code page's check.
# Run with -DTOOL=... -DWORK_DIR=...
file(MAKE_DIRECTORY ${WORK_DIR}/page)
set(header "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")
file(WRITE ${WORK_DIR}/page.po "${header}"
  "msgctxt \"page\"\nmsgid \"← Výběr\"\nmsgstr \"← Choose €\"\n\n"
  "msgctxt \"page language\"\nmsgid \"Česky\"\nmsgstr \"Ελληνικά\"\n\n"
  "msgctxt \"page start-up\"\nmsgid \"Soubor {name}\"\nmsgstr \"\\\"</script>\\\" {name}\"\n\n"
  "msgctxt \"item\"\nmsgid \"klíč\"\nmsgstr \"kľúč\"\n")
execute_process(COMMAND ${TOOL} --output ${WORK_DIR}/page.cpp --page ${WORK_DIR}/page sk=${WORK_DIR}/page.po
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "page entries refused: ${errors}")
endif()
file(READ ${WORK_DIR}/page/sk.json words)
set(wanted "{\"page\":{\"← Výběr\":\"← Choose €\"},\"page language\":{\"Česky\":\"Ελληνικά\"},"
           "\"page start-up\":{\"Soubor {name}\":\"\\\"\\u003c/script>\\\" {name}\"}}\n")
string(JOIN "" wanted ${wanted})
if(NOT words STREQUAL wanted)
  message(FATAL_ERROR "the page's table:\n${words}\nwanted:\n${wanted}")
endif()
file(READ ${WORK_DIR}/page.cpp tables)
string(FIND "${tables}" "Choose" in_tables)
string(FIND "${tables}" "std::string_view(\"k\\214\\243\\207\", 4)" item)
if(NOT in_tables EQUAL -1 OR item EQUAL -1)
  message(FATAL_ERROR "the programs' tables hold the page's words, or lack their own:\n${tables}")
endif()

# A program's text with a letter outside the code page is still refused, beside page entries.
file(WRITE ${WORK_DIR}/mixed.po "${header}msgctxt \"page\"\nmsgid \"Hra\"\nmsgstr \"Spiel €\"\n\n"
  "msgid \"cena\"\nmsgstr \"5 €\"\n")
execute_process(COMMAND ${TOOL} --page ${WORK_DIR}/page de=${WORK_DIR}/mixed.po
                RESULT_VARIABLE result ERROR_VARIABLE errors)
string(FIND "${errors}" "mixed.po:8: \"cena\": \"€\" is no letter" named)
if(result EQUAL 0 OR named EQUAL -1)
  message(FATAL_ERROR "a program's text outside the code page was not refused (exit ${result}): ${errors}")
endif()
