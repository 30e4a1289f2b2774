# Every catalogue of po/LINGUAS passes msgfmt --check and holds every text of the template
# (scripts/update-po has merged it), translated or not: an unfinished one is a trial, which the
# build makes but does not ship (cmake/languages.cmake). Run with -DSOURCE_DIR=...
file(STRINGS ${SOURCE_DIR}/po/LINGUAS languages REGEX "^[a-z_]+$")
foreach(language ${languages})
  set(catalogue ${SOURCE_DIR}/po/${language}.po)
  execute_process(COMMAND msgfmt --check --statistics --output-file=/dev/null ${catalogue}
                  RESULT_VARIABLE result ERROR_VARIABLE statistics)
  message(STATUS "${language}.po: ${statistics}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${catalogue}: msgfmt --check failed")
  endif()
  execute_process(COMMAND msgcmp --use-fuzzy --use-untranslated ${catalogue}
                          ${SOURCE_DIR}/po/bivak.pot
                  RESULT_VARIABLE result ERROR_VARIABLE missing)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${catalogue} lacks texts of the template (run scripts/update-po):\n"
                        "${missing}")
  endif()
endforeach()
