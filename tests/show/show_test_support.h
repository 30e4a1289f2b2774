// Test support for the slide show and the teaser: the fake front-end handing keys over at waits,
// the speaker log the scripts imply, and fixtures of pictures and palettes made with the picture
// tools' encoder.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/screen_record.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {

using Screen = test::WaitScreen;

// The fake front-end of the running test: it hands a key over at each wait only and keeps the
// screen of every wait.
FakeFrontend& Recorded();
// Forgets what it recorded and the keys still to come.
void ResetRecording();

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

// The fake front-end of the show tests that also notes each step of the drawing: at every pause
// and every wait, a digest of the screen and the drawing charged since the step before. A wait,
// and a pause of 100 ms or more, end a line of `steps`: the clock then, how many steps it
// holds, their drawing cost and the digest of their screens. And each letter that a typed caption
// adds is checked against the caption drawn whole over the screen before it: `typed_letters`
// counts them, `differing_letters` those whose screen or cost was not the whole caption's.
class StepRecorder : public FakeFrontend {
 public:
  std::string steps;
  int typed_letters = 0;
  int differing_letters = 0;

  bool WaitForKey() override;
  void Sleep(int ms) override;
  void OnDrawing(int cost_units) override;

 private:
  void Step(bool ends_line);
  void CheckTypedLetter(long long cost_units);

  std::uint64_t digest_ = 14695981039346656037ull;  // of the steps of the line being noted
  int steps_in_line_ = 0;
  long long line_cost_ = 0;
  long long noted_cost_ = 0;
  bool redrawing_ = false;
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> before_{};  // the last drawing's
  ScreenRecord words_before_;
};

// Makes a StepRecorder the current front-end, on the machine as it is, with the keys at waits.
StepRecorder& InstallStepRecorder(std::string keys);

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
  test::TempFolder folder_;
};

}  // namespace bivak::test
