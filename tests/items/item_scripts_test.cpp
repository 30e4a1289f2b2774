// The location hooks through the real program: scripted games whose transcripts (with their
// colours) must equal the golden files in tests/expected/items/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/routes.h"
#include "tests/support/scripted_game.h"

namespace bivak::test {
namespace {

// Everything the pool needs, gathered from the river bank: the scroll, the primrose, the
// matches, the bat (which frees the axe), firewood, the fire (which frees the powder), the beer
// given to Kvido and his key; ends at the pool.
Lines GatherForThePool() {
  const Route& win = SpellWinRoute();
  return Join(
      {win.Leg("to_tonda_with_the_bat"),
       win.Leg("axe_fells_trees"),
       win.Leg("fire_in_the_dining_hall"),
       {"vezmi prasek", "vezmi pivo", "z", "pouzij pivo", "vezmi klic", "v", "v", "j", "j"}});
}

std::vector<ScriptedGame> Cases() {
  return {
      // The powder first spoils the spell for good; without the scroll only its line; the key
      // still opens the pool.
      {"pool_spell_out_of_order_then_key",
       Join({GatherForThePool(),
             {"i", "pouzij prasek", "pouzij petrklic", "poloz listinu", "pouzij petrklic",
              "vezmi listinu", "pouzij petrklic", "pouzij klic", "n"}})},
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

class ItemScriptTest : public testing::TestWithParam<ScriptedGame> {};

TEST_P(ItemScriptTest, MatchesGolden) {
  test::ExpectGameMatchesGolden(BIVAK_GAME_PROGRAM, BIVAK_GAME_DATA_DIR, BIVAK_EXPECTED_DIR,
                                GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, ItemScriptTest, testing::ValuesIn(Cases()), test::GameTestName);

}  // namespace
}  // namespace bivak::test
