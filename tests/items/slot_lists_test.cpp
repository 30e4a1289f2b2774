// The inventory and scene listings, the slot operations, the blocked way and the ambient line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/random.h"
#include "platform/text/console.h"
#include "tests/items/item_test_support.h"
#include "tests/support/case_name.h"

namespace bivak::test {
namespace {

// Fills the slot tables by hand and checks the listings, the search for a free slot, removal by
// name and two short messages. Each row gives names by slot number and the exact text expected
// from ListScene. The tables, FreeSlotIndex and the generator's state are shared, so the tests
// first set what they depend on, and TakePrinted empties the record between steps.
struct ListingCase {
  std::vector<std::pair<int, std::string_view>> items;  // slot, name
  std::string scene_listing;
};

class ListingTest : public ItemTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(ListingTest, LaysOutSlotsFiveAndTen) {
  for (const auto& [slot, name] : GetParam().items) Scene()[slot].Assign(K(name));
  ListScene();
  EXPECT_EQ(TakePrinted(), GetParam().scene_listing);
}

// A comma and a space follow each name except the one in slot 5, which ends the line; "nic."
// closes the list. In the longest row the header takes 7 columns and the first five names with
// their separators 66, so 7 of the 8 letters of Zdvořáka fit into 80.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ListingTest,
    ::testing::Values(
        ListingCase{{}, "Vidíš: nic.\n"}, ListingCase{{{10, "sekeru"}}, "Vidíš: sekeru, nic.\n"},
        ListingCase{{{5, "sirky"}}, "Vidíš: sirky\nnic.\n"},
        ListingCase{{{5, "sirky"}, {6, "pivo"}}, "Vidíš: sirky\npivo, nic.\n"},
        // Slot order, not arrival order; free slots in between produce nothing.
        ListingCase{{{3, "pivo"}, {1, "maso"}}, "Vidíš: maso, pivo, nic.\n"},
        ListingCase{{{0, "kuchařku"}, {1, "maso"}, {2, "prášek do pečiva"}, {3, "pivo"}},
                    "Vidíš: kuchařku, maso, prášek do pečiva, pivo, nic.\n"},
        // A first line longer than 80 columns wraps by itself at column 80.
        ListingCase{{{0, "prášek do pečiva"},
                     {1, "Zdvořáka"},
                     {2, "kuchařku"},
                     {3, "petrklíč"},
                     {4, "prášek do pečiva"},
                     {5, "Zdvořáka"},
                     {6, "sekeru"},
                     {7, "sirky"},
                     {8, "maso"},
                     {9, "pivo"},
                     {10, "dříví"}},
                    "Vidíš: prášek do pečiva, Zdvořáka, kuchařku, petrklíč, prášek do pečiva, "
                    "Zdvořák\na\nsekeru, sirky, maso, pivo, dříví, nic.\n"}),
    [](const auto& info) {
      std::string slots = "slots";
      for (const auto& item : info.param.items) slots += " " + std::to_string(item.first);
      return CaseName(info.param.items.empty() ? "no items" : slots);
    });

TEST_F(ItemTest, InventoryListingHasItsOwnHeader) {
  ListInventory();
  EXPECT_EQ(TakePrinted(), "Máš u sebe: nic.\n");
  Fill(Inventory, {"sekeru", "", "pivo"});
  ListInventory();
  EXPECT_EQ(TakePrinted(), "Máš u sebe: sekeru, pivo, nic.\n");
}

TEST_F(ItemTest, ListingKeepsTheColourSet) {
  SetTextColor(11);
  // Discards the recorded change to 11, so that a colour change made by the listing itself would
  // show.
  TakePrinted();
  ListScene();
  EXPECT_EQ(TakePrinted(), "Vidíš: nic.\n");
}

TEST_F(ItemTest, FindFreeSceneSlotGivesTheLowestFreeSlot) {
  Fill(Scene(), {"maso", "pivo"});
  Scene()[4].Assign(K("sirky"));
  // Slots 0, 1 and 4 are taken, so 2 is the lowest free one. ASSERT stops the test on failure, as
  // the index would then be stale.
  ASSERT_TRUE(FindFreeSceneSlot());
  EXPECT_EQ(FreeSlotIndex, 2);

  FillAll(Scene());
  FreeSlotIndex = 7;
  EXPECT_FALSE(FindFreeSceneSlot());
  EXPECT_EQ(FreeSlotIndex, 7);  // untouched when nothing is free
  EXPECT_EQ(TakePrinted(), "");
}

TEST_F(ItemTest, RemovalFreesEverySlotWithTheNameAndNothingElse) {
  // The name "dřív" is the beginning of "dříví", so it would be lost if removal compared prefixes
  // instead of whole names.
  Fill(Scene(), {"dříví", "maso", "dříví", "dřív"});
  RemoveFromScene(K("dříví"));
  EXPECT_EQ(Slots(Scene()), "|maso||dřív|||||||");
  RemoveFromScene("");
  EXPECT_EQ(Slots(Scene()), "|maso||dřív|||||||");
  RemoveFromScene(K("lopatu"));
  EXPECT_EQ(Slots(Scene()), "|maso||dřív|||||||");

  Fill(Inventory, {"pivo", "sekeru", "pivo"});
  RemoveFromInventory(K("pivo"));
  EXPECT_EQ(Slots(Inventory), "|sekeru|||||||||");
  EXPECT_EQ(TakePrinted(), "");
}

TEST_F(ItemTest, BlockedWayIsLightRed) {
  SayBlockedWay();
  EXPECT_EQ(TakePrinted(), "{12}Tam jít opravdu, ale opravdu nemůžeš.\n{7}");
}

TEST_F(ItemTest, AmbientLineOnDrawsEightAndNine) {
  for (int draw = 0; draw < 10; ++draw) {
    SetNextDraw(draw);
    AmbientEvent();
    EXPECT_EQ(
        TakePrinted(),
        draw >= 8 ? "Kolem tebe proběhlo něco chlupatého. Zřejmě to bude Vevo Vuzavized.\n" : "")
        << "draw " << draw;
  }
}

// Both runs start from the same state, so equal end states show equal consumption. One more draw
// would shift the results of those that follow.
TEST_F(ItemTest, AmbientEventDrawsExactlyOneNumber) {
  RandomState() = 12345;
  RandomBelow(10);
  const std::uint32_t after_one_draw = RandomState();
  RandomState() = 12345;
  AmbientEvent();
  EXPECT_EQ(RandomState(), after_one_draw);
}

}  // namespace
}  // namespace bivak::test
