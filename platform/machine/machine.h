// The state of the virtual PC: text screen, graphics screen, colour registers, keys, clock,
// speaker. The services change it; a front-end only presents it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/base/dac_color.h"

namespace bivak {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kKeyQueueCapacity = 4096;

// One cell of the text screen, laid out like VGA text memory.
struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 7;  // low nibble foreground, bits 4-6 background, bit 7 blink
};

// Keys typed and not yet read, oldest first. An extended key is two entries: 0, scan code.
struct KeyQueue {
  std::array<std::uint8_t, kKeyQueueCapacity> keys{};
  int head = 0;
  int count = 0;

  bool empty() const { return count == 0; }
  bool full() const { return count == kKeyQueueCapacity; }
  // Drops the key when the queue is full, as a full BIOS buffer does.
  void Push(std::uint8_t key) {
    if (full()) return;
    keys[(head + count++) % kKeyQueueCapacity] = key;
  }
  // An extended key, 0 and its scan code: both, or neither when only one would fit, so that a
  // reader never takes the next key for a scan code.
  void PushExtended(std::uint8_t scan) {
    if (count + 2 > kKeyQueueCapacity) return;
    Push(0);
    Push(scan);
  }
  std::uint8_t Pop() {
    const std::uint8_t key = keys[head];
    head = (head + 1) % kKeyQueueCapacity;
    --count;
    return key;
  }
};

struct MachineState {
  // Text mode.
  std::array<TextCell, kTextColumns * kTextRows> text{};
  int cursor_column = 0;
  int cursor_row = 0;
  std::uint8_t text_attribute = 7;

  // Graphics mode: one palette index per pixel, shown through palette registers and the DAC.
  bool graphics_mode = false;
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> framebuffer{};
  std::array<std::uint8_t, 16> palette_registers{};
  std::array<DacColor, 256> dac{};
  bool blinking = true;  // attribute bit 7 blinks; off means bright backgrounds

  KeyQueue keys;
  std::uint64_t clock_ms = 0;  // milliseconds since the program started
  int speaker_hz = 0;          // 0 when the speaker is off

  // Bumped on every change a front-end must show, so it redraws only when needed.
  std::uint64_t screen_version = 0;
};

// The one machine of this process, made on first use. Never inlined: the web build names it
// among the calls that never wait, so the drawing loops that ask for it stay plain code.
[[gnu::noinline]] MachineState& Machine() noexcept;

// Back to power-on: text mode, empty screen, VGA default colour registers, empty keys, clock 0.
void ResetMachine();

// The VGA's power-on palette registers (6 selects DAC 20, 8-15 select 56-63) and DAC colours.
void SetVgaPowerOnColors(MachineState& machine);

// The colour of a DAC register as 8-bit RGB, for presenting.
struct Rgb8 {
  std::uint8_t red, green, blue;
};
Rgb8 DacToRgb8(DacColor color);

// The 16 text-mode colours as the VGA shows them at power-on.
Rgb8 TextColorRgb(int color);

}  // namespace bivak
