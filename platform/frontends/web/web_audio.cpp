// The PC speaker through Web Audio: changes stamped with the page's clock become sample
// positions of the audio context a fixed latency ahead; the band-limited wave is rendered in
// short blocks, each scheduled to start exactly where the previous one ends.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/frontends/real_time/period_pacing.h"
#include "platform/frontends/real_time/speaker_audio_wave.h"
#include "platform/frontends/web/web_parts.h"

// The page's audio: a context once a gesture has unlocked it (rate 0 before), its clock, and
// blocks of samples played from a given sample of that clock on.
// clang-format off
EM_JS(int, bivak_web_audio_rate, (), { return Module.bivakHost.audioRate(); });
EM_JS(double, bivak_web_audio_now, (double page_ms), {
  return Module.bivakHost.audioTimeAt(page_ms);
});
EM_JS(void, bivak_web_audio_play, (const float* samples, int count, double first_sample), {
  Module.bivakHost.audioPlay(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), first_sample);
});
EM_JS(void, bivak_web_audio_mute, (), { Module.bivakHost.toggleMute(); });
// clang-format on

namespace bivak {
namespace {

constexpr float kFullVolumeAmplitude = 0.5f;  // as the window: the page's gain sets the volume
// How far ahead of the context's clock samples are rendered, and how often the program wakes
// to render more while a tone plays. A change is placed this far behind the page's clock plus
// a margin, so it lands ahead of what is rendered.
constexpr double kLeadMs = 90;
constexpr double kPumpIntervalMs = 30;
constexpr double kLatencyMs = kLeadMs + 30;
// Silence after the last change before the program stops waking for sound.
constexpr double kTailMs = kLatencyMs + 100;

class PageSpeakerAudio final : public WebSpeakerAudio {
 public:
  void Change(int hz, std::uint64_t stamp_us) override {
    hz_ = hz;
    last_change_us_ = stamp_us;
    if (!Unlocked()) return;
    if (!active_) Anchor();
    wave_->Change(SamplePosition(stamp_us), hz);
    active_ = true;
  }

  void Pump() override {
    if (!active_) return;
    const int rate = wave_->sample_rate();
    const double now_sample = std::floor(bivak_web_audio_now(SteadyMicros() / 1000.0) * rate);
    const double first = base_ + static_cast<double>(wave_->RenderedSamples());
    // Behind the context's clock (the page slept): what was due has been missed; skip it.
    if (first < now_sample + 1) Discard(static_cast<int>(now_sample + 1 - first));
    const double target = now_sample + kLeadMs * rate / 1000.0;
    const int count = static_cast<int>(target - (base_ + wave_->RenderedSamples()));
    if (count > 0) {
      buffer_.resize(count);
      const double at = base_ + static_cast<double>(wave_->RenderedSamples());
      wave_->Render(buffer_.data(), count, kFullVolumeAmplitude);
      bivak_web_audio_play(buffer_.data(), count, at);
    }
    if (hz_ == 0 && wave_->Idle() &&
        SteadyMicros() > last_change_us_ + static_cast<std::uint64_t>(kTailMs * 1000))
      active_ = false;
  }

  std::uint64_t NextPumpUs() const override {
    if (!active_) return 0;
    return SteadyMicros() + static_cast<std::uint64_t>(kPumpIntervalMs * 1000);
  }

  void ToggleMute() override { bivak_web_audio_mute(); }
  void Rest() override {}
  void Drain() override {}

 private:
  // Whether the page's audio can play; on the first call after a gesture the wave starts,
  // with the tone that is already on.
  bool Unlocked() {
    if (wave_) return true;
    const int rate = bivak_web_audio_rate();
    if (rate <= 0) return false;
    wave_ = std::make_unique<SpeakerWave>(rate);
    return true;
  }

  // Ties the page's clock to the context's: what happens now sounds kLatencyMs later.
  void Anchor() {
    const int rate = wave_->sample_rate();
    const double now_ms = SteadyMicros() / 1000.0;
    const double context_now = bivak_web_audio_now(now_ms) * rate;
    wave_ = std::make_unique<SpeakerWave>(rate);
    base_ = std::floor(context_now);
    offset_ = context_now + kLatencyMs * rate / 1000.0 - base_ - now_ms * rate / 1000.0;
  }

  double SamplePosition(std::uint64_t stamp_us) const {
    return offset_ + static_cast<double>(stamp_us) * wave_->sample_rate() / 1e6;
  }

  void Discard(int count) {
    buffer_.resize(std::min(count, 1 << 20));
    while (count > 0) {
      const int block = std::min(count, static_cast<int>(buffer_.size()));
      wave_->Render(buffer_.data(), block, 0.0f);
      count -= block;
    }
  }

  std::unique_ptr<SpeakerWave> wave_;
  std::vector<float> buffer_;
  double base_ = 0;    // the context's sample where the wave's sample 0 plays
  double offset_ = 0;  // wave position = offset_ + stamp_us * rate / 1e6
  int hz_ = 0;
  bool active_ = false;
  std::uint64_t last_change_us_ = 0;
};

}  // namespace

std::unique_ptr<WebSpeakerAudio> OpenWebSpeakerAudio() {
  return std::make_unique<PageSpeakerAudio>();
}

}  // namespace bivak
