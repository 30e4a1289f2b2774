// The run-length picture format of the picture store: encoding with the fewest bytes, and
// decoding exactly as the programs draw.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/png/index_picture.h"

namespace bivak::picstore {

inline constexpr int kMaxSegmentPixels = 127;
inline constexpr std::size_t kMaxRecordSize = 65535;

// A picture of colour indices 0..15, rows top first.
using tools::IndexPicture;

// The segments of one row with the fewest bytes: runs (2 bytes for 1..127 pixels of one colour)
// and literals (1 + n bytes for n = 1..127 pixels), covering exactly the row.
std::vector<std::uint8_t> EncodeRow(std::span<const std::uint8_t> row);

// The whole record: width, height, a byte not read, then each row with its 3-byte prefix
// (the length of the row's segments, little-endian, and 0; the programs skip it).
std::vector<std::uint8_t> EncodeRlePicture(const IndexPicture& picture);

// Decodes a record the way the programs draw it, into a width x height picture (pixels that
// the record does not reach stay 0; an overshooting segment is cut at the right edge).
// False with `error` set when the record is shorter than its header or its rows.
bool DecodeRlePicture(std::span<const std::uint8_t> record, IndexPicture& picture,
                      std::string& error);

}  // namespace bivak::picstore
