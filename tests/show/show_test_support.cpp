// The expected speaker log and the fixtures of the show tests.
#include "tests/show/show_test_support.h"

#include "pictures/captions.h"
#include "platform/graphics/graph_driver.h"
#include "tools/picstore/rle_codec.h"
#include "tools/picstore/store_files.h"

namespace bivak::test {

namespace {
// Set by SetUp and null again after TearDown; Recorded() dereferences it unchecked, so it may only
// be called between the two.
FakeFrontend* recorded = nullptr;
}  // namespace

FakeFrontend& Recorded() {
  return *recorded;
}

// Leaves the machine and its clock alone, so the tones of a second run start at the time the first
// one ended. The front-end's modes set in SetUp stay too.
void ResetRecording() {
  FakeFrontend& frontend = Recorded();
  frontend.keys.clear();
  frontend.text.clear();
  frontend.tones.clear();
  frontend.wait_screens.clear();
  frontend.wait_words.clear();
  frontend.wait_texts.clear();
  frontend.waits = 0;
}

void ExpectedLog::Typed(std::string_view text) {
  for (char c : text) {
    // The cast keeps codes above 127 positive where char is signed. 'J' (74) gives 75 / 2 = 37 Hz,
    // a space (32) gives 16.
    const int hz = (static_cast<unsigned char>(c) + 1) / 2;
    if (hz > 18) {
      tones.push_back({ms, hz});
      tones.push_back({ms + 10, 0});
    }
    // Silent letters take their 30 ms as well: a space adds no tone but still delays the next
    // letter.
    ms += 30;
  }
}

// No rest follows, so a second click starts at the very millisecond the first one falls silent.
void ExpectedLog::Click() {
  tones.push_back({ms, 1000});
  tones.push_back({ms + 10, 0});
  ms += 10;
}

void ShowTest::SetUp() {
  recorded = &test::InstallFakeFrontend();
  recorded->keys_at = FakeFrontend::KeysAt::kWait;
  recorded->keep_wait_screens = true;
  MarksClick = false;
  // The graphics driver and the fonts, as the programs find them in their directory; no
  // pictures or palettes of the real data.
  for (const auto& entry : std::filesystem::directory_iterator(BIVAK_DATA_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if (extension == ".PAL" || extension == ".PIC" || extension == ".KTL" || extension.empty() ||
        entry.file_size() > 1 << 20)
      continue;
    // Some tests call TearDown and SetUp again within one test; folder_ outlives that, so the
    // files may already be there.
    std::filesystem::copy_file(entry.path(), folder_.path() / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // From here on bare file names, here and in the helpers below, mean the temporary folder.
  folder_.Enter();
  if (!std::filesystem::exists("VGA.DRV")) {
    // Before the data folder has its driver: one of the VGA's power-on colours.
    MachineState colors;
    SetVgaPowerOnColors(colors);
    GraphicsDriver driver;
    driver.modes.push_back({kVgaHighMode, kScreenWidth, kScreenHeight, 16});
    driver.palette_registers = colors.palette_registers;
    for (int i = 0; i < kDriverDacColors; ++i) driver.dac[i] = colors.dac[i];
    std::string error;
    ASSERT_TRUE(picstore::WriteWholeFile("VGA.DRV", SerializeGraphicsDriver(driver), error));
  }
}

void ShowTest::TearDown() {
  SetCurrentFrontend(nullptr);
  recorded = nullptr;
}

// A failed ASSERT returns from this helper only; the calling test runs on.
void ShowTest::WritePictures(const std::vector<FixturePicture>& pictures) {
  std::vector<picstore::CatalogRecord> records;
  std::vector<std::uint8_t> store;
  for (const FixturePicture& p : pictures) {
    picstore::IndexPicture picture{p.width, p.height,
                                   std::vector<std::uint8_t>(p.width * p.height, p.color)};
    const std::vector<std::uint8_t> record = picstore::EncodeRlePicture(picture);
    std::string stored, error;
    ASSERT_TRUE(picstore::StoredName(p.name, stored, error)) << error;
    // Taken before the record is appended, the store's size is this picture's offset: 0 for the
    // first, the first record's length for the second. The length has to fit 16 bits.
    records.push_back({stored, static_cast<std::uint16_t>(record.size()),
                       static_cast<std::uint32_t>(store.size())});
    store.insert(store.end(), record.begin(), record.end());
  }
  std::string error;
  ASSERT_TRUE(picstore::WriteWholeFile("BIVAK.PIC", store, error)) << error;
  ASSERT_TRUE(picstore::WriteWholeFile("BIVAK.KTL", picstore::CatalogBytes(records), error))
      << error;
}

// Sixteen colours of three bytes, 48 in all; with base 40, colour 5 is (5, 40, 58). A different
// base per file lets a test tell which palette is loaded.
void ShowTest::WritePalette(const std::string& name, std::uint8_t base) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 16; ++i)
    bytes.insert(bytes.end(),
                 {static_cast<std::uint8_t>(i), base, static_cast<std::uint8_t>(63 - i)});
  std::string error;
  ASSERT_TRUE(picstore::WriteWholeFile(name, bytes, error)) << error;
}

// A name that does not exist is no error.
void ShowTest::Remove(const std::string& name) {
  std::filesystem::remove(name);
}

}  // namespace bivak::test
