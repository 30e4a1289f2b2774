// The farewell verse and the program's end.
#include "game/flow.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/program.h"
#include "platform/timer.h"

namespace bivak {

namespace {

constexpr int kFarewellMs = 7000;

}  // namespace

void ExitGame() {
  CloseGraph();
  ClearScreen();
  SetTextColor(7);
  EndLine();
  EndLine();
  WriteText("Hrajte "_k);
  SetTextColor(11);
  WriteText("Bivak"_k);
  SetTextColor(7);
  WriteLine(", hrajte jej,"_k);
  WriteLine("závěrečný bonus - ten je nej,"_k);
  WriteText("snad zas "_k);
  SetTextColor(15);
  WriteText("JESTRABWARE"_k);
  SetTextColor(7);
  WriteLine(" něco vyrobí,"_k);
  WriteLine("ať tě žádnej virus nezlobí."_k);
  Pause(kFarewellMs);
  EndLine();
  EndLine();
  ExitProgram(0);
}

}  // namespace bivak
