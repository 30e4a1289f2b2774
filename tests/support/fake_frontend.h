// A front-end for in-process tests, benchmarks and fuzz targets: keys from a script, virtual
// time on the machine's clock, and a record of what the program showed.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/machine/screen_record.h"
#include "platform/text/program_exit.h"

namespace bivak::test {

// One change of the speaker: clock milliseconds and frequency (0 off).
struct Tone {
  std::uint64_t ms = 0;
  int hz = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};
std::ostream& operator<<(std::ostream& out, const Tone& tone);

// The screen when the program began to wait for a key.
struct WaitScreen {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels;
  std::array<DacColor, 256> dac;
  std::array<std::uint8_t, 16> registers;
  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
  }
};

class FakeFrontend : public Frontend {
 public:
  // When a key of `keys` reaches the machine's queue: whenever the program looks and the queue
  // is empty (so a key check during a tone sees it), or only when it waits for one.
  enum class KeysAt { kLook, kWait };

  std::string keys;  // still to come, one byte each
  KeysAt keys_at = KeysAt::kLook;
  bool whole_lines = false;  // a wait gets every key up to the next ENTER at once, not one key
  bool graphics = true;      // whether InitGraph may succeed
  bool recording = true;     // false: nothing below is kept (long soaks)
  bool keep_wait_screens = false;  // a copy of the screen at every wait
  bool text_marks = false;         // `text` also shows clears, colour changes, Backspace

  // Bytes as written: '\n' line end, '\f' clear ("\n\f" when not at a line start), '\b' echoed
  // Backspace, "{N}" for every colour set.
  std::string printed;
  // UTF-8 characters and "\n" per line end; with `text_marks` also "\f" per clear, '\b', and
  // "{N}" where the colour changed to N.
  std::string text;
  std::vector<Tone> tones;
  long long drawing_cost = 0;
  int waits = 0;  // waits for a key
  std::vector<WaitScreen> wait_screens;
  std::vector<std::string> wait_words;  // with keep_wait_screens: the screen's words (UTF-8)
  std::vector<std::vector<ScreenText>> wait_texts;  // and the texts drawn on it
  int text_color = 7;                               // the colour `text` last marked

  void PollKeys() override;
  bool WaitForKey() override;
  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }
  bool CanShowGraphics() const override { return graphics; }
  void OnConsoleEvent(const ConsoleEvent& event) override;
  void OnSpeakerChange(int hz) override;
  void OnDrawing(int cost_units) override { drawing_cost += cost_units; }

  // What `text` gathered since the last call; it starts afresh.
  std::string TakeText();

 protected:
  // Called by WaitForKey when `keys` has run out: may add to `keys`; false means no key can
  // ever come.
  virtual bool MoreKeys() { return false; }

 private:
  void HandOver(bool at_wait);
};

// Resets the machine and makes a fresh FakeFrontend with `keys` the current front-end.
FakeFrontend& InstallFakeFrontend(std::string_view keys = {});

// Runs `action`; the exit code it ended the program with, or -1 when it returned.
template <typename Action>
int ExitCodeOf(Action&& action) {
  try {
    action();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}

}  // namespace bivak::test
