// The other forms of each item's name that a catalogue gives: the name a message mentions it
// by ("the axe", where lists show "an axe") and the words that find it when the player types.
#pragma once

#include <array>
#include <string_view>

namespace bivak {

inline constexpr int kItemCount = 18;

struct ItemForms {
  std::string_view item;       // the item's name (world_state.h)
  std::string_view mentioned;  // the Czech text of its entry for the name a message mentions
  std::string_view words;      // the Czech text of its entry for the words that find it
};

// Every item, in the order of the world's item table.
extern const std::array<ItemForms, kItemCount> kItemForms;

// An item's name as a message mentions it in this run's language ("the axe"); where the
// catalogue gives no such form, as lists show it. Anything that is no item (the object as the
// player typed it) stands as it is.
std::string_view MentionedName(std::string_view item);

}  // namespace bivak
