// PC speaker sound through SDL audio: changes stamped with the front-end's clock are mapped to
// sample positions a fixed latency ahead of the device, then rendered by SpeakerWave.
#include "platform/frontends/real_time/speaker_audio.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/base/standard_error.h"
#include "platform/frontends/real_time/period_pacing.h"
#include "platform/frontends/real_time/speaker_audio_wave.h"
#include "platform/machine/settings.h"

namespace bivak {
namespace {

constexpr float kFullVolumeAmplitude = 0.5f;  // a square wave is loud; leave headroom
constexpr int kWantedRate = 48000;
constexpr int kWantedBlock = 512;
// SDL's disk driver (the tests' recorder) waits whole milliseconds per block; at this rate a
// block is exactly 8 ms, so the recording keeps real time.
constexpr int kDiskDriverRate = 64000;
constexpr double kMinimumLatencyMs = 40;
// A machine that falls behind its sound by more than the latency (a late wake-up, a busy
// processor) gets more latency, up to this much; a little more than it fell behind, so that
// the next time does not come at once.
constexpr double kMaximumLatencyMs = 250;
constexpr double kLatencyMarginMs = 10;

struct StampedChange {
  int hz;
  std::uint64_t stamp_us;
};

class SdlSpeakerAudio final : public SpeakerAudio {
 public:
  SdlSpeakerAudio() = default;
  ~SdlSpeakerAudio() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem_ = true;
    return OpenDevice();
  }

  // Opens the device and starts a fresh wave on it.
  bool OpenDevice() {
    SDL_AudioSpec want{};
    const char* driver = SDL_GetCurrentAudioDriver();
    want.freq =
        driver != nullptr && std::strcmp(driver, "disk") == 0 ? kDiskDriverRate : kWantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kWantedBlock;
    want.callback = [](void* self, Uint8* stream, int length) {
      static_cast<SdlSpeakerAudio*>(self)->Fill(reinterpret_cast<Sint16*>(stream),
                                                length / static_cast<int>(sizeof(Sint16)));
    };
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) return false;
    rate_ = have.freq;
    wave_ = std::make_unique<SpeakerWave>(rate_);
    anchored_ = false;
    // A change must still lie ahead of the wave when the next block is made.
    const double block_ms = 1000.0 * have.samples / rate_;
    latency_ms_ = std::max(latency_ms_, std::max(kMinimumLatencyMs, 2.5 * block_ms + 5));
    amplitude_ = kFullVolumeAmplitude * static_cast<float>(CurrentSettings().volume) / 100.0f;
    float_buffer_.resize(have.samples > 0 ? have.samples : kWantedBlock);
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void Change(int hz, std::uint64_t stamp_us) override {
    if (resting_) {
      if (hz == 0) return;  // off already
      resting_ = false;
      WithStandardErrorSilenced([this] { OpenDevice(); });
      if (device_ == 0) return;  // the device has gone: silent from now on
    }
    std::lock_guard lock(mutex_);
    pending_.push_back({hz, stamp_us});
    last_change_us_ = stamp_us;
    last_hz_ = hz;
  }

