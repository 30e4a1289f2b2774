// The VGA driver file of the graphics kernel (our own format): its modes and power-on colours.
//
// Layout (little-endian): "BVKDRV" magic, u8 version (1), u8 mode count, then per mode
// u8 mode number, u16 width, u16 height, u8 colours; then 16 palette register bytes and
// 64 DAC colours of three 6-bit levels (red, green, blue).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/dac_color.h"

namespace bivak {

inline constexpr char kDriverMagic[] = "BVKDRV";
inline constexpr std::uint8_t kDriverVersion = 1;
inline constexpr int kDriverDacColors = 64;
inline constexpr int kDriverMaxModes = 16;
inline constexpr int kVgaHighMode = 2;  // 640 x 480, 16 colours
inline constexpr int kVgaDriver = 9;

struct DriverMode {
  int number = 0;
  int width = 0;
  int height = 0;
  int colors = 0;
};

struct GraphicsDriver {
  std::vector<DriverMode> modes;
  std::array<std::uint8_t, 16> palette_registers{};
  std::array<DacColor, kDriverDacColors> dac{};
};

// Parses a driver file; false when the bytes are not a valid driver.
bool ParseGraphicsDriver(std::span<const std::uint8_t> bytes, GraphicsDriver& driver);

// The bytes of a driver file (the generator writes them).
std::vector<std::uint8_t> SerializeGraphicsDriver(const GraphicsDriver& driver);

// The mode that detection picks: 640 x 480 in 16 colours, or nullptr when the driver lacks it.
const DriverMode* FindHighResolutionMode(const GraphicsDriver& driver);

}  // namespace bivak
