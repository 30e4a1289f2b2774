// A small program on the virtual PC that the headless contract tests drive: its first argument
// picks what it does with the console, keys, clock and speaker.
#include <string>
#include <string_view>

#include "platform/frontends/run_program.h"
#include "platform/sound/speaker.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/program.h"
#include "platform/text/timer.h"

namespace bivak::test {
namespace {

void EchoLines() {  // each line read is written back in light red until "quit"
  for (;;) {
    ShortString line;
    ReadLine(line);
    if (line == std::string_view("quit")) ExitProgram(0);
    SetTextColor(12);
    WriteLine(line);
    SetTextColor(7);
  }
}

void ShowKeys() {  // the code of every key, one per line
  for (;;) WriteLine(std::to_string(static_cast<unsigned char>(ReadKeyPress())));
}

void Clears() {
  WriteText("ab");
  ClearScreen();
  WriteLine("c");
  ClearScreen();
  WriteText(std::string(80, 'w'));  // the wrap puts the cursor at a line start
  ClearScreen();
}

void Colours() {
  for (int color : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 140, 7, 7}) {
    SetTextColor(color);
    WriteText("x");
  }
  EndLine();
}

void TimeAndSpeaker() {
  Pause(150);  // a snapshot
  Pause(50);   // none
  SpeakerOn(1000);
  SpeakerOn(1000);  // no change
  Pause(10);
  SpeakerOn(18);  // too low to play: no change
  SpeakerOn(19);
  Pause(1);
  SpeakerOff();
  SpeakerOff();  // no change
  WriteLine("done");
  ReadKeyPress();  // a snapshot
}

void Arguments() {
  WriteLine(std::to_string(ArgumentCount()));
  for (int i = 1; i <= ArgumentCount(); ++i) WriteLine(ArgumentText(i));
}

void Program() {
  const ShortString mode = ArgumentText(1);
  if (mode == std::string_view("lines")) return EchoLines();
  if (mode == std::string_view("keys")) return ShowKeys();
  if (mode == std::string_view("clears")) return Clears();
  if (mode == std::string_view("colours")) return Colours();
  if (mode == std::string_view("time")) return TimeAndSpeaker();
  if (mode == std::string_view("error")) RunTimeError(kDosDiskRead);
  Arguments();
}

}  // namespace
}  // namespace bivak::test

int main(int argc, char** argv) {
  return bivak::RunProgram(argc, argv, bivak::test::Program);
}
