// What the fuzz targets that read files share: a fresh folder of their own as the current
// directory, removed at the end, and a reset machine in graphics mode.
#pragma once

#include "platform/machine/machine.h"
#include "tests/support/temp_folder.h"

namespace bivak::fuzz {

// Called once, before the first input.
inline void EnterFreshFolderInGraphicsMode() {
  static test::TempFolder folder;
  folder.Enter();
  ResetMachine();
  Machine().graphics_mode = true;
}

}  // namespace bivak::fuzz
