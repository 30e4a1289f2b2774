// Snapshots of the screen and the speaker log, as the settings ask for them; every failed write
// of a record is reported once and changes the run's exit code.
#include "platform/records/session_records.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/base/standard_error.h"
#include "platform/machine/machine.h"
#include "platform/machine/settings.h"
#include "platform/records/png_file.h"
#include "platform/records/screen_render.h"

namespace bivak {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct SessionRecords {
  std::string snapshot_dir;  // empty: no snapshots
  int snapshots_written = 0;
  std::unique_ptr<std::FILE, FileCloser> speaker_log;
  std::string speaker_log_path;
  bool lost = false;  // a record could not be written
  ScreenImage image;  // kept, so a snapshot allocates nothing after the first
};

SessionRecords& Records() {
  static SessionRecords records;
  return records;
}

std::string SpeakerLogFailure(int error, const char* consequence) {
  return "cannot write the speaker log " + QuotedSettingValue(Records().speaker_log_path) + " (" +
         std::strerror(error != 0 ? error : EIO) + "); " + consequence;
}

// Opens `path` to be written from its start without waiting: a named pipe that nobody reads
// fails at once (ENXIO) instead of holding the program up before its first screen.
std::FILE* OpenForWriting(const std::string& path) {
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  const int flags = fcntl(descriptor, F_GETFL);
  std::FILE* file = nullptr;
  if (flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1)
    file = fdopen(descriptor, "w");
  if (file == nullptr) {
    const int error = errno;
    close(descriptor);
    errno = error;
  }
  return file;
}

// Closes the speaker log; true when everything written to it reached its file.
bool CloseSpeakerLog(int& error) {
  std::FILE* file = Records().speaker_log.release();
  error = 0;
  if (std::fflush(file) != 0 || std::ferror(file)) error = errno != 0 ? errno : EIO;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error == 0;
}

}  // namespace

void OpenSessionRecords() {
  CloseSessionRecords();
  SessionRecords& records = Records();
  records.snapshots_written = 0;
  records.lost = false;
  const Settings& settings = CurrentSettings();
  records.snapshot_dir = settings.snapshot_dir;
  records.speaker_log_path = settings.speaker_log;
  if (!settings.speaker_log.empty()) {
    records.speaker_log.reset(OpenForWriting(settings.speaker_log));
    if (!records.speaker_log) ReportLostRecord(SpeakerLogFailure(errno, "it is not kept"));
  }
}

void CloseSessionRecords() {
  SessionRecords& records = Records();
  records.snapshot_dir.clear();
  if (records.speaker_log) {
    // What is still buffered is written now: a full disk shows here at the latest.
    int error = 0;
    if (!CloseSpeakerLog(error))
      ReportLostRecord(SpeakerLogFailure(error, "the rest of it is lost"));
  }
}

void TakeSnapshot() {
  SessionRecords& records = Records();
  if (records.snapshot_dir.empty()) return;
  if (records.snapshots_written >= 9999) {  // the names have four digits
    ReportLostRecord(
        "9999 snapshots are written, as many as four digits can name; no more are "
        "written");
    records.snapshot_dir.clear();
    return;
  }
  char name[16];
  std::snprintf(name, sizeof name, "%04d.png", records.snapshots_written + 1);
  const std::string path = (std::filesystem::path(records.snapshot_dir) / name).string();
  RenderScreen(Machine(), true, records.image);
  if (!WritePng(path, records.image)) {
    ReportLostRecord("cannot write the snapshot " + path + "; no more snapshots are written");
    records.snapshot_dir.clear();
    return;
  }
  ++records.snapshots_written;
}

void LogSpeakerChange(std::uint64_t ms, int hz) {
  SessionRecords& records = Records();
  if (!records.speaker_log) return;
  if (std::fprintf(records.speaker_log.get(), "%" PRIu64 " %d\n", ms, hz) >= 0 &&
      !std::ferror(records.speaker_log.get()))
    return;
  const int failure = errno;
  int ignored = 0;
  CloseSpeakerLog(ignored);
  ReportLostRecord(SpeakerLogFailure(failure, "the rest of it is lost"));
}

void ReportLostRecord(const std::string& line) {
  Records().lost = true;
  WriteErrorLine("bivak: " + line);
}

int ExitCodeAfterRecords(int code) {
  // Running out of input keeps its own code: scripts tell it from every other end by it.
  return code == 0 && Records().lost ? kLostRecordExitCode : code;
}

}  // namespace bivak
