// The English edition through the real program: every ending and the parser's English words
// by scripted games with golden transcripts of their own (tests/expected/adventure_en/), and
// every English screen free of Czech and within the 80 columns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/game_run.h"
#include "tests/support/golden.h"
#include "tests/support/routes.h"
#include "tests/support/scripted_game.h"

namespace bivak::test {
namespace {

using test::Join;
using test::Lines;
using test::ScriptedGame;

// The Czech routes' commands in English words, so both editions walk the same ways.
std::string LineInEnglish(const std::string& czech) {
  // The lookup is exact, letter case included, so "zdvoraka" becomes "tonda" while "Zdvoraka"
  // becomes "Zdvorak", and the games try both names. The table is built on the first call, which
  // comes while the route constants below are being initialised.
  static const std::map<std::string, std::string> kWords = {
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
  // Splitting on white space turns runs of spaces into one, and an empty line stays empty, so a
  // bare ENTER survives translation.
  std::istringstream words(czech);
  std::string word;
  std::string english;
  while (words >> word) {
    const auto found = kWords.find(word);
    // Each word is looked up once and its result is not looked up again; otherwise "j" would turn
    // into "s" and then into "n". Words without an entry pass unchanged, such as "f" and the "n"
    // that answers the play-again prompt. "vezmi palku" gives "take bat".
    english += (english.empty() ? "" : " ") + (found == kWords.end() ? word : found->second);
  }
  return english;
}

// Gives one line for each line, in the same order, so a translated route has as many commands as
// the Czech one.
Lines InEnglish(const Lines& czech) {
  Lines english;
  for (const std::string& line : czech) english.push_back(LineInEnglish(line));
  return english;
}

// These routes are already English and must not go through InEnglish again: "s" means north in the
// Czech words but south in the English ones, so a second pass would turn the player round. Here
// "s", "s", "z", "s", "z" has become "n", "n", "w", "n", "w".
const Lines kToDiningHall = InEnglish({"s", "s", "z", "s", "z"});
const Lines kToPingPongHut = InEnglish({"s", "s", "z", "s", "s"});
// Fetches the bat, uses it in the ping-pong hut and takes the axe there. The axe endings go on
// from that hut, so their own commands start from it.
const Lines kFetchAxe = InEnglish({"s", "s", "z", "s", "z", "z", "z", "vezmi palku", "v", "v", "v",
                                   "s", "pouzij palku", "vezmi sekeru"});
// One ENTER for the wait before the slide show and one for each of its eleven pages: 1 + 11 = 12.
const Lines kThroughSlideShow(12, "");

// The word and habit scripts are typed directly in English because their exact wording is what
// they try out. The endings translate the Czech routes, and only their Czech parts go through
// InEnglish; lines such as "drop the dog" are joined on as they stand.
std::vector<ScriptedGame> Cases() {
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
      {"ending_boat_axe", Join({kFetchAxe, InEnglish({"j", "j", "v", "j", "pouzij sekeru", "n"})})},
      {"ending_meadow_axe", Join({kFetchAxe, InEnglish({"j", "j", "v", "pouzij sekeru", "n"})})},
      {"ending_square_axe", Join({kFetchAxe, InEnglish({"j", "pouzij sekeru", "n"})})},
      {"ending_dining_axe_after_fire",
       Join({kFetchAxe, InEnglish({"j", "j", "v", "j", "j", "pouzij sekeru", "vezmi drivi", "s",
                                   "s", "z", "z", "z", "vezmi sirky", "s", "v", "pouzij drivi",
                                   "pouzij sirky", "pouzij sekeru", "n"})})},
      {"ending_dining_matches_without_wood",
       InEnglish({"s", "s", "z", "z", "z", "vezmi sirky", "s", "v", "pouzij sirky", "n"})},
      {"ending_hut_axe_sober", Join({kFetchAxe, InEnglish({"j", "z", "z", "pouzij sekeru", "n"})})},
      {"ending_take_kvido", InEnglish({"s", "s", "z", "s", "z", "z", "vezmi kvido", "n"})},
      {"ending_drop_zdvorak", InEnglish({"poloz zdvoraka", "n"})},
      {"ending_drop_cook", InEnglish({"poloz kucharku", "n"})},
      {"ending_drop_dog", InEnglish({"poloz psa", "n"})},
      {"ending_use_zdvorak", Join({kToPingPongHut, InEnglish({"pouzij Zdvoraka", "n"})})},
      {"ending_use_dog", InEnglish({"s", "s", "pouzij psa", "n"})},
      {"ending_use_boat", InEnglish({"s", "pouzij clun", "n"})},
      {"ending_short_win",
       Join({kToDiningHall, InEnglish({"vezmi pivo", "z", "pouzij pivo", "r", "vezmi klic", "v",
                                       "v", "j", "j", "pouzij klic", "f", "n"})})},
      {"ending_spell_win", Join({InEnglish(SpellWinRoute().commands),
                                 kThroughSlideShow,
                                 {"f"},
                                 kThroughSlideShow,
                                 {"y", "", "drop the dog", "f", "n"}})},
  };
}

// Czech words of the game's own texts: none may be left on an English screen.
const std::vector<std::string> kCzechWords = {
    "Můžeš",   "Vidíš",         "nic.",    "Máš u sebe", "Stojíme", "Jsme ",    "Nacházíme",
    "jídelna", "tábor",         "bazén",   "Vezmi",      "Polož",   "Použij",   "Vzal",
    "Položil", "Prozkoumal",    "Lituji",  "Nemůžeš",    "příkaz",  "hrát",     "Ano/Ne",
    "Hrajte",  "virus nezlobí", "ZMÁČKNI", "sekeru",     "lopatu",  "kuchařku", "listinu",
    "dříví",   "Gratuluji",     "Ožral",   " jsi ",      " se ",    "Ale ",     "Zrovna",
    "Nezadal", "předmět",       "Tento",   "není",       "ENTERu",  "Kouzlo",   "Právě",
    "Tam jít",
};

// The transcript's screen lines: colour sequences and form feeds taken out.
std::vector<std::string> ScreenLines(const std::string& transcript) {
  // Colour sequences must go before the checks: one in the middle of a word would hide it from the
  // search, and its characters would count as columns.
  std::string plain;
  for (std::size_t i = 0; i < transcript.size(); ++i) {
    if (transcript[i] == '\x1b') {
      // Leaves i on the closing 'm', and the loop's own step then moves past it: "\x1b[31mAxe"
      // gives "Axe".
      i = transcript.find('m', i);
      // A sequence without its 'm' drops the rest of the text. Without this exit, stepping on from
      // npos would wrap i to 0 and the scan would start over without end.
      if (i == std::string::npos) break;
      continue;
    }
    // A form feed ends the line, so the last line of one screen and the first of the next are not
    // measured as one.
    plain += transcript[i] == '\f' ? '\n' : transcript[i];
  }
  std::vector<std::string> lines;
  std::istringstream in(plain);
  // Empty lines are kept, and so is a last line without a line end.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts characters, not bytes, by leaving out UTF-8 continuation bytes, those of the form
// 10xxxxxx. "Můžeš" is 8 bytes but 5 columns. This takes every character to be one column wide, so
// combining or double-width ones would be miscounted.
std::size_t Columns(const std::string& utf8) {
  std::size_t columns = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  return columns;
}

class EnglishTranscriptTest : public testing::TestWithParam<ScriptedGame> {
 protected:
  // Runs once, before the first game of the suite. The last argument replaces a language already
  // set in the environment, so the result does not depend on the shell the tests are run from.
  static void SetUpTestSuite() { setenv("BIVAK_LANGUAGE", "en", 1); }
};

TEST_P(EnglishTranscriptTest, MatchesGolden) {
  test::ExpectGameMatchesGolden(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR, BIVAK_EXPECTED_DIR,
                                GetParam());
}

// Plays the script again and looks at the output itself, not at the golden file, so a Czech word
// that had been recorded as expected still fails here.
TEST_P(EnglishTranscriptTest, ShowsNoCzechAndFitsTheScreen) {
  const auto run = test::RunHeadless(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR,
                                     test::ScriptAfterTitle(GetParam().lines));
  for (const std::string& line : ScreenLines(run.transcript)) {
    // A line of exactly 80 columns passes and one of 81 fails. The checks do not stop the test, so
    // one run reports every bad line.
    EXPECT_LE(Columns(line), 80U) << line;
    // The search is by exact bytes, letter case included. Spaces inside an entry are part of it: "
    // se " does not match "use the", which "se " alone would.
    for (const std::string& word : kCzechWords)
      EXPECT_EQ(line.find(word), std::string::npos) << "\"" << word << "\" in: " << line;
  }
}

// Every script goes through both tests above, so a game added to Cases() is compared with its
// golden file and also searched for Czech.
INSTANTIATE_TEST_SUITE_P(Games, EnglishTranscriptTest, testing::ValuesIn(Cases()),
                         test::GameTestName);

}  // namespace
}  // namespace bivak::test
