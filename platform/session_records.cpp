// Snapshots of the screen and the speaker log, as the settings ask for them.
#include "platform/session_records.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/machine.h"
#include "platform/png_file.h"
#include "platform/screen_render.h"
#include "platform/settings.h"

namespace bivak {

namespace {

// Keeps a run's two records, numbered screen PNGs and a text log of speaker changes, in one static
// object shared through Records(). Opening copies the settings into it; from then on an empty
// directory or a null log pointer means that record is off, and calls for it return early. A
// failed open or PNG write is reported once and leaves that record off until the next opening.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct SessionRecords {
  std::string snapshot_dir;  // empty: no snapshots
  int snapshots_written = 0;
  std::unique_ptr<std::FILE, FileCloser> speaker_log;
  ScreenImage image;  // kept, so a snapshot allocates nothing after the first
};

SessionRecords& Records() {
  static SessionRecords records;
  return records;
}

}  // namespace

void OpenSessionRecords() {
  // A log from an earlier opening must go first: with no log in the new settings, the reset below
  // is never reached.
  CloseSessionRecords();
  SessionRecords& records = Records();
  records.snapshots_written = 0;
  const Settings& settings = CurrentSettings();
  records.snapshot_dir = settings.snapshot_dir;
  if (!settings.speaker_log.empty()) {
    records.speaker_log.reset(std::fopen(settings.speaker_log.c_str(), "w"));
    if (!records.speaker_log)
      std::fprintf(stderr, "bivak: cannot write the speaker log %s; it is not kept\n",
                   settings.speaker_log.c_str());
  }
}

void CloseSessionRecords() {
  SessionRecords& records = Records();
  records.snapshot_dir.clear();
  // Runs fclose, which flushes; a null pointer skips the deleter, so closing twice is harmless.
  records.speaker_log.reset();
}

void TakeSnapshot() {
  SessionRecords& records = Records();
  if (records.snapshot_dir.empty()) return;
  if (records.snapshots_written >= 9999) return;  // the names have four digits
  char name[16];
  std::snprintf(name, sizeof name, "%04d.png", records.snapshots_written + 1);
  const std::string path = (std::filesystem::path(records.snapshot_dir) / name).string();
  RenderScreen(Machine(), true, records.image);
  if (!WritePng(path, records.image)) {
    std::fprintf(stderr, "bivak: cannot write the snapshot %s; no more snapshots are written\n",
                 path.c_str());
    records.snapshot_dir.clear();
    return;
  }
  // Counts successes only: from 0 the file is 0001.png, from 9998 it is 9999.png, the last.
  ++records.snapshots_written;
}

void LogSpeakerChange(std::uint64_t ms, int hz) {
  SessionRecords& records = Records();
  if (!records.speaker_log) return;
  std::fprintf(records.speaker_log.get(), "%" PRIu64 " %d\n", ms, hz);
}

}  // namespace bivak
