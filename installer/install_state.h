// What the installer knows while it runs: the list of files, the drives, the target and the
// byte counters behind the two progress bars.
#pragma once

#include <array>
#include <cstdint>

#include "platform/base/short_string.h"

namespace bivak {

inline constexpr int kInstallFileCount = 26;
inline constexpr int kInstallNameLength = 12;  // a DOS name with its extension
inline constexpr std::int64_t kMinFreeBytes = 1'300'000;
inline constexpr int kCopyBufferSize = 61'440;

// The names read from INSTALL.LST, entries 1 to 26 at indices 0 to 25; an empty name is an
// entry a short list left out.
extern std::array<ShortString, kInstallFileCount> InstallFileList;

// "A:\" or "B:\": where the graphics driver and fonts are read from.
extern ShortString SourceDrivePath;

// The directory typed by the user, upper-cased (a to z only).
extern ShortString TargetPath;

// The DOS drive number of TargetPath's first character (A is 1), 0 for an empty path.
extern int TargetDrive;

// Bytes the whole installation copies: the sizes of the listed files, summed before copying.
extern std::int64_t ExpectedTotalBytes;

// Bytes copied since the start, and of the current file, and the current file's size.
extern std::int64_t BytesCopiedTotal;
extern std::int64_t BytesCopiedFile;
extern std::int64_t SourceSize;

}  // namespace bivak
