// Files for the fuzz targets that read their input from disk: a fresh working directory and
// the input written to a file in it.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace bivak::fuzzing {

// Moves into a new empty directory under the temporary directory (stays put when none can be
// made).
inline void EnterFreshDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bivak-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) std::filesystem::current_path(pattern);
}

// Writes `size` bytes from `data` as the file `name`, replacing it.
inline void WriteBytes(const char* name, const std::uint8_t* data, std::size_t size) {
  if (std::FILE* file = std::fopen(name, "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
}

}  // namespace bivak::fuzzing
