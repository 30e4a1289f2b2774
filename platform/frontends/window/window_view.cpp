// Fitting the 4:3 screen into the window: whole multiples when they fit, centred.
#include <algorithm>

#include "platform/frontends/window/window_parts.h"

namespace bivak {
namespace {

// Room a window manager takes for a title bar, so the default window fits the desktop.
constexpr int kDecorationAllowance = 48;

}  // namespace

ViewRect FitScreen(int drawable_width, int drawable_height) {
  ViewRect view;
  const int scale = std::min(drawable_width / kScreenWidth, drawable_height / kScreenHeight);
  if (scale >= 1) {
    view.width = kScreenWidth * scale;
    view.height = kScreenHeight * scale;
  } else {
    view.width = std::min(drawable_width, drawable_height * 4 / 3);
    view.height = view.width * 3 / 4;
  }
  view.width = std::max(view.width, 1);
  view.height = std::max(view.height, 1);
  view.x = (drawable_width - view.width) / 2;
  view.y = (drawable_height - view.height) / 2;
  return view;
}

int DefaultWindowScale(int usable_width, int usable_height) {
  return std::max(1, std::min(usable_width / kScreenWidth,
                              (usable_height - kDecorationAllowance) / kScreenHeight));
}

ViewRect MinimumWindowSize(int usable_width, int usable_height) {
  // Below one whole multiple the screen can only be shrunk, which blurs the text; a desktop
  // without room for one still gets a window that fits.
  if (usable_width >= kScreenWidth && usable_height - kDecorationAllowance >= kScreenHeight)
    return {0, 0, kScreenWidth, kScreenHeight};
  return {0, 0, kScreenWidth / 2, kScreenHeight / 2};
}

}  // namespace bivak
