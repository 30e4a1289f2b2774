// The farewell verse and the program's end.
#include "game/flow.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/program.h"
#include "platform/timer.h"

namespace bivak {

namespace {

// Prints a four-line verse with two names picked out in colour, holds it for seven seconds and
// ends the program with code 0.
constexpr int kFarewellMs = 7000;

}  // namespace

void ExitGame() {
  CloseGraph();
  ClearScreen();
  SetTextColor(kLightGrey);
  EndLine();
  EndLine();
  WriteText("Hrajte "_k);
  SetTextColor(kLightCyan);
  WriteText("Bivak"_k);
  SetTextColor(kLightGrey);
  WriteLine(", hrajte jej,"_k);
  WriteLine("závěrečný bonus - ten je nej,"_k);
  WriteText("snad zas "_k);
  SetTextColor(kWhite);
  WriteText("JESTRABWARE"_k);
  SetTextColor(kLightGrey);
  WriteLine(" něco vyrobí,"_k);
  WriteLine("ať tě žádnej virus nezlobí."_k);
  Pause(kFarewellMs);
  EndLine();
  EndLine();
  // Must not return: ExitGame is declared noreturn, and its case in GameMain's switch has no
  // break.
  ExitProgram(0);
}

}  // namespace bivak
