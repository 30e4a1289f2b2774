// A small program on the virtual PC for the front-end tests: it shows what a front-end must
// present (colours, Czech letters, blinking, line input, a picture) and plays timed tones.
// The first argument chooses: text, prompt, tones, sweep, picture or frames.
#include <string_view>

#include "platform/base/kamenicky.h"
#include "platform/frontends/run_program.h"
#include "platform/machine/machine.h"
#include "platform/sound/speaker.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/program.h"
#include "platform/text/timer.h"

namespace bivak::test {
namespace {

void TextProbe() {
  ClearScreen();
  SetTextColor(kYellow);
  WriteLine("Žluťoučký kůň úpěl ďábelské ódy"_k);
  SetTextColor(kLightCyan);
  WriteLine("Příliš ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"_k);
  SetTextColor(kBlinking + kLightRed);
  WriteLine("bliká"_k);
  SetTextColor(kLightGrey);
  WriteText("> "_k);
  ShortString line;
  ReadLine(line);
  SetTextColor(kLightGreen);
  WriteText("přečteno: ["_k);
  WriteText(line);
  WriteLine("]"_k);
  SetTextColor(kLightGrey);
  WriteText("> "_k);
  ReadLine(line);
}

// A prompt with nothing blinking, as the game waits for a command.
void PromptProbe() {
  ClearScreen();
  WriteLine("Jsi na břehu řeky."_k);
  WriteText("> "_k);
  ShortString line;
  ReadLine(line);
}

// Tones of known lengths with silences between, for the sound tests.
void TonesProbe() {
  Pause(300);
  for (int ms : {1, 5, 10, 1, 5}) {
    SpeakerOn(1000);
    Pause(ms);
    SpeakerOff();
    Pause(60);
  }
  Pause(300);
}

// A climb like the title's, in 2 ms steps of 100 Hz up to 20000 Hz.
void SweepProbe() {
  Pause(200);
  for (int hz = 100; hz <= 20000; hz += 100) {
    SpeakerOn(hz);
    Pause(2);
    SpeakerOff();
  }
  Pause(200);
}

// A picture drawn straight into the framebuffer: sixteen colour bars and a white frame.
void PictureProbe() {
  MachineState& machine = Machine();
  machine.graphics_mode = true;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool frame = x < 4 || y < 4 || x >= kScreenWidth - 4 || y >= kScreenHeight - 4;
      machine.framebuffer[y * kScreenWidth + x] = frame ? 15 : static_cast<std::uint8_t>(x / 40);
    }
  ++machine.screen_version;
  ReadKeyPress();
}

// Twenty pictures, each changing every pixel, 100 ms apart: more than a slow terminal takes.
void FramesProbe() {
  MachineState& machine = Machine();
  machine.graphics_mode = true;
  for (int frame = 0; frame < 20; ++frame) {
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        machine.framebuffer[y * kScreenWidth + x] =
            static_cast<std::uint8_t>((x / 8 + y / 8 + frame) % 16);
    ++machine.screen_version;
    Pause(100);
  }
  ReadKeyPress();
}

void Probe() {
  const ShortString mode = ArgumentText(1);
  if (mode == "text") TextProbe();
  if (mode == "prompt") PromptProbe();
  if (mode == "tones") TonesProbe();
  if (mode == "sweep") SweepProbe();
  if (mode == "picture") PictureProbe();
  if (mode == "frames") FramesProbe();
}

}  // namespace
}  // namespace bivak::test

int main(int argc, char** argv) {
  return bivak::RunProgram(argc, argv, bivak::test::Probe);
}
