// The keyboard services over the machine's key queue, filled by the front-end.
#include "platform/text/keyboard.h"

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/records/session_records.h"
#include "platform/text/key_input.h"
#include "platform/text/program_exit.h"

namespace bivak {

namespace {

// True after ReadKeyPress gave the 0 of an extended key: its scan code is read next, and that
// read is no new wait for the snapshots.
bool scan_code_follows = false;

}  // namespace

bool KeyWaiting() {
  CurrentFrontend().PollKeys();
  return !Machine().keys.empty();
}

char NextKey() {
  MachineState& machine = Machine();
  if (machine.keys.empty()) CurrentFrontend().PollKeys();
  while (machine.keys.empty()) {
    if (!CurrentFrontend().WaitForKey()) EndOfInput();
  }
  return static_cast<char>(machine.keys.Pop());
}

char ReadKeyPress() {
  // A read that finds a key already waiting (as after KeyWaiting) is no wait.
  if (!scan_code_follows && Machine().keys.empty()) TakeSnapshot();
  const char key = NextKey();
  scan_code_follows = !scan_code_follows && key == 0;
  return key;
}

}  // namespace bivak
