// DOS drives and paths: which host folder a drive letter is, and where a DOS path lands in it.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/dos_errors.h"
#include "platform/machine/settings.h"

namespace bivak {

// The host folder of drive 1 (A:) to 26 (Z:), as the settings map it (BIVAK_DRIVE_A ...
// BIVAK_DRIVE_Z). Drive 0 is the current drive, the current directory. Empty when the drive is
// not mapped.
std::string DriveFolder(int drive);

// The drive a DOS path names: 1 for "A:...", 3 for "c:...", 0 when it names none, -1 when the
// character before the colon is no drive letter.
int DriveOfPath(std::string_view dos_path);

// A DOS path resolved once into its host place, for the opens and checks that act on it: the
// names are matched once, and links are followed by each check when it is made.
struct ResolvedDosPath {
  std::string host_path;     // inside the drive's folder; empty on error
  std::string drive_folder;  // the host folder of its drive, as mapped; empty on error
  DosError error = kDosOk;   // or 3 path not found (bad name), 15 invalid drive
};

// Resolves a DOS path (Kamenický bytes, "\" or "/" between names) inside its drive's folder:
// "." and empty names are skipped, ".." goes up but never above the drive's root, and a name
// missing as written matches an existing one that differs only in case. A path without a
// drive is relative to the current directory, which is then its root.
ResolvedDosPath ResolveDosPathChecked(std::string_view dos_path);

// Equal names apart from letter case (ASCII and the Latin letters of the code page), compared
// as UTF-8.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace bivak
