// The translated editions through the real program: each one's every ending and its reader's
// words by scripted games with golden transcripts of their own (tests/expected/adventure_LL/),
// and every screen of theirs free of Czech and within the 80 columns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/edition_games.h"
#include "tests/support/game_run.h"
#include "tests/support/scripted_game.h"

namespace bivak::test {
namespace {

using test::EditionEndings;
using test::EditionWords;
using test::ScriptedGame;

// The Czech routes' words in English, so every edition walks the same ways.
const EditionWords kEnglish = {
    {"s", "n"},
    {"j", "s"},
    {"z", "w"},
    {"v", "e"},
    {"r", "l"},
    {"vezmi", "take"},
    {"pouzij", "use"},
    {"poloz", "drop"},
    {"prozkoumej", "examine"},
    {"palku", "bat"},
    {"sekeru", "axe"},
    {"drivi", "firewood"},
    {"sirky", "matches"},
    {"kvido", "kvido"},
    {"zdvoraka", "tonda"},
    {"Zdvoraka", "Zdvorak"},
    {"kucharku", "cook"},
    {"psa", "dog"},
    {"clun", "boat"},
    {"pivo", "beer"},
    {"klic", "key"},
    {"petrklic", "primrose"},
    {"prasek", "powder"},
    {"diamant", "diamond"},
    {"listinu", "scroll"},
    {"lopatu", "shovel"},
    {"maso", "meat"},
    {"a", "y"},
};

// English's own games.
std::vector<ScriptedGame> EnglishGames() {
  return {
      {"quit", {"quit"}},
      // The English words: synonyms, one-letter forms, articles, letter case, "go", and
      // words the reader does not know.
      {"english_words",
       {"x boat",
        "examine the boat",
        "GET THE SCROLL",
        "i",
        "inventory",
        "drop a scroll",
        "take scroll",
        "go north",
        "north",
        "Look",
        "l",
        "s",
        "south",
        "go",
        "dance",
        "probe boat",
        "take",
        "take the",
        "take xylophone",
        "use",
        "w",
        "e",
        "n",
        "get the baking powder",
        "take powder",
        "qui",
        "QUIT"}},
      // The habits of English players: the object after the verb and before a preposition,
      // synonyms and phrases, several commands in a line, other ways, whole words in replies.
      {"english_habits",
       {"x",
        "drop",
        "take all",
        "u",
        "go down",
        "ne",
        "quiet please",
        "take the lamp",
        "n.",
        "look at the boat",
        "pick up the scroll",
        "read scroll",
        "use scroll on boat",
        "drop scroll and go north",
        "x pool",
        "l dog",
        "take the spade",
        "w then n",
        "take the axe and the flagpole",
        "north then dance",
        "inv",
        "s. s",
        "use key on lock",
        "quit"}},
  };
}

// The Czech routes' words in German as players type them: with and without the umlauts, "ue"
// for one, and a synonym here and there.
const EditionWords kGerman = {
    {"s", "n"},
    {"j", "s"},
    {"z", "w"},
    {"v", "o"},
    {"r", "u"},
    {"vezmi", "nimm"},
    {"pouzij", "benutze"},
    {"poloz", "leg"},
    {"prozkoumej", "untersuche"},
    {"palku", "pingpongschlager"},
    {"sekeru", "axt"},
    {"drivi", "holz"},
    {"sirky", "streichhölzer"},
    {"kvido", "kvido"},
    {"zdvoraka", "tonda"},
    {"Zdvoraka", "Zdvorak"},
    {"kucharku", "köchin"},
    {"psa", "hund"},
    {"clun", "boot"},
    {"pivo", "bier"},
    {"klic", "schluessel"},
    {"petrklic", "himmelsschlüssel"},
    {"prasek", "pulver"},
    {"diamant", "diamant"},
    {"listinu", "pergament"},
    {"lopatu", "spaten"},
    {"maso", "fleisch"},
    {"a", "j"},
};

// German's own games.
std::vector<ScriptedGame> GermanGames() {
  return {
      {"quit", {"quit"}},
      // The German words: synonyms, one-letter forms, articles, letter case, umlauts typed or
      // not, "geh", and words the reader does not know.
      {"german_words",
       {"x boot",
        "untersuche das Boot",
        "NIMM DAS PERGAMENT",
        "i",
        "Inventar",
        "leg ein Pergament ab",
        "nimm pergament",
        "geh nach Norden",
        "norden",
        "Schau dich um",
        "u",
        "s",
        "süden",
        "suden",
        "geh",
        "tanze",
        "prüfe boot",
        "nimm",
        "nimm den",
        "nimm xylophon",
        "benutze",
        "w",
        "o",
        "n",
        "nimm das Backpulver",
        "nimm pulver",
        "qui",
        "QUIT"}},
      // The habits of German players: separable verbs ("leg ... ab", "schau ... an"), the
      // object before a preposition, several commands in a line, other ways, whole words in
      // replies.
      {"german_habits",
       {"x",
        "leg",
        "nimm alles",
        "hoch",
        "geh runter",
        "no",
        "ruhe bitte",
        "nimm die Lampe",
        "n.",
        "schau das Boot an",
        "heb das Pergament auf",
        "lies Pergament",
        "benutze das Pergament am Boot",
        "leg das Pergament ab und geh nach Norden",
        "untersuche das Schwimmbad",
        "schau Hund",
        "nimm die Schaufel",
        "w dann n",
        "nimm die Axt und den Fahnenmast",
        "norden dann tanze",
        "inv",
        "s. s",
        "benutze den Schlüssel am Schloß",
        "quit"}},
  };
}

// The Czech routes' words in Slovak as players type them: with the accents and without, a
// synonym here and there.
const EditionWords kSlovak = {
    {"pouzij", "pouzi"},      {"prozkoumej", "preskumaj"},
    {"palku", "pálku"},       {"drivi", "drevo"},
    {"sirky", "zapalky"},     {"kvido", "kvida"},
    {"zdvoraka", "tondu"},    {"Zdvoraka", "Zdvořáka"},
    {"kucharku", "kuchárku"}, {"clun", "čln"},
    {"klic", "kluc"},         {"petrklic", "prvosienku"},
    {"prasek", "prasok"},     {"maso", "mäso"},
};

// Slovak's own games.
std::vector<ScriptedGame> SlovakGames() {
  return {
      {"quit", {"quit"}},
      // The Slovak words: synonyms, one-letter forms, letter case, accents typed or not,
      // "choď", and words the reader does not know.
      {"slovak_words",
       {"s",
        "preskumaj cln",
        "pozri sa na čln",
        "VEZMI LISTINU",
        "i",
        "inventúra",
        "odlož listinu",
        "zober listinu",
        "choď na sever",
        "sever",
        "Rozhliadni sa",
        "r",
        "j",
        "juh",
        "choď",
        "tancuj",
        "skúmaj čln",
        "vezmi",
        "vezmi xylofón",
        "použi",
        "z",
        "v",
        "s",
        "vezmi prášok do pečiva",
        "zober prasok",
        "qui",
        "QUIT"}},
      // The habits of Slovak players: the object after the verb and before a preposition,
      // phrases, several commands in a line, other ways, whole words in replies.
      {"slovak_habits",
       {"preskúmaj",
        "polož",
        "vezmi všetko",
        "hore",
        "choď dole",
        "sv",
        "ticho prosím",
        "vezmi lampu",
        "s.",
        "pozri sa na čln",
        "zdvihni listinu",
        "prečítaj listinu",
        "použi listinu na čln",
        "polož listinu a choď na sever",
        "preskúmaj bazén",
        "pozri psa",
        "zober lopatu",
        "z potom s",
        "vezmi sekeru a stožiar",
        "sever potom tancuj",
        "inv",
        "j. j",
        "použi kľúč na zámok",
        "koniec"}},
  };
}

// Words of the Czech game that Slovak spells otherwise (it shares "Vidíš", "sekeru", "Ale ").
const std::vector<std::string> kCzechNotSlovak = {
    "Můžeš",    "nic.",        "Máš u sebe",    "Jsme ",   "Nacházíme", "jídelna", "Použij",
    "Vzal jsi", "Položil jsi", "Prozkoumal",    "Lituji",  "Nemůžeš",   "příkaz",  "hrát",
    "Ano/Ne",   "hrajte jej",  "virus nezlobí", "ZMÁČKNI", "kuchařku",  "dříví",   "Gratuluji",
    " jsi ",    " se ",        "Zrovna",        "předmět", "není",      "Kouzlo",  "Právě",
    "Tam jít",  "hřiště",      "louka",         "člun",    "řeky",      "klíč",    "petrklíč",
    "prášek",   "maso",        "Stojíme před",
};

// One game of one edition.
struct EditionGame {
  std::string language;
  ScriptedGame game;
  const std::vector<std::string>* czech_words;  // none of them on its screens
};

std::vector<EditionGame> Cases() {
  const struct {
    const char* language;
    std::vector<ScriptedGame> own_games;
    const EditionWords& words;
    Lines after_the_wins;  // the answer to play again after the spell's two wins, and on
    const std::vector<std::string>& czech_words;  // none of them on its screens
  } kEditions[] = {
      {"en", EnglishGames(), kEnglish, {"y", "", "drop the dog", "f", "n"}, CzechGameWords()},
      {"de", GermanGames(), kGerman, {"j", "", "leg den Hund ab", "f", "n"}, CzechGameWords()},
      {"sk", SlovakGames(), kSlovak, {"a", "", "poloz psa", "f", "n"}, kCzechNotSlovak},
  };
  std::vector<EditionGame> cases;
  for (const auto& edition : kEditions) {
    for (const ScriptedGame& game : edition.own_games)
      cases.push_back({edition.language, game, &edition.czech_words});
    for (ScriptedGame& ending : EditionEndings(edition.words, edition.after_the_wins))
      cases.push_back({edition.language, std::move(ending), &edition.czech_words});
  }
  return cases;
}

class EditionTranscriptTest : public testing::TestWithParam<EditionGame> {
 protected:
  void SetUp() override { setenv("BIVAK_LANGUAGE", GetParam().language.c_str(), 1); }
  void TearDown() override { unsetenv("BIVAK_LANGUAGE"); }
};

TEST_P(EditionTranscriptTest, MatchesGolden) {
  test::ExpectGameMatchesGolden(
      BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR,
      std::string(BIVAK_EXPECTED_DIR) + "/adventure_" + GetParam().language, GetParam().game);
}

TEST_P(EditionTranscriptTest, ShowsNoCzechAndFitsTheScreen) {
  const auto run = test::RunHeadless(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR,
                                     test::ScriptAfterTitle(GetParam().game.lines));
  test::ExpectNoCzechAndFitsTheScreen(run.transcript, *GetParam().czech_words);
}

INSTANTIATE_TEST_SUITE_P(Games, EditionTranscriptTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<EditionGame>& info) {
                           return info.param.language + "_" + info.param.game.name;
                         });

}  // namespace
}  // namespace bivak::test
