# bivak-catalogue on small catalogues of a made-up language against the real template and fonts:
# half a translation builds, its Czech left for the rest and its share printed; every check
# refuses its fault, naming the file, the entry's line and the entry; a program's tables hold
# only the texts its source folders show.
# Run with -DTOOL=... -DTEMPLATE=po/bivak.pot -DFONTS=folder of the stroked fonts -DWORK_DIR=...
file(MAKE_DIRECTORY ${WORK_DIR})
# Three lines of header: the first entry's msgid stands on line 5 (after its msgctxt on 4, or
# its comment).
set(header "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")

# Writes NAME.po, runs the tool on it and expects RESULT_WANTED and, in what it says (or in the
# tables it wrote, when it succeeds), every text of the remaining arguments.
function(expect name body result_wanted)
  file(WRITE ${WORK_DIR}/${name}.po "${header}${body}")
  execute_process(COMMAND ${TOOL} --template ${TEMPLATE} --fonts ${FONTS}
                          --output ${WORK_DIR}/${name}.cpp xx=${name}.po
                  WORKING_DIRECTORY ${WORK_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE errors)
  string(APPEND said "${errors}")
  if(NOT result EQUAL result_wanted)
    message(FATAL_ERROR "${name}: exit ${result}, wanted ${result_wanted}: ${said}")
  endif()
  if(result EQUAL 0)
    file(READ ${WORK_DIR}/${name}.cpp tables)
    string(APPEND said "${tables}")
  endif()
  foreach(text_wanted ${ARGN})
    string(FIND "${said}" "${text_wanted}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: no \"${text_wanted}\" in:\n${said}")
    endif()
  endforeach()
endfunction()

set(item "msgctxt \"item\"\nmsgid \"sekeru\"\n")
# Half done: what is translated is built (Slovak "sekeru" stays, in Kamenický bytes), the rest
# is left to the Czech, and the build says how much is done. Fuzzy and empty entries are no
# fault.
expect(partial "${item}msgstr \"sekeru\"\n\n#, fuzzy\nmsgctxt \"item\"\nmsgid \"maso\"\nmsgstr \"Fleisch\"\n\nmsgid \"Vidíš: \"\nmsgstr \"\"\n"
       0 "partial.po: 1 of " " texts translated (0 %), 1 fuzzy: the other " " show in Czech; a trial, not shipped until complete"
       "std::string_view(\"sekeru\", 6)")
# A letter of the code page becomes its byte: "č" is 87h, "ľ" 8Ch, octal 207 and 214.
expect(code_page "${item}msgstr \"kľúč\"\n" 0 "std::string_view(\"k\\214\\243\\207\", 4)")
# A letter the code page lacks, with the nearest it has: plain, or accented alike.
expect(outside "${item}msgstr \"5 €\"\n" 1
       "outside.po:5: [item] \"sekeru\": \"€\" is no letter of the Kamenický code page; the nearest it has: \"EUR\"")
expect(near_accents "${item}msgstr \"fejsző\"\n" 1
       "near_accents.po:5: [item] \"sekeru\": \"ő\" is no letter of the Kamenický code page; the nearest it has: \"o\", or ô ö ó")
# A front-end's own line keeps any letter, in UTF-8 (the × is c3 97); the DOS screen's does not.
expect(unicode_line "msgid \" Min. 80 × 25 \"\nmsgstr \" Mind. 80 × 25 \"\n" 0
       "std::string_view(\" Mind. 80 \\303\\227 25 \", 16)")
expect(dos_line "msgid \"Vidíš: \"\nmsgstr \"80 × 25\"\n" 1
       "dos_line.po:4: \"Vidíš: \": \"×\" is no letter of the Kamenický code page; the nearest it has: \"x\"")
# A line of the text screen: 79 columns at most, or exactly 80 where the Czech fills the line.
string(REPEAT "Wir sind " 10 wide)
expect(too_wide "msgid \"Vidíš: \"\nmsgstr \"${wide}\"\n" 1
       "too_wide.po:4: \"Vidíš: \": 90 columns; a line of the text screen holds 79")
# A line of the installed FILE_ID.DIZ, a board's description, holds 45; the command reader's
# words are no line at all.
expect(description_too_wide "msgctxt \"FILE_ID.DIZ\"\nmsgid \"KVORT, Bivak - česká textová\"\nmsgstr \"KVORT, Bivak - a Czech text adventure of the DOS era\"\n" 1
       "description_too_wide.po:5: [FILE_ID.DIZ] \"KVORT, Bivak - česká textová\": 52 columns; a line of FILE_ID.DIZ holds 45")
string(REPEAT "take, " 15 words)
expect(words_are_no_line "msgctxt \"parser: verb with an object\"\nmsgid \"vezmi\"\nmsgstr \"${words}get\"\n" 0)
set(again "                          Chceš hrát znovu?   Ano/Ne                            ")
expect(short_of_80 "msgid \"${again}\"\nmsgstr \"Noch einmal?   Ja/Nein\"\n" 1
       "short_of_80.po:4: \"${again}\": 22 columns, where the Czech fills all 80")
# A caption: within its place on the graphics screen, every letter drawn by its font or as a
# plain letter and a mark.
set(caption "msgctxt \"slide show page 1\"\nmsgid \"Internetu.\"\n")
expect(caption_fits "${caption}msgstr \"Größe: äöüß ôľĺŕ ÄÖÜ ÔĽĹŔ\"\n" 0)
expect(caption_too_wide "${caption}msgstr \"des Internets, das sie jeden Tag und jede Nacht besuchten.\"\n" 1
       "caption_too_wide.po:5: [slide show page 1] \"Internetu.\": "
       " in the triplex font at size 4, " " more than its place (from x 0 to 640) holds: shorten it")
expect(caption_letter "${caption}msgstr \"«Internet»\"\n" 1
       "caption_letter.po:5: [slide show page 1] \"Internetu.\": \"«\", \"»\" cannot be drawn on this caption: the triplex font has no such letter")
# What follows a caption counts too: the page number after "Page ".
expect(footer_too_wide "msgid \"Page \"\nmsgstr \"Seite dieser wunderbaren Geschichte \"\n" 1
       "footer_too_wide.po:4: \"Page \": " " with the \"10/10\" that follows it in the small font at size 4")
# A centred caption: the installer's title, centred where the Czech one stands in the panel.
expect(centred_too_wide "msgid \"Instalace programu KVORT,Bivak\"\nmsgstr \"Installation des großartigen Programms KVORT, Bivak\"\n" 1
       "centred_too_wide.po:4: \"Instalace programu KVORT,Bivak\": " "its place (centred, between x 56 and 582)")
# A catalogue that cannot be read as one.
expect(broken "msgid \"maso\"\nmsgstr Fleisch\n" 1 "broken.po:5: cannot be read as a .po line")

# A program's tables: the texts the template's "#:" lines place in its folders, not another
# program's ("Vidíš: " is the game's, "Soubor:" the installer's, the palette's line the pictures').
file(WRITE ${WORK_DIR}/program.po "${header}msgid \"Vidíš: \"\nmsgstr \"Du siehst: \"\n\n\
msgid \"Soubor:\"\nmsgstr \"Datei:\"\n\nmsgid \"Nenalezen soubor palety.\"\n\
msgstr \"Palettendatei nicht gefunden.\"\n")
execute_process(COMMAND ${TOOL} --template ${TEMPLATE} --fonts ${FONTS} --quiet
                        --output-for game/,pictures/,platform/ ${WORK_DIR}/program.cpp
                        de=${WORK_DIR}/program.po
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "program: exit ${result}: ${errors}")
endif()
file(READ ${WORK_DIR}/program.cpp tables)
foreach(kept "Du siehst: " "Palettendatei nicht gefunden.")
  string(FIND "${tables}" "\"${kept}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "program: \"${kept}\" left out of:\n${tables}")
  endif()
endforeach()
string(FIND "${tables}" "Datei:" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "program: the installer's \"Datei:\" kept in:\n${tables}")
endif()
