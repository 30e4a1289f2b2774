// Copying the listed files to the target directory in blocks, with the progress bars.
#pragma once

#include <cstdint>

#include "platform/dos/dos_path.h"

namespace bivak {

// Resolves every listed file's source (the name in the current directory, `source_folder`)
// and target (TargetPath + "\" + name) once; the checks and opens of the copy act on these.
void ResolveListedFiles(const ResolvedDosPath& source_folder);

// The sum of the sizes of the listed files, at the places ResolveListedFiles found, that can be
// opened now: each installed text as it is written in the language of the install.
std::int64_t TotalSizeOfListedFiles();

// Before anything is copied: a listed file whose target may not take its copy (a link to a file
// of the folder copied from, or one leading out of its drive) is shown on the file panel with
// a line saying why, and the program ends with run-time error 5.
void RefuseTargetsThatMayNotTakeTheirCopies();

// Copies entry `index` (0 to 25) from the current directory to TargetPath + "\" + name,
// block by block through the one copy buffer, repainting both bars after each block. A file
// that cannot be opened or created (or is a link to a file of the floppy, or out of its drive,
// as it stands now), a failed block and a full target disk end the program with a run-time
// error (the DOS error number, or 101 for a full disk). The copy is written under a temporary
// name and takes its own only when whole: a file of that name stays as it was until then,
// whatever ends the program.
void CopyFileWithProgress(int index);

}  // namespace bivak
