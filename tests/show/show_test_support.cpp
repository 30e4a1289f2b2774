// The expected speaker log and the fixtures of the show tests.
#include "tests/show/show_test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "pictures/captions.h"
#include "platform/graphics/graph.h"
#include "platform/graphics/graph_driver.h"
#include "tools/picstore/rle_codec.h"
#include "tools/picstore/store_files.h"

namespace bivak::test {

namespace {
FakeFrontend* recorded = nullptr;
}  // namespace

FakeFrontend& Recorded() {
  return *recorded;
}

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

namespace {

// FNV-1a over 64-bit words: quick enough for a screen at every step of a show.
std::uint64_t Mix(std::uint64_t digest, std::uint64_t word) {
  return (digest ^ word) * 1099511628211ull;
}

}  // namespace

bool StepRecorder::WaitForKey() {
  Step(true);
  return FakeFrontend::WaitForKey();
}

void StepRecorder::Sleep(int ms) {
  Step(ms >= 100);
  FakeFrontend::Sleep(ms);
}

void StepRecorder::OnDrawing(int cost_units) {
  if (redrawing_) {
    drawing_cost += cost_units;
    return;
  }
  FakeFrontend::OnDrawing(cost_units);
  CheckTypedLetter(cost_units);
  before_ = Machine().framebuffer;
  words_before_ = DrawnScreenWords;
}

void StepRecorder::Step(bool ends_line) {
  const auto& pixels = Machine().framebuffer;
  for (std::size_t i = 0; i < pixels.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, &pixels[i], sizeof word);
    digest_ = Mix(digest_, word);
  }
  digest_ = Mix(digest_, static_cast<std::uint64_t>(drawing_cost - noted_cost_));
  line_cost_ += drawing_cost - noted_cost_;
  noted_cost_ = drawing_cost;
  ++steps_in_line_;
  if (!ends_line) return;
  char line[128];
  std::snprintf(line, sizeof line, "to %llu ms, %d steps: cost %lld, screens %016llx\n",
                static_cast<unsigned long long>(Machine().clock_ms), steps_in_line_, line_cost_,
                static_cast<unsigned long long>(digest_));
  steps += line;
  digest_ = 14695981039346656037ull;
  steps_in_line_ = 0;
  line_cost_ = 0;
}

// A drawing that made a text one letter longer where it stands, in its colour and style, is a
// typed letter: the caption drawn whole on the screen before it must give the same screen at the
// same cost.
void StepRecorder::CheckTypedLetter(long long cost_units) {
  for (const ScreenText& now : DrawnScreenWords.texts) {
    const auto was =
        std::find_if(words_before_.texts.begin(), words_before_.texts.end(),
                     [&](const ScreenText& t) { return t.x == now.x && t.y == now.y; });
    if (was == words_before_.texts.end() || was->color != now.color || was->font != now.font ||
        was->size != now.size || was->text.empty() || now.text.size() != was->text.size() + 1 ||
        !now.text.starts_with(was->text))
      continue;
    ++typed_letters;
    MachineState& machine = Machine();
    const auto typed = machine.framebuffer;
    const ScreenRecord typed_words = DrawnScreenWords;  // `now` among them
    const int x = now.x, y = now.y;
    const std::string text = now.text;
    machine.framebuffer = before_;
    DrawnScreenWords = words_before_;
    const long long cost_before = drawing_cost;
    redrawing_ = true;
    OutTextXY(x, y, text);  // in the colour and style the caption set
    redrawing_ = false;
    if (machine.framebuffer != typed || drawing_cost - cost_before != cost_units)
      ++differing_letters;
    drawing_cost = cost_before;
    machine.framebuffer = typed;
    DrawnScreenWords = typed_words;
    return;
  }
}

StepRecorder& InstallStepRecorder(std::string keys) {
  auto frontend = std::make_unique<StepRecorder>();
  StepRecorder& installed = *frontend;
  installed.keys = std::move(keys);
  installed.keys_at = FakeFrontend::KeysAt::kWait;
  SetCurrentFrontend(std::move(frontend));
  return installed;
}

void ExpectedLog::Typed(std::string_view text) {
  for (char c : text) {
    const int hz = (static_cast<unsigned char>(c) + 1) / 2;
    if (hz > 18) {
      tones.push_back({ms, hz});
      tones.push_back({ms + 10, 0});
    }
    ms += 30;
  }
}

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
    std::filesystem::copy_file(entry.path(), folder_.path() / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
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

void ShowTest::WritePictures(const std::vector<FixturePicture>& pictures) {
  std::vector<picstore::CatalogRecord> records;
  std::vector<std::uint8_t> store;
  for (const FixturePicture& p : pictures) {
    picstore::IndexPicture picture{p.width, p.height,
                                   std::vector<std::uint8_t>(p.width * p.height, p.color)};
    const std::vector<std::uint8_t> record = picstore::EncodeRlePicture(picture);
    std::string stored, error;
    ASSERT_TRUE(picstore::StoredName(p.name, stored, error)) << error;
    records.push_back({stored, static_cast<std::uint16_t>(record.size()),
                       static_cast<std::uint32_t>(store.size())});
    store.insert(store.end(), record.begin(), record.end());
  }
  std::string error;
  ASSERT_TRUE(picstore::WriteWholeFile("BIVAK.PIC", store, error)) << error;
  ASSERT_TRUE(picstore::WriteWholeFile("BIVAK.KTL", picstore::CatalogBytes(records), error))
      << error;
}

void ShowTest::WritePalette(const std::string& name, std::uint8_t base) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 16; ++i)
    bytes.insert(bytes.end(),
                 {static_cast<std::uint8_t>(i), base, static_cast<std::uint8_t>(63 - i)});
  std::string error;
  ASSERT_TRUE(picstore::WriteWholeFile(name, bytes, error)) << error;
}

void ShowTest::Remove(const std::string& name) {
  std::filesystem::remove(name);
}

}  // namespace bivak::test
