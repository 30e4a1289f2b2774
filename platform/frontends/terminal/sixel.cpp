// The graphics screen scaled for sixel pictures, and the terminal's replies about sixel and its
// size.
#include "platform/frontends/terminal/sixel.h"

#include <algorithm>

namespace bivak {
namespace {

// The parameters of a CSI sequence's body (digits and semicolons), or false when it has other
// characters. An empty parameter counts as 0.
bool ParseParameters(std::string_view body, std::vector<int>& out) {
  out.assign(1, 0);
  for (char c : body) {
    if (c == ';') {
      out.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (out.back() > 100000) return false;
      out.back() = out.back() * 10 + (c - '0');
    } else {
      return false;
    }
  }
  return true;
}

// The lightness of an "rgb:R/G/B" colour report (1 to 4 hex digits a channel): 1 light, 0
// dark, -1 not such a report.
int ReportedLightness(std::string_view report) {
  if (report.substr(0, 4) != "rgb:") return -1;
  report.remove_prefix(4);
  double channel[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = i < 2 ? report.find('/') : report.size();
    if (end == std::string_view::npos || end == 0 || end > 4) return -1;
    unsigned value = 0;
    for (char c : report.substr(0, end)) {
      const int digit = (c >= '0' && c <= '9')   ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
      if (digit < 0) return -1;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    channel[i] = value / double((1u << (4 * end)) - 1);
    report.remove_prefix(i < 2 ? end + 1 : end);
  }
  const double luma = 0.299 * channel[0] + 0.587 * channel[1] + 0.114 * channel[2];
  return luma > 0.5 ? 1 : 0;
}

// Whether SGR parameters read back from the terminal hold the background 1,2,3 set in 24 bits,
// as "48;2;1;2;3" or "48:2:1:2:3" or "48:2::1:2:3" (with the colour space left empty).
bool ReadsBackDirectColour(std::string_view parameters) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = parameters.find_first_of(";:", start);
    fields.push_back(parameters.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (std::size_t i = 0; i + 4 < fields.size(); ++i) {
    if (fields[i] != "48" || fields[i + 1] != "2") continue;
    std::size_t next = i + 2;
    if (fields[next].empty() && next + 3 < fields.size()) ++next;  // the colour space
    if (next + 2 < fields.size() && fields[next] == "1" && fields[next + 1] == "2" &&
        fields[next + 2] == "3")
      return true;
  }
  return false;
}

}  // namespace

namespace {

// How much of each colour index an output pixel covers, in units of overlap area.
using Coverage = std::array<std::uint32_t, 16>;

// Where the source pixels of one axis fall when `source` of them shrink to `size` (fewer):
// source pixel s covers output pixel `first[s]` by `weight[s]` and the next one by the rest
// of `size`, in units where a source pixel is `size` long and an output pixel `source`.
struct AxisSplit {
  std::vector<int> first, weight;
  int size;
};

AxisSplit SplitAxis(int source, int size) {
  AxisSplit split{std::vector<int>(static_cast<std::size_t>(source)),
                  std::vector<int>(static_cast<std::size_t>(source)), size};
  for (int s = 0; s < source; ++s) {
    const long long start = static_cast<long long>(s) * size;
    const int out = static_cast<int>(start / source);
    split.first[s] = out;
    split.weight[s] = static_cast<int>(
        std::min<long long>(size, static_cast<long long>(out + 1) * source - start));
  }
  return split;
}

// Adds one source row, `weight_y` of it, to the coverage of an output row.
void AddSourceRow(const std::uint8_t* pixels, const AxisSplit& across, std::uint32_t weight_y,
                  std::vector<Coverage>& row) {
  const int width = static_cast<int>(row.size());
  for (int sx = 0; sx < kScreenWidth; ++sx) {
    const int index = pixels[sx] & 15;
    const int out = across.first[sx];
    const std::uint32_t weight = static_cast<std::uint32_t>(across.weight[sx]);
    row[out][index] += weight * weight_y;
    const std::uint32_t rest = static_cast<std::uint32_t>(across.size) - weight;
    if (rest > 0 && out + 1 < width) row[out + 1][index] += rest * weight_y;
  }
}

// The coverage of output row `y`.
void CoverRow(const MachineState& machine, const AxisSplit& across, const AxisSplit& down, int y,
              std::vector<Coverage>& row) {
  std::fill(row.begin(), row.end(), Coverage{});
  // The source rows that reach output row y lie from its first one back by one.
  const int first_source = static_cast<int>(static_cast<long long>(y) * kScreenHeight / down.size);
  for (int sy = std::max(0, first_source - 1); sy < kScreenHeight && down.first[sy] <= y; ++sy) {
    const std::uint8_t* pixels = &machine.framebuffer[static_cast<std::size_t>(sy) * kScreenWidth];
    if (down.first[sy] == y) {
      AddSourceRow(pixels, across, static_cast<std::uint32_t>(down.weight[sy]), row);
    } else if (down.first[sy] + 1 == y) {
      const int rest = down.size - down.weight[sy];
      if (rest > 0) AddSourceRow(pixels, across, static_cast<std::uint32_t>(rest), row);
    }
  }
}

int MostCovered(const Coverage& coverage, int except) {
  int best = -1;
  for (int i = 0; i < 16; ++i)
    if (i != except && (best < 0 || coverage[i] > coverage[best])) best = i;
  return best;
}

// An output pixel covers a stroke of a colour when that colour takes at least this share of
// it: so a line one pixel wide and two long keeps a pixel of its own down to half size.
constexpr std::uint32_t kStrokeSharePercent = 25;

// Shrinks by what each output pixel covers, as the window does, kept in the 16 colours: a
// pixel takes the colour covering most of it, unless a colour other than the one around it
// (the most covered over it and its eight neighbours) covers a stroke's share, so thin lines
// of either polarity stay.
IndexedPicture ShrinkScreen(const MachineState& machine, int width, int height) {
  IndexedPicture picture{width, height,
                         std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
  const AxisSplit across = SplitAxis(kScreenWidth, width);
  const AxisSplit down = SplitAxis(kScreenHeight, height);
  constexpr std::uint32_t total = kScreenWidth * kScreenHeight;  // the units of one output pixel
  // Rows y - 1, y, y + 1 of coverage.
  std::array<std::vector<Coverage>, 3> rows;
  for (auto& row : rows) row.assign(static_cast<std::size_t>(width), Coverage{});
  auto load = [&](int y, int slot) {
    if (y < 0 || y >= height)
      std::fill(rows[slot].begin(), rows[slot].end(), Coverage{});
    else
      CoverRow(machine, across, down, y, rows[slot]);
  };
  load(-1, 0);
  load(0, 1);
  for (int y = 0; y < height; ++y) {
    load(y + 1, (y + 2) % 3);
    const std::vector<Coverage>& own = rows[(y + 1) % 3];
    std::uint8_t* target = &picture.indices[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      const int most = MostCovered(own[x], -1);
      target[x] = static_cast<std::uint8_t>(most);
      // A pixel of one colour is that colour; only a mixed one looks around.
      if (own[x][most] == total) continue;
      Coverage around{};
      for (const std::vector<Coverage>& row : rows)
        for (int n = std::max(0, x - 1); n <= std::min(width - 1, x + 1); ++n)
          for (int i = 0; i < 16; ++i) around[i] += row[n][i];
      const int surrounding = MostCovered(around, -1);
      const int stroke = MostCovered(own[x], surrounding);
      if (static_cast<std::uint64_t>(own[x][stroke]) * 100 >=
          static_cast<std::uint64_t>(total) * kStrokeSharePercent)
        target[x] = static_cast<std::uint8_t>(stroke);
    }
  }
  return picture;
}

}  // namespace

IndexedPicture ScaleScreen(const MachineState& machine, int width, int height) {
  IndexedPicture picture;
  if (width < 1 || height < 1) return picture;
  if (width < kScreenWidth && height < kScreenHeight) return ShrinkScreen(machine, width, height);
  picture.width = width;
  picture.height = height;
  picture.indices.resize(static_cast<std::size_t>(width) * height);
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
  for (int i = 0; i < 16; ++i) palette[i] = DacToRgb8(machine.dac[machine.palette_registers[i]]);
  return palette;
}

TerminalReplies ParseTerminalReplies(std::string_view bytes) {
  TerminalReplies replies;
  std::vector<int> parameters;
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (bytes[at] == '\x1b' && at + 1 < bytes.size() && bytes[at + 1] == '[') {
      // A CSI sequence: parameters up to a final byte.
      std::size_t end = at + 2;
      const bool private_marker = end < bytes.size() && bytes[end] == '?';
      if (private_marker) ++end;
      const std::size_t body = end;
      while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';'))
        ++end;
      if (end < bytes.size() && ParseParameters(bytes.substr(body, end - body), parameters)) {
        if (private_marker && bytes[end] == 'c') {
          replies.answered = true;
          // The first parameter is the terminal's class; the rest are its features.
          for (std::size_t i = 1; i < parameters.size(); ++i)
            if (parameters[i] == 4) replies.sixel = true;
          at = end + 1;
          continue;
        }
        if (private_marker && bytes[end] == 'S' && parameters.size() >= 2) {
          // A graphics attribute, read (status 0) or not: colour registers, or sixel geometry.
          auto smaller = [](int& known, int told) {
            if (told > 0) known = known > 0 ? std::min(known, told) : told;
          };
          const bool read = parameters[1] == 0 && parameters.size() >= 3;
          if (read && parameters[0] == 1) smaller(replies.colour_registers, parameters[2]);
          if (read && parameters[0] == 2 && parameters.size() >= 4) {
            smaller(replies.sixel_max_width, parameters[2]);
            smaller(replies.sixel_max_height, parameters[3]);
          }
          at = end + 1;
          continue;
        }
        if (!private_marker && bytes[end] == 't' && parameters.size() == 3 && parameters[0] == 4) {
          replies.pixel_height = parameters[1];
          replies.pixel_width = parameters[2];
          at = end + 1;
          continue;
        }
      }
    }
    if (bytes.substr(at, 2) == "\x1bP") {
      // A device control string's reply, up to ST: the read-back of the SGR is "1$r" and the
      // SGR's parameters, ended by "m".
      const std::size_t end = bytes.find("\x1b\\", at + 2);
      if (end != std::string_view::npos) {
        const std::string_view body = bytes.substr(at + 2, end - at - 2);
        if (body.substr(1, 2) == "$r") {
          if (body[0] == '1' && body.size() > 3 && body.back() == 'm')
            replies.direct_colour = ReadsBackDirectColour(body.substr(3, body.size() - 4));
          at = end + 2;
          continue;
        }
      }
    }
    if (bytes.substr(at, 2) == "\x1b]") {
      // An operating-system command's reply, up to BEL or ST.
      const std::size_t bel = bytes.find('\a', at + 2);
      const std::size_t st = bytes.find("\x1b\\", at + 2);
      const std::size_t end = std::min(bel, st);
      if (end != std::string_view::npos) {
        const std::string_view body = bytes.substr(at + 2, end - at - 2);
        const bool colour_255 = body.substr(0, 6) == "4;255;";
        const bool background = body.substr(0, 3) == "11;";
        if (colour_255 || background) {
          const int lightness = ReportedLightness(body.substr(colour_255 ? 6 : 3));
          if (lightness >= 0) {
            if (colour_255) replies.colour_256 = true;
            if (background) replies.background = lightness;
            at = end + (end == bel ? 1 : 2);
            continue;
          }
        }
      }
    }
    replies.other_bytes += bytes[at];
    ++at;
  }
  return replies;
}

}  // namespace bivak
