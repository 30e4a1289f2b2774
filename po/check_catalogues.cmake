# Every shipped catalogue (po/LINGUAS) passes msgfmt --check, holds every text of the template,
# and has no entry fuzzy or untranslated. Run with -DSOURCE_DIR=...
file(STRINGS ${SOURCE_DIR}/po/LINGUAS languages REGEX "^[a-z_]+$")
foreach(language ${languages})
  set(catalogue ${SOURCE_DIR}/po/${language}.po)
  execute_process(COMMAND msgfmt --check --statistics --output-file=/dev/null ${catalogue}
                  RESULT_VARIABLE result ERROR_VARIABLE statistics)
  message(STATUS "${language}.po: ${statistics}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${catalogue}: msgfmt --check failed")
  endif()
  if(statistics MATCHES "fuzzy|untranslated")
    message(FATAL_ERROR "${catalogue}: every entry must be translated and none fuzzy")
  endif()
  execute_process(COMMAND msgcmp ${catalogue} ${SOURCE_DIR}/po/bivak.pot
                  RESULT_VARIABLE result ERROR_VARIABLE missing)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${catalogue} lacks texts of the template (run scripts/update-po):\n"
                        "${missing}")
  endif()
endforeach()
