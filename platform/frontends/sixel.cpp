// Sixel encoding of the graphics screen, and the terminal's replies about sixel and its size.
#include "platform/frontends/sixel.h"

#include <cmath>
#include <cstdio>

namespace bivak {
namespace {

// A run of one sixel character: repeated with "!count" when that is shorter.
void AppendRun(std::string& out, char sixel, int count) {
  // Four is where the short form starts to win: "!4~" takes three bytes against four, while "!3~"
  // would only equal "~~~".
  if (count >= 4) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

int Percent(int level) {
  // Adding 127 before the division rounds to the nearest percent: level 170 gives 17127 / 255 =
  // 67, where plain truncation would give 66.
  return (level * 100 + 127) / 255;
}

// The parameters of a CSI sequence's body (digits and semicolons), or false when it has other
// characters. An empty parameter counts as 0.
bool ParseParameters(std::string_view body, std::vector<int>& out) {
  // Starting with one 0 means an empty body yields a single 0, and "4;;7" yields 4, 0, 7.
  out.assign(1, 0);
  for (char c : body) {
    if (c == ';') {
      out.push_back(0);
    } else if (c >= '0' && c <= '9') {
      // Tested before the multiplication, so a value can reach at most 1000009 and never overflows
      // an int.
      if (out.back() > 100000) return false;
      out.back() = out.back() * 10 + (c - '0');
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string EncodeSixel(const IndexedPicture& picture, const std::array<Rgb8, 16>& palette) {
  std::string out = "\x1bPq";
  char buffer[64];
  // Raster attributes: square pixels, and the picture's size.
  std::snprintf(buffer, sizeof buffer, "\"1;1;%d;%d", picture.width, picture.height);
  out += buffer;
  for (int i = 0; i < 16; ++i) {
    std::snprintf(buffer, sizeof buffer, "#%d;2;%d;%d;%d", i, Percent(palette[i].red),
                  Percent(palette[i].green), Percent(palette[i].blue));
    out += buffer;
  }
  std::vector<char> row(static_cast<std::size_t>(picture.width));
  // A band is six pixel rows. A height of 14 makes three bands, the last with only rows 12 and 13.
  for (int band = 0; band * 6 < picture.height; ++band) {
    if (band > 0) out += '-';
    std::array<bool, 16> used{};
    for (int y = band * 6; y < band * 6 + 6 && y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        used[picture.indices[static_cast<std::size_t>(y) * picture.width + x] & 15] = true;
    // Each colour of a band is a separate pass over the same rows; '$' returns to the left edge
    // between passes, while '-' moves down to the next band.
    bool first_colour = true;
    for (int colour = 0; colour < 16; ++colour) {
      if (!used[colour]) continue;
      int last_set = -1;
      for (int x = 0; x < picture.width; ++x) {
        int bits = 0;
        for (int k = 0; k < 6; ++k) {
          const int y = band * 6 + k;
          if (y < picture.height &&
              (picture.indices[static_cast<std::size_t>(y) * picture.width + x] & 15) == colour)
            bits |= 1 << k;
        }
        // Bit 0 is the top row of the band. Rows 0 and 2 set give 1 + 4 = 5, sent as 'D'; no rows
        // give '?', all six '~'.
        row[x] = static_cast<char>('?' + bits);
        if (bits != 0) last_set = x;
      }
      if (!first_colour) out += '$';
      first_colour = false;
      out += '#';
      out += std::to_string(colour);
      // Nothing need be sent after the colour's last pixel in the band.
      for (int x = 0; x <= last_set;) {
        int end = x + 1;
        while (end <= last_set && row[end] == row[x]) ++end;
        AppendRun(out, row[x], end - x);
        x = end;
      }
    }
  }
  out += "\x1b\\";
  return out;
}

IndexedPicture ScaleScreen(const MachineState& machine, int width, int height) {
  IndexedPicture picture;
  if (width < 1 || height < 1) return picture;
  picture.width = width;
  picture.height = height;
  picture.indices.resize(static_cast<std::size_t>(width) * height);
  // Samples at pixel centres, worked out once for all rows. At twice the screen's width, x = 0, 1,
  // 2 give columns 0, 0, 1; the last x stays below kScreenWidth.
  std::vector<int> source_x(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x)
    source_x[x] = static_cast<int>((2LL * x + 1) * kScreenWidth / (2LL * width));
  for (int y = 0; y < height; ++y) {
    const int sy = static_cast<int>((2LL * y + 1) * kScreenHeight / (2LL * height));
    const std::uint8_t* source = &machine.framebuffer[static_cast<std::size_t>(sy) * kScreenWidth];
    std::uint8_t* target = &picture.indices[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) target[x] = source[source_x[x]] & 15;
  }
  return picture;
}

std::array<Rgb8, 16> ScreenPalette(const MachineState& machine) {
  std::array<Rgb8, 16> palette{};
  // Two lookups: the colour index selects a palette register, whose value selects the DAC entry.
  for (int i = 0; i < 16; ++i) palette[i] = DacToRgb8(machine.dac[machine.palette_registers[i]]);
  return palette;
}

TerminalReplies ParseTerminalReplies(std::string_view bytes) {
  TerminalReplies replies;
  std::vector<int> parameters;
  std::size_t at = 0;
  // Each pass either consumes a whole recognised reply or moves one byte to other_bytes, so the
  // loop always advances and typed keys keep their order.
  while (at < bytes.size()) {
    if (bytes[at] == '\x1b' && at + 1 < bytes.size() && bytes[at + 1] == '[') {
      // A CSI sequence: parameters up to a final byte.
      std::size_t end = at + 2;
      const bool private_marker = end < bytes.size() && bytes[end] == '?';
      if (private_marker) ++end;
      const std::size_t body = end;
      while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';'))
        ++end;
      // With end at the end of the input the sequence has no final byte, so its bytes fall through
      // to other_bytes.
      if (end < bytes.size() && ParseParameters(bytes.substr(body, end - body), parameters)) {
        if (private_marker && bytes[end] == 'c') {
          replies.answered = true;
          // The first parameter is the terminal's class; the rest are its features.
          for (std::size_t i = 1; i < parameters.size(); ++i)
            if (parameters[i] == 4) replies.sixel = true;
          at = end + 1;
          continue;
        }
        // Height comes before width: "4;480;640" means 640 pixels wide and 480 high.
        if (!private_marker && bytes[end] == 't' && parameters.size() == 3 && parameters[0] == 4) {
          replies.pixel_height = parameters[1];
          replies.pixel_width = parameters[2];
          at = end + 1;
          continue;
        }
      }
    }
    replies.other_bytes += bytes[at];
    ++at;
  }
  return replies;
}

}  // namespace bivak
