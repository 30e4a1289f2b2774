// Stroked fonts of our own file format: parsing, writing, measuring and stroking text.
#include "platform/graphics/stroke_font.h"

#include <algorithm>
#include <cstring>

namespace bivak {

namespace {

// Magic, version, reserved byte, first character, character count and point count add up to 14
// bytes, which is why ParseStrokeFont finds the three u16 fields at 8, 10 and 12.
constexpr std::size_t kHeaderBytes = 6 + 1 + 1 + 2 + 2 + 2;
constexpr std::size_t kStepBytes = 6;
constexpr std::size_t kGlyphBytes = 6;
constexpr std::size_t kPointBytes = 4;

// There is no bounds check here: `at + 1` must lie within `bytes`, which the size checks in
// ParseStrokeFont establish before each read.
int ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

// Bytes FF FF are 65535 as a U16; narrowing to 16 signed bits makes them -1.
int ReadI16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadU16(bytes, at)));
}

void WriteU16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

bool ParseStrokeFont(std::span<const std::uint8_t> bytes, StrokeFont& font) {
  // The lower limit must come first, as the magic, version and counts below are read at fixed
  // offsets.
  if (bytes.size() < kHeaderBytes || bytes.size() > kStrokeFontMaxFileBytes) return false;
  if (std::memcmp(bytes.data(), kStrokeFontMagic, 6) != 0) return false;
  if (bytes[6] != kStrokeFontVersion) return false;
  const int first = ReadU16(bytes, 8);
  const int count = ReadU16(bytes, 10);
  const int point_count = ReadU16(bytes, 12);
  // Characters are single bytes, so the run must end by 255: first 32 with 224 characters passes,
  // with 225 fails.
  if (first + count > 256) return false;
  const std::size_t steps_at = kHeaderBytes;
  const std::size_t glyphs_at = steps_at + kStrokeFontSizes * kStepBytes;
  const std::size_t points_at = glyphs_at + static_cast<std::size_t>(count) * kGlyphBytes;
  // The size must match exactly, so cut-off and trailing bytes both fail. Two characters and three
  // points need 14 + 60 + 12 + 12 = 98 bytes. Past this check, the table reads below stay in
  // bounds.
  if (bytes.size() != points_at + static_cast<std::size_t>(point_count) * kPointBytes) {
    return false;
  }
  // Filled apart and moved into `font` only at the end, so the later failures leave the caller's
  // font as it was.
  StrokeFont parsed;
  parsed.first_character = first;
  for (int s = 0; s < kStrokeFontSizes; ++s) {
    const std::size_t at = steps_at + s * kStepBytes;
    Magnification& step = parsed.steps[s];
    step.x_numerator = ReadU16(bytes, at);
    step.y_numerator = ReadU16(bytes, at + 2);
    step.denominator = ReadU16(bytes, at + 4);
    // ScaleUnits divides by this.
    if (step.denominator == 0) return false;
  }
  parsed.glyphs.resize(count);
  for (int c = 0; c < count; ++c) {
    const std::size_t at = glyphs_at + static_cast<std::size_t>(c) * kGlyphBytes;
    StrokeGlyph& glyph = parsed.glyphs[c];
    glyph.advance = ReadU16(bytes, at);
    glyph.first_point = ReadU16(bytes, at + 2);
    glyph.point_count = ReadU16(bytes, at + 4);
    // The loops over a glyph's points index `font.points` unchecked and rely on this. A range may
    // end exactly at the last point.
    if (glyph.first_point + glyph.point_count > point_count) return false;
  }
  parsed.points.resize(point_count);
  for (int p = 0; p < point_count; ++p) {
    const std::size_t at = points_at + static_cast<std::size_t>(p) * kPointBytes;
    parsed.points[p] = StrokePoint{static_cast<std::int16_t>(ReadI16(bytes, at)),
                                   static_cast<std::int16_t>(ReadI16(bytes, at + 2))};
  }
  font = std::move(parsed);
  return true;
}

// Writes the fields in the order ParseStrokeFont reads them; the two must change together.
std::vector<std::uint8_t> SerializeStrokeFont(const StrokeFont& font) {
  // Six characters leave out the literal's closing zero.
  std::vector<std::uint8_t> out(kStrokeFontMagic, kStrokeFontMagic + 6);
  out.push_back(kStrokeFontVersion);
  out.push_back(0);
  WriteU16(out, font.first_character);
  WriteU16(out, static_cast<int>(font.glyphs.size()));
  WriteU16(out, static_cast<int>(font.points.size()));
  for (const Magnification& step : font.steps) {
    WriteU16(out, step.x_numerator);
    WriteU16(out, step.y_numerator);
    WriteU16(out, step.denominator);
  }
  for (const StrokeGlyph& glyph : font.glyphs) {
    WriteU16(out, glyph.advance);
    WriteU16(out, glyph.first_point);
    WriteU16(out, glyph.point_count);
  }
  for (const StrokePoint& point : font.points) {
    // The cast keeps the bit pattern, so negative coordinates and kPenUp come back unchanged
    // through ReadI16.
    WriteU16(out, static_cast<std::uint16_t>(point.x));
    WriteU16(out, static_cast<std::uint16_t>(point.y));
  }
  return out;
}

