// The real teaser in a sixel terminal, on the period PC's clock: what its figure's four steps
// cost the terminal while the figure resolves, at xterm's largest picture and at the bench's
// terminal, each step sent and the last one left exactly as a whole picture shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pictures/picture_store.h"
#include "platform/frontends/real_time/period_pacing.h"
#include "platform/frontends/terminal/terminal_parts.h"
#include "teaser/teaser.h"
#include "tests/frontends/sixel_terminal_model.h"
#include "tests/support/fake_frontend.h"

namespace bivak {
namespace {

using test::SixelTerminalModel;

// Sixel pictures go out at most this often while the program draws, as the terminal sends
// them.
constexpr std::uint64_t kPictureIntervalUs = 100'000;

// What a link of 10 KiB/s takes in a second.
constexpr double kLinkBytesPerSecond = 10 * 1024;

struct SixelTerminal {
  const char* name;
  int columns, rows, cell_width, cell_height;
  SixelLimits limits;
};

// Shows the screen as the terminal front-end's sixel pictures, into the strict model: at each
// pause, or once the picture interval since the last picture has passed within it, on the
// period's clock (the pauses and the drawing's cost).
class SixelTeaserFrontend : public test::FakeFrontend {
 public:
  struct Update {
    std::size_t bytes;
    bool figure;                  // sent after a picture of the figure was drawn
    std::uint64_t drawn_from_us;  // when the program went on drawing before it
  };

  explicit SixelTeaserFrontend(const SixelTerminal& terminal)
      : terminal_(terminal),
        picture_(terminal.columns * terminal.cell_width, terminal.rows * terminal.cell_height,
                 terminal.columns, terminal.rows, terminal.limits),
        model_(terminal.columns, terminal.rows, terminal.cell_width, terminal.cell_height,
               terminal.limits.max_width, terminal.limits.max_height, terminal.limits.registers) {}

  void Sleep(int ms) override {
    const std::uint64_t now = PeriodUs();
    const std::uint64_t due = sent_ ? last_us_ + kPictureIntervalUs : now;
    if (Machine().screen_version != shown_version_ &&
        due <= now + static_cast<std::uint64_t>(ms) * 1000)
      Present(std::max(now, due));
    FakeFrontend::Sleep(ms);
    resumed_us_ = PeriodUs();
  }

  // The period's clock: the pauses and the drawing's cost.
  std::uint64_t PeriodUs() const {
    return Machine().clock_ms * 1000 +
           static_cast<std::uint64_t>(static_cast<double>(drawing_cost) * kMicrosPerDrawingUnit);
  }

  const SixelTerminalModel& model() const { return model_; }
  const std::vector<Update>& updates() const { return updates_; }

 private:
  void Present(std::uint64_t at_us) {
    const std::string out = picture_.Update(Machine(), terminal_.columns, terminal_.rows);
    std::string name(PictureName.view());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    updates_.push_back({out.size(), name.starts_with("figur"), resumed_us_});
    model_.Show(out);
    shown_version_ = Machine().screen_version;
    last_us_ = at_us;
    sent_ = true;
  }

  SixelTerminal terminal_;
  TerminalSixelPicture picture_;
  SixelTerminalModel model_;
  std::vector<Update> updates_;
  std::uint64_t shown_version_ = ~std::uint64_t{0};
  std::uint64_t last_us_ = 0, resumed_us_ = 0;
  bool sent_ = false;
};

// xterm's sixel at the size (130 x 44 cells of 10 x 20, its largest picture 1000 x 1000,
// where the pictures are 1000 x 750), and the bench's terminal (80 x 25 of 8 x 16, its text
// area of 640 x 400 the largest picture).
TEST(SixelTeaserTest, TheFigureResolvesWithinTenKiBASecondEachStepSentTheLastExact) {
  const std::filesystem::path data = BIVAK_DATA_DIR;
  if (!std::filesystem::exists(data / "BIVAK.PIC") || !std::filesystem::exists(data / "VGA.DRV"))
    GTEST_SKIP() << "the data folder is not built yet";
  const SixelTerminal terminals[] = {
      {"xterm at 130 x 44", 130, 44, 10, 20, {1000, 1000, 1024}},
      {"80 x 25", 80, 25, 8, 16, {640, 400, 1024}},
  };
  const std::filesystem::path previous = std::filesystem::current_path();
  for (const SixelTerminal& terminal : terminals) {
    SCOPED_TRACE(terminal.name);
    ResetMachine();
    PictureName = ShortString();
    auto made = std::make_unique<SixelTeaserFrontend>(terminal);
    SixelTeaserFrontend& frontend = *made;
    SetCurrentFrontend(std::move(made));
    std::filesystem::current_path(data);
    const int exit_code = test::ExitCodeOf(TeaserMain);
    std::filesystem::current_path(previous);
    ASSERT_EQ(exit_code, -1);

    // The figure resolves from when its first step begins to be drawn until the teaser ends.
    std::size_t figure_bytes = 0;
    int steps = 0;
    std::uint64_t figure_from_us = 0;
    for (const auto& update : frontend.updates()) {
      if (!update.figure) continue;
      if (steps++ == 0) figure_from_us = update.drawn_from_us;
      EXPECT_GT(update.bytes, 0u) << "step " << steps << " not sent";
      figure_bytes += update.bytes;
    }
    EXPECT_EQ(steps, 4);
    const double seconds = double(frontend.PeriodUs() - figure_from_us) / 1e6;
    EXPECT_LE(double(figure_bytes), kLinkBytesPerSecond * seconds)
        << figure_bytes << " bytes in " << seconds << " s";

    const SixelTerminalModel& shown = frontend.model();
    EXPECT_EQ(shown.dropped(), 0);
    EXPECT_LE(shown.widest(), terminal.limits.max_width);
    // The last step as a whole new picture of the last screen shows it.
    TerminalSixelPicture whole(terminal.columns * terminal.cell_width,
                               terminal.rows * terminal.cell_height, terminal.columns,
                               terminal.rows, terminal.limits);
    SixelTerminalModel fresh(terminal.columns, terminal.rows, terminal.cell_width,
                             terminal.cell_height);
    fresh.Show(whole.Update(Machine(), terminal.columns, terminal.rows));
    EXPECT_EQ(shown.pixels(), fresh.pixels()) << "the last picture differs from a whole one";
    SetCurrentFrontend(nullptr);
  }
}

}  // namespace
}  // namespace bivak
