// The graphics kernel's text: the three stroked fonts, read from the driver directory on first
// use, and the 8 x 8 bitmap font that stands in for a font that cannot be loaded.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/graph.h"
#include "platform/graphics/graph_batch.h"
#include "platform/graphics/graph_state.h"
#include "platform/graphics/stroke_font.h"
#include "platform/machine/screen_record.h"
#include "platform/records/screen_render.h"

namespace bivak {

namespace {

constexpr int kStrokedFonts = 3;
constexpr std::array<const char*, kStrokedFonts> kFontFileNames = {"TRIP.FNT", "LITT.FNT",
                                                                   "SANS.FNT"};
constexpr int kBitmapCell = 8;

struct LoadedFonts {
  std::array<bool, kStrokedFonts> tried{};
  std::array<std::optional<StrokeFont>, kStrokedFonts> fonts;
  std::array<std::array<int, 2>, kStrokedFonts> line_units{};  // StrokeFontLineExtent's
};

LoadedFonts& Fonts() {
  static LoadedFonts* fonts = new LoadedFonts();  // lives until the process ends
  return *fonts;
}

// The stroked font of the current style, or nullptr for the bitmap font.
const StrokeFont* CurrentStrokeFont() {
  const int font = Graph().font;
  if (font < kTriplexFont || font > kSansSerifFont) return nullptr;
  LoadedFonts& loaded = Fonts();
  const int index = font - kTriplexFont;
  if (!loaded.tried[index]) {
    loaded.tried[index] = true;
    std::vector<std::uint8_t> bytes;
    StrokeFont parsed;
    if (ReadDriverDirectoryFile(kFontFileNames[index], kStrokeFontMaxFileBytes, bytes) &&
        ParseStrokeFont(bytes, parsed)) {
      StrokeFontLineExtent(parsed, loaded.line_units[index][0], loaded.line_units[index][1]);
      loaded.fonts[index] = std::move(parsed);
    }
  }
  return loaded.fonts[index] ? &*loaded.fonts[index] : nullptr;
}

// Row `row` (0..7) of the 8 x 8 bitmap glyph: two rows of the 8 x 16 text glyph merged.
std::uint8_t BitmapRow(std::uint8_t character, int row) {
  const auto glyph = TextGlyph(character);
  return static_cast<std::uint8_t>(glyph[2 * row] | glyph[2 * row + 1]);
}

int DrawBitmapText(int x, int y, std::string_view text) {
  MachineState& machine = Machine();
  const int scale = Graph().text_size;
  const int color = Graph().color;
  int drawn = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int left = x + static_cast<int>(i) * kBitmapCell * scale;
    if (left >= kScreenWidth) break;
    for (int row = 0; row < kBitmapCell; ++row) {
      const std::uint8_t bits = BitmapRow(static_cast<std::uint8_t>(text[i]), row);
      for (int column = 0; column < kBitmapCell; ++column) {
        if ((bits & (0x80 >> column)) == 0) continue;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            PlotClipped(machine, left + column * scale + dx, y + row * scale + dy, color);
          }
        }
        drawn += scale * scale;
      }
    }
  }
  return drawn;
}

// Notes `text` in the current style in `noted` (whose x and y are set) with where each letter
// lands and where its ink is, as the stroked font or the bitmap font draws it. The letters of
// what `noted` held stay measured when the text goes on from it (a caption typed letter by
// letter), so each step measures only its new letter.
void MeasureText(const StrokeFont* font, std::string_view text, ScreenText& noted) {
  const int x = noted.x;
  const int y = noted.y;
  const int style = font == nullptr ? 0 : Graph().font;
  const int size = Graph().text_size;
  const bool goes_on = noted.font == style && noted.size == size &&
                       noted.letters.size() == noted.text.size() && text.starts_with(noted.text);
  const std::size_t from = goes_on ? noted.text.size() : 0;
  noted.text = text;
  noted.font = style;
  noted.size = size;
  noted.letters.resize(text.size());
  if (font == nullptr) {
    const int cell = kBitmapCell * size;
    noted.space_width = cell;
    noted.line_top = y;
    noted.line_bottom = y + cell - 1;
    for (std::size_t i = from; i < text.size(); ++i) {
      const int left = x + static_cast<int>(i) * cell;
      bool ink = false;
      for (int row = 0; row < kBitmapCell; ++row)
        ink = ink || BitmapRow(static_cast<std::uint8_t>(text[i]), row) != 0;
      noted.letters[i] = {left, left + cell,     ink,          left,
                          y,    left + cell - 1, y + cell - 1, left + cell - 1};
    }
    return;
  }
  const Magnification& step = StepOfSize(*font, size);
  noted.space_width = StrokeTextWidth(*font, size, " ");
  const auto& line = Fonts().line_units[style - kTriplexFont];
  noted.line_top = y + ScaleUnits(line[0], step.y_numerator, step.denominator);
  noted.line_bottom = y + ScaleUnits(line[1], step.y_numerator, step.denominator);
  int pen_units = 0;
  for (std::size_t i = 0; i < from; ++i) {
    if (const StrokeGlyph* glyph = FindGlyph(*font, static_cast<std::uint8_t>(text[i])))
      pen_units += glyph->advance;
  }
  for (std::size_t i = from; i < text.size(); ++i) {
    ScreenLetter& letter = noted.letters[i];
    letter = {};
    letter.left = x + ScaleUnits(pen_units, step.x_numerator, step.denominator);
    const StrokeGlyph* glyph = FindGlyph(*font, static_cast<std::uint8_t>(text[i]));
    if (glyph != nullptr) {
      const auto at = [&](const StrokePoint& point) {
        return std::pair{x + ScaleUnits(pen_units + point.x, step.x_numerator, step.denominator),
                         y + ScaleUnits(point.y, step.y_numerator, step.denominator)};
      };
      const int first = glyph->first_point;
      const int end = first + glyph->point_count;
      for (int p = first; p < end; ++p) {
        if (font->points[p].x == kPenUp) continue;
        const auto [px, py] = at(font->points[p]);
        letter.ink_left = letter.ink ? std::min(letter.ink_left, px) : px;
        letter.ink_right = letter.ink ? std::max(letter.ink_right, px) : px;
        letter.ink_top = letter.ink ? std::min(letter.ink_top, py) : py;
        letter.ink_bottom = letter.ink ? std::max(letter.ink_bottom, py) : py;
        letter.ink = true;
      }
      const int top_rows_end = letter.ink_top + (letter.ink_bottom - letter.ink_top) / 6;
      letter.top_ink_right = letter.ink_left;
      for (int p = first; p < end; ++p) {
        if (font->points[p].x == kPenUp) continue;
        const auto [px, py] = at(font->points[p]);
        if (py <= top_rows_end) letter.top_ink_right = std::max(letter.top_ink_right, px);
      }
      pen_units += glyph->advance;
    }
    letter.right = x + ScaleUnits(pen_units, step.x_numerator, step.denominator);
  }
}

