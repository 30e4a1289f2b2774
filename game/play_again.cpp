// The play-again prompt after every ending.
#include "game/flow.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace bivak {

Destination PlayAgainPrompt() {
  SetTextColor(kBlinking + kLightRed);
  // 80 characters: the question fills one screen line; 39 spaces leave the cursor at column 40.
  WriteText("                          Chceš hrát znovu?   Ano/Ne                            "_k);
  WriteText("                                       "_k);
  SetTextColor(kLightGrey);
  for (;;) {
    switch (ReadKeyPress()) {
      case 'a':
      case 'A':
        return kGoToTitle;
      case 'n':
      case 'N':
        return kGoToExit;
      case 'f':
      case 'F':
        if (WorldFlags.PoolOpened == kOpenedBySpell) return kGoToWin;
        break;
      default:
        break;  // every other key is ignored silently
    }
  }
}

}  // namespace bivak
