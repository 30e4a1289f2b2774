// Band-limited square wave of the PC speaker: every edge of the wave is a windowed-sinc step
// placed at its exact fractional position, so even a 20 kHz tone does not fold back into
// audible noise, and changes of frequency keep the wave's phase.
#include "platform/frontends/real_time/speaker_audio_wave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace bivak {
namespace {

constexpr int kHalfTaps = 16;  // a step reaches this many samples to either side
constexpr int kTaps = 2 * kHalfTaps;
constexpr int kPhases = 256;        // fractional positions of a step
constexpr double kCutoff = 0.45;    // of the sample rate: just below half of it
constexpr int kRingSize = 1 << 15;  // power of two, well above a rendered block + taps
constexpr int kMaxBlock = 8192;

// I0, the modified Bessel function of the first kind, for the Kaiser window.
double BesselI0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 40; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
  }
  return sum;
}

// residual[phase][tap]: the band-limited step minus the ideal one, at the samples
// floor(at) - kHalfTaps + 1 + tap, for a step at floor(at) + phase / kPhases.
using ResidualTable = std::array<std::array<float, kTaps>, kPhases>;

const ResidualTable& Residuals() {
  static const ResidualTable table = [] {
    // The integral of the windowed sinc, sampled finely from -kHalfTaps to +kHalfTaps.
    constexpr int kFine = kPhases;  // points per sample
    constexpr int kPoints = kTaps * kFine + 1;
    constexpr double kBeta = 8.0;
    std::vector<double> integral(kPoints, 0.0);
    auto kernel = [](double x) {
      const double w = x / kHalfTaps;
      const double window =
          w * w >= 1 ? 0 : BesselI0(kBeta * std::sqrt(1 - w * w)) / BesselI0(kBeta);
      const double arg = 2 * kCutoff * x;
      const double sinc =
          arg == 0 ? 1 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
      return 2 * kCutoff * sinc * window;
    };
    double previous = kernel(-kHalfTaps);
    for (int i = 1; i < kPoints; ++i) {
      // Simpson's rule over each fine interval.
      const double x0 = -kHalfTaps + (i - 1) / double(kFine);
      const double x1 = -kHalfTaps + i / double(kFine);
      const double current = kernel(x1);
      integral[i] =
          integral[i - 1] + (x1 - x0) / 6 * (previous + 4 * kernel((x0 + x1) / 2) + current);
      previous = current;
    }
    const double total = integral[kPoints - 1];
    ResidualTable out{};
    for (int p = 0; p < kPhases; ++p) {
      for (int tap = 0; tap < kTaps; ++tap) {
        // Sample offset from the step: x = (tap - kHalfTaps + 1) - p / kPhases.
        const int index = (tap + 1) * kFine - p;  // (x + kHalfTaps) * kFine
        const double x = (tap - kHalfTaps + 1) - p / double(kPhases);
        const double ideal = x >= 0 ? 1 : 0;
        out[p][tap] = static_cast<float>(integral[index] / total - ideal);
      }
    }
    return out;
  }();
  return table;
}

}  // namespace

SpeakerWave::SpeakerWave(int sample_rate)
    : sample_rate_(sample_rate), naive_steps_(kRingSize, 0.0f), residuals_(kRingSize, 0.0f) {
  Residuals();
}

void SpeakerWave::Change(double at, int hz) {
  if (!changes_.empty()) at = std::max(at, changes_.back().at);
  changes_.push_back({std::max(at, generated_), std::max(hz, 0)});
}

bool SpeakerWave::Idle() const {
  return hz_ == 0 && changes_.empty() && last_step_ < rendered_;
}

void SpeakerWave::AddStep(double at, double delta) {
  const double whole = std::floor(at);
  const auto base = static_cast<std::int64_t>(whole);
  const int phase = std::min(kPhases - 1, static_cast<int>((at - whole) * kPhases));
  const auto& residual = Residuals()[phase];
  const std::int64_t first = base - kHalfTaps + 1;
  for (int tap = 0; tap < kTaps; ++tap)
    residuals_[(first + tap) & (kRingSize - 1)] += static_cast<float>(delta * residual[tap]);
  // The ideal step takes effect at the first sample at or after `at`.
  const std::int64_t effect = phase == 0 && at == whole ? base : base + 1;
  naive_steps_[effect & (kRingSize - 1)] += static_cast<float>(delta);
  last_step_ = std::max(last_step_, base + kHalfTaps);
}

void SpeakerWave::Generate(double until) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  while (generated_ < until) {
    const double change_at = changes_.empty() ? kNever : changes_.front().at;
    double edge_at = kNever;
    if (hz_ > 0) {
      // High in the first half of a period, low in the second.
      const double to_edge = std::max(0.0, (level_ > 0 ? 0.5 : 1.0) - phase_);
      edge_at = generated_ + to_edge * sample_rate_ / hz_;
    }
    const double next = std::min({edge_at, change_at, until});
    if (hz_ > 0) phase_ += (next - generated_) * hz_ / sample_rate_;
    generated_ = next;
    if (next >= until) break;  // an edge or change exactly at `until` comes next time
    if (edge_at <= change_at) {
      const bool to_high = level_ < 0;
      phase_ = to_high ? 0.0 : 0.5;
      const double new_level = to_high ? 1.0 : -1.0;
      AddStep(next, new_level - level_);
      level_ = new_level;
      continue;
    }
    const int hz = changes_.front().hz;
    changes_.pop_front();
    if (hz_ > 0 && hz == 0) phase_ = level_ > 0 ? std::min(phase_, 0.4999) : std::max(phase_, 0.5);
    double new_level = 0;
    if (hz > 0) new_level = hz_ > 0 ? level_ : (phase_ < 0.5 ? 1.0 : -1.0);
    if (new_level != level_) AddStep(next, new_level - level_);
    level_ = new_level;
    hz_ = hz;
  }
}

void SpeakerWave::Render(float* out, int count, float amplitude) {
  while (count > 0) {
    const int block = std::min(count, kMaxBlock);
    // Steps reach kHalfTaps samples back, so generate that far beyond the block.
    Generate(static_cast<double>(rendered_ + block + kHalfTaps));
    for (int i = 0; i < block; ++i) {
      const std::size_t slot = static_cast<std::size_t>(rendered_ & (kRingSize - 1));
      output_level_ += naive_steps_[slot];
      out[i] = static_cast<float>((output_level_ + residuals_[slot]) * amplitude);
      naive_steps_[slot] = 0;
      residuals_[slot] = 0;
      ++rendered_;
    }
    // Rounding must not leave a level when the speaker is off.
    if (level_ == 0 && last_step_ < rendered_) output_level_ = 0;
    out += block;
    count -= block;
  }
}

}  // namespace bivak
