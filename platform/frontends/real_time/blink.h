// The VGA's blink beat, kept by every front-end that shows blinking text and the cursor in
// real time.
#pragma once

#include <cstdint>

namespace bivak {

// The VGA blinks text every 16 frames of 70 Hz: 16 frames shown, 16 hidden. The web page
// blinks its cursor at the same beat (web/page/blink.js, a whole period of 457 ms).
inline constexpr std::uint64_t kBlinkHalfPeriodUs = 16'000'000 / 70;

// Whether blinking text (and a blinking cursor) is shown at `now_us`.
constexpr bool BlinkShown(std::uint64_t now_us) {
  return (now_us / kBlinkHalfPeriodUs) % 2 == 0;
}

// The first instant after `now_us` at which blinking things appear or disappear.
constexpr std::uint64_t NextBlinkEdgeUs(std::uint64_t now_us) {
  return (now_us / kBlinkHalfPeriodUs + 1) * kBlinkHalfPeriodUs;
}

}  // namespace bivak
