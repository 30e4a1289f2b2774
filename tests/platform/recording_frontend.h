// A front-end for in-process tests: keys from a script, console events and speaker changes
// recorded, virtual time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.h"
#include "platform/machine.h"

namespace bivak::testing_support {

class RecordingFrontend : public Frontend {
 public:
  std::string script;        // keys still to come, one byte each
  std::string printed;       // characters as bytes; '\n' line end, '\f' clear, '\b' backspace
  std::vector<int> speaker;  // every change told to the front-end

  void PollKeys() override {
    if (Machine().keys.empty() && !script.empty()) {
      Machine().keys.Push(static_cast<std::uint8_t>(script.front()));
      script.erase(0, 1);
    }
  }
  bool WaitForKey() override {
    PollKeys();
    return !Machine().keys.empty();
  }
  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }
  void OnConsoleEvent(const ConsoleEvent& event) override {
    switch (event.kind) {
      case ConsoleEventKind::kCharacter:
        printed += static_cast<char>(event.byte);
        break;
      case ConsoleEventKind::kLineEnd:
        printed += '\n';
        break;
      case ConsoleEventKind::kClear:
        printed += event.at_line_start ? "\f" : "\n\f";
        break;
      case ConsoleEventKind::kColor:
        printed += "{" + std::to_string(event.byte) + "}";
        break;
      case ConsoleEventKind::kBackspace:
        printed += '\b';
        break;
    }
  }
  void OnSpeakerChange(int hz) override { speaker.push_back(hz); }
};

// Resets the machine and installs a fresh RecordingFrontend; returns it.
RecordingFrontend& InstallRecordingFrontend(std::string_view script = {});

}  // namespace bivak::testing_support
