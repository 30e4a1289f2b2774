// Test fixture for the graphics kernel: a fresh machine, the fake front-end, and a temporary
// current directory holding the built driver and fonts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/temp_folder.h"

namespace bivak::test {

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Copies the built driver and fonts (all, or those named) into the current directory.
  void InstallDataFiles(const std::vector<std::string>& names = {"VGA.DRV", "TRIP.FNT", "LITT.FNT",
                                                                 "SANS.FNT"});
  // InitGraph with detection from the current directory; gives GraphResult.
  int StartGraphics();

  std::uint8_t Pixel(int x, int y) const {
    return Machine().framebuffer[static_cast<std::size_t>(y) * kScreenWidth + x];
  }
  int CountPixels(int color) const;

  // The fake front-end of the running test.
  FakeFrontend& frontend() const { return *frontend_; }

  FakeFrontend* frontend_ = nullptr;
  test::TempFolder folder_;
};

}  // namespace bivak::test
