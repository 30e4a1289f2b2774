// Where control goes next. Every stage of the game returns a Destination to the dispatcher in
// program entry, which goes there: a location never calls the next one, so the stack stays
// flat however long the player plays.
#pragma once

#include <cstdint>

#include "game/world/world_state.h"

namespace bivak {

enum class DestinationKind : std::uint8_t {
  kTitle,      // title screen, tone, new game (the restart point)
  kLocation,   // enter `location`
  kPlayAgain,  // the play-again prompt after an ending
  kWin,        // ShowWin for the value of PoolOpened
  kExit,       // the farewell and program end
};

struct Destination {
  DestinationKind kind = DestinationKind::kTitle;
  LocationId location = kRiverBank;
};

constexpr Destination GoToLocation(LocationId location) {
  return {DestinationKind::kLocation, location};
}
inline constexpr Destination kGoToTitle{DestinationKind::kTitle};
inline constexpr Destination kGoToPlayAgain{DestinationKind::kPlayAgain};
inline constexpr Destination kGoToWin{DestinationKind::kWin};
inline constexpr Destination kGoToExit{DestinationKind::kExit};

// Program entry of `game`: decides UncensoredPictures, then dispatches until the exit.
void GameMain();

// The title text, the rising tone and the line after it; then a clear screen and NewGame.
void ShowTitle();
void WaitForEnter();

// Describes the location and runs its command loop; gives where the player goes next.
Destination EnterLocation(LocationId location);

// The play-again prompt: restart, exit, or the win again after a spell win.
Destination PlayAgainPrompt();

// The win text for PoolOpened (and the bonus slide show after the spell); then the prompt.
Destination ShowWin();

// The farewell text and its pause; ends the program with exit code 0.
[[noreturn]] void ExitGame();

// True when the program was started with exactly one argument, "/nocensored" or "-nocensored".
extern bool UncensoredPictures;

}  // namespace bivak
