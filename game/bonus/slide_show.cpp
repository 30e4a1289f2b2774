// Placeholder until the slide show lands: back in text mode with three empty lines.
#include "game/bonus/slide_show.h"

#include "platform/console.h"

namespace bivak {

void RunBonusSlideShow() {
  EndLine();
  EndLine();
  EndLine();
}

}  // namespace bivak
