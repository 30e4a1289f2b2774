// A file written as a copy: under a temporary name in its folder, put in place under its own
// name only when whole, so a copy cut short (a failure, a signal, a kill, a power cut) never
// stands under the name of a finished one.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/dos_files.h"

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

// Starts the copy that will become `dos_path`: 0, or the DOS error that keeps it from being
// written (3 no such folder; 5 a folder or file of that name that is no plain file or may not
// be written, or a place outside the drive through a link). A leftover temporary file of an earlier
// run is replaced. A link to a file inside the drive is kept: the copy replaces the file it points
// to.
DosError CreateFileForCopy(DosCopyFile& copy, std::string_view dos_path);

// Writes the copy out to its disk and gives it its name, replacing a file of that name: 0, or
// 101 when the host could not finish writing it (the copy is then removed).
DosError CommitCopiedFile(DosCopyFile& copy);

// Closes and removes a copy that is not to be kept.
void DiscardCopiedFile(DosCopyFile& copy);

}  // namespace bivak
