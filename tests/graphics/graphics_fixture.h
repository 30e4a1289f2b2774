// Test fixture for the graphics kernel: a fresh machine, a virtual-time front-end that may
// refuse graphics, and a temporary current directory holding the built driver and fonts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/machine.h"

namespace bivak::testing_graphics {

class QuietFrontend : public Frontend {
 public:
  explicit QuietFrontend(bool can_show_graphics) : can_show_graphics_(can_show_graphics) {}
  void PollKeys() override {}
  bool WaitForKey() override { return !Machine().keys.empty(); }
  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }
  bool CanShowGraphics() const override { return can_show_graphics_; }
  void OnDrawing(int cost) override { drawing_cost += cost; }
  long long drawing_cost = 0;

 private:
  bool can_show_graphics_;
};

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

  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

}  // namespace bivak::testing_graphics
