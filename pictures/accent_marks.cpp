// The hand-drawn Czech accent marks placed over the plain letters of the captions.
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

}  // namespace bivak
