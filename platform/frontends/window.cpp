// Placeholder until the window front-end lands.
#include "platform/frontends/frontends.h"

namespace bivak {

std::unique_ptr<Frontend> MakeWindowFrontend() { return nullptr; }

}  // namespace bivak
