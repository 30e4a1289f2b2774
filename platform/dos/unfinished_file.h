// The one file being written that is not whole yet (an installer's copy under way). A process
// that a signal ends at once removes it on the way out, so that no cut-short file is left
// looking like a finished one.
#pragma once

#include <string_view>

namespace bivak {

// From now on the host file `host_path` is the unfinished file (one too long to keep: none).
void NoteUnfinishedFile(std::string_view host_path);

// The unfinished file is whole, or gone by other means.
void ForgetUnfinishedFile();

// Removes the unfinished file, if there is one. Safe in a signal handler.
void RemoveUnfinishedFileNow();

}  // namespace bivak
