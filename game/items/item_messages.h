// Small printing helpers shared by the item commands: refusals and item-specific answers.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "game/items/item_commands.h"
#include "game/world/world_state.h"
#include "platform/text/console.h"
#include "platform/translation/translation.h"

namespace bivak {

// What an item command says when no item was named. A translation's reader answers so before
// the command runs, for examining too.
inline constexpr std::string_view kNoItemToTake =
    Mark("Nezadal jsi předmět, který chceš sebrat."_k);
inline constexpr std::string_view kNoItemToDrop =
    Mark("Nezadal jsi předmět, který chceš položit."_k);
inline constexpr std::string_view kNoItemToUse = Mark("Nezadal jsi předmět, který chceš použít."_k);
inline constexpr std::string_view kNoItemToExamine =
    Mark("Nezadal jsi předmět, který chceš prozkoumat."_k);

// Writes the parts as one line in the current colour.
inline void SayParts(std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) WriteText(part);
  EndLine();
}

// Writes the parts as one line in light red, then sets light grey again.
inline void SayRefusal(std::initializer_list<std::string_view> parts) {
  SetTextColor(kLightRed);
  SayParts(parts);
  SetTextColor(kLightGrey);
}

// An answer that does not depend on the place: one or two lines and what follows them.
struct ItemAnswer {
  std::string_view item;
  AnswerOutcome outcome;
  std::string_view line;
  std::string_view second_line = {};  // empty: the answer has one line
};

// Prints the answer of the first row naming `item` and gives its outcome; NoAnswer when none.
inline AnswerOutcome GiveItemAnswer(std::span<const ItemAnswer> answers, std::string_view item) {
  for (const ItemAnswer& answer : answers) {
    if (answer.item != item) continue;
    WriteLine(Tr(answer.line));
    if (!answer.second_line.empty()) WriteLine(Tr(answer.second_line));
    return answer.outcome;
  }
  return AnswerOutcome::NoAnswer;
}

// The first slot of `table` holding `item`, or NoSlot. An empty name finds a free slot.
inline int FindSlot(const SlotTable& table, std::string_view item) {
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (table[slot] == item) return slot;
  return NoSlot;
}

}  // namespace bivak
