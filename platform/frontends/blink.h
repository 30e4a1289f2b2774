// The VGA's blink beat, kept by every front-end that shows blinking text and the cursor in
// real time.
#pragma once

#include <cstdint>

namespace bivak {

// The VGA blinks text every 16 frames of 70 Hz: 16 frames shown, 16 hidden. The web page's
// stylesheet blinks its cursor at the same beat (a whole period of 457 ms).
inline constexpr std::uint64_t kBlinkHalfPeriodUs = 16'000'000 / 70;

}  // namespace bivak
