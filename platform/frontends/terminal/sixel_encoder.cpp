// The sixel encoder: a picture of palette indices as one sixel sequence, in the fewest bytes
// its bands can be painted in, for a terminal that takes them over a slow link.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <unordered_map>

#include "platform/frontends/terminal/sixel.h"

namespace bivak {
namespace {

constexpr int kColours = 16;

int Digits(int number) {
  int digits = 1;
  for (; number >= 10; number /= 10) ++digits;
  return digits;
}

// The bytes of a run of one sixel character: repeated with "!count" when that is shorter.
int RunBytes(int count) {
  return count < 4 ? count : 2 + Digits(count);
}

// The bytes of "#N", which selects register N.
int SelectBytes(int colour) {
  return 1 + Digits(colour);
}

void AppendRun(std::string& out, char sixel, int count) {
  if (count >= 4) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

int Percent(int level) {
  return (level * 100 + 127) / 255;
}

// Which register each colour index is painted with. Where the terminal has the 16, the colours
// the picture has are numbered by the bands they are in, the most first: a register below 10
// is selected in a byte less. With fewer registers, they are numbered by their pixels, the
// least used beyond the registers taking the register of the nearest kept colour. -1 for a
// colour the picture lacks.
std::array<int, kColours> ChooseRegisters(const std::array<std::uint32_t, kColours>& used,
                                          const std::array<std::uint32_t, kColours>& bands,
                                          const std::array<Rgb8, kColours>& palette,
                                          int registers) {
  std::array<int, kColours> register_of;
  register_of.fill(-1);
  std::array<int, kColours> by_use;
  for (int i = 0; i < kColours; ++i) by_use[i] = i;
  if (registers >= kColours) {
    std::stable_sort(by_use.begin(), by_use.end(),
                     [&](int a, int b) { return bands[a] > bands[b]; });
    int next = 0;
    for (const int i : by_use)
      if (used[i] > 0) register_of[i] = next++;
    return register_of;
  }
  std::stable_sort(by_use.begin(), by_use.end(), [&](int a, int b) { return used[a] > used[b]; });
  int kept = 0;
  for (const int i : by_use)
    if (used[i] > 0 && kept < registers) register_of[i] = kept++;
  for (const int i : by_use) {
    if (used[i] == 0 || register_of[i] >= 0) continue;
    long best = -1;
    for (int k = 0; k < kColours; ++k) {
      if (used[k] == 0 || register_of[k] < 0 || k == i) continue;
      const long dr = palette[k].red - palette[i].red, dg = palette[k].green - palette[i].green,
                 db = palette[k].blue - palette[i].blue;
      const long d = dr * dr + dg * dg + db * db;
      if (best < 0 || d < best) {
        best = d;
        register_of[i] = -2 - k;  // marked: takes k's register, set below
      }
    }
  }
  for (int i = 0; i < kColours; ++i)
    if (register_of[i] <= -2) register_of[i] = register_of[-2 - register_of[i]];
  return register_of;
}

// One band of six pixel rows (fewer at the picture's foot), its columns taken together where
// they are alike: per column, the bits of each colour's pixels in it.
struct Band {
  struct Columns {
    std::array<std::uint8_t, kColours> bits;
    int count;  // alike columns side by side
  };
  int width = 0;
  int rows = 0;
  std::vector<Columns> columns;
  std::array<int, kColours> pixels{};  // of each colour
};

Band TakeBand(const std::uint8_t* top, int width, int rows) {
  Band band{width, rows, {}, {}};
  for (int x = 0; x < width; ++x) {
    std::array<std::uint8_t, kColours> bits{};
    for (int k = 0; k < rows; ++k) {
      const std::uint8_t colour = top[static_cast<std::size_t>(k) * width + x];
      bits[colour] |= static_cast<std::uint8_t>(1 << k);
      ++band.pixels[colour];
    }
    if (!band.columns.empty() && band.columns.back().bits == bits)
      ++band.columns.back().count;
    else
      band.columns.push_back({bits, 1});
  }
  return band;
}

// The bits, per column of the band, of the colours of `colours` (a set of colour bits).
std::vector<std::uint8_t> BitsOf(const Band& band, unsigned colours) {
  std::vector<std::uint8_t> bits(band.columns.size(), 0);
  for (unsigned rest = colours; rest != 0; rest &= rest - 1) {
    const int colour = std::countr_zero(rest);
    for (std::size_t c = 0; c < bits.size(); ++c) bits[c] |= band.columns[c].bits[colour];
  }
  return bits;
}

// Paints `colour` over the band where it is, and over the pixels of the colours painted after
// it (`later`, their bits per column) where that makes its runs longer: those pixels take their
// own colour in their turn. Each run is as long as one set of bits covers the colour's pixels
// and paints none of an earlier colour's; nothing is sent after the colour's last pixel. Gives
// the bytes, and appends them to `out` when it is given.
int PaintColour(const Band& band, int colour, const std::vector<std::uint8_t>& later,
                std::string* out) {
  std::size_t end_column = 0;  // after the colour's last pixel
  for (std::size_t c = 0; c < band.columns.size(); ++c)
    if (band.columns[c].bits[colour] != 0) end_column = c + 1;
  int bytes = 1 + SelectBytes(colour);  // "$#N"
  if (out != nullptr) *out += "$#" + std::to_string(colour);
  for (std::size_t c = 0; c < end_column;) {
    int bits = band.columns[c].bits[colour], allowed = bits | later[c];
    int count = band.columns[c].count;
    std::size_t next = c + 1;
    for (; next < end_column; ++next) {
      const int own = band.columns[next].bits[colour], free = own | later[next];
      if (((bits | own) & ~(allowed & free)) != 0) break;
      bits |= own;
      allowed &= free;
      count += band.columns[next].count;
    }
    bytes += RunBytes(count);
    if (out != nullptr) AppendRun(*out, static_cast<char>('?' + bits), count);
    c = next;
  }
  return bytes;
}

// The order to paint a band's colours in, the fewest bytes it can find: the first is painted
// over all of the band in one run, whichever it is (and need not be selected when the band
// before ended in it, `selected`), and each of the others costs what its runs cost with the
// colours after it free to paint over. So the places are filled from the last, each with the
// colour cheapest there, the one left going first; then moving one colour to another place is
// tried while that saves bytes.
class PaintingOrder {
 public:
  PaintingOrder(const Band& band, int selected) : band_(band), selected_(selected) {}

  std::vector<int> Choose() {
    std::vector<int> order;
    for (int colour = 0; colour < kColours; ++colour)
      if (band_.pixels[colour] > 0) order.push_back(colour);
    // Where bytes are even, the commonest colour goes first.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return band_.pixels[a] > band_.pixels[b]; });
    if (order.size() <= 1) return order;
    FromTheLast(order);
    int total = Bytes(order);
    // Each pass tries every colour at every other place; a few passes find what there is.
    for (int pass = 0; pass < kPasses; ++pass) {
      bool better = false;
      for (std::size_t from = 0; from < order.size(); ++from)
        for (std::size_t to = 0; to < order.size(); ++to) {
          if (to == from) continue;
          std::vector<int> tried = order;
          tried.erase(tried.begin() + static_cast<std::ptrdiff_t>(from));
          tried.insert(tried.begin() + static_cast<std::ptrdiff_t>(to), order[from]);
          const int bytes = Bytes(tried);
          if (bytes < total) {
            total = bytes;
            order = std::move(tried);
            better = true;
          }
        }
      if (!better) break;
    }
    return order;
  }

 private:
  static constexpr int kPasses = 3;

  void FromTheLast(std::vector<int>& order) {
    std::vector<int> backwards;
    unsigned later = 0;
    while (order.size() > 1) {
      std::size_t cheapest = 0;
      int cheapest_bytes = 0;
      for (std::size_t i = 0; i < order.size(); ++i) {
        const int bytes = ColourBytes(order[i], later);
        if (i == 0 || bytes <= cheapest_bytes) {
          cheapest = i;
          cheapest_bytes = bytes;
        }
      }
      backwards.push_back(order[cheapest]);
      later |= 1u << order[cheapest];
      order.erase(order.begin() + static_cast<std::ptrdiff_t>(cheapest));
    }
    order.insert(order.end(), backwards.rbegin(), backwards.rend());
  }

  // The bytes of the band in `order`, but for the first colour's run.
  int Bytes(const std::vector<int>& order) {
    int bytes = order[0] == selected_ ? 0 : SelectBytes(order[0]);
    unsigned later = 0;
    for (std::size_t position = order.size() - 1; position >= 1; --position) {
      bytes += ColourBytes(order[position], later);
      later |= 1u << order[position];
    }
    return bytes;
  }

  // What painting `colour` costs with the colours of `later` after it, worked out once.
  int ColourBytes(int colour, unsigned later) {
    const unsigned key = later << 4 | static_cast<unsigned>(colour);
    const auto known = bytes_.find(key);
    if (known != bytes_.end()) return known->second;
    const int bytes = PaintColour(band_, colour, BitsOf(band_, later), nullptr);
    bytes_.emplace(key, bytes);
    return bytes;
  }

  const Band& band_;
  int selected_;
  std::unordered_map<unsigned, int> bytes_;
};

// Appends the band painted in `order`, its first colour selected unless it is `selected`.
void AppendBand(std::string& out, const Band& band, const std::vector<int>& order, int selected) {
  if (order[0] != selected) {
    out += '#';
    out += std::to_string(order[0]);
  }
  AppendRun(out, static_cast<char>('?' + (1 << band.rows) - 1), band.width);
  unsigned later = 0;
  for (std::size_t position = 1; position < order.size(); ++position)
    later |= 1u << order[position];
  for (std::size_t position = 1; position < order.size(); ++position) {
    later &= ~(1u << order[position]);
    PaintColour(band, order[position], BitsOf(band, later), &out);
  }
}

}  // namespace

std::string EncodeSixel(const IndexedPicture& picture, const std::array<Rgb8, 16>& palette,
                        int registers) {
  std::string out = "\x1bPq";
  char buffer[64];
  // Raster attributes: square pixels, and the picture's size.
  std::snprintf(buffer, sizeof buffer, "\"1;1;%d;%d", picture.width, picture.height);
  out += buffer;
  // Only the colours the picture has need a register.
  const int band_count = picture.width > 0 ? (picture.height + 5) / 6 : 0;
  const std::size_t band_pixels = std::size_t(6) * picture.width;
  std::array<std::uint32_t, kColours> used{}, bands{};
  for (int band = 0; band < band_count; ++band) {
    std::array<std::uint32_t, kColours> in_band{};
    const std::size_t start = band * band_pixels;
    const std::size_t end = std::min(picture.indices.size(), start + band_pixels);
    for (std::size_t k = start; k < end; ++k) ++in_band[picture.indices[k] & 15];
    for (int i = 0; i < kColours; ++i) {
      used[i] += in_band[i];
      bands[i] += in_band[i] > 0 ? 1 : 0;
    }
  }
  const std::array<int, kColours> register_of =
      ChooseRegisters(used, bands, palette, std::max(2, registers));
  std::array<bool, kColours> defined{};
  for (int i = 0; i < kColours; ++i) {
    if (used[i] == 0 || defined[register_of[i]]) continue;
    // A register shared by merged colours takes the colour of its own, the most used.
    int own = i;
    for (int k = 0; k < kColours; ++k)
      if (register_of[k] == register_of[i] && used[k] > used[own]) own = k;
    defined[register_of[i]] = true;
    std::snprintf(buffer, sizeof buffer, "#%d;2;%d;%d;%d", register_of[i],
                  Percent(palette[own].red), Percent(palette[own].green),
                  Percent(palette[own].blue));
    out += buffer;
  }
  // The picture in registers, band by band.
  std::vector<std::uint8_t> pixels(picture.indices.size());
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>(register_of[picture.indices[i] & 15]);
  int selected = -1;  // the colour selected at the end of the band before
  for (int index = 0; index < band_count; ++index) {
    if (index > 0) out += '-';
    const Band band = TakeBand(&pixels[index * band_pixels], picture.width,
                               std::min(6, picture.height - index * 6));
    const std::vector<int> order = PaintingOrder(band, selected).Choose();
    AppendBand(out, band, order, selected);
    selected = order.back();
  }
  out += "\x1b\\";
  return out;
}

}  // namespace bivak
