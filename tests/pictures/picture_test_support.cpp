// The fixture of the picture tests and its file builders.
#include "tests/pictures/picture_test_support.h"

#include <fstream>

#include "pictures/captions.h"
#include "pictures/picture_store.h"

namespace bivak::test {

namespace {
// Not owned here. It is set in SetUp and null again after TearDown, so Recorded may be called only
// while a PictureTest is running.
FakeFrontend* recorded = nullptr;
}  // namespace

FakeFrontend& Recorded() {
  return *recorded;
}

void PictureTest::SetUp() {
  recorded = &test::InstallFakeFrontend();
  Machine().graphics_mode = true;
  // These are globals of the programs, so they are set for each test; a position or name left by
  // an earlier test would otherwise carry over.
  MarksClick = false;
  PictureX = 0;
  PictureY = 0;
  PictureName.Clear();
  folder_.Enter();
}

void PictureTest::TearDown() {
  SetCurrentFrontend(nullptr);
  recorded = nullptr;
}

void PictureTest::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // when the method returns.
  std::ofstream(folder_.path() / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::uint8_t Pixel(int x, int y) {
  return Machine().framebuffer[y * kScreenWidth + x];
}

std::string Area(int x0, int y0, int x1, int y1) {
  std::string out;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const std::uint8_t p = Pixel(x, y);
      // Just the low four bits choose the digit, so a stray 16 would print as 0, which still
      // differs from the dot of an empty pixel.
      out += p == 0 ? '.' : "0123456789ABCDEF"[p & 15];
    }
    out += '\n';
  }
  return out;
}

std::vector<std::uint8_t> CatalogEntryBytes(std::string_view name, std::uint16_t size,
                                            std::uint8_t pad) {
  // The size stays at bytes 13 and 14 whatever the name: DOT with size 10 gives 3, the three
  // letters, nine pad bytes, 10 and 0. A name over 12 letters keeps its full length byte but
  // stores 12 letters.
  std::vector<std::uint8_t> entry(15, pad);
  entry[0] = static_cast<std::uint8_t>(name.size());
  for (std::size_t i = 0; i < name.size() && i < 12; ++i) entry[1 + i] = name[i];
  entry[13] = static_cast<std::uint8_t>(size & 0xFF);
  entry[14] = static_cast<std::uint8_t>(size >> 8);
  return entry;
}

std::vector<std::uint8_t> OnePixelPicture(std::uint8_t color) {
  return {1, 0, 1, 0, 0, /*row*/ 0, 0, 0, 0x81, color};
}

}  // namespace bivak::test
