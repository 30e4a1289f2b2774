// The farewell verse and the program's end.
#include "game/flow.h"
#include "platform/graphics/graph.h"
#include "platform/text/console.h"
#include "platform/text/program.h"
#include "platform/text/timer.h"
#include "platform/translation/translation.h"

namespace bivak {

namespace {

constexpr int kFarewellMs = 7000;

}  // namespace

// Graphics are closed before the verse is written to the text console. WriteText leaves the line
// open, so one line can hold pieces in several colours.
void ExitGame() {
  CloseGraph();
  ClearScreen();
  SetTextColor(kLightGrey);
  EndLine();
  EndLine();
  WriteText(Tr("Hrajte "_k));
  SetTextColor(kLightCyan);
  WriteText(Tr("Bivak"_k));
  SetTextColor(kLightGrey);
  WriteLine(Tr(", hrajte jej,"_k));
  WriteLine(Tr("závěrečný bonus - ten je nej,"_k));
  WriteText(Tr("snad zas "_k));
  SetTextColor(kWhite);
  WriteText(Tr("JESTRABWARE"_k));
  SetTextColor(kLightGrey);
  WriteLine(Tr(" něco vyrobí,"_k));
  WriteLine(Tr("ať tě žádnej virus nezlobí."_k));
  // Holds the verse on screen before the program ends.
  Pause(kFarewellMs);
  EndLine();
  EndLine();
  // Must not return: GameMain has no break after calling ExitGame.
  ExitProgram(0);
}

}  // namespace bivak
