// The front-end of this process. Until RunProgram sets one, a quiet stand-in with virtual
// time serves, so the services also work inside unit tests.
#include <utility>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"

namespace bivak {

namespace {

// Keys only from what a test pushed into the queue; time passes instantly.
class StandInFrontend : public Frontend {
 public:
  void PollKeys() override {}
  bool WaitForKey() override { return !Machine().keys.empty(); }
  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }
};

std::unique_ptr<Frontend>& CurrentStorage() {
  static std::unique_ptr<Frontend> frontend;
  return frontend;
}

}  // namespace

Frontend& CurrentFrontend() noexcept {
  std::unique_ptr<Frontend>& frontend = CurrentStorage();
  if (!frontend) frontend = std::make_unique<StandInFrontend>();
  return *frontend;
}

void SetCurrentFrontend(std::unique_ptr<Frontend> frontend) {
  CurrentStorage() = std::move(frontend);
}

}  // namespace bivak