const StrokeGlyph* FindGlyph(const StrokeFont& font, std::uint8_t character) {
  const int index = character - font.first_character;
  // The index is negative for a character before the font's run.
  if (index < 0 || index >= static_cast<int>(font.glyphs.size())) return nullptr;
  const StrokeGlyph& glyph = font.glyphs[index];
  // A gap in the font's run of characters: no advance and no strokes.
  if (glyph.advance == 0 && glyph.point_count == 0) return nullptr;
  return &glyph;
}

// Size 0 gives the first step and size 12 the tenth. The reference points into `font` and lives no
// longer than it.
const Magnification& StepOfSize(const StrokeFont& font, int size) {
  return font.steps[std::clamp(size, 1, kStrokeFontSizes) - 1];
}

int ScaleUnits(int units, int numerator, int denominator) {
  const long long product = static_cast<long long>(units) * numerator;
  const long long half = denominator / 2;
  // Integer division cuts towards zero, so half the denominator is added first, and a negative
  // product is rounded as its positive mirror: 5 units at 1/2 give 3, -5 give -3.
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

namespace {

// The advance of `text` in font units.
int TextUnits(const StrokeFont& font, std::string_view text) {
  int units = 0;
  for (const char character : text) {
    if (const StrokeGlyph* glyph = FindGlyph(font, static_cast<std::uint8_t>(character))) {
      units += glyph->advance;
    }
  }
  return units;
}

}  // namespace

int StrokeTextWidth(const StrokeFont& font, int size, std::string_view text) {
  const Magnification& step = StepOfSize(font, size);
  // The sum is scaled once, so rounding doesn't pile up: three advances of 5 at 1/2 give 8 pixels,
  // where scaling each would give 9.
  return ScaleUnits(TextUnits(font, text), step.x_numerator, step.denominator);
}

bool StrokeTextInk(const StrokeFont& font, int size, std::string_view text, int& left, int& right) {
  const Magnification& step = StepOfSize(font, size);
  bool any = false;
  // The pen stays in font units and is scaled together with each offset, as in CollectStrokes, so
  // both round to the same columns.
  int pen_units = 0;
  for (const char character : text) {
    const StrokeGlyph* glyph = FindGlyph(font, static_cast<std::uint8_t>(character));
    if (glyph == nullptr) continue;
    int ink_left = 0;
    int ink_right = 0;
    if (GlyphInkExtent(font, *glyph, ink_left, ink_right)) {
      const int from = ScaleUnits(pen_units + ink_left, step.x_numerator, step.denominator);
      const int to = ScaleUnits(pen_units + ink_right, step.x_numerator, step.denominator);
      // The first inked glyph sets both ends; `left` and `right` are not written before that.
      left = any ? std::min(left, from) : from;
      right = any ? std::max(right, to) : to;
      any = true;
    }
    // Glyphs without ink, such as a blank, still move the pen.
    pen_units += glyph->advance;
  }
  return any;
}

bool GlyphInkExtent(const StrokeFont& font, const StrokeGlyph& glyph, int& left, int& right) {
  bool any = false;
  for (int p = glyph.first_point; p < glyph.first_point + glyph.point_count; ++p) {
    const StrokePoint& point = font.points[p];
    // The marker is the lowest 16-bit value and would otherwise become the left edge.
    if (point.x == kPenUp) continue;
    left = any ? std::min<int>(left, point.x) : point.x;
    right = any ? std::max<int>(right, point.x) : point.x;
    any = true;
  }
  return any;
}

bool StrokeFontLineExtent(const StrokeFont& font, int& top, int& bottom) {
  bool any = false;
  // Characters outside this range don't widen the line, however far their ink reaches.
  for (int character = ' '; character <= '~'; ++character) {
    const StrokeGlyph* glyph = FindGlyph(font, static_cast<std::uint8_t>(character));
    if (glyph == nullptr) continue;
    for (int p = glyph->first_point; p < glyph->first_point + glyph->point_count; ++p) {
      const StrokePoint& point = font.points[p];
      if (point.x == kPenUp) continue;
      top = any ? std::min<int>(top, point.y) : point.y;
      bottom = any ? std::max<int>(bottom, point.y) : point.y;
      any = true;
    }
  }
  return any;
}

void CollectStrokes(const StrokeFont& font, int size, int x, int y, std::string_view text,
                    std::vector<StrokeSegment>& segments) {
  segments.clear();
  const Magnification& step = StepOfSize(font, size);
  int pen_units = 0;
  for (const char character : text) {
    const StrokeGlyph* glyph = FindGlyph(font, static_cast<std::uint8_t>(character));
    if (glyph == nullptr) continue;
    // Each glyph starts with the pen up, so no stroke joins two letters.
    bool pen_down = false;
    int last_x = 0;
    int last_y = 0;
    for (int p = glyph->first_point; p < glyph->first_point + glyph->point_count; ++p) {
      const StrokePoint& point = font.points[p];
      if (point.x == kPenUp) {
        pen_down = false;
        continue;
      }
      // The origin is added after scaling, so a text's shape is the same wherever it is drawn.
      const int px = x + ScaleUnits(pen_units + point.x, step.x_numerator, step.denominator);
      const int py = y + ScaleUnits(point.y, step.y_numerator, step.denominator);
      // The first point after a lift only sets the start: four points in a row give three
      // segments.
      if (pen_down) segments.push_back(StrokeSegment{last_x, last_y, px, py});
      pen_down = true;
      last_x = px;
      last_y = py;
    }
    pen_units += glyph->advance;
  }
}

}  // namespace bivak
