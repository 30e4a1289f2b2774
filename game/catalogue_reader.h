// The command reader of every translation: a typed line as the commands it holds, each a verb
// of the command loop and an item, read with the words of the language's catalogue.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/command_reader.h"

namespace bivak {

// One command as the reader understood it.
struct ReadWords {
  std::string_view verb;    // a verb of the command loop; empty: not understood
  std::string_view object;  // an item name, the object as typed, or empty
  ReaderRefusal refusal = ReaderRefusal::kNone;
};

// A line of at most 255 characters holds at most this many commands (one letter and one
// separator each).
inline constexpr std::size_t kMostCommandsInALine = 128;

struct LineCommands {
  std::array<ReadWords, kMostCommandsInALine> commands{};
  std::size_t count = 0;
};

// The commands of `line`, in order. Their objects point into `line` (the object as typed) or
// at the item names. A line that is not understood, or of which a part is not, gives one
// command that says so: nothing of it runs.
LineCommands ReadInTranslation(std::string_view line);

}  // namespace bivak
