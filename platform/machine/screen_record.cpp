// The record of the words drawn on this process's graphics screen.
#include "platform/machine/screen_record.h"

namespace bivak {

ScreenRecord DrawnScreenWords;

}  // namespace bivak
