// The command loop every location runs: read a command, dispatch its verb, until the player
// leaves, quits or the game ends.
#pragma once

#include "game/flow.h"
#include "game/world/world_state.h"

namespace bivak {

// Reads and runs commands in `location` until one leads elsewhere; gives where to go.
Destination CommandLoop(LocationId location);

}  // namespace bivak
