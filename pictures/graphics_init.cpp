// Starting the graphics kernel for the game and the teaser.
#include "pictures/graphics_init.h"

#include "platform/base/kamenicky.h"
#include "platform/graphics/graph.h"
#include "platform/text/console.h"
#include "platform/text/program.h"
#include "platform/translation/translation.h"

namespace bivak {

ShortString DriverPath;

void InitGraphics() {
  int driver = kDetectDriver;
  int mode = 1;  // of no effect with detection
  InitGraph(driver, mode, DriverPath);
  if (GraphResult() != 0) {
    WriteLine(Tr("Inicializace graf. driveru neúspěšná."_k));
    ExitProgram(1);
  }
}

}  // namespace bivak
