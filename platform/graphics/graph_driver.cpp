// Reading and writing the VGA driver file of the graphics kernel.
#include "platform/graphics/graph_driver.h"

#include <cstring>

#include "platform/machine/machine.h"

namespace bivak {

namespace {

// Turns the bytes of a driver file into a GraphicsDriver and back, and picks a mode from the
// result. Parser and serializer walk the same field order, so a layout change must be made in
// both, and in the sizes below.
constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kModeBytes = 6;
constexpr std::size_t kColorBytes = 16 + kDriverDacColors * 3;

}  // namespace

// Fills a local copy and moves it into `driver` only at the end, so a failed parse leaves the
// caller's object as it was.
bool ParseGraphicsDriver(std::span<const std::uint8_t> bytes, GraphicsDriver& driver) {
  // The size test comes first, since it keeps the magic, version and mode count reads inside the
  // span.
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kDriverMagic, 6) != 0 ||
      bytes[6] != kDriverVersion) {
    return false;
  }
  const int mode_count = bytes[7];
  if (mode_count > kDriverMaxModes) return false;
  // The exact length, 222 bytes for one mode (8 + 6 + 208), lets the reads below go without bounds
  // checks.
  if (bytes.size() != kHeaderBytes + mode_count * kModeBytes + kColorBytes) return false;
  GraphicsDriver parsed;
  std::size_t at = kHeaderBytes;
  for (int m = 0; m < mode_count; ++m, at += kModeBytes) {
    // Low byte first: 0x80, 0x02 gives 640.
    parsed.modes.push_back(DriverMode{bytes[at], bytes[at + 1] | (bytes[at + 2] << 8),
                                      bytes[at + 3] | (bytes[at + 4] << 8), bytes[at + 5]});
  }
  for (int r = 0; r < 16; ++r) {
    parsed.palette_registers[r] = bytes[at++];
  }
  for (DacColor& color : parsed.dac) {
    color = DacColor{bytes[at], bytes[at + 1], bytes[at + 2]};
    if (color.red > 63 || color.green > 63 || color.blue > 63) return false;
    at += 3;
  }
  driver = std::move(parsed);
  return true;
}

std::vector<std::uint8_t> SerializeGraphicsDriver(const GraphicsDriver& driver) {
  // Six characters only, without the array's terminating zero.
  std::vector<std::uint8_t> out(kDriverMagic, kDriverMagic + 6);
  out.push_back(kDriverVersion);
  out.push_back(static_cast<std::uint8_t>(driver.modes.size()));
  for (const DriverMode& mode : driver.modes) {
    out.push_back(static_cast<std::uint8_t>(mode.number));
    out.push_back(static_cast<std::uint8_t>(mode.width & 0xFF));
    out.push_back(static_cast<std::uint8_t>(mode.width >> 8));
    out.push_back(static_cast<std::uint8_t>(mode.height & 0xFF));
    out.push_back(static_cast<std::uint8_t>(mode.height >> 8));
    out.push_back(static_cast<std::uint8_t>(mode.colors));
  }
  out.insert(out.end(), driver.palette_registers.begin(), driver.palette_registers.end());
  for (const DacColor& color : driver.dac) {
    out.push_back(color.red);
    out.push_back(color.green);
    out.push_back(color.blue);
  }
  return out;
}

// The first match wins; the pointer leads into `driver.modes` and lasts only as long as that
// vector stays unchanged.
const DriverMode* FindHighResolutionMode(const GraphicsDriver& driver) {
  for (const DriverMode& mode : driver.modes) {
    if (mode.width == kScreenWidth && mode.height == kScreenHeight && mode.colors == 16) {
      return &mode;
    }
  }
  return nullptr;
}

}  // namespace bivak
