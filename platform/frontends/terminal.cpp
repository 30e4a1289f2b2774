// Placeholder until the terminal front-end lands.
#include "platform/frontends/frontends.h"

namespace bivak {

std::unique_ptr<Frontend> MakeTerminalFrontend() { return nullptr; }

}  // namespace bivak
