# bivak-catalogue on small catalogues of the command reader's words: a word that two verbs of one
# kind claim, two items that share the letters the reader compares, and a number of letters that
# is none each fail, naming file, line and entry; what the reader can tell apart passes.
# Run with -DTOOL=... -DTEMPLATE=po/bivak.pot -DFONTS=folder of the stroked fonts -DWORK_DIR=...
file(MAKE_DIRECTORY ${WORK_DIR})
set(header "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")

# A catalogue of `body` must give exit `result_wanted` and say `text_wanted`.
function(expect name body result_wanted text_wanted)
  file(WRITE ${WORK_DIR}/${name}.po "${header}${body}")
  execute_process(COMMAND ${TOOL} --template ${TEMPLATE} --fonts ${FONTS} --files ${WORK_DIR}
                          xx=${WORK_DIR}/${name}.po
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL result_wanted)
    message(FATAL_ERROR "${name}: exit ${result}, wanted ${result_wanted}: ${errors}")
  endif()
  string(FIND "${errors}" "${text_wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: no \"${text_wanted}\" in:\n${errors}")
  endif()
endfunction()

function(entry out context czech text)
  set(${out} "${${out}}msgctxt \"${context}\"\nmsgid \"${czech}\"\nmsgstr \"${text}\"\n\n" PARENT_SCOPE)
endfunction()

# Two verbs that take an object both claim "get" (its msgid on line 9).
set(body "")
entry(body "parser: verb with an object" "vezmi" "take, get")
entry(body "parser: verb with an object" "použij" "use, GET")
expect(verb_twice "${body}" 1
       "verb_twice.po:9: [parser: verb with an object] \"použij\": \"GET\" is a word of \"vezmi\" too (line 5)")

# A direction and a verb without an object are one kind: "n" twice.
set(body "")
entry(body "parser: direction" "sever, s" "north, n")
entry(body "parser: verb" "inventura, i" "inventory, n")
expect(direction_and_verb "${body}" 1 "\"n\" is a word of \"")

# "look" for looking about and "look" with an object, for examining, are no clash; nor are
# the phrases "put" and "put down".
set(body "")
entry(body "parser: verb with an object" "prozkoumej" "examine, look, l")
entry(body "parser: verb" "rozhlédni se, r" "look, l")
entry(body "parser: verb with an object" "použij" "use, put")
entry(body "parser: verb with an object" "polož" "drop, put down")
expect(one_word_of_each_kind "${body}" 0 "")

# Items whose words share their first three letters, accents and capitals aside.
set(body "")
entry(body "item words" "klíč" "key, Schlüssel")
entry(body "item words" "lopatu" "shovel, schlussbrett")
expect(items_alike "${body}" 1
       "items_alike.po:9: [item words] \"lopatu\": \"schlussbrett\" and \"Schlüssel\" of \"klíč\" (line 5) share \"sch\"")

# An item without words of its own is found by the words of its names, articles aside.
set(body "")
entry(body "parser: article" "-" "the, an")
entry(body "item" "sekeru" "an axe")
entry(body "item" "pálku" "the axes")
expect(names_alike "${body}" 1 "[item] \"sekeru\": \"axe\" and \"axes\" of \"pálku\"")

# With whole words compared, "axe" and "axes" are two.
set(body "")
entry(body "parser: letters enough" "3" "0")
entry(body "parser: article" "-" "the, an")
entry(body "item" "sekeru" "an axe")
entry(body "item" "pálku" "the axes")
expect(whole_words "${body}" 0 "")

set(body "")
entry(body "parser: letters enough" "3" "three")
expect(letters_none "${body}" 1
       "letters_none.po:5: [parser: letters enough] \"3\": \"three\" is no number of letters (0 to 9)")
