// Entry of the teaser program.
#include "platform/frontends/run_program.h"
#include "teaser/teaser.h"

int main(int argc, char** argv) {
  return bivak::RunProgram(argc, argv, bivak::TeaserMain);
}
