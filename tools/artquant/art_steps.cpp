// Palette mapping, block coarsening and cutting of indexed pictures.
#include "art_steps.h"

#include <algorithm>
#include <limits>

namespace bivak {

namespace {

// A cheap perceptual distance ("redmean"): weights red and blue by how red the pair is.
long ColourDistance(int r1, int g1, int b1, const Rgb& c) {
  // The mean red level of the pair, 0..255. As it grows, the weight of red rises from 2 to almost
  // 3 and that of blue falls from almost 3 to 2, while green stays at 4.
  const long mean_red = (r1 + c.r) / 2;
  const long dr = r1 - c.r, dg = g1 - c.g, db = b1 - c.b;
  return (((512 + mean_red) * dr * dr) >> 8) + 4 * dg * dg + (((767 - mean_red) * db * db) >> 8);
}

}  // namespace

IndexedImage MapToPalette(const RgbaImage& source, const std::array<Rgb, 16>& palette,
                          int background) {
  IndexedImage out;
  out.width = source.width;
  out.height = source.height;
  out.palette = palette;
  out.indices.resize(static_cast<std::size_t>(source.width) * source.height);
  // The clamp keeps the lookup inside the palette whatever number is passed in.
  const Rgb& under = palette[static_cast<std::size_t>(std::clamp(background, 0, 15))];
  for (std::size_t i = 0; i < out.indices.size(); ++i) {
    const std::uint8_t* p = &source.pixels[4 * i];
    const int a = p[3];
    // Blends by alpha; adding 127 rounds to nearest instead of down. A level of 100 at alpha 128
    // over 0 gives (12800 + 127) / 255 = 50.
    const int r = (p[0] * a + under.r * (255 - a) + 127) / 255;
    const int g = (p[1] * a + under.g * (255 - a) + 127) / 255;
    const int b = (p[2] * a + under.b * (255 - a) + 127) / 255;
    long best = std::numeric_limits<long>::max();
    for (int k = 0; k < 16; ++k) {
      const long d = ColourDistance(r, g, b, palette[k]);
      // Strictly less, so the lowest index wins when two palette entries are equally near.
      if (d < best) {
        best = d;
        out.indices[i] = static_cast<std::uint8_t>(k);
      }
    }
  }
  return out;
}

IndexedImage CoarsenToBlocks(const IndexedImage& source, int block) {
  IndexedImage out = source;
  if (block <= 1) return out;
  for (int top = 0; top < source.height; top += block) {
    for (int left = 0; left < source.width; left += block) {
      // Blocks at the right and bottom edges may be smaller: a width of 10 with blocks of 4 gives
      // columns 0-3, 4-7 and 8-9.
      const int bottom = std::min(top + block, source.height);
      const int right = std::min(left + block, source.width);
      std::array<int, 16> count{};
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) ++count[source.indices[y * source.width + x] & 15];
      }
      // max_element returns the first maximum, which settles ties in favour of the lowest index.
      const auto most =
          static_cast<std::uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) out.indices[y * source.width + x] = most;
      }
    }
  }
  return out;
}

IndexedImage CutRows(const IndexedImage& source, int top, int height) {
  IndexedImage out;
  out.width = source.width;
  out.height = height;
  out.palette = source.palette;
  // No bounds are checked here: the caller must make sure that top and height are not negative and
  // that top + height is at most source.height.
  const auto begin = source.indices.begin() + static_cast<std::ptrdiff_t>(top) * source.width;
  out.indices.assign(begin, begin + static_cast<std::ptrdiff_t>(height) * source.width);
  return out;
}

}  // namespace bivak
