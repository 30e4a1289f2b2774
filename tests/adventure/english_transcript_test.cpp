// The English edition through the real program: every ending and the parser's English words
// by scripted games with golden transcripts of their own (tests/expected/adventure_en/), and
// every English screen free of Czech and within the 80 columns.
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

// The Czech routes' words in English, so both editions walk the same ways.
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

std::vector<ScriptedGame> Cases() {
  std::vector<ScriptedGame> cases = {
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
  for (ScriptedGame& ending : EditionEndings(kEnglish, {"y", "", "drop the dog", "f", "n"}))
    cases.push_back(std::move(ending));
  return cases;
}

class EnglishTranscriptTest : public testing::TestWithParam<ScriptedGame> {
 protected:
  static void SetUpTestSuite() { setenv("BIVAK_LANGUAGE", "en", 1); }
};

TEST_P(EnglishTranscriptTest, MatchesGolden) {
  test::ExpectGameMatchesGolden(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR, BIVAK_EXPECTED_DIR,
                                GetParam());
}

TEST_P(EnglishTranscriptTest, ShowsNoCzechAndFitsTheScreen) {
  const auto run = test::RunHeadless(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR,
                                     test::ScriptAfterTitle(GetParam().lines));
  test::ExpectNoCzechAndFitsTheScreen(run.transcript);
}

INSTANTIATE_TEST_SUITE_P(Games, EnglishTranscriptTest, testing::ValuesIn(Cases()),
                         test::GameTestName);

}  // namespace
}  // namespace bivak::test
