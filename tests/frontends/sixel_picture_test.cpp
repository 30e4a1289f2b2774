// Sixel pictures as a strict terminal shows them: a changed caption's update, shown over the
// picture before it, leaves the same screen as a fresh whole picture, wherever the caption
// lies against the cells and sixels; and a shrunk picture keeps every stroke of a text line.
#include <gtest/gtest.h>

#include <string>

#include "platform/frontends/terminal/sixel.h"
#include "platform/frontends/terminal/terminal_parts.h"
#include "platform/graphics/vga_bios.h"
#include "platform/records/screen_render.h"
#include "tests/frontends/sixel_terminal_model.h"

namespace bivak {
namespace {

using test::SixelTerminalModel;

// A picture like the slide show's title: coloured bands, a figure at the bottom.
void DrawBackdrop(MachineState& machine) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      machine.framebuffer[std::size_t(y) * kScreenWidth + x] =
          y > 400 ? static_cast<std::uint8_t>(2 + (x / 30 + y / 7) % 3)
                  : static_cast<std::uint8_t>(y < 40 ? 1 : 0);
}

// Text in the 8 x 16 glyphs at screen pixel (`left`, `top`), in colour `ink`.
void DrawText(MachineState& machine, int left, int top, const std::string& text, std::uint8_t ink) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto glyph = TextGlyph(static_cast<std::uint8_t>(text[i]));
    for (int y = 0; y < kGlyphHeight; ++y)
      for (int x = 0; x < kGlyphWidth; ++x)
        if (glyph[y] & (0x80 >> x))
          machine.framebuffer[std::size_t(top + y) * kScreenWidth + left + int(i) * 8 + x] = ink;
  }
}

TEST(SixelPictureTest, ACaptionsUpdateLeavesWhatAWholePictureShows) {
  MachineState before;
  SetVgaPowerOnColors(before);
  before.graphics_mode = true;
  DrawBackdrop(before);
  struct Cells {
    int width, height;
  };
  for (const Cells cells : {Cells{8, 16}, Cells{9, 17}, Cells{10, 20}, Cells{7, 15}}) {
    // Every row offset against the cells and the sixels: the caption one screen row lower
    // each time, down to where it overlaps the figure at the bottom.
    for (int offset = 0; offset < 48; ++offset) {
      SCOPED_TRACE("cells " + std::to_string(cells.width) + " x " + std::to_string(cells.height) +
                   ", offset " + std::to_string(offset));
      MachineState after = before;
      DrawText(after, 100, 380 + offset, "JESTRABWARE presents", 14);
      TerminalSixelPicture updated(80 * cells.width, 25 * cells.height, 80, 25);
      SixelTerminalModel shown(80, 25, cells.width, cells.height);
      shown.Show(updated.Update(before, 80, 25));
      const std::string update = updated.Update(after, 80, 25);
      ASSERT_EQ(update.find("\x1b[2J"), std::string::npos) << "not an update";
      shown.Show(update);

      TerminalSixelPicture whole(80 * cells.width, 25 * cells.height, 80, 25);
      SixelTerminalModel fresh(80, 25, cells.width, cells.height);
      fresh.Show(whole.Update(after, 80, 25));
      int differing = 0, first_x = -1, first_y = -1;
      for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
          if (shown.Pixel(x, y) != fresh.Pixel(x, y) && differing++ == 0) {
            first_x = x;
            first_y = y;
          }
      EXPECT_EQ(differing, 0) << "first at (" << first_x << ", " << first_y << ")";
    }
  }
}

// Where each source pixel of an axis falls among `size` output pixels: the share of output
// pixel `o` covered by source pixels [from, to).
double Share(int source, int size, int o, int from, int to) {
  const double scale = double(size) / source;
  const double lo = std::max(double(o), from * scale), hi = std::min(o + 1.0, to * scale);
  return std::max(0.0, hi - lo);
}

