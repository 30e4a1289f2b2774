// Test support for the picture library: a fixture with the fake front-end in a temporary current
// directory, and small file builders.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {

// The fake front-end of the running test: tones, console text, drawing costs.
FakeFrontend& Recorded();

// A fresh machine in graphics mode with black colours register-for-register as at power-on, a
// recording front-end and an empty temporary current directory.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A file in the temporary current directory.
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
  std::filesystem::path Folder() const { return folder_.path(); }

 private:
  test::TempFolder folder_;
};

// Pixel (x, y) of the framebuffer.
std::uint8_t Pixel(int x, int y);

// The framebuffer rows y0..y1, columns x0..x1 as text: '.' for 0, hex digits otherwise.
std::string Area(int x0, int y0, int x1, int y1);

// Bytes of a catalogue entry: length, name padded to 12 with `pad`, size little-endian.
std::vector<std::uint8_t> CatalogEntryBytes(std::string_view name, std::uint16_t size,
                                            std::uint8_t pad = 0);

// A 1 x 1 picture record of one colour (a run of one pixel).
std::vector<std::uint8_t> OnePixelPicture(std::uint8_t color);

}  // namespace bivak::test
