// Captions in the stroked fonts, animated with the speaker, and the hand-drawn accent marks.
#pragma once

#include <string_view>

namespace bivak {

// Types text letter by letter at (x, y): the prefix is redrawn each step, with a tone of
// (c + 1) div 2 Hz for 10 ms and a 20 ms rest per letter.
void TypeCaption(int color, int x, int y, int font, int size, std::string_view text);

// Moves text up from row 480 to (x, y) in steps of 10 pixels with a falling tone; a key ends
// the climb early and is used up.
void RiseCaption(int x, int y, int color, int font, int size, std::string_view text);

// The x at which text in `font` at `size` stands centred on the 640 pixels of the screen (its
// left edge when wider).
int CentredCaptionX(int font, int size, std::string_view text);

// The marks; (x, y) is the mark's lowest point. The acute reaches up to row y-5, the caron and
// the ring to y-4. They click (1000 Hz, 10 ms) while MarksClick is true, as every mark below
// does.
void DrawAcute(int x, int y, int color);
void DrawCaron(int x, int y, int color);
void DrawRing(int x, int y, int color);

// The marks of the letters Slovak and German add, in the same hand: two dots of 2 x 2 pixels
// centred on x (ä ö ü); the caron turned over, up to y-4 (ô); the caron of ď ľ ť Ľ, a stroke
// four rows high with its lower end at x and its top at x+1 and x+2, beside the letter's top.
void DrawDiaeresis(int x, int y, int color);
void DrawCircumflex(int x, int y, int color);
void DrawSideCaron(int x, int y, int color);

// The pixel marks of the small font, (x, y) their lowest pixel: the acute (x, y) and
// (x+1, y-1); the caron (x, y), (x-1, y-1) and (x+1, y-1); the ring x, x-1 and x+1 around
// (x, y-1); the diaeresis (x-1, y) and (x+1, y); the circumflex (x, y-1), (x-1, y) and (x+1, y);
// the side caron (x, y-1) and (x, y).
void TinyAcute(int x, int y, int color);
void TinyCaron(int x, int y, int color);
void TinyRing(int x, int y, int color);
void TinyDiaeresis(int x, int y, int color);
void TinyCircumflex(int x, int y, int color);
void TinySideCaron(int x, int y, int color);

// True in the game, false (the default) in the teaser and the installer.
extern bool MarksClick;

}  // namespace bivak
