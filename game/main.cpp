// Entry of the game program.
#include "game/flow.h"
#include "platform/frontends/run_program.h"

int main(int argc, char** argv) {
  return bivak::RunProgram(argc, argv, bivak::GameMain);
}
