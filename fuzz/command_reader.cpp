// Fuzz target: the command readers over any typed line, in Czech and in every built-in
// translation: every line gives commands the loop knows (or none understood), each object an
// item or a piece of the line, and no more commands than the line can hold.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/catalogue_reader.h"
#include "game/command_reader.h"
#include "game/world/item_forms.h"
#include "platform/base/short_string.h"
#include "platform/translation/translation.h"

namespace bivak {
namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool KnownVerb(std::string_view verb) {
  for (const std::string_view known :
       {kQuitVerb, kExamineVerb, kLookVerb, kInventoryVerb, kWestVerb, kNorthVerb, kEastVerb,
        kSouthVerb, kTakeVerb, kDropVerb, kUseVerb, kOtherWayVerb})
    if (verb == known) return true;
  return false;
}

bool IsItem(std::string_view object) {
  for (const ItemForms& forms : kItemForms)
    if (object == forms.item && object.data() == forms.item.data()) return true;
  return false;
}

bool InLine(std::string_view piece, std::string_view line) {
  return piece.data() >= line.data() && piece.data() + piece.size() <= line.data() + line.size();
}

}  // namespace
}  // namespace bivak

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bivak;
  // A line as the console gives it holds at most 255 bytes.
  const std::string_view line(reinterpret_cast<const char*>(data),
                              size < kShortStringCapacity ? size : kShortStringCapacity);
  for (const Catalogue& catalogue : BuiltInCatalogues()) {
    UseCatalogue(&catalogue);
    const LineCommands read = ReadInTranslation(line);
    Check(read.count >= 1 && read.count <= kMostCommandsInALine);
    for (std::size_t i = 0; i < read.count; ++i) {
      const ReadWords& command = read.commands[i];
      Check(command.verb.empty() || KnownVerb(command.verb));
      Check(command.object.empty() || IsItem(command.object) || InLine(command.object, line));
      Check(command.refusal == ReaderRefusal::kNone || command.object.empty());
      Check(!command.verb.empty() || command.object.empty());
    }
    // Through the game's own reader: every command comes out once, and none waits after.
    ParseCommand(line);
    std::size_t taken = 1;
    while (TakeWaitingCommand()) ++taken;
    Check(taken == read.count);
    DropWaitingCommands();
  }
  UseCatalogue(nullptr);
  ParseCommand(line);
  Check(CommandWords.Verb.length <= 3 && !TakeWaitingCommand());
  return 0;
}
