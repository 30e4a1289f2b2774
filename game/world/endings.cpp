// The wins: the short-way and spell texts, the bonus slide show, and on to the prompt.
#include "game/bonus/slide_show.h"
#include "game/flow.h"
#include "game/world/world_state.h"
#include "platform/text/console.h"
#include "platform/translation/translation.h"

namespace bivak {

namespace {

constexpr int kWinColor = kWhite;

void ShowShortWin() {
  EndLine();
  SetTextColor(kWinColor);  // stays until the prompt sets its own
  WriteLine(Tr("Právě jste tuto textovou adventuru dohrál kratším způsobem. Zkuste zámek"_k));
  WriteLine(Tr("od bazénu odkouzlit a uvidíte malý bonus za Vaši snahu."_k));
  EndLine();
  EndLine();
}

void ShowSpellWin() {
  EndLine();
  SetTextColor(kWinColor);
  WriteLine(Tr("Gratuluji. Za Vaši námahu získáváte možnost prohlédnout si po stisknutí"_k));
  WriteLine(Tr("ENTERu bonus hry - cyberpohádku O Jeníčkovi a Mařence. Obrázky odklepávejte."_k));
  WriteLine(Tr("ENTEREm."_k));
  EndLine();
  WriteLine(Tr("PS: Až uvidíte úvodní obrázek, zapomeňte okamžitě na to, že takto vypadá"_k));
  WriteLine(Tr("    celý bonus. Další obrázky to ostatně potvrdí."_k));
  ShortString answer;  // the player only presses ENTER; what was typed is dropped
  ReadLine(answer);
  RunBonusSlideShow();
}

}  // namespace

Destination ShowWin() {
  if (WorldFlags.PoolOpened == kOpenedByKey)
    ShowShortWin();
  else
    ShowSpellWin();
  return kGoToPlayAgain;
}

}  // namespace bivak
