// Records of a run that every front-end gets alike: PNG snapshots of the screen
// (BIVAK_SNAPSHOTS) and the speaker log (BIVAK_SPEAKER_LOG); and what becomes of the run when
// a record, the headless transcript among them, cannot be written.
#pragma once

#include <cstdint>
#include <string>

namespace bivak {

// Exit code of a run that would have ended normally (0, or the end of headless input) but lost
// part of a record: the transcript, the speaker log or a snapshot could not be written (as
// BSD's EX_IOERR).
inline constexpr int kLostRecordExitCode = 74;

// Starts the records the settings ask for.
void OpenSessionRecords();

// Flushes and closes the speaker log; snapshots stop.
void CloseSessionRecords();

// Writes the next DIR/NNNN.png of the screen as it is now, when snapshots are on.
void TakeSnapshot();

// Appends "MS HZ" to the speaker log, when it is on.
void LogSpeakerChange(std::uint64_t ms, int hz);

// Writes "bivak: `line`" on standard error and remembers that a record was lost. Each record
// reports its first failure only, and writes no more after it.
void ReportLostRecord(const std::string& line);

// The exit code of a run that ended with `code`: kLostRecordExitCode in place of 0 once a
// record was lost since OpenSessionRecords; any other code (input that ran out, a failure of
// the program's own, a signal) stands.
int ExitCodeAfterRecords(int code);

}  // namespace bivak
