// Whether resolved DOS paths reach one and the same host file or folder.
#pragma once

#include "platform/dos/dos_path.h"

namespace bivak {

// True when both places exist and are one host entry (the same device and inode), however
// their paths were spelled: through different drives, "..", symbolic links or letter case.
bool SameHostEntry(const ResolvedDosPath& a, const ResolvedDosPath& b);

// True when `place` exists and is one host entry with an entry of the folder `folder` (links
// followed on both sides): a symbolic or hard link to one of that folder's files.
bool SameHostEntryAsOneIn(const ResolvedDosPath& place, const ResolvedDosPath& folder);

}  // namespace bivak
