// Entry of the installer program.
#include "installer/install_flow.h"
#include "platform/frontends/run_program.h"

int main(int argc, char** argv) {
  return bivak::RunProgram(argc, argv, bivak::InstallerMain, bivak::HomeDriveProblem);
}
