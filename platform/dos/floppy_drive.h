// The distribution floppy's drive: reading from it takes the time the period drive took.
#pragma once

namespace bivak {

// `bytes` have just been read from the floppy: the period drive's time for them passes, the
// screen is shown and a request to quit is heard meanwhile. Headless no time passes; with
// BIVAK_PACE=none the screen is still shown and the request heard, without the wait.
void FloppyRead(int bytes);

}  // namespace bivak
