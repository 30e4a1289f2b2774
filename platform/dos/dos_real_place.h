// Where a DOS path really lands on the host, symbolic links followed, and whether that place
// stays inside its drive's host folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/dos_errors.h"

namespace bivak {

struct RealHostPlace {
  std::string folder;       // the real host folder holding the entry, links followed
  std::string name;         // the entry's name in it (a link's final target, perhaps missing)
  DosError error = kDosOk;  // or 3 (no such folder), 5 (outside its drive), 15 (invalid drive)
};

// Resolves `dos_path` in its drive and follows every symbolic link on the way, the last name
// included. The folder must exist; the entry need not. A place outside the drive's host folder
// is refused with 5.
RealHostPlace RealPlaceInsideDrive(std::string_view dos_path);

// True when `dos_path`, or the nearest of its folders that exists, resolves outside its
// drive's host folder through a link.
bool LeadsOutsideItsDrive(std::string_view dos_path);

}  // namespace bivak
