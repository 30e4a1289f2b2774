// Sixel pictures for terminals that show them: the encoder and the terminal's replies that
// say whether it can, and how many pixels it has.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine.h"

namespace bivak {

// A picture of palette indices, row by row.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // width * height, each below 16
};

// The sixel sequence (DCS ... ST) of `picture` at one terminal pixel per picture pixel, with
// the 16 colour registers set from `palette`.
std::string EncodeSixel(const IndexedPicture& picture, const std::array<Rgb8, 16>& palette);

// The graphics screen scaled to `width` x `height` in its palette indices: shrunk by what each
// pixel covers, so that no stroke one pixel wide drops out; enlarged to the nearest pixel.
IndexedPicture ScaleScreen(const MachineState& machine, int width, int height);

// The screen's 16 colours as they show now.
std::array<Rgb8, 16> ScreenPalette(const MachineState& machine);

// What the terminal said in answer to the start-up queries.
struct TerminalReplies {
  bool answered = false;  // a primary device-attributes reply came
  bool sixel = false;     // ... and it lists sixel graphics (attribute 4)
  int pixel_width = 0;    // the text area in pixels (CSI 14 t), 0 when unknown
  int pixel_height = 0;
  bool colour_256 = false;  // it told colour 255 (OSC 4): it has 256 colours
  int background = -1;      // its background (OSC 11): 1 light, 0 dark, -1 not told
  std::string other_bytes;  // everything else: keys typed meanwhile, in order
};

// Takes the replies out of `bytes` read from the terminal: a primary device-attributes reply
// (CSI ? P ; ... c), a text-area size report (CSI 4 ; H ; W t), and the colour reports of
// colour 255 (OSC 4 ; 255 ; rgb:...) and of the background (OSC 11 ; rgb:...), ended by BEL or
// ST. A reply cut off at the end
// stays in `other_bytes` (with `answered` false when it is the DA reply).
TerminalReplies ParseTerminalReplies(std::string_view bytes);

}  // namespace bivak
