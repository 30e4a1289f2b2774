// The floppy drive's pace, through the front-end's clock.
#include "platform/dos/floppy_drive.h"

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"

namespace bivak {

void FloppyRead(int bytes) {
  Frontend& frontend = CurrentFrontend();
  frontend.OnFloppyRead(bytes < 0 ? 0 : bytes);
  Machine().clock_ms = frontend.Now();
}

}  // namespace bivak
