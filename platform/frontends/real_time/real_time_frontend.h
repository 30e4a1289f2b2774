// What the window and the terminal front-ends share: the real clock with the period's drawing
// cost, the speaker as sound, and the loops that wait for keys and for deadlines. Each of them
// says how it takes in input, sleeps until input or a deadline, and shows the machine state.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/frontends/real_time/period_pacing.h"
#include "platform/frontends/real_time/speaker_audio.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"

namespace bivak {

class RealTimeFrontend : public Frontend {
 public:
  void PollKeys() override;
  bool WaitForKey() override;
  void Sleep(int ms) override;
  // Drawing cost still due is charged here too: the speaker asks the time before it changes,
  // so a tone starts after the drawing that came before it.
  std::uint64_t Now() override;
  void OnSpeakerChange(int hz) override;
  void OnDrawing(int cost_units) override;
  // The period drive's time passes as a pause does; unpaced, the screen is still shown and a
  // request to quit heard, so that a long copy shows its progress and can be stopped.
  void OnFloppyRead(int bytes) override;

 protected:
  static constexpr std::uint64_t kNoDeadline = std::numeric_limits<std::uint64_t>::max();

  // Ends the program when the person has asked for that from outside it.
  virtual void CheckQuit() = 0;
  // Takes in the keys and events that have arrived, without waiting.
  virtual void TakeInput() = 0;
  // Sleeps until input arrives or `deadline` (SteadyMicros; kNoDeadline for no limit).
  virtual void WaitForInput(std::uint64_t deadline) = 0;
  // Shows the machine state if it changed; `now_please` skips the holding back of frames.
  virtual void Present(bool now_please) = 0;
  // The earliest of `deadline` and whatever on the screen needs the process awake.
  virtual std::uint64_t NextWakeUs(std::uint64_t deadline) const = 0;

  // Takes input and shows the screen until `deadline`.
  void SleepUntil(std::uint64_t deadline);

  // The speaker falls silent at the program's end.
  void SilenceSpeaker();

  std::unique_ptr<SpeakerAudio> audio_;
  RealTimeline timeline_;
};

// Whether the text screen shows characters that blink.
bool HasBlinkingText(const MachineState& machine);

}  // namespace bivak
