// When a real-time front-end shows a new frame of the screen: what the program draws without
// waiting is shown at most once a frame interval (the rest is held back until the interval
// ends), and blinking text turns at each edge of the VGA's beat.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/frontends/real_time/blink.h"
#include "platform/frontends/real_time/real_time_frontend.h"
#include "platform/machine/machine.h"

namespace bivak {

// While the program draws without waiting, the screen is shown at most this often.
inline constexpr std::uint64_t kFrameIntervalUs = 10'000;

class FrameGate {
 public:
  // What changed on the screen since the last frame shown.
  struct Changes {
    bool content = false;     // what the program drew, or the mode, or nothing shown yet
    bool blink = false;       // blinking text is on the screen and the beat has turned
    bool blink_shown = true;  // the beat's phase now: blinking things shown
  };

  Changes Look(const MachineState& machine, std::uint64_t now_us) {
    Changes changes;
    changes.content = !any_shown_ || machine.screen_version != shown_version_ ||
                      machine.graphics_mode != shown_graphics_;
    if (changes.content) has_blinking_text_ = HasBlinkingText(machine);
    changes.blink_shown = BlinkShown(now_us);
    changes.blink = has_blinking_text_ && changes.blink_shown != shown_blink_;
    return changes;
  }

  // Whether a frame with new content may be shown now (`now_please`: the program waits, so it
  // always may); a frame that may not is held back until NextWakeUs.
  bool Due(const Changes& changes, bool now_please, std::uint64_t now_us) {
    if (now_please || !changes.content || now_us >= last_frame_us_ + kFrameIntervalUs) return true;
    held_back_ = true;
    return false;
  }

  // Notes the frame just shown.
  void Shown(const MachineState& machine, const Changes& changes, std::uint64_t now_us) {
    any_shown_ = true;
    shown_version_ = machine.screen_version;
    shown_graphics_ = machine.graphics_mode;
    shown_blink_ = changes.blink_shown;
    held_back_ = false;
    last_frame_us_ = now_us;
  }

  // The earliest of `wake` and the gate's next moment: a blink edge while blinking text shows,
  // the end of the interval of a frame held back.
  std::uint64_t NextWakeUs(std::uint64_t wake, std::uint64_t now_us) const {
    if (has_blinking_text_) wake = std::min(wake, NextBlinkEdgeUs(now_us));
    if (held_back_) wake = std::min(wake, last_frame_us_ + kFrameIntervalUs);
    return wake;
  }

 private:
  bool any_shown_ = false;
  std::uint64_t shown_version_ = 0;
  bool shown_graphics_ = false;
  bool shown_blink_ = true;
  bool has_blinking_text_ = false;
  bool held_back_ = false;
  std::uint64_t last_frame_us_ = 0;
};

}  // namespace bivak
