// Stroked fonts of our own file format: loading, measuring and turning text into strokes.
//
// A font file (little-endian) holds:
//   "BVKFNT" magic, u8 version (1), u8 reserved,
//   u16 first character, u16 character count, u16 point count,
//   10 magnification steps (sizes 1..10), each u16 x numerator, u16 y numerator, u16 denominator,
//   per character: u16 advance, u16 first point, u16 point count (in font units),
//   the points: i16 x, i16 y each, in font units with y downwards from the top of the text;
//   a point with x = kPenUp lifts the pen.
// Pixel offsets are font units times numerator / denominator of the size's step.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace bivak {

inline constexpr char kStrokeFontMagic[] = "BVKFNT";
inline constexpr std::uint8_t kStrokeFontVersion = 1;
inline constexpr int kStrokeFontSizes = 10;
inline constexpr std::int16_t kPenUp = INT16_MIN;
inline constexpr int kStrokeFontMaxFileBytes = 1 << 20;

struct StrokePoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct Magnification {
  int x_numerator = 1;
  int y_numerator = 1;
  int denominator = 1;
};

struct StrokeGlyph {
  int advance = 0;
  int first_point = 0;
  int point_count = 0;
};

struct StrokeFont {
  int first_character = 0;
  std::vector<StrokeGlyph> glyphs;
  std::vector<StrokePoint> points;
  std::array<Magnification, kStrokeFontSizes> steps{};
};

// Parses a font file; false (and `font` unchanged) when the bytes are not a valid font.
bool ParseStrokeFont(std::span<const std::uint8_t> bytes, StrokeFont& font);

// The bytes of a font file for `font` (the generator writes them).
std::vector<std::uint8_t> SerializeStrokeFont(const StrokeFont& font);

// The glyph of a character byte, or nullptr when the font has none (a character within the
// font's run that has neither advance nor strokes is none).
const StrokeGlyph* FindGlyph(const StrokeFont& font, std::uint8_t character);

// Magnification of `size` (1..10; other sizes are taken as the nearest).
const Magnification& StepOfSize(const StrokeFont& font, int size);

// Font units to pixels along x or y, rounded to the nearest (halves away from zero).
int ScaleUnits(int units, int numerator, int denominator);

// Width in pixels of `text` in `font` at `size`.
int StrokeTextWidth(const StrokeFont& font, int size, std::string_view text);

// The columns from the leftmost to the rightmost pixel of ink of `text` drawn at x 0, in pixels;
// false for a text without ink.
bool StrokeTextInk(const StrokeFont& font, int size, std::string_view text, int& left, int& right);

// Horizontal ink extent of a glyph in font units (left, right); false for a glyph without ink.
bool GlyphInkExtent(const StrokeFont& font, const StrokeGlyph& glyph, int& left, int& right);

// The rows the font's line takes, in font units from the top of the text: from the highest to
// the lowest ink of its printable ASCII characters (space to '~'); false for a font without ink
// there.
bool StrokeFontLineExtent(const StrokeFont& font, int& top, int& bottom);

// One straight stroke in screen pixels.
struct StrokeSegment {
  int x1, y1, x2, y2;
};

// The strokes of `text` drawn with its top-left corner at (x, y), replacing `segments`.
void CollectStrokes(const StrokeFont& font, int size, int x, int y, std::string_view text,
                    std::vector<StrokeSegment>& segments);

}  // namespace bivak
