// The PC speaker through SDL audio, for the window and terminal front-ends.
#pragma once

#include <cstdint>
#include <memory>

namespace bivak {

class SpeakerAudio {
 public:
  virtual ~SpeakerAudio() = default;

  // The speaker changed to `hz` (0: off) at `stamp_us` (SteadyMicros). Played after a small
  // fixed latency, with the time between changes kept to the sample.
  virtual void Change(int hz, std::uint64_t stamp_us) = 0;

  // The mute key: silence or sound again.
  virtual void ToggleMute() = 0;

  // The program waits for a key: once the speaker has been off for a while, the device
  // stops asking for samples until the next change.
  virtual void Rest() = 0;

  // Waits until what has been played so far has left the speaker (before closing).
  virtual void Drain() = 0;
};

// The default sound device, opened on a thread of its own so that nothing waits for it: the
// speaker's changes until it is open are not heard (the tone it then holds is), and without a
// device the program runs silent. The volume is the settings' (BIVAK_VOLUME). nullptr only
// when no thread can be started.
std::unique_ptr<SpeakerAudio> OpenSpeakerAudio();

}  // namespace bivak
