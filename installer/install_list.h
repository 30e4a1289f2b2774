// The install list INSTALL.LST: 26 names, one a line, each cut to 12 characters.
#pragma once

#include <string_view>

#include "platform/dos/dos_files.h"

namespace bivak {

// Fills InstallFileList from an open text file: for each entry the first 12 characters of the
// next line, the rest of the line skipped. Entries beyond the end of the file stay empty.
// Gives kDosOk or the DOS error of a failed read.
DosError ReadInstallList(DosFile& list);

// Whether a listed name is a plain file name: no drive, no path separator and no "..", so its
// copy can land nowhere but in the target directory.
bool IsPlainFileName(std::string_view name);

// The first non-empty listed name that is not plain, or -1 when every name is.
int FirstUnsafeListEntry();

// Whether any entry names a file: holds something but blanks.
bool ListNamesAnyFile();

}  // namespace bivak
