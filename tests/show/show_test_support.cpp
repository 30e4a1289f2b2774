// The recording front-end, the expected speaker log and the fixtures of the show tests.
#include "tests/show/show_test_support.h"

#include <unistd.h>

#include <fstream>
#include <ostream>

#include "pictures/captions.h"
#include "platform/graph_driver.h"
#include "platform/kamenicky.h"
#include "platform/program_exit.h"
#include "tools/picstore/rle_codec.h"
#include "tools/picstore/store_files.h"

namespace bivak::testing_show {

namespace {

class ShowFrontend : public Frontend {
 public:
  void PollKeys() override {}
  bool WaitForKey() override {
    ShowRecording& r = Recorded();
    const MachineState& machine = Machine();
    r.waits.push_back({machine.framebuffer, machine.dac, machine.palette_registers});
    if (r.pending_keys.empty()) return false;
    Machine().keys.Push(static_cast<std::uint8_t>(r.pending_keys.front()));
    r.pending_keys.erase(0, 1);
    return true;
  }
  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }
  void OnConsoleEvent(const ConsoleEvent& event) override {
    if (event.kind == ConsoleEventKind::kCharacter)
      AppendUtf8(Recorded().console, KamenickyToUnicode(event.byte));
    else if (event.kind == ConsoleEventKind::kLineEnd)
      Recorded().console += '\n';
  }
  void OnSpeakerChange(int hz) override { Recorded().tones.push_back({Machine().clock_ms, hz}); }
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const Tone& tone) {
  return out << tone.ms << " " << tone.hz;
}

ShowRecording& Recorded() {
  static ShowRecording recording;
  return recording;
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
  ResetMachine();
  SetCurrentFrontend(std::make_unique<ShowFrontend>());
  Recorded() = {};
  MarksClick = false;
  previous_ = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "bivak-show-XXXXXX").string();
  folder_ = mkdtemp(pattern.data());
  // The graphics driver and the fonts, as the programs find them in their directory; no
  // pictures or palettes of the real data.
  for (const auto& entry : std::filesystem::directory_iterator(BIVAK_DATA_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if (extension == ".PAL" || extension == ".PIC" || extension == ".KTL" || extension.empty() ||
        entry.file_size() > 1 << 20)
      continue;
    std::filesystem::copy_file(entry.path(), folder_ / name);
  }
  std::filesystem::current_path(folder_);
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
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  SetCurrentFrontend(nullptr);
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

int ExitCodeOf(void (*action)()) {
  try {
    action();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}

}  // namespace bivak::testing_show
