// The PC speaker: its state on the machine, told to the front-end and the speaker log.
#include "platform/sound/speaker.h"

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/records/session_records.h"

namespace bivak {

namespace {

// The lowest frequency the speaker service plays; at or below it a request changes nothing.
constexpr int kLowestSilentHz = 18;

void ChangeSpeaker(int hz) {
  MachineState& machine = Machine();
  if (machine.speaker_hz == hz) return;  // a request that changes nothing is not a change
  machine.speaker_hz = hz;
  Frontend& frontend = CurrentFrontend();
  machine.clock_ms = frontend.Now();
  frontend.OnSpeakerChange(hz);
  LogSpeakerChange(machine.clock_ms, hz);
}

}  // namespace

void SpeakerOn(int hz) {
  if (hz <= kLowestSilentHz) return;
  ChangeSpeaker(hz);
}

void SpeakerOff() {
  ChangeSpeaker(0);
}

}  // namespace bivak
