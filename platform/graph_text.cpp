// The graphics kernel's text: the three stroked fonts, read from the driver directory on first
// use, and the 8 x 8 bitmap font that stands in for a font that cannot be loaded.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/graph_batch.h"
#include "platform/graph_state.h"
#include "platform/screen_render.h"
#include "platform/stroke_font.h"

namespace bivak {

namespace {

constexpr int kStrokedFonts = 3;
constexpr std::array<const char*, kStrokedFonts> kFontFileNames = {"TRIP.FNT", "LITT.FNT",
                                                                   "SANS.FNT"};
constexpr int kBitmapCell = 8;

struct LoadedFonts {
  std::array<bool, kStrokedFonts> tried{};
  std::array<std::optional<StrokeFont>, kStrokedFonts> fonts;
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

// Keeps the words of the screen (MachineState::screen_texts) up to date with a text drawn.
void NoteScreenText(int x, int y, std::string_view text) {
  auto& texts = Machine().screen_texts;
  auto at = std::find_if(texts.begin(), texts.end(),
                         [&](const MachineState::ScreenText& t) { return t.x == x && t.y == y; });
  if (Graph().color == 0) {
    if (at != texts.end()) texts.erase(at);
  } else if (at != texts.end()) {
    at->text = text;
  } else {
    texts.push_back({x, y, std::string(text)});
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
  NoteScreenText(x, y, text);
  const StrokeFont* font = CurrentStrokeFont();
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

int TextWidth(std::string_view text) {
  const StrokeFont* font = CurrentStrokeFont();
  if (font == nullptr) return static_cast<int>(text.size()) * kBitmapCell * Graph().text_size;
  return StrokeTextWidth(*font, Graph().text_size, text);
}

}  // namespace bivak
