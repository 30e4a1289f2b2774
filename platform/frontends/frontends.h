// The three front-ends; RunProgram picks one from BIVAK_DISPLAY.
#pragma once

#include <memory>

#include "platform/frontend.h"

namespace bivak {

// Headless: keys from standard input, transcript on standard output, virtual time.
std::unique_ptr<Frontend> MakeHeadlessFrontend();

// The terminal (ncursesw); nullptr when standard input and output are not a terminal.
std::unique_ptr<Frontend> MakeTerminalFrontend();

// An SDL2 window; nullptr when no graphical display can be opened.
std::unique_ptr<Frontend> MakeWindowFrontend();

}  // namespace bivak
