// The location hooks through the real program: scripted games whose transcripts (with their
// colours) must equal the golden files in tests/expected/items/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/adventure/game_run.h"

namespace bivak {
namespace {

using testing_support::CompareWithGolden;
using testing_support::RunHeadless;

struct ScriptCase {
  const char* name;                // also the golden file's name
  std::vector<std::string> lines;  // typed after the title, one ENTER after each
};

// Everything the pool needs, gathered from the river bank: the scroll, the primrose, the
// matches, the bat (which frees the axe), firewood, the fire (which frees the powder), the beer
// given to Kvido and his key; ends at the pool.
const std::vector<std::string> kGatherForThePool = {"s",
                                                    "prozkoumej clun",
                                                    "vezmi listinu",
                                                    "s",
                                                    "z",
                                                    "z",
                                                    "vezmi petrklic",
                                                    "z",
                                                    "vezmi sirky",
                                                    "s",
                                                    "z",
                                                    "vezmi palku",
                                                    "v",
                                                    "v",
                                                    "v",
                                                    "s",
                                                    "pouzij palku",
                                                    "vezmi sekeru",
                                                    "j",
                                                    "j",
                                                    "v",
                                                    "j",
                                                    "j",
                                                    "pouzij sekeru",
                                                    "vezmi drivi",
                                                    "s",
                                                    "s",
                                                    "z",
                                                    "s",
                                                    "z",
                                                    "pouzij drivi",
                                                    "pouzij sirky",
                                                    "vezmi prasek",
                                                    "vezmi pivo",
                                                    "z",
                                                    "pouzij pivo",
                                                    "vezmi klic",
                                                    "v",
                                                    "v",
                                                    "j",
                                                    "j"};

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

std::vector<ScriptCase> Cases() {
  return {
      // The powder first spoils the spell for good; without the scroll only its line; the key
      // still opens the pool.
      {"pool_spell_out_of_order_then_key",
       Then(kGatherForThePool,
            {"i", "pouzij prasek", "pouzij petrklic", "poloz listinu", "pouzij petrklic",
             "vezmi listinu", "pouzij petrklic", "pouzij klic", "n"})},
      // A refused drop of firewood in the dining hall counts as laid wood: the matches then
      // light a safe fire, and the cook's meat and powder can be taken.
      {"dining_refused_wood_drop_lights_safely",
       {"s", "s", "z", "z", "z", "vezmi sirky", "s", "v", "vezmi maso", "poloz drivi",
        "pouzij sirky", "r", "vezmi maso", "vezmi prasek", "pouzij sekeru", "i", "quit"}},
      // The dog guards the shovel until the beer sends it away; the shovel then at the meadow,
      // the camp gate and the pool.
      {"dog_beer_and_the_shovel",
       {"s", "s", "vezmi lopatu", "z", "s", "z", "vezmi pivo", "v", "j", "v", "pouzij pivo", "r",
        "vezmi lopatu", "pouzij lopatu", "z", "pouzij lopatu", "j", "pouzij lopatu", "quit"}},
  };
}

class ItemScriptTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(ItemScriptTest, MatchesGolden) {
  const ScriptCase& c = GetParam();
  std::string script = "\n\n";  // stops the title's tone, leaves the title
  for (const std::string& line : c.lines) script += line + "\n";
  const auto run = RunHeadless(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR, script);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  const std::string golden = std::string(BIVAK_EXPECTED_DIR) + "/" + c.name + ".txt";
  const std::string difference = CompareWithGolden(golden, run.transcript);
  EXPECT_TRUE(difference.empty()) << difference;
}

INSTANTIATE_TEST_SUITE_P(Games, ItemScriptTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace bivak
