// The graphics kernel: 640 x 480 in 16 colours, lines, bars, pixels and stroked text.
// Coordinates are signed 16-bit, (0, 0) top left; everything is clipped at the screen's edges.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/machine/screen_record.h"

namespace bivak {

inline constexpr int kDetectDriver = 0;

// Fill patterns of SetFillStyle.
inline constexpr int kSolidFill = 1;
inline constexpr int kLightBackslashFill = 6;
inline constexpr int kInterleaveFill = 9;

// Stroked fonts of SetTextStyle.
inline constexpr int kTriplexFont = 1;
inline constexpr int kSmallFont = 2;
inline constexpr int kSansSerifFont = 3;
inline constexpr int kHorizontalDirection = 0;

// Starts graphics mode: reads the driver file and fonts from the DOS directory `path` (empty
// is the current directory); screen black, default palette registers. Sets GraphResult.
void InitGraph(int& driver, int& mode, std::string_view path);

// 0 when the last InitGraph succeeded.
int GraphResult();

// Back to the earlier text mode; no effect when graphics is off.
void CloseGraph();

// Whole screen to colour 0.
void ClearViewPort();

// Pattern and colour used by Bar.
void SetFillStyle(int pattern, int color);

// Filled rectangle between inclusive corners, no outline.
void Bar(int x1, int y1, int x2, int y2);

// Colour of lines, outlines and text.
void SetColor(int color);

// A one-pixel line including both end points.
void Line(int x1, int y1, int x2, int y2);

// One pixel.
void PutPixel(int x, int y, int color);

// Font, direction (0 horizontal) and magnification of OutTextXY.
void SetTextStyle(int font, int direction, int size);

// Stroked text with its top-left corner at (x, y), in the current colour.
void OutTextXY(int x, int y, std::string_view text);

// Outline rectangle and circle in the current colour.
void Rectangle(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);

// Width in pixels that OutTextXY gives text in the current style (for tools and tests).
int TextWidth(std::string_view text);

// Where each letter of `text` lands, and its ink, when OutTextXY draws it at (x, y) in the
// current style: what a caller needs to set a mark over a letter.
std::vector<ScreenLetter> MeasureLetters(int x, int y, std::string_view text);

}  // namespace bivak
