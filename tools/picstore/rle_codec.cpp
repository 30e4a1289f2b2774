// Shortest run-length segmentation of picture rows, and the matching decoder.
#include "tools/picstore/rle_codec.h"

#include <algorithm>
#include <limits>

namespace bivak::picstore {

// Encodes picture rows into runs and literals with the fewest bytes, and decodes whole records.
// EncodeRow finds the cheapest encoding of each prefix of the row from the shorter prefixes, then
// follows the recorded choices back from the end. For 5 5 5 7 the cheapest costs are 2, 2, 2 and
// 4, giving the bytes 83 05 81 07 in hex. EncodeRlePicture puts a header before the rows and a
// prefix before each row, and DecodeRlePicture steps over those prefixes and relies on the width
// alone to find a row's end.
std::vector<std::uint8_t> EncodeRow(std::span<const std::uint8_t> row) {
  const std::size_t n = row.size();
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  // cost[i]: fewest bytes for the first i pixels; from[i], run[i]: the last segment used.
  std::vector<std::size_t> cost(n + 1, kNone), from(n + 1, 0);
  std::vector<bool> run(n + 1, false);
  cost[0] = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    const std::size_t longest = std::min<std::size_t>(i, kMaxSegmentPixels);
    // Runs: pixels j..i-1 all of row[i-1]'s colour.
    for (std::size_t length = 1; length <= longest; ++length) {
      const std::size_t j = i - length;
      // A longer run would include this pixel too, so the first different colour ends the search.
      if (row[j] != row[i - 1]) break;
      // cost[j] is already final and finite here, because a one-pixel segment can always extend
      // the prefix before it; kNone + 2 would wrap to a tiny cost. Runs are tried first and the
      // comparisons are strict, so a tie with a literal keeps the run.
      if (cost[j] + 2 < cost[i]) {
        cost[i] = cost[j] + 2;
        from[i] = j;
        run[i] = true;
      }
    }
    for (std::size_t length = 1; length <= longest; ++length) {
      const std::size_t j = i - length;
      if (cost[j] + 1 + length < cost[i]) {
        cost[i] = cost[j] + 1 + length;
        from[i] = j;
        run[i] = false;
      }
    }
  }
  std::vector<std::pair<std::size_t, std::size_t>> segments;  // [start, end)
  // Walks from the row's end to its start, so the segments come out last first and need reversing.
  // from[i] is always below i, which ends the loop.
  for (std::size_t i = n; i > 0; i = from[i]) segments.emplace_back(from[i], i);
  std::reverse(segments.begin(), segments.end());
  std::vector<std::uint8_t> out;
  out.reserve(cost[n]);
  for (const auto& [start, end] : segments) {
    const auto length = static_cast<std::uint8_t>(end - start);
    if (run[end]) {
      // The top bit marks a run. kMaxSegmentPixels keeps the length within the lower seven bits:
      // three pixels give 0x83.
      out.push_back(static_cast<std::uint8_t>(0x80 | length));
      out.push_back(row[start]);
    } else {
      out.push_back(length);
      out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(start),
                 row.begin() + static_cast<std::ptrdiff_t>(end));
    }
  }
  return out;
}

std::vector<std::uint8_t> EncodeRlePicture(const IndexPicture& picture) {
  std::vector<std::uint8_t> out = {
      static_cast<std::uint8_t>(picture.width & 0xFF),
      static_cast<std::uint8_t>(picture.width >> 8 & 0xFF),
      static_cast<std::uint8_t>(picture.height & 0xFF),
      static_cast<std::uint8_t>(picture.height >> 8 & 0xFF),
      0,
  };
  for (int y = 0; y < picture.height; ++y) {
    const std::span<const std::uint8_t> row(
        picture.indices.data() + static_cast<std::size_t>(y) * picture.width,
        static_cast<std::size_t>(picture.width));
    const std::vector<std::uint8_t> segments = EncodeRow(row);
    // The prefix has two bytes for the length. A row beyond that also makes the record exceed
    // kMaxRecordSize, which Pack refuses.
    const std::size_t length = std::min<std::size_t>(segments.size(), 0xFFFF);
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(0);
    out.insert(out.end(), segments.begin(), segments.end());
  }
  return out;
}

bool DecodeRlePicture(std::span<const std::uint8_t> record, IndexPicture& picture,
                      std::string& error) {
  if (record.size() < 5) {
    error = "record of " + std::to_string(record.size()) + " bytes is shorter than its header";
    return false;
  }
  picture.width = record[0] | record[1] << 8;
  picture.height = record[2] | record[3] << 8;
  picture.indices.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
  std::size_t p = 5;
  for (int y = 0; y < picture.height; ++y) {
    // The row's stored length is skipped unread.
    p += 3;
    int c = 0;
    while (c < picture.width) {
      if (p >= record.size()) {
        error = "record ends inside row " + std::to_string(y);
        return false;
      }
      const std::uint8_t b = record[p];
      const int length = b & 0x7F;
      const bool is_run = b & 0x80;
      // p is below the record's size at this point, so the subtraction cannot wrap. A run needs
      // its count and colour, a literal its count and length more bytes.
      if (record.size() - p < (is_run ? 2u : 1u + length)) {
        error = "record ends inside row " + std::to_string(y);
        return false;
      }
      for (int k = 0; k < length; ++k) {
        const std::uint8_t color = (is_run ? record[p + 1] : record[p + 1 + k]) & 0x0F;
        if (c + k < picture.width)
          picture.indices[static_cast<std::size_t>(y) * picture.width + c + k] = color;
      }
      // May pass the width, which ends the row; the surplus does not carry over. At column 8 of
      // 10, a run of 5 sets columns 8 and 9 and leaves c at 13. A zero length leaves c alone, but
      // p still moves on.
      c += length;
      p += is_run ? 2 : 1 + length;
    }
  }
  return true;
}

}  // namespace bivak::picstore
