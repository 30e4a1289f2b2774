// The pieces of the web front-end: the page's calls it makes, the speaker through Web Audio,
// the disk kept by the browser.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/frontends/real_time/speaker_audio.h"
#include "platform/machine/machine.h"
#include "platform/records/screen_render.h"

namespace bivak {

// The screen as the canvas takes it: red, green, blue, opaque alpha.
void ToRgba(const ScreenImage& image, std::vector<std::uint8_t>& rgba);

// The text screen to the page's text view unless it is what `shown` says was shown last (which
// it then keeps; web_text_view.cpp).
void ShowWebTextScreen(const MachineState& machine, std::string& shown);

// ---- Sound (web_audio.cpp) ----

// The speaker through the page's audio context, rendered by the band-limited wave a little
// ahead of what plays. Samples are made only when the program runs: the front-end wakes the
// program for Pump while a tone plays.
class WebSpeakerAudio : public SpeakerAudio {
 public:
  // Renders what is due; the page's audio may have been unlocked since the last call.
  virtual void Pump() = 0;
  // When Pump must run next (SteadyMicros), or 0 while nothing sounds.
  virtual std::uint64_t NextPumpUs() const = 0;
};

std::unique_ptr<WebSpeakerAudio> OpenWebSpeakerAudio();

// ---- Files still arriving (web_arrival.cpp) ----

// From now on, opening a file the page is still fetching waits until it has arrived.
void AwaitArrivingFiles();

// ---- Drive C: (web_disk.cpp) ----

// Gives the disk under `root` a size of `bytes`: its free space is what its files leave of
// that, and a write that would need more fails as on a full disk (ENOSPC); so does the close
// of a written file that the browser will not keep. `cut_by_browser`: the browser's room made
// it smaller than its own size, which the page is told whenever its free space is asked.
void LimitWebDisk(const std::string& root, std::int64_t bytes, bool cut_by_browser);

}  // namespace bivak
