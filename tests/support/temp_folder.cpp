// Temporary folders and whole files for tests.
#include "tests/support/temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bivak::test {

TempFolder::TempFolder(const std::filesystem::path& under) {
  // mkdtemp replaces the X's in this string itself, so the real path can be read from it only
  // after the call.
  std::string pattern = (under / "bivak-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("no temporary folder can be made at " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Leaves the folder before it is removed. The error_code forms keep file system errors from
  // throwing out of the destructor.
  if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
  if (std::getenv("BIVAK_KEEP_TEST_FILES") != nullptr) {
    std::fprintf(stderr, "test files kept in %s\n", path_.c_str());
    return;
  }
  // A test may have taken the write permission away to see a failure.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Enter() {
  // Only the first Enter notes the old directory; a second one would otherwise note the folder
  // itself.
  if (previous_.empty()) previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

std::string ReadWholeFile(const std::string& path) {
  // A file that cannot be opened reads as an empty string, just like an empty file.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, and so no folder to make.
  if (!parent.empty()) std::filesystem::create_directories(parent);
  // The unnamed stream closes at the end of the statement, so the bytes are written out before the
  // function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bivak::test
