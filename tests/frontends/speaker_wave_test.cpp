// The speaker's sound: tone lengths to the sample, band limiting, phase continuity, silence.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/frontends/real_time/speaker_audio_wave.h"

namespace bivak::test {
namespace {

constexpr int kRate = 48000;

std::vector<float> Render(SpeakerWave& wave, int count) {
  std::vector<float> samples(count);
  wave.Render(samples.data(), count, 1.0f);
  return samples;
}

// First and last sample louder than `threshold`, or -1.
std::pair<int, int> LoudSpan(const std::vector<float>& samples, float threshold = 0.5f) {
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(samples.size()); ++i)
    if (std::abs(samples[i]) > threshold) {
      if (first < 0) first = i;
      last = i;
    }
  return {first, last};
}

// The strength of one frequency in the samples (magnitude of its Fourier coefficient).
double Strength(const std::vector<float>& samples, double hz, int from, int count) {
  double re = 0, im = 0;
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * std::numbers::pi * hz * i / kRate;
    re += samples[from + i] * std::cos(angle);
    im += samples[from + i] * std::sin(angle);
  }
  return std::hypot(re, im) / count;
}

TEST(SpeakerWave, ShortTonesKeepTheirLengthToTheSample) {
  struct Case {
    double start;
    double ms;
  };
  for (const Case& c : {Case{1000.0, 1.0}, Case{1000.37, 5.0}, Case{2345.5, 10.0}}) {
    SpeakerWave wave(kRate);
    const double end = c.start + c.ms * kRate / 1000;
    wave.Change(c.start, 1000);
    wave.Change(end, 0);
    const auto samples = Render(wave, 4000);
    const auto [first, last] = LoudSpan(samples);
    // The wave starts high at the first sample past the start and ends with it, give or take
    // the band-limited edges (one sample).
    EXPECT_NEAR(first, c.start, 1.5) << c.ms << " ms";
    EXPECT_NEAR(last, end, 1.5) << c.ms << " ms";
  }
}

TEST(SpeakerWave, FrequencyIsExact) {
  SpeakerWave wave(kRate);
  wave.Change(0, 440);
  const auto samples = Render(wave, kRate);
  int rising = 0;
  for (int i = 1; i < kRate; ++i)
    if (samples[i - 1] < 0 && samples[i] >= 0) ++rising;
  EXPECT_NEAR(rising, 440, 1);
}

TEST(SpeakerWave, HighTonesDoNotFoldIntoAudibleNoise) {
  // A naive 19,000 Hz square at 48 kHz folds its third harmonic (57 kHz) onto 9 kHz and its
  // fifth (95 kHz) onto 1 kHz. Band-limited, nothing is left there.
  SpeakerWave wave(kRate);
  wave.Change(0, 19000);
  const auto samples = Render(wave, 12000);
  const double fundamental = Strength(samples, 19000, 2000, 9600);
  EXPECT_GT(fundamental, 0.3);
  for (double alias : {9000.0, 1000.0, 5000.0})
    EXPECT_LT(Strength(samples, alias, 2000, 9600), fundamental * 0.01) << alias << " Hz";
}

TEST(SpeakerWave, ChangingTheFrequencyKeepsThePhase) {
  // A change in mid-period neither restarts the period nor adds an edge: the sample-to-sample
  // steps stay those of the wave's own edges.
  SpeakerWave wave(kRate);
  wave.Change(0, 500);
  for (int step = 1; step <= 20; ++step) wave.Change(step * 240.0 + 17.3, 500 + 10 * step);
  const auto samples = Render(wave, 6000);
  int edges = 0;
  for (int i = 1; i < 6000; ++i)
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++edges;
  // 4800 samples of 500 to 700 Hz at 48 kHz: about 2 * 0.1 s * 600 Hz edges, no extras.
  double expected = 0;
  for (int step = 0; step <= 20; ++step) {
    const double from = step == 0 ? 0 : step * 240.0 + 17.3;
    const double to = step == 20 ? 6000 : (step + 1) * 240.0 + 17.3;
    expected += 2 * (to - from) / kRate * (500 + 10 * step);
  }
  EXPECT_NEAR(edges, expected, 2);
}

TEST(SpeakerWave, OffIsSilenceAndIdle) {
  SpeakerWave wave(kRate);
  EXPECT_TRUE(wave.Idle());
  wave.Change(100, 2000);
  wave.Change(580, 0);
  EXPECT_FALSE(wave.Idle());
  const auto samples = Render(wave, 2000);
  for (int i = 700; i < 2000; ++i) ASSERT_EQ(samples[i], 0.0f) << i;
  EXPECT_TRUE(wave.Idle());
}

TEST(SpeakerWave, ALateChangeIsPlayedLateNotLost) {
  SpeakerWave wave(kRate);
  Render(wave, 1000);
  wave.Change(10, 1000);  // already past
  const auto samples = Render(wave, 1000);
  const auto [first, last] = LoudSpan(samples);
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 40);
}

}  // namespace
}  // namespace bivak::test
