// What each location adds to the item commands: refused takes, after-drop effects, use actions.
#pragma once

#include <string_view>

#include "game/world/world_state.h"

namespace bivak {

// What a use action leaves behind.
enum class UseOutcome {
  kNextCommand,  // the game goes on
  kGameOver,     // the ending's lines are printed; the play-again prompt follows
  kWin,          // PoolOpened is set; ShowWin follows
};

// True when `location` refuses to let `item` be taken (its line has been printed).
bool LocationTakeRefusal(LocationId location, std::string_view item);

// Runs after every drop command in `location`, whatever the drop did.
void LocationAfterDrop(LocationId location, std::string_view item);

// The location's use action for `item`, or the default answer when none applies.
UseOutcome LocationUseAction(LocationId location, std::string_view item);

}  // namespace bivak
