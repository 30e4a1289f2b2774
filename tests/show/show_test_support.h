// Test support for the slide show and the teaser: a front-end that hands keys over one at a
// time and keeps the screen at every wait, the speaker log the scripts imply, and fixtures of
// pictures and palettes made with the picture tools' encoder.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.h"
#include "platform/machine.h"

namespace bivak::testing_show {

struct Tone {
  std::uint64_t ms;
  int hz;
  friend bool operator==(const Tone&, const Tone&) = default;
};
std::ostream& operator<<(std::ostream& out, const Tone& tone);

// The screen when the program began to wait for a key.
struct Screen {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels;
  std::array<DacColor, 256> dac;
  std::array<std::uint8_t, 16> registers;
  std::uint8_t At(int x, int y) const { return pixels[y * kScreenWidth + x]; }
};

struct ShowRecording {
  std::vector<Tone> tones;
  std::string console;        // UTF-8, "\n" per line end
  std::vector<Screen> waits;  // one per wait for a key
  std::string pending_keys;   // handed over one per wait
};
ShowRecording& Recorded();

// The speaker log a script implies, built step by step in virtual time.
struct ExpectedLog {
  std::uint64_t ms = 0;
  std::vector<Tone> tones;
  // A typed caption: per letter (c + 1) div 2 Hz for 10 ms (not sounded up to 18 Hz), 20 ms rest.
  void Typed(std::string_view text);
  // A mark's click: 1000 Hz for 10 ms.
  void Click();
  void Pause(int pause_ms) { ms += static_cast<std::uint64_t>(pause_ms); }
};

// One picture of one colour for the fixtures.
struct FixturePicture {
  std::string name;
  int width, height;
  std::uint8_t color;
};

// A fresh machine, the recording front-end, and a temporary current directory holding the
// driver and font files of the data folder.
class ShowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes BIVAK.KTL and BIVAK.PIC of these pictures in this order.
  void WritePictures(const std::vector<FixturePicture>& pictures);
  // Writes a palette file whose colour i is (i, base, 63 - i).
  void WritePalette(const std::string& name, std::uint8_t base);
  void Remove(const std::string& name);

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

// Runs `action`; gives the exit code it ended the program with, or -1 when it returned.
int ExitCodeOf(void (*action)());

}  // namespace bivak::testing_show
