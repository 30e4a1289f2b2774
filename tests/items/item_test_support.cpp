// The recording front-end, the empty-world fixture and the command sequences for the tests.
#include "tests/items/item_test_support.h"

#include <memory>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/kamenicky.h"
#include "platform/machine.h"
#include "platform/random.h"

namespace bivak::testing_items {

namespace {

std::string printed;
int printed_color = 7;

class RecordingFrontend : public Frontend {
 public:
  void PollKeys() override {}
  bool WaitForKey() override { return !Machine().keys.empty(); }
  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }
  bool CanShowGraphics() const override { return false; }

  void OnConsoleEvent(const ConsoleEvent& event) override {
    switch (event.kind) {
      case ConsoleEventKind::kCharacter:
        AppendUtf8(printed, KamenickyToUnicode(event.byte));
        break;
      case ConsoleEventKind::kLineEnd:
        printed += '\n';
        break;
      case ConsoleEventKind::kClear:
        printed += '\f';
        break;
      case ConsoleEventKind::kColor:
        if (event.byte != printed_color) {
          printed_color = event.byte;
          printed += "{" + std::to_string(printed_color) + "}";
        }
        break;
      case ConsoleEventKind::kBackspace:
        printed += '\b';
        break;
    }
  }
};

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
  std::string result;
  result.swap(printed);
  return result;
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
  ResetMachine();
  SetCurrentFrontend(std::make_unique<RecordingFrontend>());
  NewGame();
  for (ShortString& slot : Scene()) slot.Clear();
  SetTextColor(7);
  printed_color = 7;
  SetNextDraw(0);
  TakePrinted();
}

}  // namespace bivak::testing_items
