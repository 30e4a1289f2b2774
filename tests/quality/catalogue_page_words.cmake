# bivak-catalogue on the browser page's own entries (contexts beginning with "page") of a small
# catalogue against the real template: they become the page's JSON table of the language, in
# UTF-8, any letter allowed and "<" escaped, and stay out of the programs' tables; the programs'
# entries keep the code page's check.
# Run with -DTOOL=... -DTEMPLATE=po/bivak.pot -DFONTS=folder of the stroked fonts -DWORK_DIR=...
file(MAKE_DIRECTORY ${WORK_DIR}/page)
set(header "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")

# Writes NAME.po of the entries given after NAME (pieces of its text), runs the tool on it.
function(run_tool name)
  string(JOIN "" body ${ARGN})
  file(WRITE ${WORK_DIR}/${name}.po "${header}${body}")
  execute_process(COMMAND ${TOOL} --template ${TEMPLATE} --fonts ${FONTS}
                          --output ${WORK_DIR}/${name}.cpp --page ${WORK_DIR}/page xx=${name}.po
                  WORKING_DIRECTORY ${WORK_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE errors)
  set(result ${result} PARENT_SCOPE)
  set(said "${said}${errors}" PARENT_SCOPE)
endfunction()

run_tool(page "msgctxt \"page\"\nmsgid \"← Výběr\"\nmsgstr \"← Wybór €\"\n\n"
              "msgctxt \"page language\"\nmsgid \"Česky\"\nmsgstr \"Ελληνικά\"\n\n"
              "msgctxt \"page start-up\"\nmsgid \"Načíst znovu\"\nmsgstr \"\\\"</script>\\\" again\"\n\n"
              "msgctxt \"item\"\nmsgid \"sekeru\"\nmsgstr \"kľúč\"\n")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "page entries refused: ${said}")
endif()
file(READ ${WORK_DIR}/page/xx.json words)
string(JOIN "" wanted "{\"page\":{\"← Výběr\":\"← Wybór €\"},\"page language\":{\"Česky\":\"Ελληνικά\"},"
                      "\"page start-up\":{\"Načíst znovu\":\"\\\"\\u003c/script>\\\" again\"}}\n")
if(NOT words STREQUAL wanted)
  message(FATAL_ERROR "the page's table:\n${words}\nwanted:\n${wanted}")
endif()
file(READ ${WORK_DIR}/page.cpp tables)
string(FIND "${tables}" "Wyb" in_tables)
string(FIND "${tables}" "std::string_view(\"k\\214\\243\\207\", 4)" item)
if(NOT in_tables EQUAL -1 OR item EQUAL -1)
  message(FATAL_ERROR "the programs' tables hold the page's words, or lack their own:\n${tables}")
endif()

# A program's text with a letter outside the code page is still refused beside page entries.
run_tool(mixed "msgctxt \"page\"\nmsgid \"Hra\"\nmsgstr \"Gra €\"\n\nmsgid \"Vidíš: \"\nmsgstr \"5 €: \"\n")
string(FIND "${said}" "mixed.po:8: \"Vidíš: \": \"€\" is no letter" named)
if(result EQUAL 0 OR named EQUAL -1)
  message(FATAL_ERROR "a program's text outside the code page was not refused (exit ${result}): ${said}")
endif()
