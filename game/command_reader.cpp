// The command reader: reads a typed line and splits it into a verb and an object word; in a
// translation, into the commands it holds, which then run one by one.
#include "game/command_reader.h"

#include <array>

#include "game/catalogue_reader.h"
#include "game/items/item_commands.h"
#include "game/world/world_state.h"
#include "platform/text/console.h"
#include "platform/translation/translation.h"

namespace bivak {

ShortString CommandLine;
CommandWordTable CommandWords;

namespace {

// Both words are cut to this many characters; the player types only the start of a word.
constexpr std::size_t kWordLength = 3;

struct ObjectAlias {
  std::string_view key;
  std::string_view full_name;
};

// Object words as typed (plain letters) to the item names they stand for; the first equal key
// wins. Only the two persons with a surname have a capitalised key as well.
constexpr std::array<ObjectAlias, 20> kObjectAliasTable = {{
    {"sto", kFlagpole},     {"Zdv", kZdvorak}, {"zdv", kZdvorak}, {"sek", kAxe},
    {"pet", kPrimrose},     {"sir", kMatches}, {"kuc", kCook},    {"mas", kMeat},
    {"pra", kBakingPowder}, {"piv", kBeer},    {"Kvi", kKvido},   {"kvi", kKvido},
    {"kli", kKey},          {"pal", kBat},     {"lop", kShovel},  {"psa", kDog},
    {"clu", kBoatItem},     {"lis", kScroll},  {"dia", kDiamond}, {"dri", kFirewood},
}};

// The line a translation's reader read last, which the waiting commands' objects point into,
// and those commands.
ShortString read_line;
LineCommands waiting;
std::size_t next_waiting = 0;

void ParseCzechCommand(std::string_view line) {
  CommandWords.Verb.Clear();
  CommandWords.Object.Clear();
  CommandWords.Refusal = ReaderRefusal::kNone;
  // Every space sets both words again, so the word after the last space is the object and
  // the words in between are ignored.
  for (std::size_t position = 0; position < line.size(); ++position) {
    if (line[position] != ' ') continue;
    CommandWords.Verb.Assign(line.substr(0, kWordLength));
    CommandWords.Object.Assign(line.substr(position + 1, kWordLength));
  }
  if (CommandWords.Verb.empty()) CommandWords.Verb.Assign(line.substr(0, kWordLength));
  NormaliseObject();
}

}  // namespace

void ReadCommand() {
  if (TakeWaitingCommand()) return;
  AmbientEvent();
  ReadLine(CommandLine);
  ParseCommand(CommandLine);
}

void ParseCommand(std::string_view line) {
  DropWaitingCommands();
  if (CzechShown()) return ParseCzechCommand(line);
  read_line.Assign(line);
  waiting = ReadInTranslation(read_line);
  TakeWaitingCommand();
}

bool TakeWaitingCommand() {
  if (next_waiting >= waiting.count) return false;
  const ReadWords& command = waiting.commands[next_waiting++];
  CommandWords.Verb.Assign(command.verb);
  CommandWords.Object.Assign(command.object);
  CommandWords.Refusal = command.refusal;
  return true;
}

void DropWaitingCommands() {
  waiting.count = 0;
  next_waiting = 0;
}

void NormaliseObject() {
  for (const ObjectAlias& alias : kObjectAliasTable) {
    if (CommandWords.Object == alias.key) {
      CommandWords.Object.Assign(alias.full_name);
      return;
    }
  }
}

}  // namespace bivak
