// The installer's graphics screen: striped background, bevelled panel, title, file name and
// the two progress bars.
#pragma once

#include <cstdint>

namespace bivak {

inline constexpr int kBarLeft = 100;
inline constexpr int kBarWidth = 430;
inline constexpr int kFileBarTop = 250;
inline constexpr int kFileBarBottom = 270;
inline constexpr int kOverallBarTop = 360;
inline constexpr int kOverallBarBottom = 380;

// Loads INSTALL.PAL and draws the fixed screen.
void DrawInstallerScreen();

// Shows the name of entry `index` (0 to 25) with both bar frames, the file bar emptied.
void DrawFilePanel(int index);

// Paints both bars from BytesCopiedFile / SourceSize and BytesCopiedTotal / ExpectedTotalBytes.
void UpdateProgressBars();

// Length of a bar 430 pixels wide when `done` of `total` is done: round(430 * done / total),
// halves away from zero, at most 430. A total of 0 is full: nothing is left to do.
int BarLength(std::int64_t done, std::int64_t total);

}  // namespace bivak
