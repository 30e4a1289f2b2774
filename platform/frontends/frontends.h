// The front-ends; RunProgram picks one from BIVAK_DISPLAY.
#pragma once

#include <memory>
#include <string>

#include "platform/machine/frontend.h"

namespace bivak {

// Headless: keys from standard input, transcript on standard output, virtual time.
std::unique_ptr<Frontend> MakeHeadlessFrontend();

// The terminal (ncursesw); nullptr when standard input and output are not a terminal, or when
// the terminal cannot show the screen: then, given `refusal`, a one-line reason for the user
// when there is one (a terminal that cannot place its cursor).
std::unique_ptr<Frontend> MakeTerminalFrontend(std::string* refusal = nullptr);

// An SDL2 window; nullptr when no graphical display can be opened.
std::unique_ptr<Frontend> MakeWindowFrontend();

// The page's canvas in the browser edition (there it is also the window).
std::unique_ptr<Frontend> MakeWebFrontend();

}  // namespace bivak
