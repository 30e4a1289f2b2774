// Sixel pictures for terminals that show them: the encoder and the terminal's replies that
// say whether it can, how many pixels it has, how large a picture it takes, and its colours.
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

// The sixel sequence (DCS ... ST) of `picture` at one terminal pixel per picture pixel, its
// colours set from `palette` in at most `registers` colour registers (at least 2). The colours
// the picture has are numbered from 0: by the bands they are in, or with fewer than 16
// registers by their pixels, where they are more than the registers the least used taking the
// nearest of the others. Each band's colours are painted in the order that takes the fewest
// bytes the encoder finds.
std::string EncodeSixel(const IndexedPicture& picture, const std::array<Rgb8, 16>& palette,
                        int registers = 16);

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
  // It read back a background of 1,2,3 set by a 24-bit SGR (DECRQSS): it has direct colour.
  bool direct_colour = false;
  // Its sixel limits (XTSMGRAPHICS): the largest picture, the smallest of what it told as its
  // current and its greatest geometry, and its colour registers; 0 when not told.
  int sixel_max_width = 0;
  int sixel_max_height = 0;
  int colour_registers = 0;
  std::string other_bytes;  // everything else: keys typed meanwhile, in order
};

// Takes the replies out of `bytes` read from the terminal: a primary device-attributes reply
// (CSI ? P ; ... c), a text-area size report (CSI 4 ; H ; W t), the colour reports of colour
// 255 (OSC 4 ; 255 ; rgb:...) and of the background (OSC 11 ; rgb:...), ended by BEL or ST,
// the graphics attributes (CSI ? 1 ; 0 ; N S, CSI ? 2 ; 0 ; W ; H S) and a read-back of the
// SGR (DCS 1 $ r ... m ST). A reply cut off at the end stays in `other_bytes` (with `answered`
// false when it is the DA reply).
TerminalReplies ParseTerminalReplies(std::string_view bytes);

}  // namespace bivak
