// The floppy drive's pace, through the front-end's clock.
#include "platform/floppy_drive.h"

#include "platform/frontend.h"
#include "platform/machine.h"

namespace bivak {

void FloppyRead(int bytes) {
  Frontend& frontend = CurrentFrontend();
  frontend.OnFloppyRead(bytes < 0 ? 0 : bytes);
  Machine().clock_ms = frontend.Now();
}

}  // namespace bivak
