// Test support for the item commands and location hooks: a fixture with an empty world, and
// commands typed into the game's own command loop.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/items/item_commands.h"
#include "game/world/location_actions.h"
#include "game/world/world_state.h"

namespace bivak::test {

// What the console printed since the last Take: UTF-8, "\n" for each line end or wrap,
// "\f" for a clear, and "{N}" where the colour changed to N.
std::string TakePrinted();

// Makes the next draw of the random generator give `value` (0..9) for RandomBelow(10).
void SetNextDraw(int value);

// Kamenický bytes of a UTF-8 text (item names written readably in the tests).
std::string K(std::string_view utf8);

// Fills the table's slots in order with the names given (UTF-8), "" for a free slot.
// {"*"} fills every slot with a stone of its own ("kámen0" ...).
void Fill(SlotTable& table, const std::vector<std::string_view>& names);

// Fills every slot of the table with a stone of its own ("kámen0" ...).
void FillAll(SlotTable& table);
// The Slots of a table so filled.
inline constexpr std::string_view kStones =
    "kámen0|kámen1|kámen2|kámen3|kámen4|kámen5|kámen6|kámen7|kámen8|kámen9|kámen10";

// The names in the table's slots, in UTF-8, "" for free ones, joined with "|".
std::string Slots(const SlotTable& table);

// Where a command left the game: at the next command, at an ending, or won.
enum class Ended { kNo, kGameOver, kWin };

// Types `line` (UTF-8) as the player would and runs the command loop of `here` until it asks
// for the next command or leads elsewhere. TakePrinted then gives what the command printed
// after the echoed line. The reads around it draw no ambient line; a command that draws one
// itself (a drop) draws `command_draw`.
Ended Type(LocationId here, std::string_view line, int command_draw = 0);

// Types "vez", "pol" or "pou" and the item (UTF-8) as a player names it: its first word in
// plain letters ("prášek do pečiva" as "prasek"); an empty name types the verb alone.
Ended RunTake(LocationId here, std::string_view item);
Ended RunDrop(LocationId here, std::string_view item, int draw = 0);
Ended RunUse(LocationId here, std::string_view item);

// One command in a prepared world, what it prints and what it leaves.
struct CommandCase {
  std::string_view title;  // says what the case shows
  LocationId here;
  std::vector<std::string_view> scene;      // names by slot ("" free); {"*"}: all 11 taken
  std::vector<std::string_view> inventory;  // likewise
  std::string_view item;                    // the object named, UTF-8
  std::string printed;                      // see TakePrinted
  Ended ended = Ended::kNo;
  std::string_view scene_after = "-";  // Slots() afterwards; "-": not checked
  std::string_view inventory_after = "-";
  void (*set_flags)(WorldFlagTable& flags) = nullptr;
};

// Lays out the Scene and the Inventory of a case.
void Prepare(const CommandCase& c);

// Checks the tables after a case.
void ExpectTablesAfter(const CommandCase& c);

// Every test starts in an empty world: all flags 0, empty Inventory and Scene, colour 7,
// a recording front-end, and a generator whose next draw prints no ambient line.
class ItemTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace bivak::test
