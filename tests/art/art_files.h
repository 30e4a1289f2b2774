// Reading the built data files (catalogue, store, palettes) for the artwork checks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bivak::test {

// One catalogue entry with its record from the store.
struct StoredPicture {
  std::string name;
  std::vector<std::uint8_t> record;
};

// The whole file, or empty when it cannot be read.
std::vector<std::uint8_t> ReadDataFile(const std::string& name);

// Every entry of BIVAK.KTL with its record cut from BIVAK.PIC, in catalogue order; an entry
// whose record runs past the store's end keeps the bytes that are there.
std::vector<StoredPicture> ReadPictureStore();

// The 16 colours of a palette file, as 6-bit levels.
using Palette6 = std::array<std::array<int, 3>, 16>;
bool ReadPalette(const std::string& name, Palette6& palette);

}  // namespace bivak::test
