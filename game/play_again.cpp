// The play-again prompt after every ending.
#include "game/flow.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/translation/translation.h"

namespace bivak {

Destination PlayAgainPrompt() {
  SetTextColor(kBlinking + kLightRed);
  WriteText(
      // Translators: exactly 80 characters, the blanks around the question included: it fills
      // one screen line, which the console's own wrap at column 80 ends (it is written without
      // a line end, which would leave an empty line); 39 spaces after it leave the cursor at
      // column 40.
      Tr("                          Chceš hrát znovu?   Ano/Ne                            "_k));
  WriteText("                                       "_k);
  SetTextColor(kLightGrey);
  // Translators: the letters of the answers yes and no in the question above, lower case.
  const std::string_view answers = TrIn("play-again keys", "an"_k);
  const char yes = answers.size() == 2 ? answers[0] : 'a';
  const char no = answers.size() == 2 ? answers[1] : 'n';
  for (;;) {
    const char key = ReadKeyPress();
    // Only the letters a to z have an upper case here; the Czech answers are plain letters.
    const char lower = key >= 'A' && key <= 'Z' ? static_cast<char>(key - 'A' + 'a') : key;
    if (lower == yes) return kGoToTitle;
    if (lower == no) return kGoToExit;
    if (lower == 'f' && WorldFlags.PoolOpened == kOpenedBySpell) return kGoToWin;
    // every other key is ignored silently
  }
}

}  // namespace bivak
