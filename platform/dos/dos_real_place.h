// Where a resolved DOS path really lands on the host, symbolic links followed as they stand
// now, and whether that place stays inside its drive's host folder.
#pragma once

#include <string>

#include "platform/base/dos_errors.h"
#include "platform/dos/dos_path.h"

namespace bivak {

struct RealHostPlace {
  std::string folder;       // the real host folder holding the entry, links followed
  std::string name;         // the entry's name in it (a link's final target, perhaps missing)
  DosError error = kDosOk;  // or 3 (no such folder), 5 (outside its drive), 15 (invalid drive)
};

// Follows every symbolic link on the way to the place `resolved`, the last name included. The
// folder must exist; the entry need not. A place outside the drive's host folder is refused
// with 5, and a path that did not resolve keeps its error.
RealHostPlace RealPlaceInsideDrive(const ResolvedDosPath& resolved);

// True when the place `resolved`, or the nearest of its folders that exists, lies outside its
// drive's host folder through a link.
bool LeadsOutsideItsDrive(const ResolvedDosPath& resolved);

}  // namespace bivak
