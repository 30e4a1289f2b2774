// Test fixture for the graphics kernel.
#include "tests/graphics/graphics_fixture.h"

#include <algorithm>

#include "platform/graphics/graph.h"

namespace bivak::test {

void GraphicsTest::SetUp() {
  frontend_ = &test::InstallFakeFrontend();
  folder_.Enter();
}

void GraphicsTest::TearDown() {
  // Runs while the fake front-end is still installed; only afterwards are the front-end and the
  // fixture's pointer to it dropped.
  CloseGraph();
  SetCurrentFrontend(nullptr);
  frontend_ = nullptr;
}

void GraphicsTest::InstallDataFiles(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::filesystem::copy_file(std::filesystem::path(BIVAK_DATA_DIR) / name, folder_.path() / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

int GraphicsTest::StartGraphics() {
  // Set afresh on each call, so a test can start graphics twice and detect both times.
  int driver = kDetectDriver;
  int mode = 0;
  InitGraph(driver, mode, "");
  return GraphResult();
}

int GraphicsTest::CountPixels(int color) const {
  // The colour is narrowed to a framebuffer byte, so 256 would count as 0.
  return static_cast<int>(std::count(Machine().framebuffer.begin(), Machine().framebuffer.end(),
                                     static_cast<std::uint8_t>(color)));
}

}  // namespace bivak::test
