// Scripted games through the real program: every script's transcript (with its colours) must
// equal its golden file in tests/expected/adventure/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/routes.h"
#include "tests/support/scripted_game.h"

namespace bivak::test {
namespace {

// Routes from the river bank, where every game starts.
const Lines kToDiningHall = {"s", "s", "z", "s", "z"};
const Lines kToPingPongHut = {"s", "s", "z", "s", "s"};
// Fetches the bat from the empty hut, beats Tonda with it and takes his axe; ends in the
// ping-pong hut.
const Lines kFetchAxe = {
    "s",           "s", "z", "s", "z", "z", "z", "vezmi palku", "v", "v", "v", "s", "pouzij palku",
    "vezmi sekeru"};
// The bonus slide show leaves each of its eleven pages with ENTER; one more for the wait
// before it. Spare ENTERs at the play-again prompt are ignored.
const Lines kThroughSlideShow(12, "");

std::vector<ScriptedGame> Cases() {
  return {
      // Verbs: only the exact lower-case prefixes count.
      {"quit", {"quit"}},
      {"quit_three_letters", {"qui"}},
      {"unrecognised_commands",
       {"QUIT", "", "s x", "západ", "východ", "Sever", "x", "sx", " s", "quitxyz"}},
      // Every location, every exit and every blocked way, in short and long words.
      // clang-format off
      {"map_tour",
       {"z", "v", "j", "s",                 // river bank: only north, into the boat
        "z", "vychod", "sever",             // boat
        "sev", "vychod", "zapad",           // meadow
        "j", "zap", "vyc", "jih", "sever",  // camp gate, the pool and back
        "s", "vyc", "s",                    // camp square
        "z", "s", "v", "j",                 // ping-pong hut
        "z", "sever", "j",                  // dining hall
        "jih", "z",                         // volleyball pitch
        "jih", "z", "s",                    // football pitch
        "sever", "z",                       // hut
        "zapad", "s", "j", "v",             // empty hut
        "v", "v", "v", "j", "v", "j", "j", "quit"}},
      // clang-format on
      // Looking about redraws the location; the ambient line comes before the third command.
      {"look_and_ambient",
       {"s", "r", "prozkoumej clun", "rozhlédni se", "vezmi listinu", "roz", "quit"}},
      // Items stay where they were left, in their slots, through looks and moves; a dropped
      // item fills the lowest free slot.
      {"slots_survive_moves",
       {"s",
        "prozkoumej clun",
        "vezmi listinu",
        "s",
        "z",
        "z",
        "vezmi petrklic",
        "z",
        "vezmi sirky",
        "v",
        "v",
        "v",
        "j",
        "j",
        "poloz listinu",
        "poloz petrklic",
        "poloz sirky",
        "vezmi listinu",
        "r",
        "poloz listinu",
        "s",
        "j",
        "i",
        "quit"}},
      // Object words: cut to three letters, expanded by the alias table, the last word wins.
      {"object_words", Join({kToDiningHall,
                             {"vezmi prasek do peciva", "vezmi prasek", "vezmi", "vezmi ", "pouzij",
                              "poloz", "v", "s", "vezmi zdvoraka", "vezmi Zdvoraka", "vezmi Sekeru",
                              "vezmi sekeru", "prozkoumej Zdvoraka", "quit"}})},
      // The ambient line after a successful drop (the 19th draw), and before the next command
      // line when the drop was refused and drew nothing.
      {"ambient_after_drop", Join({{"s", "prozkoumej clun", "vezmi listinu"},
                                   Lines(14, "i"),
                                   {"poloz listinu", "i", "quit"}})},
      {"ambient_after_refused_drop",
       Join({{"s", "prozkoumej clun", "vezmi listinu"}, Lines(14, "i"), {"poloz pivo", "quit"}})},

      // Every ending, each from its own game; the play-again prompt follows.
      {"ending_boat_axe", Join({kFetchAxe, {"j", "j", "v", "j", "pouzij sekeru", "n"}})},
      {"ending_meadow_axe", Join({kFetchAxe, {"j", "j", "v", "pouzij sekeru", "n"}})},
      {"ending_square_axe", Join({kFetchAxe, {"j", "pouzij sekeru", "n"}})},
      {"ending_dining_axe_after_fire",
       Join({kFetchAxe,
             {"j", "j", "v", "j", "j", "pouzij sekeru", "vezmi drivi", "s", "s", "z", "z", "z",
              "vezmi sirky", "s", "v", "pouzij drivi", "pouzij sirky", "pouzij sekeru", "n"}})},
      {"ending_dining_matches_without_wood",
       {"s", "s", "z", "z", "z", "vezmi sirky", "s", "v", "pouzij sirky", "n"}},
      {"ending_hut_axe_sober", Join({kFetchAxe, {"j", "z", "z", "pouzij sekeru", "n"}})},
      {"ending_take_kvido", {"s", "s", "z", "s", "z", "z", "vezmi kvido", "n"}},
      {"ending_drop_zdvorak", {"poloz zdvoraka", "n"}},
      {"ending_drop_cook", {"poloz kucharku", "n"}},
      {"ending_drop_dog", {"poloz psa", "n"}},
      {"ending_use_zdvorak", Join({kToPingPongHut, {"pouzij Zdvoraka", "n"}})},
      {"ending_use_dog", {"s", "s", "pouzij psa", "n"}},
      {"ending_use_boat", {"s", "pouzij clun", "n"}},
      // The short win: "f" does nothing afterwards.
      {"ending_short_win", Join({kToDiningHall,
                                 {"vezmi pivo", "z", "pouzij pivo", "r", "vezmi klic", "v", "v",
                                  "j", "j", "pouzij klic", "f", "n"}})},
      // The long win along the shortest route, looking about after each change of the world;
      // "f" shows the win again; a new game after it no longer knows "f".
      {"ending_spell_win", Join({SpellWinRoute().commands,
                                 kThroughSlideShow,
                                 {"f"},
                                 kThroughSlideShow,
                                 {"a", "", "poloz psa", "f", "n"}})},
  };
}

class TranscriptTest : public testing::TestWithParam<ScriptedGame> {};

TEST_P(TranscriptTest, MatchesGolden) {
  test::ExpectGameMatchesGolden(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR, BIVAK_EXPECTED_DIR,
                                GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, TranscriptTest, testing::ValuesIn(Cases()), test::GameTestName);

}  // namespace
}  // namespace bivak::test
