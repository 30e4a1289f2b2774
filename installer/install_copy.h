// Copying the listed files to the target directory in blocks, with the progress bars.
#pragma once

#include <cstdint>

namespace bivak {

// The sum of the sizes of the listed files that can be opened now.
std::int64_t TotalSizeOfListedFiles();

// Copies entry `index` (0 to 25) from the current directory to TargetPath + "\" + name,
// block by block through the one copy buffer, repainting both bars after each block. A file
// that cannot be opened or created (or is a link to a file of the floppy, or out of its drive),
// a failed block and a full target disk end the program with a run-time error (the DOS error
// number, or 101 for a full disk). The copy is written under a temporary name and takes its
// own only when whole: a file of that name stays as it was until then, whatever ends the
// program.
void CopyFileWithProgress(int index);

}  // namespace bivak
