// The pieces of the window front-end: key decoding, fitting the screen into the window,
// drawing into it, screenshots.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/machine/machine.h"
#include "platform/records/screen_render.h"

namespace bivak {

// ---- Keys (window_keys.cpp) ----

// What a key press means to the window itself; such keys never reach the program.
enum class WindowKeyAction { kNone, kToggleFullScreen, kScreenshot, kMute, kQuit };

// The window's own keys besides Alt+Enter: full screen, screenshot, mute.
inline constexpr SDL_Keycode kFullScreenKey = SDLK_F11;
inline constexpr SDL_Keycode kScreenshotKey = SDLK_F12;
inline constexpr SDL_Keycode kMuteKey = SDLK_F9;

// A key press: the window's own action, or program keys pushed on `keys` (Enter, Backspace,
// Escape, Tab, Ctrl+letters; 0 + scan code for the editing and function keys). Characters
// come from text input instead, so nothing arrives twice.
WindowKeyAction DecodeWindowKey(const SDL_Keysym& key, KeyQueue& keys);

// Text typed (UTF-8, dead keys already composed): each character that the code page has, as
// its Kamenický byte.
void PushTextInput(const char* utf8, KeyQueue& keys);

// ---- Fitting (window_view.cpp) ----

struct ViewRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where the screen goes in a drawable area of this size: 4:3, the largest whole multiple of
// 640 x 480 that fits, centred; smaller than 640 x 480, the largest 4:3 that fits (the
// screen is then shrunk by averaging, which keeps every stroke of the text).
ViewRect FitScreen(int drawable_width, int drawable_height);

// The whole multiple of 640 x 480 a new window gets on a desktop with this usable area.
int DefaultWindowScale(int usable_width, int usable_height);

// The smallest size the window may be given on a desktop with this usable area (width and
// height): one whole multiple where the desktop has room for it, else half of it.
ViewRect MinimumWindowSize(int usable_width, int usable_height);

// ---- Drawing (window_canvas.cpp) ----

class WindowCanvas {
 public:
  virtual ~WindowCanvas() = default;

  // Shows `image` fitted into the window (FitScreen) with the `cursor` bar (screen pixels;
  // empty for none) in `ink` over it. `whole` false promises that the image is the one shown
  // last and the window unharmed since: only the cursor may have changed.
  virtual void Show(const ScreenImage& image, bool whole, const SDL_Rect& cursor, Rgb8 ink) = 0;
};

// Drawing for `window` (created hidden; SDL may recreate it for a renderer): straight onto
// the window's surface, or through SDL's renderer when that is asked for or the window system
// has no surfaces. nullptr when neither works.
std::unique_ptr<WindowCanvas> MakeWindowCanvas(SDL_Window* window);

// ---- X11 (window_x11.cpp) ----

// Before SDL's video starts, so that SDL keeps it beneath its own handler and gives it back
// at shutdown, when the last errors arrive: an event sent to one of SDL's windows just as the
// window was destroyed is dropped rather than ending the process.
void IgnoreWakeUpsOfAGoneWindow();

// ---- Icon (window_icon.cpp) ----

// Gives `window` the program's icon (nothing when it cannot be decoded).
void SetWindowIcon(SDL_Window* window);

// ---- Signals (window_signals.cpp) ----

// After SDL's video has started: INT, TERM, HUP and QUIT are heard as requests to end the
// program. Removed again before SDL shuts down.
void InstallWindowSignals();
void RemoveWindowSignals();

// The first of those signals that has arrived, or 0.
int WindowQuitSignal();

// ---- Screenshots (window_screenshot.cpp) ----

// The folder F12 saves into: $XDG_PICTURES_DIR/Bivak (from the environment or
// ~/.config/user-dirs.dirs), else ~/Pictures/Bivak.
std::string ScreenshotFolder();

// Saves the screen as it is now, unscaled, as a new PNG in ScreenshotFolder(); returns the
// path, or empty after a message on standard error.
std::string SaveScreenshot(const MachineState& machine);

}  // namespace bivak
