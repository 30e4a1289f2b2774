// Captions in the stroked fonts, animated with the speaker, and the hand-drawn accent marks.
#pragma once

#include <string_view>

namespace bivak {

// Types text letter by letter at (x, y): the prefix is drawn again each step (its new letter
// drawn, the whole prefix charged: TypeTextXY), with a tone of (c + 1) div 2 Hz for 10 ms and a
// 20 ms rest per letter.
void TypeCaption(int color, int x, int y, int font, int size, std::string_view text);

// Moves text up from row 480 to (x, y) in steps of 10 pixels with a falling tone; a key ends
// the climb early and is used up.
void RiseCaption(int x, int y, int color, int font, int size, std::string_view text);

// The x at which text in `font` at `size` stands centred on the 640 pixels of the screen (its
// left edge when wider).
int CentredCaptionX(int font, int size, std::string_view text);

// The marks; (x, y) is the mark's lowest point. The acute reaches up to row y-5, the caron and
// the ring to y-4. They click (1000 Hz, 10 ms) while MarksClick is true.
void DrawAcute(int x, int y, int color);
void DrawCaron(int x, int y, int color);
void DrawRing(int x, int y, int color);

// True in the game, false (the default) in the teaser and the installer.
extern bool MarksClick;

}  // namespace bivak
