// Pause: time passes through the front-end, real or virtual.
#include "platform/text/timer.h"

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/records/session_records.h"

namespace bivak {

namespace {

// Pauses at least this long are a moment a person looks at, so they get a snapshot.
constexpr int kSnapshotPauseMs = 100;

}  // namespace

void Pause(int ms) {
  if (ms <= 0) return;
  if (ms >= kSnapshotPauseMs) TakeSnapshot();
  Frontend& frontend = CurrentFrontend();
  frontend.Sleep(ms);
  Machine().clock_ms = frontend.Now();
}

}  // namespace bivak
