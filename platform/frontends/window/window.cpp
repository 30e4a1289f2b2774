// The window front-end (SDL2): one window showing the text or graphics screen at 4:3 in whole
// multiples, keys from key presses and text input, the real clock, the speaker as sound.
// Waiting sleeps in SDL's event wait, woken only by events and the edges of blinking.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/frontends/frontends.h"
#include "platform/frontends/real_time/blink.h"
#include "platform/frontends/real_time/frame_gate.h"
#include "platform/frontends/real_time/real_time_frontend.h"
#include "platform/frontends/window/window_parts.h"
#include "platform/machine/machine.h"
#include "platform/records/screen_render.h"
#include "platform/text/program.h"

namespace bivak {
namespace {

// Exit codes when the person ends the program from outside it.
constexpr int kWindowClosedExitCode = 0;
constexpr int kInterruptedExitCode = 130;  // 128 + SIGINT, as a shell reports Ctrl+C
// The class of every program's window: the desktop entry's StartupWMClass (one setting of the
// build gives both), so that a desktop matches the window to its launcher and icon.
constexpr const char* kWindowClass = BIVAK_WINDOW_CLASS;
// The longest the window sleeps in SDL's event wait without looking for a signal itself.
// SDL's handler turns a signal into a quit event that wakes the wait, but only at SDL's next
// look at its queue: a signal that comes after that look and before the wait begins (a busy
// machine preempts the program there now and then) is seen only at the next event or deadline,
// which while a floppy block is read is 1.4 s away, and at a prompt may never come.
constexpr std::uint64_t kSignalLookUs = 250'000;

bool DisplayAvailable() {
  // Without a display server SDL might take over the console itself; leave that to the
  // terminal front-end, unless a video driver is asked for by name.
  return std::getenv("SDL_VIDEODRIVER") != nullptr || std::getenv("DISPLAY") != nullptr ||
         std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Whether SDL settled on a driver that draws only into memory. It does so when the display
// server named cannot be reached; a window nobody sees is no window.
bool UnseenDriverChosen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
         std::strcmp(driver, "dummy") == 0;
}

class WindowFrontend final : public RealTimeFrontend {
 public:
  WindowFrontend() = default;
  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  bool Start() {
    if (!DisplayAvailable()) return false;
    // A driver asked for by name is taken as it is.
    const bool driver_named = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // Only an X display named: trying Wayland after it would just print a complaint of its own.
    if (!driver_named && std::getenv("WAYLAND_DISPLAY") == nullptr)
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A program waiting at a prompt is no film: the screen may blank as it would otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The class that the desktop entry names, unless the person has chosen one.
    setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
    IgnoreWakeUpsOfAGoneWindow();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    video_ = true;
    if (!driver_named && UnseenDriverChosen()) return false;
    InstallWindowSignals();

    SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight + 48};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int scale = DefaultWindowScale(usable.w, usable.h);
    // Shown only once its way of drawing is settled, so that it appears just once.
    window_ = SDL_CreateWindow("Bivak", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * scale, kScreenHeight * scale,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) return false;
    SetWindowIcon(window_);
    const ViewRect minimum = MinimumWindowSize(usable.w, usable.h);
    SDL_SetWindowMinimumSize(window_, minimum.width, minimum.height);
    canvas_ = MakeWindowCanvas(window_);
    if (canvas_ == nullptr) return false;
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
    Present(true);
    // Opened now, not at the first tone: a device that has just started may play the first
    // changes late, and the title's tone starts at once anyway.
    audio_ = OpenSpeakerAudio();
    return true;
  }

  ~WindowFrontend() override {
    if (audio_ && !interrupted_) audio_->Drain();
    audio_.reset();
    canvas_.reset();
    RemoveWindowSignals();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }

  void OnProgramEnd(int) override {
    SilenceSpeaker();
    if (quit_requested_) return;
    // The last screen stays until a key is pressed or the window is closed.
    waiting_at_end_ = true;
    while (!end_key_pressed_ && !quit_requested_) {
      TakeInput();
      if (end_key_pressed_ || quit_requested_) break;
      Present(true);
      WaitForInput(NextWakeUs(kNoDeadline));
    }
  }

 private:
  // A signal ends the program with 128 + its number, as a shell reports it.
  static int SignalExitCode() {
    const int signal_number = WindowQuitSignal();
    return signal_number != 0 ? 128 + signal_number : kInterruptedExitCode;
  }

  void CheckQuit() override {
    if (!quit_requested_ && WindowQuitSignal() != 0) RequestQuit(SignalExitCode());
    if (!quit_requested_) return;
    ExitProgram(exit_code_);
  }

  void RequestQuit(int code) {
    if (quit_requested_) return;
    quit_requested_ = true;
    exit_code_ = code;
    interrupted_ = code != kWindowClosedExitCode;
  }

  void TakeInput() override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (!quit_requested_ && WindowQuitSignal() != 0) RequestQuit(SignalExitCode());
  }

