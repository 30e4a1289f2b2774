// Program entry of the game: the command-line option, then the dispatcher that sends control
// where each stage says it goes next.
#include "game/flow.h"
#include "game/world/world_state.h"
#include "platform/text/console.h"
#include "platform/text/program.h"

namespace bivak {

bool UncensoredPictures = false;

namespace {

// Exactly one argument, and it is one of the two spellings (compared case-sensitively).
bool AskedForUncensoredPictures() {
  if (ArgumentCount() != 1) return false;
  const ShortString argument = ArgumentText(1);
  return argument == "/nocensored"_k || argument == "-nocensored"_k;
}

// The restart point: title, tone, a new game at the river bank.
Destination StartNewGame() {
  ShowTitle();
  WaitForEnter();
  ClearScreen();
  NewGame();
  return GoToLocation(kRiverBank);
}

}  // namespace

void GameMain() {
  UncensoredPictures = AskedForUncensoredPictures();
  Destination next = kGoToTitle;
  for (;;) {
    switch (next.kind) {
      case DestinationKind::kTitle:
        next = StartNewGame();
        break;
      case DestinationKind::kLocation:
        next = EnterLocation(next.location);
        break;
      case DestinationKind::kPlayAgain:
        next = PlayAgainPrompt();
        break;
      case DestinationKind::kWin:
        next = ShowWin();
        break;
      case DestinationKind::kExit:
        ExitGame();
    }
  }
}

}  // namespace bivak
