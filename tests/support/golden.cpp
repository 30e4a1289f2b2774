// Comparison with golden files, line by line for a readable first difference.
#include "tests/support/golden.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace bivak::test {

namespace {

// A line with the control bytes of colour sequences and clears shown as text.
std::string Visible(std::string_view line) {
  // Only ESC and form feed are replaced, so "\x1b[0m" shows as "<ESC>[0m"; other bytes pass
  // through as they are.
  std::string out;
  for (char c : line) {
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

bool UpdatingExpected() {
  // Only the exact value "1" turns rewriting on.
  const char* update = std::getenv("BIVAK_UPDATE_EXPECTED");
  return update != nullptr && std::string_view(update) == "1";
}

std::string CompareWithGolden(const std::string& path, const std::string& actual) {
  if (UpdatingExpected()) {
    // Rewriting reports no difference, so a caller's comparison passes in such a run.
    WriteWholeFile(path, actual);
    return "";
  }
  if (!std::filesystem::exists(path))
    return "golden file " + path + " is missing (run with BIVAK_UPDATE_EXPECTED=1 to write it)";
  const std::string expected = ReadWholeFile(path);
  // This comparison of all bytes decides; the loop below only looks for the line to report.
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
  // getline drops the line end, so "a\n" and "a" give equal lines and only the whole comparison
  // tells them apart.
  return path + ": the files differ only in their last line end";
}

}  // namespace bivak::test
