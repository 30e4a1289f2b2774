// Starting graphics for the game and the teaser.
#pragma once

#include "platform/base/short_string.h"

namespace bivak {

// Where InitGraph reads the driver and fonts; empty is the current directory.
extern ShortString DriverPath;

// InitGraph with detection and DriverPath; on failure writes "Inicializace graf. driveru
// neúspěšná." and ends with exit code 1.
void InitGraphics();

}  // namespace bivak
