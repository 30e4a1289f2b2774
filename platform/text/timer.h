// Time: the millisecond clock of the virtual PC.
#pragma once

namespace bivak {

// Blocks for that many milliseconds.
void Pause(int ms);

}  // namespace bivak
