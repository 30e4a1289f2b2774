// The PC speaker: off, or a square wave.
#pragma once

namespace bivak {

// Tone on until SpeakerOff; for 18 Hz or less nothing changes, so the speaker stays as it was.
void SpeakerOn(int hz);

// Tone off.
void SpeakerOff();

}  // namespace bivak
