// A fresh temporary folder for one test, removed with everything in it afterwards; and whole
// files read and written at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bivak::test {

class TempFolder {
 public:
  // A new empty folder under `under` (the temporary directory); BIVAK_KEEP_TEST_FILES=1 keeps
  // it afterwards. Throws when none can be made.
  explicit TempFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path());
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }
  // The path of `name` inside the folder.
  std::string operator/(std::string_view name) const { return (path_ / name).string(); }

  // Makes the folder the current directory until the object goes.
  void Enter();

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;  // the current directory before Enter
};

std::string ReadWholeFile(const std::string& path);
// Writes `bytes` as the file `path`, making the folders on the way.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace bivak::test