// Every horizontal and vertical stroke of a text line's ink (a run of two pixels or more; one
// alone is a step of a slanted stroke) has an output pixel of ink over it,
// at every size from nearly whole down to half; and where the area-averaged reference is at
// least half ink on the dark around it, the shrunk picture shows ink.
TEST(SixelPictureTest, AShrunkPictureKeepsEveryStrokeOfATextLine) {
  MachineState machine;
  SetVgaPowerOnColors(machine);
  machine.framebuffer.fill(0);
  const int top = 200;
  DrawText(machine, 16, top, "Page 1/10: Bylo nebylo, jednom v lese mmm WWW #%&@ 0123456789.", 15);
  auto ink = [&](int x, int y) {
    return machine.framebuffer[std::size_t(y) * kScreenWidth + x] == 15;
  };
  for (const int width : {620, 600, 576, 544, 512, 480, 448, 400, 360, 320}) {
    const int height = width * 3 / 4;
    SCOPED_TRACE("width " + std::to_string(width));
    const IndexedPicture picture = ScaleScreen(machine, width, height);
    auto shown_ink = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < width && y < height &&
             picture.indices[std::size_t(y) * width + x] == 15;
    };
    int lost = 0;
    auto check_run = [&](int x0, int x1, int y0, int y1) {
      // The output pixels over source pixels [x0, x1) x [y0, y1).
      const int ox0 = x0 * width / kScreenWidth, ox1 = ((x1 * width) - 1) / kScreenWidth;
      const int oy0 = y0 * height / kScreenHeight, oy1 = ((y1 * height) - 1) / kScreenHeight;
      for (int oy = oy0; oy <= oy1; ++oy)
        for (int ox = ox0; ox <= ox1; ++ox)
          if (shown_ink(ox, oy)) return;
      if (lost++ < 5)
        ADD_FAILURE() << "a stroke at (" << x0 << ".." << x1 << ", " << y0 << ".." << y1
                      << ") dropped out";
    };
    for (int y = top; y < top + kGlyphHeight; ++y)
      for (int x = 0; x < kScreenWidth;) {
        if (!ink(x, y)) {
          ++x;
          continue;
        }
        int end = x;
        while (end < kScreenWidth && ink(end, y)) ++end;
        if (end - x >= 2) check_run(x, end, y, y + 1);
        x = end;
      }
    for (int x = 0; x < kScreenWidth; ++x)
      for (int y = top; y < top + kGlyphHeight;) {
        if (!ink(x, y)) {
          ++y;
          continue;
        }
        int end = y;
        while (end < top + kGlyphHeight && ink(x, end)) ++end;
        if (end - y >= 2) check_run(x, x + 1, y, end);
        y = end;
      }
    EXPECT_EQ(lost, 0);

    // The area-averaged reference: the share of ink over each output pixel.
    std::vector<double> reference(std::size_t(width) * height, 0);
    for (int y = top; y < top + kGlyphHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (ink(x, y))
          for (int oy = y * height / kScreenHeight;
               oy <= (y + 1) * height / kScreenHeight && oy < height; ++oy)
            for (int ox = x * width / kScreenWidth;
                 ox <= (x + 1) * width / kScreenWidth && ox < width; ++ox)
              reference[std::size_t(oy) * width + ox] += Share(kScreenWidth, width, ox, x, x + 1) *
                                                         Share(kScreenHeight, height, oy, y, y + 1);
    int wrong = 0;
    for (int oy = 1; oy + 1 < height; ++oy)
      for (int ox = 1; ox + 1 < width; ++ox) {
        double around = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            around += reference[std::size_t(oy + dy) * width + ox + dx];
        const double own = reference[std::size_t(oy) * width + ox];
        if (around < 4.5 && own >= 0.5 && !shown_ink(ox, oy) && wrong++ < 5)
          ADD_FAILURE() << "half ink or more shown dark at (" << ox << ", " << oy << ")";
        if (own == 0 && shown_ink(ox, oy) && wrong++ < 5)
          ADD_FAILURE() << "no ink shown as ink at (" << ox << ", " << oy << ")";
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace bivak
