// The fake front-end's key handover and recording.
#include "tests/support/fake_frontend.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "platform/base/kamenicky.h"
#include "platform/graphics/screen_words.h"

namespace bivak::test {

// Feeds scripted keys to the machine and records what the program prints, sounds and shows.
// HandOver moves keys from the script to the machine's queue, called by PollKeys when the program
// looks and by WaitForKey when it waits. InstallFakeFrontend must come first, as it resets the
// machine and makes the recorder current.
std::ostream& operator<<(std::ostream& out, const Tone& tone) {
  return out << tone.ms << " " << tone.hz;
}

void FakeFrontend::HandOver(bool at_wait) {
  if (!Machine().keys.empty() || keys.empty()) return;
  // With "ab\rc" left, a whole-line wait hands over three keys, "ab\r"; without a '\r' it hands
  // over all that remain. `keys` is not empty here, so size() - 1 cannot wrap.
  const std::size_t count =
      at_wait && whole_lines ? std::min(keys.find('\r'), keys.size() - 1) + 1 : 1;
  for (std::size_t i = 0; i < count; ++i) Machine().keys.Push(static_cast<std::uint8_t>(keys[i]));
  keys.erase(0, count);
}

void FakeFrontend::PollKeys() {
  if (keys_at == KeysAt::kLook) HandOver(false);
}

bool FakeFrontend::WaitForKey() {
  ++waits;
  // Copied before any key is handed over, so this is the screen the coming key answers.
  if (keep_wait_screens && recording) {
    const MachineState& machine = Machine();
    wait_screens.push_back({machine.framebuffer, machine.dac, machine.palette_registers});
    wait_words.push_back(ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks));
    wait_texts.push_back(DrawnScreenWords.texts);
  }
  // MoreKeys is asked only once both the queue and the script are empty.
  if (Machine().keys.empty() && keys.empty() && !MoreKeys()) return false;
  HandOver(true);
  return !Machine().keys.empty();
}

void FakeFrontend::OnConsoleEvent(const ConsoleEvent& event) {
  if (!recording) return;
  switch (event.kind) {
    case ConsoleEventKind::kCharacter:
      printed += static_cast<char>(event.byte);
      AppendUtf8(text, KamenickyToUnicode(event.byte));
      break;
    case ConsoleEventKind::kLineEnd:
      printed += '\n';
      text += '\n';
      break;
    case ConsoleEventKind::kClear:
      printed += event.at_line_start ? "\f" : "\n\f";
      if (text_marks) text += '\f';
      break;
    case ConsoleEventKind::kColor:
      printed += "{" + std::to_string(event.byte) + "}";
      if (text_marks && event.byte != text_color) text += "{" + std::to_string(event.byte) + "}";
      // Kept up to date even without `text_marks`, so marks turned on later show only real
      // changes.
      text_color = event.byte;
      break;
    case ConsoleEventKind::kBackspace:
      printed += '\b';
      if (text_marks) text += '\b';
      break;
  }
}

void FakeFrontend::OnSpeakerChange(int hz) {
  if (recording) tones.push_back({Machine().clock_ms, hz});
}

std::string FakeFrontend::TakeText() {
  std::string taken;
  taken.swap(text);
  return taken;
}

FakeFrontend& InstallFakeFrontend(std::string_view keys) {
  ResetMachine();
  auto frontend = std::make_unique<FakeFrontend>();
  // Taken before the move, which hands on the pointer but leaves the object where it is.
  FakeFrontend& installed = *frontend;
  installed.keys = std::string(keys);
  SetCurrentFrontend(std::move(frontend));
  return installed;
}

}  // namespace bivak::test
