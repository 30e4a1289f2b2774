// Records of a run that every front-end gets alike: PNG snapshots of the screen
// (BIVAK_SNAPSHOTS) and the speaker log (BIVAK_SPEAKER_LOG).
#pragma once

#include <cstdint>

namespace bivak {

// Starts the records the settings ask for; a speaker log that cannot be opened after all is
// reported on standard error once and then not kept.
void OpenSessionRecords();

// Flushes and closes the speaker log; snapshots stop.
void CloseSessionRecords();

// Writes the next DIR/NNNN.png of the screen as it is now, when snapshots are on.
void TakeSnapshot();

// Appends "MS HZ" to the speaker log, when it is on.
void LogSpeakerChange(std::uint64_t ms, int hz);

}  // namespace bivak
