// Starting the graphics kernel for the game and the teaser.
#include "pictures/graphics_init.h"

#include "platform/console.h"
#include "platform/graph.h"
#include "platform/kamenicky.h"
#include "platform/program.h"
#include "platform/translation.h"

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
