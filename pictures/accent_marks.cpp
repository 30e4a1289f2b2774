// The hand-drawn accent marks placed over the plain letters of the captions: the Czech acute,
// caron and ring, the diaeresis, circumflex and side caron of Slovak and German in the same
// hand, and the tiny pixel marks of the small font.
#include "pictures/captions.h"
#include "platform/graphics/graph.h"
#include "platform/sound/speaker.h"
#include "platform/text/timer.h"

namespace bivak {

bool MarksClick = false;

namespace {

constexpr int kClickHz = 1000;
constexpr int kClickMs = 10;

void ClickIfWanted() {
  if (!MarksClick) return;
  SpeakerOn(kClickHz);
  Pause(kClickMs);
  SpeakerOff();
}

}  // namespace

void DrawAcute(int x, int y, int color) {
  SetColor(color);
  // A stroke three pixels wide rising to the right.
  Line(x, y, x + 2, y - 5);
  Line(x + 1, y, x + 3, y - 5);
  Line(x + 2, y, x + 4, y - 5);
  ClickIfWanted();
}

void DrawCaron(int x, int y, int color) {
  SetColor(color);
  // A V with its tip at (x, y).
  PutPixel(x, y, color);
  Line(x, y, x - 4, y - 4);
  Line(x, y, x + 4, y - 4);
  Line(x, y - 1, x - 4, y - 4);
  Line(x, y - 1, x + 4, y - 4);
  Line(x, y - 2, x - 3, y - 3);
  Line(x, y - 2, x + 3, y - 3);
  ClickIfWanted();
}

void DrawRing(int x, int y, int color) {
  SetColor(color);
  // Six pixels wide and five high; columns x and x+1 stay open inside.
  Line(x - 1, y - 4, x + 2, y - 4);
  for (int r = y - 3; r <= y - 1; ++r) {
    Line(x - 2, r, x - 1, r);
    Line(x + 2, r, x + 3, r);
  }
  Line(x - 1, y, x + 2, y);
  ClickIfWanted();
}

void DrawDiaeresis(int x, int y, int color) {
  SetColor(color);
  // Two dots of two by two pixels, three columns apart, centred on x.
  for (const int left : {x - 3, x + 2}) {
    Line(left, y - 1, left + 1, y - 1);
    Line(left, y, left + 1, y);
  }
  ClickIfWanted();
}

void DrawCircumflex(int x, int y, int color) {
  SetColor(color);
  // The caron turned over: a roof with its top at (x, y-4).
  PutPixel(x, y - 4, color);
  Line(x, y - 4, x - 4, y);
  Line(x, y - 4, x + 4, y);
  Line(x, y - 3, x - 4, y);
  Line(x, y - 3, x + 4, y);
  Line(x, y - 2, x - 3, y - 1);
  Line(x, y - 2, x + 3, y - 1);
  ClickIfWanted();
}

void DrawSideCaron(int x, int y, int color) {
  SetColor(color);
  // A short stroke two pixels wide falling to the left, an apostrophe beside a tall letter.
  Line(x + 1, y - 3, x + 1, y - 2);
  Line(x + 2, y - 3, x + 2, y - 2);
  Line(x, y - 1, x, y);
  Line(x + 1, y - 1, x + 1, y);
  ClickIfWanted();
}

void TinyAcute(int x, int y, int color) {
  PutPixel(x, y, color);
  PutPixel(x + 1, y - 1, color);
  ClickIfWanted();
}

void TinyCaron(int x, int y, int color) {
  PutPixel(x, y, color);
  PutPixel(x + 1, y - 1, color);
  PutPixel(x - 1, y - 1, color);
  ClickIfWanted();
}

void TinyRing(int x, int y, int color) {
  PutPixel(x, y - 2, color);
  PutPixel(x - 1, y - 1, color);
  PutPixel(x + 1, y - 1, color);
  PutPixel(x, y, color);
  ClickIfWanted();
}

void TinyDiaeresis(int x, int y, int color) {
  PutPixel(x - 1, y, color);
  PutPixel(x + 1, y, color);
  ClickIfWanted();
}

void TinyCircumflex(int x, int y, int color) {
  PutPixel(x, y - 1, color);
  PutPixel(x - 1, y, color);
  PutPixel(x + 1, y, color);
  ClickIfWanted();
}

void TinySideCaron(int x, int y, int color) {
  PutPixel(x, y - 1, color);
  PutPixel(x, y, color);
  ClickIfWanted();
}

}  // namespace bivak
