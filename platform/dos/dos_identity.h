// Whether DOS paths reach one and the same host file or folder.
#pragma once

#include <string_view>

namespace bivak {

// True when both paths exist and are one host entry (the same device and inode), however
// they are spelled: through different drives, "..", symbolic links or letter case.
bool SameHostEntry(std::string_view dos_path_a, std::string_view dos_path_b);

// True when `dos_file` exists and is one host entry with an entry of the folder `dos_folder`
// (links followed on both sides): a symbolic or hard link to one of that folder's files.
bool SameHostEntryAsOneIn(std::string_view dos_file, std::string_view dos_folder);

}  // namespace bivak
