// Test fixture for the graphics kernel.
#include "tests/graphics/graphics_fixture.h"

#include <algorithm>
#include <memory>
#include <random>

#include "platform/graph.h"

namespace bivak::testing_graphics {

void GraphicsTest::SetUp() {
  ResetMachine();
  SetCurrentFrontend(std::make_unique<QuietFrontend>(true));
  std::random_device random;
  folder_ = std::filesystem::temp_directory_path() /
            ("bivak-graphics-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(folder_);
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(folder_);
}

void GraphicsTest::TearDown() {
  CloseGraph();
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(folder_);
  SetCurrentFrontend(nullptr);
}

void GraphicsTest::InstallDataFiles(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::filesystem::copy_file(std::filesystem::path(BIVAK_DATA_DIR) / name, folder_ / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

int GraphicsTest::StartGraphics() {
  int driver = kDetectDriver;
  int mode = 0;
  InitGraph(driver, mode, "");
  return GraphResult();
}

int GraphicsTest::CountPixels(int color) const {
  return static_cast<int>(std::count(Machine().framebuffer.begin(), Machine().framebuffer.end(),
                                     static_cast<std::uint8_t>(color)));
}

}  // namespace bivak::testing_graphics
