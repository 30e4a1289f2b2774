# The languages besides Czech, one code a line in po/LINGUAS, each with its catalogue po/CODE.po.
# A language ships once its catalogue is complete: every text of the template po/bivak.pot
# translated and none fuzzy (as msgcmp judges it). Until then it is a trial: the build makes it
# (its untranslated texts show in Czech) so that it can be played, but the Debian package and the
# browser edition leave it out.
#   BIVAK_LANGUAGES          every language of po/LINGUAS, in its order
#   BIVAK_SHIPPED_LANGUAGES  those complete
#   BIVAK_BUILT_LANGUAGES    those the programs carry: every one, or with
#                            -DBIVAK_TRIAL_LANGUAGES=OFF (scripts/package) the shipped ones
option(BIVAK_TRIAL_LANGUAGES "Build the languages of po/LINGUAS not yet complete, to try them" ON)

set(po ${PROJECT_SOURCE_DIR}/po)
file(STRINGS ${po}/LINGUAS BIVAK_LANGUAGES REGEX "^[a-z_]+$")
set(BIVAK_SHIPPED_LANGUAGES)
set(trials)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${po}/LINGUAS ${po}/bivak.pot)
if(BIVAK_LANGUAGES)
  find_program(BIVAK_MSGCMP msgcmp)
  if(NOT BIVAK_MSGCMP)
    message(FATAL_ERROR "msgcmp (Debian package gettext) is needed to tell which languages of "
                        "po/LINGUAS are complete")
  endif()
endif()
foreach(language ${BIVAK_LANGUAGES})
  set(catalogue ${po}/${language}.po)
  if(NOT EXISTS ${catalogue})
    message(FATAL_ERROR "po/LINGUAS lists ${language}, but there is no po/${language}.po: start "
                        "it from the template (docs/translating.md)")
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${catalogue})
  execute_process(COMMAND ${BIVAK_MSGCMP} ${catalogue} ${po}/bivak.pot
                  RESULT_VARIABLE incomplete OUTPUT_QUIET ERROR_QUIET)
  if(incomplete)
    list(APPEND trials ${language})
  else()
    list(APPEND BIVAK_SHIPPED_LANGUAGES ${language})
  endif()
endforeach()
if(BIVAK_TRIAL_LANGUAGES)
  set(BIVAK_BUILT_LANGUAGES ${BIVAK_LANGUAGES})
else()
  set(BIVAK_BUILT_LANGUAGES ${BIVAK_SHIPPED_LANGUAGES})
endif()
if(trials)
  list(JOIN trials ", " trials)
  if(BIVAK_TRIAL_LANGUAGES)
    message(STATUS "Languages on trial, built but not shipped until complete: ${trials}")
  else()
    message(STATUS "Languages on trial, left out until complete: ${trials}")
  endif()
endif()
unset(po)
unset(trials)
