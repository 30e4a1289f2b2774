// The script of the ten pages of the bonus slide show: palette, backdrop, pictures, captions.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace bivak {

inline constexpr int kSlidePageCount = 10;
inline constexpr int kMaxMarksPerLine = 5;
inline constexpr int kMaxPicturesPerPage = 2;

enum class MarkKind : std::uint8_t { kAcute, kCaron, kRing };  // čárka, háček, kroužek

// One accent mark by its lowest point; drawn in the colour of its caption.
struct AccentMark {
  MarkKind kind;
  std::int16_t x, y;
};

// One typed caption and the marks drawn after it.
struct CaptionLine {
  std::int16_t x, y;
  std::uint8_t color, font, size;
  std::string_view text;
  std::uint8_t mark_count;
  std::array<AccentMark, kMaxMarksPerLine> marks;
};

struct PagePicture {
  std::string_view name;
  std::int16_t x, y;
};

struct SlidePage {
  std::string_view palette;
  std::uint8_t backdrop_color;
  std::int16_t backdrop_x1, backdrop_y1, backdrop_x2, backdrop_y2;
  std::uint8_t picture_count;
  std::array<PagePicture, kMaxPicturesPerPage> pictures;
  std::span<const CaptionLine> lines;  // the initial letter first
  std::string_view context;            // of the captions in the catalogues
};

// Pages 1 to 10 in order.
extern const std::array<SlidePage, kSlidePageCount> SlidePages;

}  // namespace bivak
