// The empty-world fixture and the command sequences for the tests.
#include "tests/items/item_test_support.h"

#include "platform/console.h"
#include "platform/kamenicky.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "tests/support/fake_frontend.h"

namespace bivak::testing_items {

namespace {

test::FakeFrontend* recorded = nullptr;

// The draw RandomBelow(10) makes from a state.
int DrawFrom(std::uint32_t state) {
  state = state * 134775813u + 1u;
  return static_cast<int>((state >> 16) % 10);
}

Ended FromOutcome(AnswerOutcome outcome) {
  return outcome == AnswerOutcome::GameOver ? Ended::kGameOver : Ended::kNo;
}

}  // namespace

std::string TakePrinted() {
  return recorded->TakeText();
}

void SetNextDraw(int value) {
  std::uint32_t state = 0;
  while (DrawFrom(state) != value) ++state;
  RandomState() = state;
}

std::string K(std::string_view utf8) {
  return Utf8ToKamenicky(utf8);
}

void Fill(SlotTable& table, const std::vector<std::string_view>& names) {
  if (names.size() == 1 && names[0] == "*") return FillAll(table);
  for (ShortString& slot : table) slot.Clear();
  int slot = 0;
  for (std::string_view name : names) table[slot++].Assign(K(name));
}

void Prepare(const CommandCase& c) {
  Fill(Scene(), c.scene);
  Fill(Inventory, c.inventory);
  if (c.set_flags != nullptr) c.set_flags(WorldFlags);
}

void ExpectTablesAfter(const CommandCase& c) {
  if (c.scene_after != "-") {
    EXPECT_EQ(Slots(Scene()), c.scene_after) << "Scene: " << c.title;
  }
  if (c.inventory_after != "-") {
    EXPECT_EQ(Slots(Inventory), c.inventory_after) << "Inventory: " << c.title;
  }
}

void FillAll(SlotTable& table) {
  for (int slot = 0; slot < kSlotCount; ++slot)
    table[slot].Assign(K("kámen" + std::to_string(slot)));
}

std::string Slots(const SlotTable& table) {
  std::string result;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot > 0) result += '|';
    result += KamenickyToUtf8(table[slot]);
  }
  return result;
}

Ended RunTake(LocationId here, std::string_view item_utf8) {
  const std::string item = K(item_utf8);
  CheckTake(item);
  if (TakeSlot == NoSlot) return Ended::kNo;
  const AnswerOutcome outcome = TakeAnswers(item);
  if (outcome != AnswerOutcome::NoAnswer) return FromOutcome(outcome);
  if (LocationTakeRefusal(here, item)) return Ended::kNo;
  CompleteTake(item);
  return Ended::kNo;
}

Ended RunDrop(LocationId here, std::string_view item_utf8) {
  const std::string item = K(item_utf8);
  DropItem(item);
  LocationAfterDrop(here, item);
  return DropEndedGame ? Ended::kGameOver : Ended::kNo;
}

Ended RunUse(LocationId here, std::string_view item_utf8) {
  const std::string item = K(item_utf8);
  CheckUse(item);
  if (UseSlot == NoSlot) return Ended::kNo;
  const AnswerOutcome outcome = UseAnswers(item);
  if (outcome != AnswerOutcome::NoAnswer) return FromOutcome(outcome);
  switch (LocationUseAction(here, item)) {
    case UseOutcome::kNextCommand:
      return Ended::kNo;
    case UseOutcome::kGameOver:
      return Ended::kGameOver;
    case UseOutcome::kWin:
      return Ended::kWin;
  }
  return Ended::kNo;
}

void ItemTest::SetUp() {
  recorded = &test::InstallFakeFrontend();
  recorded->graphics = false;
  recorded->text_marks = true;
  NewGame();
  for (ShortString& slot : Scene()) slot.Clear();
  SetTextColor(7);
  SetNextDraw(0);
  TakePrinted();
}

}  // namespace bivak::testing_items