// The pixels of the screen inside the ink of a measured text, row after row.
std::vector<std::uint8_t> PixelsUnder(const ScreenText& text) {
  std::vector<std::uint8_t> pixels;
  const auto& framebuffer = Machine().framebuffer;
  for (const ScreenLetter& letter : text.letters) {
    if (!letter.ink) continue;
    for (int y = std::max(letter.ink_top, 0); y <= std::min(letter.ink_bottom, kScreenHeight - 1);
         ++y) {
      const int left = std::max(letter.ink_left, 0);
      const int right = std::min(letter.ink_right, kScreenWidth - 1);
      if (left > right) continue;
      const auto row = framebuffer.begin() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
      pixels.insert(pixels.end(), row + left, row + right + 1);
    }
  }
  return pixels;
}

void DrawText(const StrokeFont* font, int x, int y, std::string_view text) {
  if (font == nullptr) {
    NoteDrawing(DrawBitmapText(x, y, text));
    return;
  }
  static std::vector<StrokeSegment> segments;
  CollectStrokes(*font, Graph().text_size, x, y, text, segments);
  // Strokes only: drawn again in the same colour nothing changes, in colour 0 they vanish.
  // A caption is typed by drawing ever longer prefixes, so its strokes go in one batch.
  DrawingBatch batch;
  for (const StrokeSegment& segment : segments) {
    batch.Line(segment.x1, segment.y1, segment.x2, segment.y2);
  }
}

}  // namespace

void ForgetLoadedFonts() {
  Fonts() = LoadedFonts{};
}

void SetTextStyle(int font, int /*direction: text is always horizontal*/, int size) {
  Graph().font = font;
  Graph().text_size = std::clamp(size, 1, kStrokeFontSizes);
}

// Kept out of line: callers that wait between texts (a caption typed letter by letter) would
// otherwise carry the stroke loop inside code the web build prepares for giving its thread up.
[[gnu::noinline]] void OutTextXY(int x, int y, std::string_view text) {
  x = Coordinate(x);
  y = Coordinate(y);
  const StrokeFont* font = CurrentStrokeFont();
  // The words of the screen (ScreenRecord::texts) follow what is drawn. A text drawn
  // again where it stands, in colour 0 over its colour, is wiped; any other text in colour 0
  // is black ink: where no text stands it is kept only if it shows (on black it is a shadow
  // under nothing).
  auto& texts = DrawnScreenWords.texts;
  auto at = std::find_if(texts.begin(), texts.end(),
                         [&](const ScreenText& t) { return t.x == x && t.y == y; });
  const int color = Graph().color;
  if (at != texts.end()) {
    if (color == 0 && at->text == text && at->color != 0) {
      texts.erase(at);
    } else {
      at->color = color;
      MeasureText(font, text, *at);
    }
    DrawText(font, x, y, text);
    return;
  }
  // A screen of more texts than any page has is a drawing made of letters: its words beyond
  // these are not kept, so reading them stays quick.
  constexpr std::size_t kMostScreenTexts = 256;
  if (texts.size() >= kMostScreenTexts) {
    DrawText(font, x, y, text);
    return;
  }
  ScreenText drawn;
  drawn.x = x;
  drawn.y = y;
  drawn.color = color;
  MeasureText(font, text, drawn);
  std::vector<std::uint8_t> under;
  if (color == 0) under = PixelsUnder(drawn);
  DrawText(font, x, y, text);
  if (color != 0 || PixelsUnder(drawn) != under) texts.push_back(std::move(drawn));
}

std::vector<ScreenLetter> MeasureLetters(int x, int y, std::string_view text) {
  ScreenText noted;
  noted.x = Coordinate(x);
  noted.y = Coordinate(y);
  MeasureText(CurrentStrokeFont(), text, noted);
  return noted.letters;
}

int TextWidth(std::string_view text) {
  const StrokeFont* font = CurrentStrokeFont();
  if (font == nullptr) return static_cast<int>(text.size()) * kBitmapCell * Graph().text_size;
  return StrokeTextWidth(*font, Graph().text_size, text);
}

}  // namespace bivak
