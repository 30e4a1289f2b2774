// The terminal front-end (ncursesw): the text screen in the terminal's own characters and
// colours, graphics as half blocks or sixel, keys from the terminal, the real clock, the
// speaker through SDL audio where a sound device opens. The terminal is put back on every way
// out, and given back while the program is stopped.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/base/utf8.h"
#include "platform/frontends/frontends.h"
#include "platform/frontends/real_time/blink.h"
#include "platform/frontends/real_time/real_time_frontend.h"
#include "platform/frontends/terminal/terminal_parts.h"
#include "platform/machine/machine.h"
#include "platform/machine/settings.h"
#include "platform/text/program.h"
#include "platform/translation/translation.h"

namespace bivak {
namespace {

// Pictures are written at most this often while the program draws without waiting.
constexpr std::uint64_t kPictureIntervalUs = 33'000;
// Sixel pictures are larger: less often.
constexpr std::uint64_t kSixelIntervalUs = 100'000;
// How long the terminal may take to answer the start-up queries.
constexpr int kQueryTimeoutMs = 150;

bool UsesUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

// Curses needs a UTF-8 locale to show and read the Czech letters.
void ChooseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (UsesUtf8()) return;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
    if (std::setlocale(LC_CTYPE, name) != nullptr && UsesUtf8()) return;
}

void AppendCapability(std::string& out, const char* name) {
  const char* value = tigetstr(name);
  if (IsTerminfoString(value)) out += value;
}

void WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

// TERM as it may be shown in a message: printable and short.
std::string ShownTerm() {
  const char* term = std::getenv("TERM");
  std::string shown;
  for (const char* c = term ? term : ""; *c != 0 && shown.size() < 40; ++c)
    shown += (*c > ' ' && *c < 127) ? *c : '?';
  return shown;
}

bool IsTermLinux() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strncmp(term, "linux", 5) == 0;
}

// The colours as terminfo, COLORTERM and the known terminals tell them, before the terminal is
// asked: 256 or 24-bit where they say so, else the terminal's own 16 (or 8), or none.
TerminalColorDepth ToldColorDepth(bool colours) {
  if (!colours) return TerminalColorDepth::kMonochrome;
  // st shows 24-bit colour, though its terminfo does not say so and it reads back no SGR.
  const char* term = std::getenv("TERM");
  if (term != nullptr && (std::strcmp(term, "st") == 0 || std::strncmp(term, "st-", 3) == 0))
    return TerminalColorDepth::kTrueColor;
  const char* colorterm = std::getenv("COLORTERM");
  if (colorterm != nullptr && (std::strstr(colorterm, "truecolor") != nullptr ||
                               std::strstr(colorterm, "24bit") != nullptr))
    return TerminalColorDepth::kTrueColor;
  if (tigetflag("RGB") > 0 || COLORS >= (1 << 24)) return TerminalColorDepth::kTrueColor;
  if (COLORS >= 256) return TerminalColorDepth::k256;
  return TerminalColorDepth::k16;
}

// The cursor in the console's light grey, whatever the terminal's own cursor colour is (one
// drawn in its black foreground would vanish on the game's black cells); and back to the
// terminal's own.
constexpr const char* kCursorColour = "\x1b]12;rgb:aa/aa/aa\a";
constexpr const char* kTerminalCursorColour = "\x1b]112\a";

