// The twelve locations: what the player sees on entering one, and the ways between them.
#pragma once

#include <cstdint>

#include "game/flow.h"
#include "game/world/world_state.h"

namespace bivak {

enum class Direction : std::uint8_t { kWest, kNorth, kEast, kSouth };
inline constexpr int kDirectionCount = 4;

// The mark of a direction without an exit.
inline constexpr LocationId kBlocked = 0;

// The neighbour of `location` in `direction`, or kBlocked.
LocationId Neighbour(LocationId location, Direction direction);

// EnterLocation (declared in game/flow.h, which the dispatcher calls) loads the Scene, clears
// the screen, prints the description, the scene list and the exits line, then runs the
// location's command loop; it gives where the player goes next.

// Prints what the player sees on entering: description, surroundings, scene list, exits line.
void DescribeLocation(LocationId location);

// Leaving by an exit: saves the Scene of `current` and goes on to `target`.
Destination MoveTo(LocationId current, LocationId target);

// Looking about: saves the Scene and enters the same location again.
Destination LookAround(LocationId location);

}  // namespace bivak