  void Rest() override {
    if (resting_ || device_ == 0) return;
    {
      std::lock_guard lock(mutex_);
      const std::uint64_t quiet_since =
          last_change_us_ + static_cast<std::uint64_t>(latency_ms_ * 4000);
      if (last_hz_ != 0 || !pending_.empty() || SteadyMicros() < quiet_since) return;
    }
    // Closed, not paused: a paused SDL device still wakes its thread a hundred times a second.
    resting_ = true;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  void ToggleMute() override {
    std::lock_guard lock(mutex_);
    muted_ = !muted_;
  }

  void Drain() override {
    if (device_ == 0) return;
    std::uint64_t last;
    {
      std::lock_guard lock(mutex_);
      last = last_change_us_;
    }
    const std::uint64_t until = last + static_cast<std::uint64_t>(latency_ms_ * 2000);
    const std::uint64_t now = SteadyMicros();
    if (last != 0 && until > now) SDL_Delay(static_cast<Uint32>((until - now) / 1000));
  }

 private:
  // The audio thread: place the changes, render one block.
  void Fill(Sint16* out, int count) {
    const std::uint64_t now = SteadyMicros();
    float amplitude;
    {
      std::lock_guard lock(mutex_);
      // The sample that the change of `now` should sound at: this block's start plus the latency.
      const double candidate = static_cast<double>(wave_->RenderedSamples()) +
                               latency_ms_ * rate_ / 1000.0 - now * (rate_ / 1e6);
      if (!anchored_ || (wave_->Idle() && pending_.empty())) {
        offset_ = candidate;
        anchored_ = true;
      } else {
        // Follow the device's clock slowly, so tone lengths are not disturbed; jump only when
        // far off (the device stalled).
        const double error = candidate - offset_;
        if (std::abs(error) > latency_ms_ * rate_ / 1000.0)
          offset_ = candidate;
        else
          offset_ += std::clamp(error * 0.05, -0.03 * count, 0.03 * count);
      }
      for (const StampedChange& change : pending_) {
        // A change whose place the wave has passed already sounds at once, which lengthens
        // the tone before it; from then on the latency is larger, so that the tones after
        // it keep their lengths.
        const double behind_ms = (static_cast<double>(wave_->RenderedSamples()) - offset_ -
                                  change.stamp_us * (rate_ / 1e6)) *
                                 1000.0 / rate_;
        if (behind_ms > 0 && latency_ms_ < kMaximumLatencyMs) {
          const double more_ms =
              std::min(kMaximumLatencyMs - latency_ms_, behind_ms + kLatencyMarginMs);
          latency_ms_ += more_ms;
          offset_ += more_ms * rate_ / 1000.0;
        }
        wave_->Change(offset_ + change.stamp_us * (rate_ / 1e6), change.hz);
      }
      pending_.clear();
      amplitude = muted_ ? 0.0f : amplitude_;
    }
    if (static_cast<int>(float_buffer_.size()) < count) float_buffer_.resize(count);
    wave_->Render(float_buffer_.data(), count, amplitude);
    for (int i = 0; i < count; ++i)
      out[i] = static_cast<Sint16>(std::clamp(float_buffer_[i], -1.0f, 1.0f) * 32767.0f);
  }

  bool subsystem_ = false;
  bool resting_ = false;  // the device is closed; only the program's thread touches this
  SDL_AudioDeviceID device_ = 0;
  int rate_ = kWantedRate;
  double latency_ms_ = kMinimumLatencyMs;
  float amplitude_ = 0;
  std::unique_ptr<SpeakerWave> wave_;
  std::vector<float> float_buffer_;

  std::mutex mutex_;  // guards what follows, shared with the audio thread
  std::vector<StampedChange> pending_;
  std::uint64_t last_change_us_ = 0;
  int last_hz_ = 0;
  bool muted_ = false;
  bool anchored_ = false;
  double offset_ = 0;  // sample position = offset_ + stamp_us * rate / 1e6
};

// The sound while its device is opened on a thread of its own: looking for a device, SDL may
// wait a tenth of a second (finding none, for its watcher of newly plugged devices to stop), and
// no start of a program waits for that. The speaker's changes meanwhile are not heard; the tone
// it holds when the device opens sounds from then on.
class SpeakerAudioOpenedAside final : public SpeakerAudio {
 public:
  SpeakerAudioOpenedAside() : opener_([this] { Open(); }) {}
  ~SpeakerAudioOpenedAside() override {
    opener_.join();
    audio_.reset();  // on the program's thread, as every call after the opening
  }
  SpeakerAudioOpenedAside(const SpeakerAudioOpenedAside&) = delete;
  SpeakerAudioOpenedAside& operator=(const SpeakerAudioOpenedAside&) = delete;

  void Change(int hz, std::uint64_t stamp_us) override {
    SpeakerAudio* audio = nullptr;
    {
      std::lock_guard lock(mutex_);
      if (!opened_) {
        hz_ = hz;
        return;
      }
      audio = audio_.get();
    }
    if (audio != nullptr) audio->Change(hz, stamp_us);
  }

  void ToggleMute() override {
    SpeakerAudio* audio = nullptr;
    {
      std::lock_guard lock(mutex_);
      if (!opened_) {
        muted_ = !muted_;
        return;
      }
      audio = audio_.get();
    }
    if (audio != nullptr) audio->ToggleMute();
  }

  void Rest() override {
    if (SpeakerAudio* audio = Opened()) audio->Rest();
  }

  void Drain() override {
    if (SpeakerAudio* audio = Opened()) audio->Drain();
  }

 private:
  // The device, once the opener has finished with it; nullptr before, or when none opened.
  SpeakerAudio* Opened() {
    std::lock_guard lock(mutex_);
    return opened_ ? audio_.get() : nullptr;
  }

  void Open() {
    auto audio = std::make_unique<SdlSpeakerAudio>();
    bool opened = false;
    WithStandardErrorSilenced([&] { opened = audio->Open(); });
    if (!opened) audio.reset();  // SDL's slow part when there is no device, here too
    {
      std::lock_guard lock(mutex_);
      audio_ = std::move(audio);
      if (audio_ && muted_) audio_->ToggleMute();
      if (audio_ && hz_ != 0) audio_->Change(hz_, SteadyMicros());
      opened_ = true;
    }
    SDL_TLSCleanup();  // what SDL kept for this thread (its error text): not one of SDL's own
  }

  std::mutex mutex_;  // guards what follows, shared with the opener
  bool opened_ = false;
  std::unique_ptr<SdlSpeakerAudio> audio_;
  int hz_ = 0;  // the speaker's tone before the device opened
  bool muted_ = false;
  std::thread opener_;  // last: it starts once everything above is made
};

}  // namespace

std::unique_ptr<SpeakerAudio> OpenSpeakerAudio() {
  try {
    return std::make_unique<SpeakerAudioOpenedAside>();
  } catch (const std::system_error&) {
    return nullptr;  // no thread to open it on: silent
  }
}

}  // namespace bivak
