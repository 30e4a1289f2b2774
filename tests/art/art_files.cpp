// The built data files, read the way the programs read them.
#include "art_files.h"

#include <fstream>
#include <iterator>

namespace bivak::test {

// A file that fails to open puts the iterator at its end at once, so the result is empty, just as
// for an empty file.
std::vector<std::uint8_t> ReadDataFile(const std::string& name) {
  std::ifstream in(std::string(BIVAK_ART_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<StoredPicture> ReadPictureStore() {
  const std::vector<std::uint8_t> catalog = ReadDataFile("BIVAK.KTL");
  const std::vector<std::uint8_t> store = ReadDataFile("BIVAK.PIC");
  std::vector<StoredPicture> pictures;
  std::size_t offset = 0;
  // An entry takes 15 bytes: a length byte, 12 for the name and a two-byte size, low byte first. A
  // shorter tail is ignored.
  for (std::size_t at = 0; at + 15 <= catalog.size(); at += 15) {
    StoredPicture picture;
    // The cap keeps a larger length byte from pulling the size bytes into the name.
    const std::size_t length = std::min<std::size_t>(catalog[at], 12);
    picture.name.assign(catalog.begin() + at + 1, catalog.begin() + at + 1 + length);
    const std::size_t size = catalog[at + 13] | (catalog[at + 14] << 8);
    const std::size_t begin = std::min(offset, store.size());
    const std::size_t end = std::min(offset + size, store.size());
    picture.record.assign(store.begin() + begin, store.begin() + end);
    // Moves on by the catalogued size even when the record was cut short, so later entries come
    // out empty.
    offset += size;
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

bool ReadPalette(const std::string& name, Palette6& palette) {
  const std::vector<std::uint8_t> bytes = ReadDataFile(name);
  if (bytes.size() < 48) return false;
  for (int i = 0; i < 16; ++i) {
    for (int c = 0; c < 3; ++c) palette[i][c] = bytes[3 * i + c];
  }
  return true;
}

}  // namespace bivak::test
