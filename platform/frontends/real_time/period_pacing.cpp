// Real-time timeline of the window and terminal front-ends, with period drawing cost.
#include "platform/frontends/real_time/period_pacing.h"

#include <algorithm>
#include <chrono>

#include "platform/machine/settings.h"

namespace bivak {
namespace {

// How long the program may run after a pause and still count as not having moved on: it did
// nothing that takes visible time.
constexpr std::uint64_t kOnTimeSlackUs = 2000;
// Drawing cost below this waits for the next pause instead of a sleep of its own.
constexpr std::uint64_t kSmallestDrawingSleepUs = 500;

}  // namespace

std::uint64_t SteadyMicros() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

RealTimeline::RealTimeline()
    : start_us_(SteadyMicros()),
      timeline_us_(start_us_),
      awake_since_us_(start_us_),
      pacing_(CurrentSettings().period_pacing) {}

std::uint64_t RealTimeline::StampUs() {
  const std::uint64_t now = SteadyMicros();
  if (now <= awake_since_us_ + kOnTimeSlackUs && timeline_us_ <= now) return timeline_us_;
  timeline_us_ = std::max(timeline_us_, now);
  return timeline_us_;
}

void RealTimeline::Resumed() {
  awake_since_us_ = SteadyMicros();
}

void RealTimeline::ChargeDrawing(int units) {
  if (!pacing_ || units <= 0) return;
  // Drawing after a wait starts now; drawing right after a pause starts where it ended.
  if (drawing_due_us_ == 0) StampUs();
  drawing_due_us_ += static_cast<std::uint64_t>(units * kMicrosPerDrawingUnit);
}

std::uint64_t RealTimeline::SettleDrawing() {
  if (drawing_due_us_ == 0) return StampUs();
  // The period's drawing took its time from where the timeline stood; what this machine has
  // spent meanwhile counts towards it.
  timeline_us_ = std::max(SteadyMicros(), timeline_us_ + drawing_due_us_);
  drawing_due_us_ = 0;
  return timeline_us_;
}

std::uint64_t RealTimeline::PauseDeadlineUs(int ms) {
  timeline_us_ = SettleDrawing() + static_cast<std::uint64_t>(ms > 0 ? ms : 0) * 1000;
  return timeline_us_;
}

std::uint64_t RealTimeline::FloppyReadDeadlineUs(int bytes) {
  if (!pacing_) return 0;
  const double read_us = bytes > 0 ? bytes * 1e6 / kFloppyBytesPerSecond : 0.0;
  timeline_us_ = SettleDrawing() + static_cast<std::uint64_t>(read_us);
  return timeline_us_;
}

std::uint64_t RealTimeline::DrawingDeadlineUs() {
  if (drawing_due_us_ < kSmallestDrawingSleepUs) return 0;
  return SettleDrawing();
}

}  // namespace bivak