  void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        // The window's close button, or a signal turned into an event by SDL.
        RequestQuit(window_closed_ ? kWindowClosedExitCode : SignalExitCode());
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
      case SDL_TEXTINPUT:
        HandleTextInput(event.text);
        break;
      default:
        break;
    }
  }

  // Closing, focus, and whatever asks for the picture to be drawn again.
  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE:
        window_closed_ = true;
        RequestQuit(kWindowClosedExitCode);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        needs_frame_ = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        needs_frame_ = true;
        break;
      default:
        break;
    }
  }

  // A key press: the window's own keys act here; the program's keys go to the machine, or,
  // once the program has ended, any key but a modifier lets the last screen go.
  void HandleKeyDown(const SDL_KeyboardEvent& event) {
    MachineState& machine = Machine();
    KeyQueue discarded;
    KeyQueue& keys = waiting_at_end_ ? discarded : machine.keys;
    const bool first_press = event.repeat == 0;
    switch (DecodeWindowKey(event.keysym, keys)) {
      case WindowKeyAction::kToggleFullScreen:
        if (first_press) ToggleFullScreen();
        break;
      case WindowKeyAction::kScreenshot:
        if (first_press) SaveScreenshot(machine);
        break;
      case WindowKeyAction::kMute:
        if (audio_ && first_press) audio_->ToggleMute();
        break;
      case WindowKeyAction::kQuit:
        RequestQuit(kInterruptedExitCode);
        break;
      case WindowKeyAction::kNone:
        if (waiting_at_end_ && first_press && !IsModifier(event.keysym.sym))
          end_key_pressed_ = true;
        break;
    }
  }

  // Typed text: the program's characters, or after its end a key for the last screen.
  void HandleTextInput(const SDL_TextInputEvent& event) {
    if (waiting_at_end_)
      end_key_pressed_ = true;
    else
      PushTextInput(event.text, Machine().keys);
  }

  static bool IsModifier(SDL_Keycode key) {
    switch (key) {
      case SDLK_LSHIFT:
      case SDLK_RSHIFT:
      case SDLK_LCTRL:
      case SDLK_RCTRL:
      case SDLK_LALT:
      case SDLK_RALT:
      case SDLK_LGUI:
      case SDLK_RGUI:
      case SDLK_MODE:
      case SDLK_CAPSLOCK:
      case SDLK_NUMLOCKCLEAR:
      case SDLK_SCROLLLOCK:
        return true;
      default:
        return false;
    }
  }

  void ToggleFullScreen() {
    full_screen_ = !full_screen_;
    SDL_SetWindowFullscreen(window_, full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    needs_frame_ = true;
  }

  // The cursor keeps the beat of blinking text (the VGA's is twice as fast), so a prompt wakes
  // the process only four times a second; without the keyboard focus it stands still and the
  // process sleeps.
  bool CursorBlinks() const { return focused_ && !Machine().graphics_mode; }

  // The earliest of `deadline` and the next edge of whatever blinks on the screen.
  std::uint64_t NextWakeUs(std::uint64_t deadline) const override {
    const std::uint64_t now = SteadyMicros();
    std::uint64_t wake = deadline;
    if (CursorBlinks()) wake = std::min(wake, NextBlinkEdgeUs(now));
    return frames_.NextWakeUs(wake, now);
  }

  // Sleeps in SDL's event wait until an event or `deadline`; handles the event.
  void WaitForInput(std::uint64_t deadline) override {
    SDL_Event event;
    // A signal may come too late to wake this wait (see kSignalLookUs): look now and then.
    deadline = std::min(deadline, SteadyMicros() + kSignalLookUs);
    const std::uint64_t now = SteadyMicros();
    if (deadline <= now) return;
    const std::uint64_t wait_us = deadline - now;
    if (wait_us >= 2000) {
      // Whole milliseconds in the event wait, the rest in a finer sleep.
      if (SDL_WaitEventTimeout(&event, static_cast<int>(wait_us / 1000) - 1)) HandleEvent(event);
      return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(wait_us));
  }

  // Shows the machine state when anything visible changed. `now_please` skips the holding
  // back of frames while the program draws.
  void Present(bool now_please) override {
    const MachineState& machine = Machine();
    const std::uint64_t now = SteadyMicros();
    const FrameGate::Changes changes = frames_.Look(machine, now);
    const bool cursor = !machine.graphics_mode && (!CursorBlinks() || changes.blink_shown);
    if (!changes.content && !changes.blink && cursor == shown_cursor_ && !needs_frame_) return;
    if (!frames_.Due(changes, now_please, now)) return;
    const bool whole = changes.content || changes.blink || needs_frame_;
    if (changes.content || changes.blink) RenderScreen(machine, changes.blink_shown, image_);
    SDL_Rect bar{0, 0, 0, 0};
    Rgb8 ink{0, 0, 0};
    if (cursor) CursorBar(machine, bar, ink);
    canvas_->Show(image_, whole, bar, ink);

    frames_.Shown(machine, changes, now);
    shown_cursor_ = cursor;
    needs_frame_ = false;
  }

  // The cursor's bar in screen pixels, in the colour of the text under it.
  static void CursorBar(const MachineState& machine, SDL_Rect& bar, Rgb8& ink) {
    if (machine.cursor_column < 0 || machine.cursor_column >= kTextColumns ||
        machine.cursor_row < 0 || machine.cursor_row >= kTextRows)
      return;
    const TextCell& cell = machine.text[machine.cursor_row * kTextColumns + machine.cursor_column];
    ink = DacToRgb8(machine.dac[machine.palette_registers[cell.attribute & 15]]);
    bar = {machine.cursor_column * kGlyphWidth,
           machine.cursor_row * kGlyphHeight + kCursorFirstLine, kGlyphWidth, kCursorLines};
  }

  bool video_ = false;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowCanvas> canvas_;
  ScreenImage image_;

  FrameGate frames_;
  bool shown_cursor_ = false;
  bool needs_frame_ = true;
  bool full_screen_ = false;
  bool focused_ = false;

  bool quit_requested_ = false;
  bool window_closed_ = false;
  bool interrupted_ = false;
  int exit_code_ = 0;
  bool waiting_at_end_ = false;
  bool end_key_pressed_ = false;
};

}  // namespace

std::unique_ptr<Frontend> MakeWindowFrontend() {
  auto frontend = std::make_unique<WindowFrontend>();
  if (!frontend->Start()) return nullptr;
  return frontend;
}

}  // namespace bivak
