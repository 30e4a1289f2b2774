// The hand-drawn accent marks placed over the plain letters of the captions: the Czech acute,
// caron and ring, the diaeresis, circumflex and side caron of Slovak and German in the same
// hand, and the tiny pixel marks of the small font. Each is a short list of strokes from its
// point, drawn in order: a line, or a pixel where a stroke's ends are one.
#include <array>
#include <cstdint>
#include <span>

#include "pictures/captions.h"
#include "platform/graphics/graph.h"
#include "platform/sound/speaker.h"
#include "platform/text/timer.h"

namespace bivak {

bool MarksClick = false;

namespace {

constexpr int kClickHz = 1000;
constexpr int kClickMs = 10;

// One stroke of a mark, from (x + x1, y + y1) to (x + x2, y + y2).
struct Stroke {
  std::int8_t x1, y1, x2, y2;
};

// A stroke three pixels wide rising to the right.
constexpr std::array<Stroke, 3> kAcute = {{{0, 0, 2, -5}, {1, 0, 3, -5}, {2, 0, 4, -5}}};
// A V with its tip at (x, y).
constexpr std::array<Stroke, 7> kCaron = {{{0, 0, 0, 0},
                                           {0, 0, -4, -4},
                                           {0, 0, 4, -4},
                                           {0, -1, -4, -4},
                                           {0, -1, 4, -4},
                                           {0, -2, -3, -3},
                                           {0, -2, 3, -3}}};
// Six pixels wide and five high; columns x and x+1 stay open inside.
constexpr std::array<Stroke, 8> kRing = {{{-1, -4, 2, -4},
                                          {-2, -3, -1, -3},
                                          {2, -3, 3, -3},
                                          {-2, -2, -1, -2},
                                          {2, -2, 3, -2},
                                          {-2, -1, -1, -1},
                                          {2, -1, 3, -1},
                                          {-1, 0, 2, 0}}};
// Two dots of two by two pixels, three columns apart, centred on x.
constexpr std::array<Stroke, 4> kDiaeresis = {
    {{-3, -1, -2, -1}, {-3, 0, -2, 0}, {2, -1, 3, -1}, {2, 0, 3, 0}}};
// The caron turned over: a roof with its top at (x, y-4).
constexpr std::array<Stroke, 7> kCircumflex = {{{0, -4, 0, -4},
                                                {0, -4, -4, 0},
                                                {0, -4, 4, 0},
                                                {0, -3, -4, 0},
                                                {0, -3, 4, 0},
                                                {0, -2, -3, -1},
                                                {0, -2, 3, -1}}};
// A short stroke two pixels wide falling to the left, an apostrophe beside a tall letter.
constexpr std::array<Stroke, 4> kSideCaron = {
    {{1, -3, 1, -2}, {2, -3, 2, -2}, {0, -1, 0, 0}, {1, -1, 1, 0}}};
// The small font's pixel marks.
constexpr std::array<Stroke, 2> kTinyAcute = {{{0, 0, 0, 0}, {1, -1, 1, -1}}};
constexpr std::array<Stroke, 3> kTinyCaron = {{{0, 0, 0, 0}, {1, -1, 1, -1}, {-1, -1, -1, -1}}};
constexpr std::array<Stroke, 4> kTinyRing = {
    {{0, -2, 0, -2}, {-1, -1, -1, -1}, {1, -1, 1, -1}, {0, 0, 0, 0}}};
constexpr std::array<Stroke, 2> kTinyDiaeresis = {{{-1, 0, -1, 0}, {1, 0, 1, 0}}};
constexpr std::array<Stroke, 3> kTinyCircumflex = {{{0, -1, 0, -1}, {-1, 0, -1, 0}, {1, 0, 1, 0}}};
constexpr std::array<Stroke, 2> kTinySideCaron = {{{0, -1, 0, -1}, {0, 0, 0, 0}}};

// Draws the strokes of a mark at (x, y) in `color`; the drawn marks set the colour of lines
// first, the tiny ones only set their pixels. Then the click, when the marks click. Kept out of
// line: a copy in each of the twelve marks (with the browser's bookkeeping for the click's
// pause) would cost the browser edition 5 kB of code to fetch.
[[gnu::noinline]] void Draw(std::span<const Stroke> strokes, int x, int y, int color,
                            bool tiny = false) {
  if (!tiny) SetColor(color);
  for (const Stroke& s : strokes) {
    if (s.x1 == s.x2 && s.y1 == s.y2) {
      PutPixel(x + s.x1, y + s.y1, color);
    } else {
      Line(x + s.x1, y + s.y1, x + s.x2, y + s.y2);
    }
  }
  if (!MarksClick) return;
  SpeakerOn(kClickHz);
  Pause(kClickMs);
  SpeakerOff();
}

}  // namespace

void DrawAcute(int x, int y, int color) {
  Draw(kAcute, x, y, color);
}

void DrawCaron(int x, int y, int color) {
  Draw(kCaron, x, y, color);
}

void DrawRing(int x, int y, int color) {
  Draw(kRing, x, y, color);
}

void DrawDiaeresis(int x, int y, int color) {
  Draw(kDiaeresis, x, y, color);
}

void DrawCircumflex(int x, int y, int color) {
  Draw(kCircumflex, x, y, color);
}

void DrawSideCaron(int x, int y, int color) {
  Draw(kSideCaron, x, y, color);
}

void TinyAcute(int x, int y, int color) {
  Draw(kTinyAcute, x, y, color, true);
}

void TinyCaron(int x, int y, int color) {
  Draw(kTinyCaron, x, y, color, true);
}

void TinyRing(int x, int y, int color) {
  Draw(kTinyRing, x, y, color, true);
}

void TinyDiaeresis(int x, int y, int color) {
  Draw(kTinyDiaeresis, x, y, color, true);
}

void TinyCircumflex(int x, int y, int color) {
  Draw(kTinyCircumflex, x, y, color, true);
}

void TinySideCaron(int x, int y, int color) {
  Draw(kTinySideCaron, x, y, color, true);
}

}  // namespace bivak
