// The waiting loops and the clock the window and the terminal share.
#include "platform/frontends/real_time/real_time_frontend.h"

namespace bivak {

// Runs the waits as passes that check for quitting, take input, check again, since that input may
// hold the request, and show the screen. Drawing cost gathers in the timeline until a pause, a key
// poll or a clock reading sleeps it off.
void RealTimeFrontend::PollKeys() {
  CheckQuit();
  if (const std::uint64_t deadline = timeline_.DrawingDeadlineUs()) SleepUntil(deadline);
  TakeInput();
  CheckQuit();
  Present(false);
}

bool RealTimeFrontend::WaitForKey() {
  for (;;) {
    PollKeys();
    if (!Machine().keys.empty()) return true;
    Present(true);
    if (audio_) audio_->Rest();
    WaitForInput(NextWakeUs(kNoDeadline));
  }
}

void RealTimeFrontend::Sleep(int ms) {
  // The deadline counts from the previous pause's end, so two 5 ms pauses still end 10 ms after
  // the start if the first wakes 1 ms late.
  SleepUntil(timeline_.PauseDeadlineUs(ms));
}

std::uint64_t RealTimeFrontend::Now() {
  if (const std::uint64_t deadline = timeline_.DrawingDeadlineUs()) SleepUntil(deadline);
  return timeline_.NowMs();
}

void RealTimeFrontend::OnSpeakerChange(int hz) {
  if (audio_) audio_->Change(hz, timeline_.StampUs());
}

void RealTimeFrontend::OnDrawing(int cost_units) {
  timeline_.ChargeDrawing(cost_units);
}

void RealTimeFrontend::OnFloppyRead(int bytes) {
  if (const std::uint64_t deadline = timeline_.FloppyReadDeadlineUs(bytes)) {
    SleepUntil(deadline);
    return;
  }
  CheckQuit();
  TakeInput();
  CheckQuit();
  Present(false);
}

void RealTimeFrontend::SleepUntil(std::uint64_t deadline) {
  for (;;) {
    CheckQuit();
    TakeInput();
    CheckQuit();
    Present(false);
    // Tested after the pass, so a deadline already past still takes input and shows the screen
    // once.
    if (SteadyMicros() >= deadline) {
      timeline_.Resumed();
      return;
    }
    WaitForInput(NextWakeUs(deadline));
  }
}

void RealTimeFrontend::SilenceSpeaker() {
  if (audio_) audio_->Change(0, timeline_.StampUs());
}

bool HasBlinkingText(const MachineState& machine) {
  if (machine.graphics_mode || !machine.blinking) return false;
  for (const TextCell& cell : machine.text)
    if (cell.attribute & 0x80) return true;
  return false;
}

}  // namespace bivak