class TerminalFrontend final : public RealTimeFrontend {
 public:
  TerminalFrontend() = default;
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  bool Start(std::string* refusal) {
    ChooseUtf8Locale();
    const TerminalCursorAddressing addressing = FindCursorAddressing();
    if (addressing != TerminalCursorAddressing::kPlaces) {
      // Curses would take an unnamed or unknown terminal for a printing one, or fail; the
      // terminal is refused alike, with the way to play in it.
      const std::string what =
          addressing == TerminalCursorAddressing::kUnnamed
              ? "the terminal is not named (TERM is not set)"
          : addressing == TerminalCursorAddressing::kUnknown
              ? "the terminal (TERM=" + ShownTerm() + ") is not known to terminfo"
              : "the terminal (TERM=" + ShownTerm() + ") cannot place its cursor";
      if (refusal != nullptr) *refusal = what + "; BIVAK_DISPLAY=headless plays in it line by line";
      return false;
    }
    InstallTerminalSignals();
    signals_installed_ = true;
    // Before curses owns the screen: a sound system may have words for standard error.
    audio_ = OpenSpeakerAudio();
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
      if (refusal != nullptr)
        *refusal = "curses cannot start on the terminal (TERM=" + ShownTerm() +
                   "); BIVAK_DISPLAY=headless plays in it line by line";
      return false;
    }
    set_term(screen_);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(25);
    // Colour pairs exist only once colours are started; without them the screen is drawn
    // with attributes alone.
    const Settings& settings = CurrentSettings();
    colours_ =
        settings.terminal_colours != TerminalColours::kNone && has_colors() && start_color() == OK;
    if (colours_) {
      use_default_colors();
      // Beyond the 80 x 25 cells lies the screen's border: black, the black of the text.
      int border_pair = std::max(0, alloc_pair(COLOR_WHITE, COLOR_BLACK));
      const wchar_t blank[2] = {L' ', 0};
      cchar_t border;
      setcchar(&border, blank, A_NORMAL, 0, &border_pair);
      wbkgrndset(stdscr, &border);
    }
    // Keys are read from a pad: reading it never repaints the screen behind a picture.
    input_ = newpad(1, 1);
    keypad(input_, TRUE);
    nodelay(input_, TRUE);
    std::string restore;
    AppendCapability(restore, "sgr0");
    AppendCapability(restore, "cnorm");
    AppendCapability(restore, "rmkx");
    AppendCapability(restore, "rmcup");
    depth_ = ChooseColorDepth(settings);
    if (depth_ == TerminalColorDepth::k256 || depth_ == TerminalColorDepth::kTrueColor)
      text_ =
          std::make_unique<TerminalTextScreen>(depth_, settings.drawn_cursor, tigetflag("bce") > 0);
    // The Linux console would print an unknown operating-system command as text.
    cursor_coloured_ = !settings.drawn_cursor && !IsTermLinux();
    if (cursor_coloured_) {
      restore += kTerminalCursorColour;
      WriteAll(kCursorColour);
    }
    SetTerminalRestoreSequence(restore);
    picture_ = std::make_unique<TerminalPicture>(depth_, light_background_);
    clear();
    SaveProgramTerminalModes();
    return true;
  }

  ~TerminalFrontend() override {
    if (audio_ && quit_signal_ == 0) audio_->Drain();
    audio_.reset();
    if (screen_ != nullptr) {
      FinishPending();
      if (Machine().graphics_mode || text_) WriteAll("\x1b[0m\x1b[2J");
      if (cursor_coloured_) WriteAll(kTerminalCursorColour);
      if (input_ != nullptr) delwin(input_);
      endwin();
      delscreen(screen_);
    }
    if (signals_installed_) RemoveTerminalSignals();
    // The last text screen stays readable in the terminal after the program.
    if (screen_ != nullptr && show_last_screen_)
      WriteAll(TextScreenAsAnsi(Machine(), colours_, depth_));
  }

  void OnProgramEnd(int) override {
    SilenceSpeaker();
    if (quit_signal_ != 0) return;
    if (!Machine().graphics_mode) {
      show_last_screen_ = true;
      return;
    }
    // A picture has no text to leave behind: it stays until a key.
    Present(true);
    ShowEndHint();
    Machine().keys = KeyQueue{};
    while (Machine().keys.empty() && PendingQuitSignal() == 0) {
      if (StopRequested()) StopAndGoOn();
      if (TakeRedrawRequest()) TakeTerminalAgain();
      TakeInput();
      if (!Machine().keys.empty()) break;
      if (resized_) {
        // Drawn whole at the terminal's size (which clears the flag), the line under it again.
        Present(true);
        ShowEndHint();
      }
      WaitForInput(kNoDeadline);
    }
  }

 private:
  // The colours to draw in: as told by the settings, else by terminfo and COLORTERM, else by
  // the terminal's answers (a plain xterm's terminfo says 8 colours where it shows 256). On a
  // terminal without colours, also how light its background is.
  TerminalColorDepth ChooseColorDepth(const Settings& settings) {
    TerminalColorDepth depth = ToldColorDepth(colours_);
    switch (settings.terminal_colours) {
      case TerminalColours::kTrueColor:
        depth = TerminalColorDepth::kTrueColor;
        break;
      case TerminalColours::k256:
        depth = TerminalColorDepth::k256;
        break;
      case TerminalColours::k16:
        depth = colours_ ? TerminalColorDepth::k16 : TerminalColorDepth::kMonochrome;
        break;
      case TerminalColours::kNone:
        depth = TerminalColorDepth::kMonochrome;
        break;
      case TerminalColours::kDetected:
        break;
    }
    const bool ask_colours =
        settings.terminal_colours == TerminalColours::kDetected && depth == TerminalColorDepth::k16;
    const bool ask_background = depth == TerminalColorDepth::kMonochrome &&
                                settings.terminal_background == TerminalBackground::kAsked;
    if ((ask_colours || ask_background) && !IsTermLinux()) {
      const TerminalReplies replies = Ask(QueryTerminalColours);
      if (ask_colours && replies.colour_256) depth = TerminalColorDepth::k256;
      light_background_ = replies.background == 1;
    }
    if (settings.terminal_background != TerminalBackground::kAsked)
      light_background_ = settings.terminal_background == TerminalBackground::kLight;
    return depth;
  }

  // Asks the terminal through `query`, with the terminal neither echoing nor waiting for
  // lines. Keys typed meanwhile go back to curses in order.
  TerminalReplies Ask(const std::function<TerminalReplies(int, int, int)>& query) {
    termios saved{};
    const bool have_modes = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (have_modes) {
      termios quiet = saved;
      quiet.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
      quiet.c_cc[VMIN] = 1;
      quiet.c_cc[VTIME] = 0;
      tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    TerminalReplies replies = query(STDIN_FILENO, STDOUT_FILENO, kQueryTimeoutMs);
    if (have_modes) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // Put back last first: curses gives back what was put back last first.
    const std::string backwards(replies.other_bytes.rbegin(), replies.other_bytes.rend());
    for (const char byte : backwards) ungetch(static_cast<unsigned char>(byte));
    return replies;
  }

  // Whether the terminal shows sixel pictures, its pixels and the largest picture it takes,
  // and, where it offers 256 colours, whether it shows 24-bit colour too: asked once, with the
  // terminal neither echoing nor waiting for lines. Keys typed meanwhile go back to curses in
  // order. Only a terminal that lists sixel is asked for its limits.
  void AskTheTerminal() {
    const bool ask_direct_colour =
        CurrentSettings().terminal_colours == TerminalColours::kDetected &&
        depth_ == TerminalColorDepth::k256 && !IsTermLinux();
    const TerminalReplies replies = Ask([&](int input, int output, int timeout_ms) {
      return QueryTerminal(input, output, timeout_ms, ask_direct_colour);
    });
    if (ask_direct_colour && replies.direct_colour) UseDirectColour();
    if (!replies.sixel) return;
    const TerminalReplies limits = Ask(QuerySixelLimits);
    // A terminal of one colour register cannot show a picture in sixel.
    if (limits.colour_registers == 1) return;
    sixel_ = std::make_unique<TerminalSixelPicture>(
        replies.pixel_width, replies.pixel_height, COLS, LINES,
        SixelLimits{limits.sixel_max_width, limits.sixel_max_height, limits.colour_registers});
  }

  // The terminal has shown a colour of 24 bits as it is: the pictures, and the text from its
  // next screen on, are in the DOS colours' own RGB from now.
  void UseDirectColour() {
    depth_ = TerminalColorDepth::kTrueColor;
    picture_ = std::make_unique<TerminalPicture>(depth_, light_background_);
    if (text_)
      text_ = std::make_unique<TerminalTextScreen>(depth_, CurrentSettings().drawn_cursor,
                                                   tigetflag("bce") > 0);
  }

  void CheckQuit() override {
    if (StopRequested()) StopAndGoOn();
    // Continued after a stop curses did not see (SIGSTOP, or a second Ctrl+Z before a wait).
    if (TakeRedrawRequest()) TakeTerminalAgain();
    const int signal_number = PendingQuitSignal();
    if (signal_number == 0) return;
    quit_signal_ = signal_number;
    ExitProgram(128 + signal_number);
  }

  // A stop (Ctrl+Z): the terminal given back as at the end, the program stopped, and once it
  // goes on, the terminal taken again and the whole screen drawn anew, at the terminal's size
  // now.
  void StopAndGoOn() {
    if (!pending_.empty()) {
      // What the terminal has not taken of a picture is dropped, and CAN ends the sequence it
      // may be in the middle of.
      pending_.clear();
      WriteAll("\x18");
    }
    if (Machine().graphics_mode || text_) WriteAll("\x1b[0m\x1b[2J");
    if (cursor_coloured_) WriteAll(kTerminalCursorColour);
    endwin();
    StopUntilContinued();
    TakeRedrawRequest();
    TakeTerminalAgain();
  }

  // After a stop: the terminal's modes, screen and size may be anything now. Curses takes it
  // again (leaving it first where it did not see the stop), and the whole screen is drawn anew.
  void TakeTerminalAgain() {
    if (!isendwin()) endwin();
    if (cursor_coloured_) WriteAll(kCursorColour);
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
        is_term_resized(size.ws_row, size.ws_col))
      resize_term(size.ws_row, size.ws_col);
    clearok(curscr, TRUE);
    refresh();  // curses back in its modes
    resized_ = true;
  }

  // Curses reads the function keys; the characters' bytes go through the platform's own UTF-8
  // decoder, so a malformed sequence is one character that is no key, as in every front-end.
  void TakeInput() override {
    for (;;) {
      const int input = wgetch(input_);
      if (input == ERR) break;
      if (input >= KEY_MIN) {
        Act(DecodeTerminalKey(KEY_CODE_YES, static_cast<std::uint32_t>(input), Machine().keys));
        continue;
      }
      characters_.Push(static_cast<unsigned char>(input), [this](char32_t character) {
        Act(DecodeTerminalKey(OK, character, Machine().keys));
      });
    }
  }

  void Act(TerminalKeyAction action) {
    switch (action) {
      case TerminalKeyAction::kResize:
        resized_ = true;
        break;
      case TerminalKeyAction::kMute:
        if (audio_) audio_->ToggleMute();
        break;
      case TerminalKeyAction::kNone:
        break;
    }
  }

  bool BlinkVisible(std::uint64_t now) const { return BlinkShown(now); }

  // The earliest of `deadline`, the next blink edge and a picture held back.
  std::uint64_t NextWakeUs(std::uint64_t deadline) const override {
    std::uint64_t wake = deadline;
    if (has_blinking_text_) {
      const std::uint64_t edge = NextBlinkEdgeUs(SteadyMicros());
      wake = std::min(wake, edge);
    }
    // While the terminal still takes a picture, the wait for it to drain wakes instead.
    if (picture_held_back_ && pending_.empty())
      wake = std::min(wake, last_picture_us_ + PictureIntervalUs());
    return wake;
  }

  // Waits for a key, a signal or the deadline, without using the processor.
  void WaitForInput(std::uint64_t deadline) override {
    pollfd descriptors[3] = {{STDIN_FILENO, POLLIN, 0},
                             {SignalWakeDescriptor(), POLLIN, 0},
                             {STDOUT_FILENO, POLLOUT, 0}};
    timespec timeout{};
    timespec* timeout_pointer = nullptr;
    if (deadline != kNoDeadline) {
      const std::uint64_t now = SteadyMicros();
      const std::uint64_t wait = deadline > now ? deadline - now : 0;
      timeout.tv_sec = static_cast<time_t>(wait / 1'000'000);
      timeout.tv_nsec = static_cast<long>(wait % 1'000'000) * 1000;
      timeout_pointer = &timeout;
    }
    const int count = pending_.empty() ? 2 : 3;
    if (ppoll(descriptors, count, timeout_pointer, nullptr) > 0 &&
        (descriptors[0].revents & (POLLHUP | POLLERR)))
      stdin_closed_ = true;
    if (stdin_closed_) {
      // The terminal has gone: nothing can come any more; do not spin on it.
      if (deadline == kNoDeadline) ExitProgram(128 + SIGHUP);
    }
  }

  // Shows the machine state if it changed. `now_please` skips the holding back of pictures.
  void Present(bool now_please) override {
    const MachineState& machine = Machine();
    const std::uint64_t now = SteadyMicros();
    const bool mode_changed = machine.graphics_mode != shown_graphics_;
    const bool changed = machine.screen_version != shown_version_ || mode_changed || resized_;
    if (machine.screen_version != shown_version_ || mode_changed)
      has_blinking_text_ = HasBlinkingText(machine);
    if (!machine.graphics_mode) {
      const bool blink = BlinkVisible(now);
      if (!changed && !(has_blinking_text_ && blink != shown_blink_)) return;
      FinishPending();
      if (text_) {
        if (mode_changed || resized_) text_->Invalidate();
        bool cursor_shown = false;
        WriteAll(text_->Update(machine, blink, COLS, LINES, cursor_shown));
        curs_set(cursor_shown ? 1 : 0);
      } else {
        if (mode_changed || resized_) clearok(curscr, TRUE);
        DrawTextScreenWithCurses(machine, blink, colours_);
        refresh();
      }
      resized_ = false;
      shown_blink_ = blink;
    } else {
      // A terminal that takes the pictures slower than they change gets fewer of them, each
      // bringing it to the screen of its moment, instead of a queue that falls behind.
      if (!FlushPending()) {
        picture_held_back_ = picture_held_back_ || changed;
        return;
      }
      if (!changed) return;
      // Asked at the first picture, not at start: a terminal that never answers then costs
      // the text-only game nothing.
      if (!asked_terminal_) {
        asked_terminal_ = true;
        AskTheTerminal();
      }
      if (!now_please && !mode_changed && now < last_picture_us_ + PictureIntervalUs()) {
        picture_held_back_ = true;
        return;
      }
      // Sixel where the terminal takes a picture of the size that fits, else half blocks.
      const bool in_sixel = sixel_ && sixel_->Shows(COLS, LINES);
      if (mode_changed || resized_ || in_sixel != shown_in_sixel_) {
        curs_set(0);
        refresh();
        picture_->Invalidate();
        if (sixel_) sixel_->Invalidate();
      }
      resized_ = false;
      shown_in_sixel_ = in_sixel;
      FinishPending();
      if (sixel_) sixel_->SetBorderClear(BorderClearSequence(machine, depth_));
      const bool too_small = COLS < kTextColumns || LINES < kTextRows;
      // Half blocks leave the last line free for the hint; sixel pictures always do.
      const int picture_rows = too_small && !in_sixel ? LINES - 1 : LINES;
      pending_ = in_sixel ? sixel_->Update(machine, COLS, picture_rows)
                          : picture_->Update(machine, COLS, picture_rows);
      if (too_small && !pending_.empty()) pending_ += TooSmallHint();
      FlushPending();
      last_picture_us_ = now;
      picture_held_back_ = false;
    }
    shown_graphics_ = machine.graphics_mode;
    shown_version_ = machine.screen_version;
  }

  // What empties the last line, in the border's colour: a line written there replaces all of
  // what stood there, with no tail of a longer one left.
  std::string ClearLastLine() const {
    return "\x1b[0m" + BorderBackground(Machine(), depth_) + "\x1b[" + std::to_string(LINES) +
           ";1H\x1b[2K";
  }

  // The line that asks for a larger terminal, on the last line as the text screen shows it.
  std::string TooSmallHint() const {
    return ClearLastLine() + "\x1b[7m" + TooSmallMessage(COLS, LINES) + "\x1b[0m";
  }

  void ShowEndHint() {
    // On the free line under the picture, in the border's colour as the rest of that line.
    const std::string hint =
        ClearLastLine() + "\x1b[90m" + TrUtf8("Konec programu: stiskněte klávesu.") + "\x1b[0m";
    FinishPending();
    WriteAll(hint);
    picture_->Invalidate();
  }

  // Writes as much of the pending picture as the terminal takes now, without waiting for it;
  // whether all of it went. A terminal that has gone takes nothing more.
  bool FlushPending() {
    if (pending_.empty()) return true;
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    const bool made_nonblocking = flags >= 0 && (flags & O_NONBLOCK) == 0 &&
                                  fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK) == 0;
    std::size_t done = 0;
    bool gone = false;
    while (done < pending_.size()) {
      const ssize_t written = write(STDOUT_FILENO, pending_.data() + done, pending_.size() - done);
      if (written > 0) {
        done += static_cast<std::size_t>(written);
      } else if (written < 0 && errno == EINTR) {
        continue;
      } else {
        gone = !(written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
        break;
      }
    }
    if (made_nonblocking) fcntl(STDOUT_FILENO, F_SETFL, flags);
    pending_.erase(0, gone ? pending_.size() : done);
    return pending_.empty();
  }

  // The rest of the pending picture, waiting as long as the terminal takes: before anything
  // else is written.
  void FinishPending() {
    WriteAll(pending_);
    pending_.clear();
  }

  std::uint64_t PictureIntervalUs() const {
    return shown_in_sixel_ ? kSixelIntervalUs : kPictureIntervalUs;
  }

  SCREEN* screen_ = nullptr;
  WINDOW* input_ = nullptr;
  Utf8Assembler characters_;
  bool signals_installed_ = false;
  bool colours_ = false;
  std::unique_ptr<TerminalPicture> picture_;
  std::unique_ptr<TerminalTextScreen> text_;  // the text in 256 or 24-bit colours
  bool light_background_ = false;             // of a terminal without colours
  bool cursor_coloured_ = false;
  std::unique_ptr<TerminalSixelPicture> sixel_;  // when the terminal shows sixel
  bool shown_in_sixel_ = false;                  // the last picture was sixel
  bool asked_terminal_ = false;

  std::uint64_t shown_version_ = ~std::uint64_t{0};
  bool shown_graphics_ = false;
  bool shown_blink_ = true;
  bool has_blinking_text_ = false;
  bool resized_ = false;  // the terminal's size or content changed: everything drawn anew
  bool picture_held_back_ = false;
  std::string pending_;  // picture bytes the terminal has not taken yet
  TerminalColorDepth depth_ = TerminalColorDepth::k16;
  std::uint64_t last_picture_us_ = 0;
  bool stdin_closed_ = false;
  int quit_signal_ = 0;
  bool show_last_screen_ = false;
};

}  // namespace

std::unique_ptr<Frontend> MakeTerminalFrontend(std::string* refusal) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
  auto frontend = std::make_unique<TerminalFrontend>();
  if (!frontend->Start(refusal)) return nullptr;
  return frontend;
}

}  // namespace bivak
