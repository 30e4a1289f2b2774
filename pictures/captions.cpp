// Animated captions: typed letter by letter with a low tone, or rising with a falling tone.
#include "pictures/captions.h"

#include <algorithm>

#include "platform/base/short_string.h"
#include "platform/graphics/graph.h"
#include "platform/sound/speaker.h"
#include "platform/text/keyboard.h"
#include "platform/text/timer.h"

namespace bivak {

namespace {

constexpr int kLetterToneMs = 10;
constexpr int kLetterRestMs = 20;
constexpr int kRiseStepToneMs = 1;
constexpr int kRiseFirstStep = 48;  // row 480, 4800 Hz
constexpr int kRiseRowsPerStep = 10;
constexpr int kRiseHzPerStep = 100;

void DrawText(int color, int x, int y, int font, int size, std::string_view text) {
  SetColor(color);
  SetTextStyle(font, kHorizontalDirection, size);
  OutTextXY(x, y, text);
}

// y / 10 rounded to the nearest whole number, halves away from zero.
int RoundedTenth(int y) {
  return y >= 0 ? (y + 5) / 10 : -((-y + 5) / 10);
}

}  // namespace

void TypeCaption(int color, int x, int y, int font, int size, std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), kShortStringCapacity));
  for (std::size_t k = 1; k <= text.size(); ++k) {
    // The whole prefix again, each letter where the whole string puts it: drawn as its new
    // letter alone, for the letters before it stand in this colour, and paid as the whole.
    SetColor(color);
    SetTextStyle(font, kHorizontalDirection, size);
    TypeTextXY(x, y, text.substr(0, k));
    const int code = static_cast<unsigned char>(text[k - 1]);
    SpeakerOn((code + 1) / 2);
    Pause(kLetterToneMs);
    SpeakerOff();
    Pause(kLetterRestMs);
  }
}

int CentredCaptionX(int font, int size, std::string_view text) {
  constexpr int kScreenWidth = 640;
  SetTextStyle(font, kHorizontalDirection, size);
  return std::max(0, (kScreenWidth - TextWidth(text)) / 2);
}

void RiseCaption(int x, int y, int color, int font, int size, std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), kShortStringCapacity));
  const int last_step = RoundedTenth(y);
  for (int step = kRiseFirstStep; step >= last_step; --step) {
    const int row = kRiseRowsPerStep * step;
    DrawText(color, x, row, font, size, text);
    SpeakerOn(kRiseHzPerStep * step);
    Pause(kRiseStepToneMs);
    SpeakerOff();
    DrawText(0, x, row, font, size, text);  // wiped by drawing it again in colour 0
    if (KeyWaiting()) {
      ReadKeyPress();
      break;
    }
  }
  DrawText(color, x, y, font, size, text);
}

}  // namespace bivak
