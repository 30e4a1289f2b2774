// Real time for the window and terminal: a timeline that pauses advance exactly, and the period
// drawing cost charged into it.
#pragma once

#include <cstdint>

namespace bivak {

// Microseconds of the monotonic clock (the same origin in every thread).
std::uint64_t SteadyMicros();

// The clock of a real-time front-end. Pauses are measured from the instant the previous one
// ended, so a loop of 5 ms pauses keeps a 5 ms cadence however late the process wakes; events
// (speaker changes) just after a pause are stamped with its ideal end, so tones keep their
// lengths to the sample. Drawing is charged its period cost unless the settings turn pacing
// off (BIVAK_PACE=none).
class RealTimeline {
 public:
  RealTimeline();

  // The instant of an event happening now, in SteadyMicros.
  std::uint64_t StampUs();

  // Milliseconds since the timeline started, for Frontend::Now.
  std::uint64_t NowMs() { return (StampUs() - start_us_) / 1000; }

  // Drawing of `units` period cost units (kernel strokes and pixels) happened.
  void ChargeDrawing(int units);

  // The deadline to sleep until for a pause of `ms`, with any drawing cost still due.
  std::uint64_t PauseDeadlineUs(int ms);

  // The sleep to a deadline has ended (however late the process woke): the program runs again
  // from the deadline's instant.
  void Resumed();

  // The deadline to sleep until for reading `bytes` from the floppy, after any drawing cost
  // still due; 0 when pacing is off.
  std::uint64_t FloppyReadDeadlineUs(int bytes);

  // When enough drawing cost is due to be worth a sleep: its deadline; otherwise 0.
  std::uint64_t DrawingDeadlineUs();

 private:
  // Ends the drawing still due: the instant it is done on the period's clock.
  std::uint64_t SettleDrawing();

  std::uint64_t start_us_;
  std::uint64_t timeline_us_;
  std::uint64_t awake_since_us_;  // when the program last started running on its own
  std::uint64_t drawing_due_us_ = 0;
  bool pacing_;
};

// Period cost of one drawing unit (a pixel the kernel set), in microseconds: the BGI kernel
// on a period VGA PC. A large stroked caption then takes some 10 ms, so the teaser's first
// caption climbs its 46 steps, drawn and wiped, in about a second.
inline constexpr double kMicrosPerDrawingUnit = 5.0;

// The period's 1.44 MB drive: 300 turns a minute, 18 sectors of 512 bytes a track side; a
// cylinder's two sides take two turns, then the head steps to the next and settles (some
// 18 ms). About 44 KB/s: the installer's 1.26 MB take some 28 s.
inline constexpr double kFloppyBytesPerSecond = 18.0 * 512 * 2 / (2 * 0.200 + 0.018);

}  // namespace bivak
