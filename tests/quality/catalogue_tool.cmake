# bivak-catalogue on small catalogues: a whole one becomes Kamenický tables; a letter outside
# the code page, a fuzzy or an untranslated entry and a broken line each fail, naming the entry;
# a program's tables hold only the texts of its source folders.
# Run with -DTOOL=... -DWORK_DIR=...
file(MAKE_DIRECTORY ${WORK_DIR})
set(header "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")

function(expect name body result_wanted text_wanted)
  file(WRITE ${WORK_DIR}/${name}.po "${header}${body}")
  execute_process(COMMAND ${TOOL} --output ${WORK_DIR}/${name}.cpp sk=${WORK_DIR}/${name}.po
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL result_wanted)
    message(FATAL_ERROR "${name}: exit ${result}, wanted ${result_wanted}: ${errors}")
  endif()
  if(result EQUAL 0)
    file(READ ${WORK_DIR}/${name}.cpp errors)
  endif()
  string(FIND "${errors}" "${text_wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: no \"${text_wanted}\" in:\n${errors}")
  endif()
endfunction()

# "č" is byte 87h of the code page, "ľ" 8Ch: octal 207 and 214.
expect(whole "msgctxt \"item\"\nmsgid \"klíč\"\nmsgstr \"kľúč\"\n\nmsgid \"Ahoj\"\nmsgstr \"Dobrý \"\n\"deň\"\n"
       0 "std::string_view(\"k\\214\\243\\207\", 4)")
expect(outside "msgid \"cena\"\nmsgstr \"5 €\"\n" 1 "outside.po:4: \"cena\": \"€\" is no letter")
expect(fuzzy "#, fuzzy\nmsgid \"pes\"\nmsgstr \"Hund\"\n" 1 "\"pes\": fuzzy")
expect(untranslated "msgctxt \"item\"\nmsgid \"pes\"\nmsgstr \"\"\n" 1 "[item] \"pes\": not translated")
expect(broken "msgid \"pes\"\nmsgstr Hund\n" 1 "cannot be read as a .po line")

# A program's tables: the texts whose "#:" files lie in its folders, and a text that names no
# file (kept everywhere, so that an editor that drops those lines loses no text); not the texts
# of another program's folder.
file(WRITE ${WORK_DIR}/program.po "${header}#: game/a.cpp\nmsgid \"hra\"\nmsgstr \"Spiel\"\n\n\
#: installer/b.cpp platform/c.cpp\nmsgid \"disk\"\nmsgstr \"Laufwerk\"\n\n\
#: installer/b.cpp\nmsgid \"kopie\"\nmsgstr \"Kopie\"\n\nmsgid \"nic\"\nmsgstr \"nichts\"\n")
execute_process(COMMAND ${TOOL} --output-for game/,platform/ ${WORK_DIR}/program.cpp
                        de=${WORK_DIR}/program.po
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "program: exit ${result}: ${errors}")
endif()
file(READ ${WORK_DIR}/program.cpp tables)
foreach(kept Spiel Laufwerk nichts)
  string(FIND "${tables}" "\"${kept}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "program: \"${kept}\" left out of:\n${tables}")
  endif()
endforeach()
string(FIND "${tables}" "Kopie" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "program: the installer's \"Kopie\" kept in:\n${tables}")
endif()
