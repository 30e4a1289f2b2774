// The PC speaker as samples: a band-limited, phase-continuous square wave whose frequency
// changes at exact (fractional) sample positions.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace bivak {

class SpeakerWave {
 public:
  explicit SpeakerWave(int sample_rate);

  // From sample position `at` on the speaker plays `hz` (0: off). A position before what has
  // been generated already is taken as that point: a change is never lost, only late.
  void Change(double at, int hz);

  // The next `count` samples, each in -amplitude..amplitude.
  void Render(float* out, int count, float amplitude);

  // Position of the next sample to render.
  std::int64_t RenderedSamples() const { return rendered_; }

  // The speaker is off and nothing of a tone is left to play.
  bool Idle() const;

  int sample_rate() const { return sample_rate_; }

 private:
  struct Change_ {
    double at;
    int hz;
  };
  void Generate(double until);
  void AddStep(double at, double delta);

  int sample_rate_;
  std::deque<Change_> changes_;
  double generated_ = 0;  // steps before this position are in the rings
  int hz_ = 0;
  double phase_ = 0;  // 0..1 of a period; the wave is high in the first half
  double level_ = 0;  // -1, 0 (off) or +1
  std::int64_t rendered_ = 0;
  double output_level_ = 0;         // the naive wave at the last rendered sample
  std::int64_t last_step_ = -1;     // the last sample any step touches
  std::vector<float> naive_steps_;  // ring: level change taking effect at each sample
  std::vector<float> residuals_;    // ring: band-limiting correction of each sample
};

}  // namespace bivak
