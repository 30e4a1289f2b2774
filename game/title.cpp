// The title screen: the title and instruction text, then the rising tone until ENTER.
#include "game/flow.h"
#include "platform/graphics/graph.h"
#include "platform/sound/speaker.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/timer.h"
#include "platform/translation/translation.h"

namespace bivak {

namespace {

constexpr int kToneSteps = 2000;
constexpr int kToneStepHz = 10;  // step i sounds at 10 * i Hz; the first is below hearing
constexpr int kToneStepMs = 5;

}  // namespace

void ShowTitle() {
  CloseGraph();
  ClearScreen();
  SetTextColor(kYellow);
  WriteLine(Tr("                             JESTRABWARE  presents"_k));
  SetTextColor(kLightMagenta);
  WriteLine(Tr("                              K V O R T  3, Bivak"_k));
  EndLine();
  EndLine();
  SetTextColor(kLightGrey);
  WriteLine(Tr(" Po šťastném nalezení Vrbovcova multimetru mohla třída 3.D v klidu odjet na"_k));
  WriteLine(Tr("bivak do jistého tábora u řeky Sázavy. Po příjezdu se záhadně ztratil klíč od"_k));
  WriteLine(Tr("bazénu. Vy přicházíte do tábora jako detektiv Sherlock Clouseau a vaším úkolem"_k));
  WriteLine(Tr("je otevřít vstup do bazénu, na způsobu nezáleží."_k));
  EndLine();
  WriteLine(
      Tr("  Hra pozná tyto příkazy: vezmi, polož, použij, rozhlédni se, inventura. Západ,"_k));
  WriteLine(Tr("východ, sever a jih udávají směr, kam chcete jít. U všech příkazů"_k));
  WriteLine(
      Tr("a věcí či osob stačí napsat první tři písmena. Příjmení osob můžete psát malými"_k));
  WriteText(
      // Translators: exactly 80 characters: the console's own wrap at column 80 ends this line,
      // which is written without a line end (one would leave an empty line below it).
      Tr("písmeny. Pište bez hacku a carek (a krouzku). Smíš nést max. 11 předmětů, stejný"_k));
  WriteLine(Tr("počet předmětů může být i na každém místě."_k));
  WriteLine(Tr("PS: Příkaz QUIT vás hodí zpět do DOSu. U příkazů západ, sever, východ, jih, "_k));
  WriteLine(Tr("    rozhlédni se a inventura stačí napsat pouze první písmeno."_k));
  EndLine();
  WriteLine(Tr(" A nyní můžeme jít na to!!  ZMÁČKNI ENTER."_k));
}

void WaitForEnter() {
  // One read per step: an extended key is two reads (0, then its scan code) and so takes two
  // steps. The scan code is dropped like the 0, whatever its value.
  bool scan_code_next = false;
  for (int step = 1; step <= kToneSteps; ++step) {
    SpeakerOn(kToneStepHz * step);
    Pause(kToneStepMs);
    SpeakerOff();
    if (!KeyWaiting()) continue;
    const char key = ReadKeyPress();
    if (!scan_code_next && key == kEnterKey) break;
    scan_code_next = !scan_code_next && key == 0;
  }
  // The tone ran out between the two reads of a key: its scan code is no typed character.
  if (scan_code_next && KeyWaiting()) ReadKeyPress();
  ShortString dropped;
  ReadLine(dropped);
}

}  // namespace bivak
