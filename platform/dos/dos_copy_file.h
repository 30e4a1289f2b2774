// A file written as a copy: under a temporary name in its folder, put in place under its own
// name only when whole, so a copy cut short (a failure, a signal, a kill, a power cut) never
// stands under the name of a finished one.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/dos_files.h"
#include "platform/dos/dos_path.h"

namespace bivak {

// The one temporary name a folder ever holds: longer than any DOS name, so no listed file
// can be called so.
inline constexpr std::string_view kCopyTemporaryName = "~BIVAK-COPY.TMP";

struct DosCopyFile {
  DosFile file;      // written with BlockWrite, as any file
  int folder = -1;   // host descriptor of the folder that receives the copy
  std::string name;  // the host name the copy takes when whole

  DosCopyFile() = default;
  DosCopyFile(const DosCopyFile&) = delete;
  DosCopyFile& operator=(const DosCopyFile&) = delete;
  ~DosCopyFile();  // a copy not put in place is removed
};

// What keeps a target from taking a copy, whatever the copy holds.
enum class CopyTargetRefusal {
  kNone,
  // A symbolic or hard link to a file of the folder copied from: the copy, put in place, would
  // replace that file.
  kLinkToAFileCopiedFrom,
  // A link, of the target or of a folder on its way, that leads out of its drive.
  kLeadsOutOfItsDrive,
};

// Whether `target` may take a copy made from the files of `source_folder`, as both stand now:
// asked of every target before anything is copied, and of each again as its copy starts, for a
// link made meanwhile.
CopyTargetRefusal RefusalOfCopyTarget(const ResolvedDosPath& target,
                                      const ResolvedDosPath& source_folder);

// Starts the copy that will become `target`: 0, or the DOS error that keeps it from being
// written (3 no such folder; 5 a folder or file of that name that is no plain file or may not
// be written, or a place outside the drive through a link; or the error `target` resolved to).
// A leftover temporary file of an earlier run is replaced. A link to a file inside the drive is
// kept: the copy replaces the file it points to.
DosError CreateFileForCopy(DosCopyFile& copy, const ResolvedDosPath& target);

// Writes the copy out to its disk and gives it its name, replacing a file of that name: 0, or
// 101 when the host could not finish writing it (the copy is then removed).
DosError CommitCopiedFile(DosCopyFile& copy);

// Closes and removes a copy that is not to be kept.
void DiscardCopiedFile(DosCopyFile& copy);

}  // namespace bivak
