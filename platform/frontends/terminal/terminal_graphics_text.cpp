// The console's lines written on the graphics screen, kept as text for the terminal after the
// program.
#include <string>

#include "platform/base/utf8.h"
#include "platform/frontends/terminal/terminal_parts.h"

namespace bivak {
namespace {

// The rows of 8 x 16 text that the 640 x 480 graphics screen holds: older lines have scrolled
// off it.
constexpr std::size_t kGraphicsTextRows = kScreenHeight / 16;

}  // namespace

void GraphicsScreenText::Note(const ConsoleEvent& event, bool graphics_mode) {
  if (!graphics_mode || event.kind == ConsoleEventKind::kClear) {
    lines_.clear();
    return;
  }
  if (lines_.empty()) lines_.emplace_back();
  switch (event.kind) {
    case ConsoleEventKind::kCharacter:
      AppendUtf8(lines_.back(), TextScreenCharacter(event.byte));
      break;
    case ConsoleEventKind::kLineEnd:
      lines_.emplace_back();
      if (lines_.size() > kGraphicsTextRows) lines_.erase(lines_.begin());
      break;
    case ConsoleEventKind::kBackspace: {
      // Takes the last character off the line: the bytes of one UTF-8 sequence.
      std::string& line = lines_.back();
      while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
        line.pop_back();
      if (!line.empty()) line.pop_back();
      break;
    }
    case ConsoleEventKind::kColor:
    case ConsoleEventKind::kClear:
      break;
  }
}

std::string GraphicsScreenText::Lines() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i + 1 == lines_.size() && lines_[i].empty()) break;  // no line begun after the last end
    text += lines_[i];
    text += '\n';
  }
  return text;
}

}  // namespace bivak
