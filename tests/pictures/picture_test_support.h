// Test support for the picture library: a front-end that records the speaker and the console
// in virtual time, a fixture in a temporary current directory, and small file builders.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.h"
#include "platform/machine.h"

namespace bivak::testing_pictures {

// One change of the speaker: clock milliseconds and frequency (0 off).
struct Tone {
  std::uint64_t ms;
  int hz;
  friend bool operator==(const Tone&, const Tone&) = default;
};
std::ostream& operator<<(std::ostream& out, const Tone& tone);

// What the recording front-end saw.
struct Recording {
  std::vector<Tone> tones;
  std::string console;  // UTF-8, "\n" per line end
};
Recording& Recorded();

// Virtual time, keys only from Machine().keys, everything recorded into Recorded().
class RecordingFrontend : public Frontend {
 public:
  void PollKeys() override {}
  bool WaitForKey() override { return !Machine().keys.empty(); }
  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }
  void OnConsoleEvent(const ConsoleEvent& event) override;
  void OnSpeakerChange(int hz) override;
};

// A fresh machine in graphics mode with black colours register-for-register as at power-on, a
// recording front-end and an empty temporary current directory.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A file in the temporary current directory.
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
  std::filesystem::path Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

// Runs `action`; gives the exit code it ended the program with, or -1 when it returned.
template <typename Action>
int ExitCodeOf(Action&& action);

// Pixel (x, y) of the framebuffer.
std::uint8_t Pixel(int x, int y);

// The framebuffer rows y0..y1, columns x0..x1 as text: '.' for 0, hex digits otherwise.
std::string Area(int x0, int y0, int x1, int y1);

// Bytes of a catalogue entry: length, name padded to 12 with `pad`, size little-endian.
std::vector<std::uint8_t> CatalogEntryBytes(std::string_view name, std::uint16_t size,
                                            std::uint8_t pad = 0);

// A 1 x 1 picture record of one colour (a run of one pixel).
std::vector<std::uint8_t> OnePixelPicture(std::uint8_t color);

}  // namespace bivak::testing_pictures

#include "platform/program_exit.h"

template <typename Action>
int bivak::testing_pictures::ExitCodeOf(Action&& action) {
  try {
    action();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}
