// A new game starts from nothing of the last one: every flag 0, nothing carried, the starting
// items back in their places, whatever the game before did and wherever it ended.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/flow.h"
#include "game/world/world_state.h"
#include "platform/base/kamenicky.h"
#include "platform/text/program_exit.h"
#include "tests/support/fake_frontend.h"

namespace bivak::test {
namespace {

// A table's names in UTF-8, "|" between slots, for failure messages.
std::string Slots(const SlotTable& table) {
  std::string slots;
  for (const ShortString& slot : table) slots += KamenickyToUtf8(slot) + "|";
  return slots;
}

struct World {
  WorldFlagTable flags;
  SlotTable inventory;
  std::array<SlotTable, kLocationStoreSize> store;
};

World CurrentWorld() {
  return {WorldFlags, Inventory, LocationStore};
}

// The world NewGame makes from one that has never been played.
World FreshWorld() {
  const World before = CurrentWorld();
  WorldFlags = WorldFlagTable{};
  Inventory = SlotTable{};
  LocationStore = {};
  NewGame();
  const World fresh = CurrentWorld();
  WorldFlags = before.flags;
  Inventory = before.inventory;
  LocationStore = before.store;
  return fresh;
}

void ExpectFresh(const World& world) {
  const World fresh = FreshWorld();
  EXPECT_EQ(std::memcmp(&world.flags, &fresh.flags, sizeof fresh.flags), 0) << "a flag kept";
  EXPECT_EQ(Slots(world.inventory), Slots(fresh.inventory)) << "the inventory";
  // The Scene (0) is the river bank's once the game has entered it; 13 is never used.
  for (int index = 1; index < kLocationStoreSize; ++index)
    EXPECT_EQ(Slots(world.store[index]), Slots(fresh.store[index])) << "store " << index;
  EXPECT_EQ(Slots(world.store[kSceneIndex]), Slots(fresh.store[kRiverBank])) << "the Scene";
}

TEST(NewGame, LeavesNothingOfAWorldFullOfEverything) {
  std::memset(static_cast<void*>(&WorldFlags), 0x5A, sizeof WorldFlags);
  int stone = 0;
  for (ShortString& slot : Inventory) slot.Assign("stone" + std::to_string(stone++));
  for (SlotTable& table : LocationStore)
    for (ShortString& slot : table) slot.Assign("stone" + std::to_string(stone++));
  NewGame();
  World world = CurrentWorld();
  world.store[kSceneIndex] = SlotTable{};  // not entered yet: the river bank's, empty
  ExpectFresh(world);
  for (const ShortString& slot : Scene()) EXPECT_TRUE(slot.empty()) << "the Scene";
}

TEST(NewGame, AGameAfterAnEndingStartsWithNothingCarried) {
  // The bat taken and played with, the axe taken, then the axe's death in the hut; at the
  // prompt a new game, and the inventory typed in it.
  const std::vector<std::string> to_the_axe = {"s",
                                               "s",
                                               "z",
                                               "s",
                                               "z",
                                               "z",
                                               "z",
                                               "vezmi palku",
                                               "v",
                                               "v",
                                               "v",
                                               "s",
                                               "pouzij palku",
                                               "vezmi sekeru",
                                               "j",
                                               "i",
                                               "pouzij sekeru"};
  std::string keys = "\r\r";
  for (const std::string& line : to_the_axe) keys += line + "\r";
  keys += "a\r\ri\rquit\r";
  FakeFrontend& frontend = InstallFakeFrontend(keys);
  char name[] = "game";
  char* argv[] = {name};
  SetProgramArguments(1, argv);
  ASSERT_EQ(ExitCodeOf(GameMain), 0);

  const std::string& text = frontend.text;
  const std::string listing = "Máš u sebe: ";
  const std::size_t before = text.find(listing);
  const std::size_t after = text.rfind(listing);
  ASSERT_NE(before, after) << text;
  EXPECT_NE(text.substr(before, text.find('\n', before) - before).find("sekeru"), std::string::npos)
      << "the axe carried before the death";
  EXPECT_EQ(text.substr(after, text.find('\n', after) - after), listing + "nic.");
  ExpectFresh(CurrentWorld());
}

}  // namespace
}  // namespace bivak::test
