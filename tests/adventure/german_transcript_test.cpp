// The German edition through the real program: every ending and the reader's German words by
// scripted games with golden transcripts of their own (tests/expected/adventure_de/), and every
// German screen free of Czech and within the 80 columns.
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

std::vector<ScriptedGame> Cases() {
  std::vector<ScriptedGame> cases = {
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
  for (ScriptedGame& ending : EditionEndings(kGerman, {"j", "", "leg den Hund ab", "f", "n"}))
    cases.push_back(std::move(ending));
  return cases;
}

class GermanTranscriptTest : public testing::TestWithParam<ScriptedGame> {
 protected:
  static void SetUpTestSuite() { setenv("BIVAK_LANGUAGE", "de", 1); }
};

TEST_P(GermanTranscriptTest, MatchesGolden) {
  test::ExpectGameMatchesGolden(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR, BIVAK_EXPECTED_DIR,
                                GetParam());
}

TEST_P(GermanTranscriptTest, ShowsNoCzechAndFitsTheScreen) {
  const auto run = test::RunHeadless(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR,
                                     test::ScriptAfterTitle(GetParam().lines));
  test::ExpectNoCzechAndFitsTheScreen(run.transcript);
}

INSTANTIATE_TEST_SUITE_P(Games, GermanTranscriptTest, testing::ValuesIn(Cases()),
                         test::GameTestName);

}  // namespace
}  // namespace bivak::test
