// What a front-end does for the virtual PC: present the machine state, supply keys and time.
// Only platform/ sees this; the programs call the services.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace bivak {

// What the console did, for transcripts: every character, line end, wrap, clear and colour.
enum class ConsoleEventKind {
  kCharacter,  // `byte` written at the cursor (echo included)
  kLineEnd,    // EndLine, or an automatic wrap at column 80
  kClear,      // ClearScreen; `at_line_start` tells whether the cursor was at column 0 before
  kColor,      // SetTextColor; `byte` is the new attribute
  kBackspace,  // echoed Backspace in ReadLine
};

struct ConsoleEvent {
  ConsoleEventKind kind;
  std::uint8_t byte = 0;
  bool at_line_start = true;
};

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Moves keys that have arrived into the machine's key queue, without waiting.
  virtual void PollKeys() = 0;

  // Waits until the key queue holds a key. False when no key can ever come (headless input
  // has run out); the platform then ends the program.
  virtual bool WaitForKey() = 0;

  // Lets `ms` milliseconds pass on the machine's clock, showing the screen meanwhile.
  virtual void Sleep(int ms) = 0;

  // Milliseconds since the program started: real, or virtual when headless.
  virtual std::uint64_t Now() = 0;

  // Whether this front-end can show the graphics screen (InitGraph fails otherwise).
  virtual bool CanShowGraphics() const { return true; }

  // Console output, in order.
  virtual void OnConsoleEvent(const ConsoleEvent&) {}

  // The speaker changed to `hz` (0: off) at the current clock.
  virtual void OnSpeakerChange(int) {}

  // Something drew on the screen; `cost_units` is its period drawing cost (strokes, pixels),
  // which a paced front-end charges at the next pause or key check. It must not wait: the
  // browser edition runs the drawing without the means to suspend it.
  virtual void OnDrawing(int) {}

  // `bytes` were read from the floppy: a paced front-end lets the period drive's time for them
  // pass (showing the screen, hearing a request to quit); headless nothing happens.
  virtual void OnFloppyRead(int) {}

  // The program has ended with `exit_code`: the last screen may stay until a key or close.
  virtual void OnProgramEnd(int) {}
};

// The front-end of this process; set by RunProgram. Never inlined, as Machine().
[[gnu::noinline]] Frontend& CurrentFrontend() noexcept;
void SetCurrentFrontend(std::unique_ptr<Frontend> frontend);

}  // namespace bivak
