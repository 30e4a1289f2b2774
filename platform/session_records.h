// Records of a run that every front-end gets alike: PNG snapshots of the screen
// (BIVAK_SNAPSHOTS) and the speaker log (BIVAK_SPEAKER_LOG).
#pragma once

#include <cstdint>

namespace bivak {

// Reads BIVAK_SNAPSHOTS and BIVAK_SPEAKER_LOG; a setting that cannot be used is reported on
// standard error once and then ignored.
void OpenSessionRecords();

// Flushes and closes the speaker log; snapshots stop.
void CloseSessionRecords();

// Writes the next DIR/NNNN.png of the screen as it is now, when snapshots are on.
void TakeSnapshot();

// Appends "MS HZ" to the speaker log, when it is on.
void LogSpeakerChange(std::uint64_t ms, int hz);

}  // namespace bivak
