// Drawing run-length pictures: rows of runs (one Line each) and literals (one PutPixel each).
//
// The pixels are those the calls would draw, but a row that lies on the screen is decoded
// straight onto it in whole 16-byte blocks, keeping what it covers so that a row the record
// does not hold to its end can be taken back. A row clipped at an edge, or beyond the kernel's
// 16-bit coordinates, is drawn call by call, as the kernel itself would draw it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "pictures/picture_store.h"
#include "platform/graph_batch.h"

namespace bivak {

namespace {

constexpr std::size_t kHeaderSize = 5;
constexpr std::size_t kRowPrefixSize = 3;
constexpr std::uint8_t kRunFlag = 0x80;
constexpr long kLongestSegment = 127;
constexpr std::size_t kBlock = 16;
// A segment's stores reach at most this far from its first pixel.
constexpr long kSegmentReach = 8 * kBlock;

// Colours are four planes on the card: only the low four bits of a byte count.
constexpr std::uint8_t kColorBits = 0x0F;
constexpr std::uint64_t kColorBitsWord = 0x0F0F0F0F0F0F0F0Full;

// Fills the 128 bytes from `out` with one colour: a run's pixels and what follows it, in eight
// stores whatever its length, so that the length decides no branch.
inline void FillRunBlocks(std::uint8_t* out, std::uint8_t color) {
  const std::uint64_t word = 0x0101010101010101ull * color;
  const std::uint64_t block[2] = {word, word};
  for (std::size_t i = 0; i < kSegmentReach; i += kBlock) std::memcpy(out + i, block, kBlock);
}

// Copies `count` colours, masked, in whole blocks: up to 15 bytes past the end of both are
// touched, so `in` must have that many more bytes to read (`readable` says how many it has);
// otherwise they are copied one by one.
inline void CopyLiteralBlocks(std::uint8_t* out, const std::uint8_t* in, std::size_t count,
                              std::size_t readable) {
  if (readable < count + kBlock - 1) {
    for (std::size_t i = 0; i < count; ++i) out[i] = in[i] & kColorBits;
    return;
  }
  for (std::size_t i = 0; i < count; i += kBlock) {
    std::uint64_t halves[2];
    std::memcpy(halves, in + i, kBlock);
    halves[0] &= kColorBitsWord;
    halves[1] &= kColorBitsWord;
    std::memcpy(out + i, halves, kBlock);
  }
}

// Where decoding a row stands.
struct RowDecoding {
  std::size_t p;            // the next segment's first byte
  long covered = 0;         // pixels covered, from the picture's left column
  int last_run_color = -1;  // the colour of the last run, or -1 without runs
  bool cut_short = false;   // the record ended inside the row
};

// Decodes segments while fewer than `until` pixels are covered, into `out`, which holds the
// pixel of column `covered` at out[covered - first]. Every segment writes whole blocks, up to
// 128 bytes from its first pixel, and nothing is read past the record.
void DecodeInBlocks(RowDecoding& row, std::span<const std::uint8_t> data, std::uint8_t* out,
                    long first, long until) {
  // Kept in registers: the byte stores could alias `row`, and the next segment waits on `p`.
  const std::uint8_t* const bytes = data.data();
  const std::size_t size = data.size();
  std::size_t p = row.p;
  long c = row.covered;
  int color = row.last_run_color;
  bool cut_short = false;
  while (c < until) {
    if (p >= size) {
      cut_short = true;
      break;
    }
    const std::uint8_t b = bytes[p];
    if (b >= kRunFlag) {
      if (size - p < 2) {
        cut_short = true;
        break;
      }
      color = bytes[p + 1] & kColorBits;
      FillRunBlocks(out + (c - first), static_cast<std::uint8_t>(color));
      c += b - kRunFlag;
      p += 2;
    } else {
      if (size - p - 1 < b) {
        cut_short = true;
        break;
      }
      CopyLiteralBlocks(out + (c - first), bytes + p + 1, b, size - p - 1);
      c += b;
      p += 1u + b;
    }
  }
  row.p = p;
  row.covered = c;
  row.last_run_color = color;
  row.cut_short = cut_short;
}

// Decodes the row whose segments start at `row.p` onto the screen row at `out`, which has room
// for `room` pixels (at least the picture's width); pixels past the room are clipped. Far from
// the row's end, segments write whole blocks straight onto the screen: what they write past
// their own pixels, later segments of the row overwrite. The last ones, which may overshoot,
// go through a small buffer, and only their own pixels reach the screen.
void DrawRowOnScreen(RowDecoding& row, std::span<const std::uint8_t> data, std::uint8_t* out,
                     long width, long room) {
  DecodeInBlocks(row, data, out, 0, width - kSegmentReach + 1);
  if (row.cut_short) return;
  // The end starts at most 127 pixels before the width, and its last segment starts before the
  // width and writes 128 bytes from there.
  std::uint8_t end[2 * kSegmentReach];
  const long end_first = row.covered;
  DecodeInBlocks(row, data, end, end_first, width);
  if (row.cut_short) return;
  const long shown = std::min(row.covered, room) - end_first;
  if (shown > 0) std::memcpy(out + end_first, end, static_cast<std::size_t>(shown));
}

// Walks the row whose segments start at `row.p` to its end without drawing; reads nothing past
// the record.
void WalkRow(RowDecoding& row, std::span<const std::uint8_t> data, long width) {
  while (row.covered < width) {
    if (row.p >= data.size()) {
      row.cut_short = true;
      return;
    }
    const std::uint8_t b = data[row.p];
    if (b >= kRunFlag) {
      if (data.size() - row.p < 2) {
        row.cut_short = true;
        return;
      }
      row.covered += b - kRunFlag;
      row.p += 2;
    } else {
      if (data.size() - row.p - 1 < b) {
        row.cut_short = true;
        return;
      }
      row.covered += b;
      row.p += 1u + b;
    }
  }
}

// Draws the row whose segments start at `p` call by call, exactly as the kernel's Line and
// PutPixel draw and clip. The row is known to be whole.
void DrawRowByCalls(DrawingBatch& kernel, std::span<const std::uint8_t> data, std::size_t p,
                    int x, int r, long width) {
  const long right = x + width - 1;
  long c = x - 1;  // the last column drawn
  while (c < right) {
    const std::uint8_t b = data[p];
    if (b >= kRunFlag) {
      const int length = b - kRunFlag;
      kernel.SetColor(data[p + 1] & kColorBits);
      // A run of no pixels draws nothing (Line would still draw its two end points).
      if (length > 0) kernel.Line(static_cast<int>(c + 1), r, static_cast<int>(c + length), r);
      c += length;
      p += 2;
    } else {
      for (int k = 1; k <= b; ++k) kernel.PutPixel(static_cast<int>(c + k), r, data[p + k]);
      c += b;
      p += 1u + b;
    }
  }
}

}  // namespace

void DrawRlePicture(int x, int y, std::span<const std::uint8_t> data) {
  if (data.size() < kHeaderSize) return;
  const long width = data[0] | data[1] << 8;
  const long height = data[2] | data[3] << 8;
  if (width == 0) return;  // rows of no pixels draw nothing
  // Rows that lie on the screen in full columns draw the same whether decoded or called.
  const bool columns_on_screen = x >= 0 && x + width <= kScreenWidth;
  const long room = kScreenWidth - x;
  // What a row on the screen may cover: its width and the overshoot of its last segment.
  const std::size_t reach = static_cast<std::size_t>(std::min(width + kLongestSegment, room));
  std::uint8_t kept[kScreenWidth];
  std::uint8_t* const screen = Machine().framebuffer.data();
  std::size_t p = kHeaderSize;
  // A picture is thousands of small calls: drawn at once, told to the front-end once.
  DrawingBatch kernel;
  for (long row = 0; row < height; ++row) {
    const long r = y + row;
    if (data.size() - p <= kRowPrefixSize) return;  // the row's segments are missing
    p += kRowPrefixSize;
    RowDecoding decoding{p};
    if (columns_on_screen && r >= 0 && r < kScreenHeight) {
      std::uint8_t* const out = screen + r * kScreenWidth + x;
      std::memcpy(kept, out, reach);
      DrawRowOnScreen(decoding, data, out, width, room);
      // Only a row the record holds whole is drawn; the first short one ends the picture.
      if (decoding.cut_short) {
        std::memcpy(out, kept, reach);
        return;
      }
      // Every Line of the row started on the screen, so each costs all its points.
      if (decoding.last_run_color >= 0) kernel.SetColor(decoding.last_run_color);
      kernel.Drew(decoding.covered);
    } else {
      WalkRow(decoding, data, width);
      if (decoding.cut_short) return;
      DrawRowByCalls(kernel, data, p, x, static_cast<int>(r), width);
    }
    p = decoding.p;
  }
}

}  // namespace bivak
