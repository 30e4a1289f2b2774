// The recording front-end and the temporary-directory fixture of the picture tests.
#include "tests/pictures/picture_test_support.h"

#include <unistd.h>

#include <fstream>
#include <ostream>

#include "pictures/captions.h"
#include "pictures/picture_store.h"
#include "platform/kamenicky.h"

namespace bivak::testing_pictures {

std::ostream& operator<<(std::ostream& out, const Tone& tone) {
  return out << tone.ms << " " << tone.hz;
}

Recording& Recorded() {
  static Recording recording;
  return recording;
}

void RecordingFrontend::OnConsoleEvent(const ConsoleEvent& event) {
  if (event.kind == ConsoleEventKind::kCharacter)
    AppendUtf8(Recorded().console, KamenickyToUnicode(event.byte));
  else if (event.kind == ConsoleEventKind::kLineEnd)
    Recorded().console += '\n';
}

void RecordingFrontend::OnSpeakerChange(int hz) {
  Recorded().tones.push_back({Machine().clock_ms, hz});
}

void PictureTest::SetUp() {
  ResetMachine();
  SetCurrentFrontend(std::make_unique<RecordingFrontend>());
  Recorded() = {};
  Machine().graphics_mode = true;
  MarksClick = false;
  PictureX = 0;
  PictureY = 0;
  PictureName.Clear();
  previous_ = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "bivak-pic-XXXXXX").string();
  folder_ = mkdtemp(pattern.data());
  std::filesystem::current_path(folder_);
}

void PictureTest::TearDown() {
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  SetCurrentFrontend(nullptr);
}

void PictureTest::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(folder_ / name, std::ios::binary)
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
      out += p == 0 ? '.' : "0123456789ABCDEF"[p & 15];
    }
    out += '\n';
  }
  return out;
}

std::vector<std::uint8_t> CatalogEntryBytes(std::string_view name, std::uint16_t size,
                                            std::uint8_t pad) {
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

}  // namespace bivak::testing_pictures
