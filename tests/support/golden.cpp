// Comparison with golden files, line by line for a readable first difference.
#include "tests/support/golden.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "platform/records/png_file.h"
#include "platform/records/screen_render.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {

namespace {

// A line with the control bytes of colour sequences and clears shown as text.
std::string Visible(std::string_view line) {
  std::string out;
  for (char c : line) {
    // Left raw, these bytes would recolour or clear the terminal that prints the failure;
    // "\x1b[1mHi" comes out as "<ESC>[1mHi".
    if (c == '\x1b')
      out += "<ESC>";
    else if (c == '\f')
      out += "<FF>";
    else
      out += c;
  }
  return out;
}

}  // namespace

// Only the exact value "1" turns updating on; unset, empty, "0" or "true" all still compare.
bool UpdatingExpected() {
  const char* update = std::getenv("BIVAK_UPDATE_EXPECTED");
  return update != nullptr && std::string_view(update) == "1";
}

std::string CompareWithGolden(const std::string& path, const std::string& actual) {
  // Updating returns before the existence check, so a golden file that does not exist yet is
  // created here.
  if (UpdatingExpected()) {
    WriteWholeFile(path, actual);
    return "";
  }
  if (!std::filesystem::exists(path))
    return "golden file " + path + " is missing (run with BIVAK_UPDATE_EXPECTED=1 to write it)";
  const std::string expected = ReadWholeFile(path);
  // The whole strings decide equality; the line walk below only finds where they part.
  if (expected == actual) return "";
  std::istringstream want(expected);
  std::istringstream got(actual);
  std::string want_line;
  std::string got_line;
  for (int number = 1;; ++number) {
    const bool more_wanted = static_cast<bool>(std::getline(want, want_line));
    const bool more_got = static_cast<bool>(std::getline(got, got_line));
    if (!more_wanted && !more_got) break;
    if (!more_wanted || !more_got || want_line != got_line) {
      return path + ": first difference at line " + std::to_string(number) +
             "\n  expected: " + (more_wanted ? Visible(want_line) : "<end>") +
             "\n  actual:   " + (more_got ? Visible(got_line) : "<end>") +
             "\nRewrite with BIVAK_UPDATE_EXPECTED=1 after review.";
    }
  }
  // std::getline drops the newline, so "a\n" and "a" give equal lines and reach this point
  // although the strings differ.
  return path + ": the files differ only in their last line end";
}

std::string CompareScreenWithGolden(const std::string& path, const MachineState& machine) {
  ScreenImage screen;
  RenderScreen(machine, true, screen);
  if (UpdatingExpected()) return WritePng(path, screen) ? "" : "cannot write " + path;
  const RgbImage golden = ReadPng(path);
  if (golden.empty())
    return "no golden " + path + " (run with BIVAK_UPDATE_EXPECTED=1 to write it)";
  // The sizes must agree before the pixel loop, which indexes the golden bytes by the screen's
  // pixel count.
  if (golden.width != screen.width || golden.height != screen.height)
    return path + " is " + std::to_string(golden.width) + " x " + std::to_string(golden.height) +
           ", the screen " + std::to_string(screen.width) + " x " + std::to_string(screen.height);
  int differing = 0;
  for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
    const Rgb8 p = screen.pixels[i];
    // The golden holds three bytes a pixel, so pixel 2 starts at byte 6.
    const std::uint8_t* expected = &golden.rgb[3 * i];
    if (p.red != expected[0] || p.green != expected[1] || p.blue != expected[2]) ++differing;
  }
  if (differing == 0) return "";
  // The differing screen goes to the temporary directory under the golden's file name, which
  // leaves the golden itself untouched for comparison by eye.
  const std::filesystem::path actual =
      std::filesystem::temp_directory_path() / std::filesystem::path(path).filename();
  WritePng(actual.string(), screen);
  return std::to_string(differing) + " pixels differ from " + path +
         "; this run's screen: " + actual.string();
}

}  // namespace bivak::test
