// The empty-world fixture, and commands typed into the real command loop.
#include "tests/items/item_test_support.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "game/command_loop.h"
#include "game/flow.h"
#include "platform/base/kamenicky.h"
#include "platform/base/random.h"
#include "platform/machine/machine.h"
#include "platform/text/console.h"
#include "tests/support/fake_frontend.h"

namespace bivak::test {

namespace {

// Thrown when the command loop waits for the next command's keys.
struct NextCommand {};

// The fake front-end, ending a typed command where the loop asks for the next one.
class CommandKeys : public test::FakeFrontend {
 protected:
  bool MoreKeys() override { throw NextCommand{}; }
};

CommandKeys* recorded = nullptr;

// Whether the generator, started from `state`, draws `values` from RandomBelow(10) in turn.
bool DrawsFrom(std::uint32_t state, const std::vector<int>& values) {
  RandomState() = state;
  for (int value : values)
    if (RandomBelow(10) != value) return false;
  return true;
}

// Sets the generator so that its next draws of RandomBelow(10) are `values`.
void SetNextDraws(const std::vector<int>& values) {
  std::uint32_t state = 0;
  while (!DrawsFrom(state, values)) ++state;
  RandomState() = state;
}

}  // namespace

std::string TakePrinted() {
  return recorded->TakeText();
}

void SetNextDraw(int value) {
  SetNextDraws({value});
}

Ended Type(LocationId here, std::string_view line, int command_draw) {
  // The read before the command, the command and the read after it draw no ambient line but
  // for `command_draw` of a command that draws one itself.
  SetNextDraws({0, command_draw, 0});
  const std::string before = recorded->TakeText();
  recorded->keys = K(line) + '\r';
  std::optional<Destination> went;
  try {
    went = CommandLoop(here);
  } catch (const NextCommand&) {
  }
  // The typed line is echoed; what the command printed follows it.
  std::string printed = recorded->TakeText();
  const std::string echo = std::string(line) + "\n";
  if (printed.compare(0, echo.size(), echo) == 0)
    printed.erase(0, echo.size());
  else
    ADD_FAILURE() << "the typed line \"" << line << "\" was not echoed: " << printed;
  recorded->text = before + printed;
  if (!went) return Ended::kNo;
  if (went->kind == DestinationKind::kPlayAgain) return Ended::kGameOver;
  if (went->kind == DestinationKind::kWin) return Ended::kWin;
  ADD_FAILURE() << "\"" << line << "\" led to a place the item commands never lead to";
  return Ended::kNo;
}

namespace {

// An item name as a player types it: its first word, in plain letters.
std::string AsTyped(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, char>, 30> kPlain = {{
      {"á", 'a'}, {"č", 'c'}, {"ď", 'd'}, {"é", 'e'}, {"ě", 'e'}, {"í", 'i'},
      {"ň", 'n'}, {"ó", 'o'}, {"ř", 'r'}, {"š", 's'}, {"ť", 't'}, {"ú", 'u'},
      {"ů", 'u'}, {"ý", 'y'}, {"ž", 'z'}, {"Á", 'A'}, {"Č", 'C'}, {"Ď", 'D'},
      {"É", 'E'}, {"Ě", 'E'}, {"Í", 'I'}, {"Ň", 'N'}, {"Ó", 'O'}, {"Ř", 'R'},
      {"Š", 'S'}, {"Ť", 'T'}, {"Ú", 'U'}, {"Ů", 'U'}, {"Ý", 'Y'}, {"Ž", 'Z'},
  }};
  std::string typed;
  for (std::size_t at = 0; at < name.size() && name[at] != ' ';) {
    const auto plain = std::find_if(kPlain.begin(), kPlain.end(), [&](const auto& letter) {
      return name.substr(at, letter.first.size()) == letter.first;
    });
    if (plain == kPlain.end()) {
      typed += name[at++];
    } else {
      typed += plain->second;
      at += plain->first.size();
    }
  }
  return typed;
}

std::string Command(std::string_view verb, std::string_view item) {
  return item.empty() ? std::string(verb) : std::string(verb) + " " + AsTyped(item);
}

}  // namespace

Ended RunTake(LocationId here, std::string_view item) {
  return Type(here, Command("vez", item));
}

Ended RunDrop(LocationId here, std::string_view item, int draw) {
  return Type(here, Command("pol", item), draw);
}

Ended RunUse(LocationId here, std::string_view item) {
  return Type(here, Command("pou", item));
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

void ItemTest::SetUp() {
  ResetMachine();
  auto frontend = std::make_unique<CommandKeys>();
  recorded = frontend.get();
  SetCurrentFrontend(std::move(frontend));
  recorded->graphics = false;
  recorded->text_marks = true;
  NewGame();
  for (ShortString& slot : Scene()) slot.Clear();
  SetTextColor(7);
  SetNextDraw(0);
  TakePrinted();
}

}  // namespace bivak::test
