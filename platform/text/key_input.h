// Key reading inside the platform: the wait for a key without the snapshot that
// ReadKeyPress takes, for readers (ReadLine) that take their own once.
#pragma once

namespace bivak {

// Waits for the next key and takes it; at the end of headless input the program ends.
char NextKey();

}  // namespace bivak
