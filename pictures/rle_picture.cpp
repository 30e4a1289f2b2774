// Drawing run-length pictures: rows of runs (one Line each) and literals (one PutPixel each).
//
// The pixels are those the calls would draw, but a row that lies on the screen is decoded in
// whole 16-byte blocks into a buffer and put on the screen in one drawing call when the record
// holds it whole. A row clipped at an edge, or beyond the kernel's 16-bit coordinates, is drawn
// call by call, as the kernel itself would draw it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "pictures/picture_store.h"
#include "platform/graphics/graph_batch.h"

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

// Fills a run of `length` pixels from `out` with one colour in whole blocks: the 64 bytes from
// `out` for most runs, the 128 for a longer one, so that the length decides one branch that
// mostly goes the same way.
inline void FillRunBlocks(std::uint8_t* out, std::uint8_t color, unsigned length) {
  const std::uint64_t word = 0x0101010101010101ull * color;
  const std::uint64_t block[2] = {word, word};
  constexpr std::size_t kShortReach = kSegmentReach / 2;
  for (std::size_t i = 0; i < kShortReach; i += kBlock) std::memcpy(out + i, block, kBlock);
  if (length <= kShortReach) return;
  for (std::size_t i = kShortReach; i < kSegmentReach; i += kBlock)
    std::memcpy(out + i, block, kBlock);
}

// Copies `count` colours, masked, in whole blocks: up to 15 bytes past the end of both are
// touched, so `in` must have that many more bytes to read.
inline void CopyLiteralBlocks(std::uint8_t* out, const std::uint8_t* in, std::size_t count) {
  for (std::size_t i = 0; i < count; i += kBlock) {
    std::uint64_t halves[2];
    std::memcpy(halves, in + i, kBlock);
    halves[0] &= kColorBitsWord;
    halves[1] &= kColorBitsWord;
    std::memcpy(out + i, halves, kBlock);
  }
}

// The same one by one, reading nothing past the colours.
inline void CopyLiteralPixels(std::uint8_t* out, const std::uint8_t* in, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out[i] = in[i] & kColorBits;
}

// From this many bytes before the record's end on, any segment fits with what its blocks read:
// a literal's first byte, its 127 colours and the 15 bytes past them.
constexpr std::size_t kFarFromEnd = 1 + kLongestSegment + kBlock - 1;

// Where decoding a row stands.
struct RowDecoding {
  std::size_t p;            // the next segment's first byte
  long covered = 0;         // pixels covered, from the picture's left column
  int last_run_color = -1;  // the colour of the last run, or -1 without runs
  bool cut_short = false;   // the record ended inside the row
};

// Decodes the row whose segments start at `row.p` into `line`, which holds the pixel of column
// c at line[c]. Every segment writes whole blocks, up to 128 bytes from its first pixel: what
// it writes past its own pixels the next one overwrites, and the overshoot of the last one
// stays in the buffer. Nothing is read past the record.
void DecodeRow(RowDecoding& row, std::span<const std::uint8_t> data, std::uint8_t* line,
               long width) {
  // Kept in registers: the byte stores could alias `row`, and the next segment waits on `p`.
  const std::uint8_t* const bytes = data.data();
  const std::size_t size = data.size();
  std::size_t p = row.p;
  long c = row.covered;
  int color = row.last_run_color;
  // Far from the record's end, a segment and the bytes its last block reads past it lie in the
  // record whatever its first byte says, and nothing needs checking.
  while (c < width && size - p >= kFarFromEnd) {
    const std::uint8_t b = bytes[p];
    if (b >= kRunFlag) {
      color = bytes[p + 1] & kColorBits;
      FillRunBlocks(line + c, static_cast<std::uint8_t>(color), b - kRunFlag);
      c += b - kRunFlag;
      p += 2;
    } else {
      CopyLiteralBlocks(line + c, bytes + p + 1, b);
      c += b;
      p += 1u + b;
    }
  }
  bool cut_short = false;
  while (c < width) {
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
      FillRunBlocks(line + c, static_cast<std::uint8_t>(color), b - kRunFlag);
      c += b - kRunFlag;
      p += 2;
    } else {
      if (size - p - 1 < b) {
        cut_short = true;
        break;
      }
      CopyLiteralPixels(line + c, bytes + p + 1, b);
      c += b;
      p += 1u + b;
    }
  }
  row.p = p;
  row.covered = c;
  row.last_run_color = color;
  row.cut_short = cut_short;
}

// The longest row drawn by decoding: the screen's width, and the 128 bytes the last segment,
// starting before the width, writes from there.
constexpr std::size_t kRowBuffer = kScreenWidth + kSegmentReach;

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
void DrawRowByCalls(DrawingBatch& kernel, std::span<const std::uint8_t> data, std::size_t p, int x,
                    int r, long width) {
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
  alignas(64) std::uint8_t line[kRowBuffer];
  std::size_t p = kHeaderSize;
  // A picture is thousands of small calls: drawn at once, told to the front-end once.
  DrawingBatch kernel;
  for (long row = 0; row < height; ++row) {
    const long r = y + row;
    if (data.size() - p <= kRowPrefixSize) return;  // the row's segments are missing
    p += kRowPrefixSize;
    RowDecoding decoding{p};
    if (columns_on_screen && r >= 0 && r < kScreenHeight) {
      DecodeRow(decoding, data, line, width);
      // Only a row the record holds whole is drawn (the screen has not been touched yet); the
      // first short one ends the picture.
      if (decoding.cut_short) return;
      // The row and what its last segment overshoots, clipped at the screen's right edge;
      // every Line of the row started on the screen, so each costs all its points.
      kernel.PutRow(x, static_cast<int>(r), line, decoding.covered, decoding.covered);
      if (decoding.last_run_color >= 0) kernel.SetColor(decoding.last_run_color);
    } else {
      WalkRow(decoding, data, width);
      if (decoding.cut_short) return;
      DrawRowByCalls(kernel, data, p, x, static_cast<int>(r), width);
    }
    p = decoding.p;
  }
}

}  // namespace bivak
