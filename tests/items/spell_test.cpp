// The spell at the pool: the scroll check, the order of its three steps, and the key.
#include <gtest/gtest.h>

#include "tests/items/item_test_support.h"
#include "tests/support/case_name.h"

namespace bivak::test {
namespace {

// Each case of the main suite uses items at the pool one after another, comparing the printed
// answer and the ending after every use, then the way the pool was opened and what is left in
// Inventory. The steps of a case share one game state, so an early mistake shows up in the answers
// to later steps. The single tests after it look at the spell flags in WorldFlags and at items
// that lie in the Scene instead of being carried. TakePrinted hands over the text since its last
// call, so its place among the commands decides which output is compared.
constexpr std::string_view kNoScroll =
    "Nemáš u sebe listinu. Jako začátečník v kouzelnictví ji nutně potřebuješ.";
// The working and the fizzling line of an item start with the same spoken words; only the second
// sentence tells success from failure.
constexpr std::string_view kPrimroseWorks = "\"PETKLO UPONRE TEITU.\" Petrklíč se rozplynul.";
constexpr std::string_view kPrimroseFizzles =
    "\"PETKLO UPONRE TEITU.\" Nic zvláštního se zřejmě nestalo.";
constexpr std::string_view kPowderWorks = "\"PROZKO WENLA ORGRO.\" Prášek do pečiva se rozplynul.";
constexpr std::string_view kPowderFizzles =
    "\"PROZKO WENLA ORGRO.\" Nic zvláštního se zřejmě nestalo.";
constexpr std::string_view kDiamondWorks =
    "\"DIMAN USANO KOBOI.\" Diamant se rozpadl a s ním se rozpadl i zámek.";
constexpr std::string_view kDiamondFizzles =
    "\"DIMAN USANO KOBOI.\" Nic zvláštního se zřejmě nestalo.";
constexpr std::string_view kKeyOpens =
    "S vítězoslavným výrazem ve tváři jsi došel ke vrátkům a odemkl je.";

struct SpellStep {
  std::string_view item;
  std::string_view line;
  // The default lets a step name its ending only when it wins.
  Ended ended = Ended::kNo;
};

struct SpellCase {
  std::string_view title;
  // Sets the flag apart from the table: listinu lies in Inventory in every case, so the case with
  // false shows that the flag decides, not the slot.
  bool scroll_carried;
  std::vector<SpellStep> steps;
  std::int16_t pool_opened;
  // Slots joined by bars, ten bars for eleven slots. An item used up leaves its slot empty and the
  // others do not move up.
  std::string_view inventory_after;
};

class SpellTest : public ItemTest, public ::testing::WithParamInterface<SpellCase> {};

TEST_P(SpellTest, FollowsTheOrderRules) {
  const SpellCase& c = GetParam();
  Fill(Inventory, {"listinu", "petrklíč", "prášek do pečiva", "diamant", "klíč"});
  // Fill only puts the item into its slot, so the flag that the spell checks is set by hand.
  WorldFlags.ScrollCarried = c.scroll_carried ? 1 : 0;
  for (const SpellStep& step : c.steps) {
    EXPECT_EQ(RunUse(kPool, step.item), step.ended) << c.title << ": " << step.item;
    EXPECT_EQ(TakePrinted(),
              "Použij " + std::string(step.item) + ".\n" + std::string(step.line) + "\n")
        << c.title << ": " << step.item;
  }
  // The spell and the key both end in kWin, so only this value tells which of them opened the
  // pool.
  EXPECT_EQ(WorldFlags.PoolOpened, c.pool_opened) << c.title;
  EXPECT_EQ(Slots(Inventory), c.inventory_after) << c.title;
}

// In the right order the first two items vanish from slots 1 and 2, while the diamond stays in
// slot 3 although its line says it broke. A fizzled item is kept. One early attempt spoils what
// follows: after powder first, even petrklíč fizzles, though it is the proper first step. The key
// works on a spoilt or half-finished spell and is kept too.
INSTANTIATE_TEST_SUITE_P(
    Orders, SpellTest,
    ::testing::Values(SpellCase{"in order: the lock falls, the diamond stays",
                                true,
                                {{"petrklíč", kPrimroseWorks},
                                 {"prášek do pečiva", kPowderWorks},
                                 {"diamant", kDiamondWorks, Ended::kWin}},
                                kOpenedBySpell,
                                "listinu|||diamant|klíč||||||"},
                      SpellCase{"powder first spoils the whole spell; the key still works",
                                true,
                                {{"prášek do pečiva", kPowderFizzles},
                                 {"petrklíč", kPrimroseFizzles},
                                 {"prášek do pečiva", kPowderFizzles},
                                 {"diamant", kDiamondFizzles},
                                 {"klíč", kKeyOpens, Ended::kWin}},
                                kOpenedByKey,
                                "listinu|petrklíč|prášek do pečiva|diamant|klíč||||||"},
                      SpellCase{"diamond first spoils the spell",
                                true,
                                {{"diamant", kDiamondFizzles},
                                 {"petrklíč", kPrimroseFizzles},
                                 {"prášek do pečiva", kPowderFizzles},
                                 {"diamant", kDiamondFizzles}},
                                kClosed,
                                "listinu|petrklíč|prášek do pečiva|diamant|klíč||||||"},
                      SpellCase{"diamond before the powder spoils the rest",
                                true,
                                {{"petrklíč", kPrimroseWorks},
                                 {"diamant", kDiamondFizzles},
                                 {"prášek do pečiva", kPowderFizzles},
                                 {"diamant", kDiamondFizzles}},
                                kClosed,
                                "listinu||prášek do pečiva|diamant|klíč||||||"},
                      SpellCase{"without the scroll only the scroll line, nothing spoilt",
                                false,
                                {{"prášek do pečiva", kNoScroll},
                                 {"diamant", kNoScroll},
                                 {"petrklíč", kNoScroll}},
                                kClosed,
                                "listinu|petrklíč|prášek do pečiva|diamant|klíč||||||"},
                      SpellCase{"the key wins in the middle of the spell",
                                true,
                                {{"petrklíč", kPrimroseWorks}, {"klíč", kKeyOpens, Ended::kWin}},
                                kOpenedByKey,
                                "listinu||prášek do pečiva|diamant|klíč||||||"}),
    [](const auto& info) { return CaseName(info.param.title); });

TEST_F(ItemTest, TheScrollCheckChangesNothing) {
  Fill(Inventory, {"petrklíč", "prášek do pečiva", "diamant"});
  // The items are tried in a wrong order on purpose: had these refused attempts counted, the spell
  // would be spoilt and the ordered run below could not win.
  for (std::string_view item : {"prášek do pečiva", "diamant", "petrklíč"}) RunUse(kPool, item);
  EXPECT_EQ(WorldFlags.PrimroseSpell, kNotCast);
  EXPECT_EQ(WorldFlags.PowderSpell, kNotCast);
  EXPECT_EQ(WorldFlags.DiamondSpellFizzled, 0);
  // Once the scroll is carried, the spell can still be cast in order.
  Fill(Scene(), {"listinu"});
  TakePrinted();
  // Taking the scroll sets ScrollCarried through the game's own command, and three carried items
  // leave a slot free for it.
  RunTake(kPool, "listinu");
  EXPECT_EQ(RunUse(kPool, "petrklíč"), Ended::kNo);
  EXPECT_EQ(RunUse(kPool, "prášek do pečiva"), Ended::kNo);
  EXPECT_EQ(RunUse(kPool, "diamant"), Ended::kWin);
}

TEST_F(ItemTest, ADroppedScrollLyingHereDoesNotCount) {
  Fill(Inventory, {"listinu", "petrklíč", "prášek do pečiva"});
  WorldFlags.ScrollCarried = 1;
  RunUse(kPool, "petrklíč");
  // The drop clears ScrollCarried and leaves the scroll in the Scene at the pool, where it no
  // longer helps.
  RunDrop(kPool, "listinu");
  // Drops the text of the first use and of the drop, so the next comparison sees the powder's
  // answer alone.
  TakePrinted();
  RunUse(kPool, "prášek do pečiva");
  EXPECT_EQ(TakePrinted(), "Použij prášek do pečiva.\n" + std::string(kNoScroll) + "\n");
  // The refusal keeps the progress made so far: the first step still counts as done and the second
  // as not tried.
  EXPECT_EQ(WorldFlags.PrimroseSpell, kWorked);
  EXPECT_EQ(WorldFlags.PowderSpell, kNotCast);
}

TEST_F(ItemTest, SpellItemsLyingAtThePoolAreUsedUpThere) {
  Fill(Scene(), {"petrklíč"});
  Fill(Inventory, {"listinu"});
  WorldFlags.ScrollCarried = 1;
  // The item is in the Scene only; it works from there, and its Scene slot is the one emptied.
  RunUse(kPool, "petrklíč");
  EXPECT_EQ(Slots(Scene()), "||||||||||");
  EXPECT_EQ(WorldFlags.PrimroseSpell, kWorked);
}

}  // namespace
}  // namespace bivak::test
