// The command reader: one typed line split into a verb and an object word; in a translation,
// into the commands the line holds, run one after another.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/short_string.h"

namespace bivak {

// The verbs of the command loop: as the Czech reader takes them from a line, the first three
// letters of the Czech verb.
inline constexpr std::string_view kQuitVerb = "qui";
inline constexpr std::string_view kExamineVerb = "pro";
inline constexpr std::string_view kLookVerb = "roz";
inline constexpr std::string_view kInventoryVerb = "inv";
inline constexpr std::string_view kWestVerb = "zap";
inline constexpr std::string_view kNorthVerb = "sev";
inline constexpr std::string_view kEastVerb = "vyc";
inline constexpr std::string_view kSouthVerb = "jih";
inline constexpr std::string_view kTakeVerb = "vez";
inline constexpr std::string_view kDropVerb = "pol";
inline constexpr std::string_view kUseVerb = "pou";
// A way that no place has (up, down, the diagonals), answered as a blocked way. Longer than
// three letters, so that only a translation's reader gives it, never a Czech line.
inline constexpr std::string_view kOtherWayVerb = "jinam";

// The last line typed.
extern ShortString CommandLine;

// What a translation's reader answers itself instead of running a command.
enum class ReaderRefusal : std::uint8_t {
  kNone,
  kLinePartlyUnknown,  // a line of several commands, one of them not understood: none runs
  kNoObject,           // an item command with no object named
  kEverything,         // "take all": one thing at a time
};

// The verb and object of the command to run.
struct CommandWordTable {
  ShortString Verb;    // Czech: the first three characters of the line, spaces included
  ShortString Object;  // an item name, or the object word as typed (Czech: at most 3 chars)
  ReaderRefusal Refusal = ReaderRefusal::kNone;  // never set by the Czech reader
};
extern CommandWordTable CommandWords;

// The next command of the line typed last when one is left, else (after the ambient event) the
// next line read into CommandLine and parsed.
void ReadCommand();

// Fills CommandWords from the line (NormaliseObject included). In a translation, through its
// catalogue's reader: CommandWords gets the line's first command, and the others wait.
void ParseCommand(std::string_view line);

// Moves the next waiting command of the line into CommandWords; false when none is left.
bool TakeWaitingCommand();

// Forgets the commands still waiting: the game they were typed for has ended.
void DropWaitingCommands();

// Replaces CommandWords.Object by the full name of the first equal alias key, or leaves it.
void NormaliseObject();

}  // namespace bivak
