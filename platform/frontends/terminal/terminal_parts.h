// The pieces of the terminal front-end: key decoding, signal handling, screen drawing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontends/terminal/sixel.h"
#include "platform/machine/machine.h"

namespace bivak {

// ---- Keys (terminal_keys.cpp) ----

// What a key read from curses means besides the program's key bytes.
enum class TerminalKeyAction { kNone, kResize, kMute };

// The mute key of the terminal front-end (F9); it never reaches the program.
inline constexpr const char* kTerminalMuteKeyName = "F9";

// Turns one result of wget_wch (`status` OK or KEY_CODE_YES, and the key) into program key
// bytes pushed on `keys`: Kamenický bytes for characters, 0 + scan code for editing keys.
TerminalKeyAction DecodeTerminalKey(int status, std::uint32_t key, KeyQueue& keys);

// ---- Signals (terminal_signals.cpp) ----

// Catches SIGINT, SIGTERM and SIGHUP (noted, to end the program cleanly at the next wait),
// SIGTSTP and SIGCONT (noted, to stop and redraw at the next wait) and the crash signals (terminal
// restored at once, then the default action). Saves the terminal modes in effect now, to restore on
// a crash: call before curses changes them.
void InstallTerminalSignals();

// The bytes that put the terminal's screen back (normal attributes, cursor, main screen),
// written on a crash or a second quit signal.
void SetTerminalRestoreSequence(std::string_view sequence);

// Puts back the signal handlers that were there before.
void RemoveTerminalSignals();

// Keeps the terminal modes the program runs in (after curses set them), to put back when a
// stop that could not wait for the program goes on.
void SaveProgramTerminalModes();

// Whether a stop (SIGTSTP, Ctrl+Z) has been asked for; the front-end gives the terminal back
// and then calls StopUntilContinued.
bool StopRequested();

// Stops the program as SIGTSTP does by default, returning once it goes on.
void StopUntilContinued();

// Whether the program has gone on after a stop (SIGCONT) since the last call: the terminal
// must be drawn anew.
bool TakeRedrawRequest();

// The quit signal that has arrived (SIGINT, SIGTERM, SIGHUP), or 0.
int PendingQuitSignal();

// A descriptor that becomes readable when a quit signal arrives, for waits.
int SignalWakeDescriptor();

// ---- Queries (terminal_query.cpp) ----

// Asks the terminal on `output` (in raw mode) for its device attributes and text-area size,
// and with `direct_colour` whether it shows 24-bit colours, and reads the answers from
// `input`, waiting at most `timeout_ms` for them.
TerminalReplies QueryTerminal(int input, int output, int timeout_ms, bool direct_colour);

// Asks a sixel terminal the same way for its largest sixel picture and its colour registers.
TerminalReplies QuerySixelLimits(int input, int output, int timeout_ms);

// Asks the same way whether the terminal has 256 colours (it tells colour 255) and how light
// its background is.
TerminalReplies QueryTerminalColours(int input, int output, int timeout_ms);

// Writes `query`, which ends in a device-attributes request, and gathers the replies; with
// `pixels`, the text area's pixels from the kernel when the terminal did not tell them.
TerminalReplies AskTerminal(int input, int output, int timeout_ms, std::string_view query,
                            bool pixels);

// ---- Capabilities (terminal_capability.cpp) ----

// Whether what tigetstr gave is a string the terminal has: not absent (null), not "no string
// capability" ((char*)-1), not empty.
bool IsTerminfoString(const char* value);

// Whether the terminal of standard output, as TERM names it, can move its cursor to any cell.
enum class TerminalCursorAddressing {
  kPlaces,   // it can
  kCannot,   // a printing or `dumb` terminal
  kUnknown,  // TERM names a terminal that terminfo does not know
  kUnnamed,  // TERM is not set, or empty
};
TerminalCursorAddressing FindCursorAddressing();

// ---- Screen (terminal_screen.cpp) ----

// How many colours the terminal can show; a monochrome picture is lit or dark half blocks.
enum class TerminalColorDepth { kMonochrome, k16, k256, kTrueColor };

// Presents the text screen through curses at the terminal's size: the 80 x 25 cells, or as much
// of them as fits around the cursor with a line that asks for a larger terminal. Without
// `colours` (colours never started), in bold, dim, reverse and blink.
void DrawTextScreenWithCurses(const MachineState& machine, bool blink_visible, bool colours);

// The line that asks for a larger terminal on one of `columns` x `rows`: the longest wording
// that fits in `columns`, so that the size needed always shows.
std::string TooSmallMessage(int columns, int rows);

// The graphics screen as half blocks, scaled to fit the terminal, the rest of the terminal
// painted as the screen's border: only the cells that changed since the last call are
// written. With 256 colours a colour the cube and grey ramp have nothing near to is dithered
// over the cube, so that it keeps its hue.
class TerminalPicture {
 public:
  // `light_background`: a terminal without colours shows dark text on light, so a lit pixel
  // is a space there and a dark one a block.
  explicit TerminalPicture(TerminalColorDepth depth, bool light_background = false)
      : depth_(depth), light_background_(light_background) {}

  // The escape sequences that bring the terminal from the last picture to this one.
  std::string Update(const MachineState& machine, int columns, int rows);

  // Forget what is on the terminal (after text mode or a resize).
  void Invalidate() { cells_.clear(); }

 private:
  static constexpr std::uint32_t kNoColour = ~std::uint32_t{0};

  // Sets the foreground or background to a colour code of `depth_`, unless it is set.
  void AppendColour(std::string& out, bool foreground, std::uint32_t code);
  // One cell of two terminal pixels at the cursor.
  void AppendCell(std::string& out, std::uint32_t top, std::uint32_t bottom);

  TerminalColorDepth depth_;
  bool light_background_;
  int columns_ = 0, rows_ = 0;
  std::uint32_t border_ = kNoColour;
  std::vector<std::uint64_t> cells_;  // per cell: top colour code << 32 | bottom colour code
  std::uint32_t current_foreground_ = kNoColour, current_background_ = kNoColour;
  int current_reverse_ = -1;  // without colours: 1 reversed, 0 not, -1 not known
};

// The code of `colour` among the colours of `depth`: its RGB for 24-bit colour, the nearest of
// the 6 x 6 x 6 cube and grey ramp for 256 (never the 16 that themes redefine), the nearest
// ANSI colour for 16.
std::uint32_t TerminalColourCode(Rgb8 colour, TerminalColorDepth depth);

// The sequence that sets the foreground or background to a colour code of `depth`.
std::string TerminalColourSequence(TerminalColorDepth depth, bool foreground, std::uint32_t code);

// The text screen in the DOS colours themselves, for terminals of 256 or 24-bit colours: as
// much of the 80 x 25 cells as fits, the line asking for a larger terminal when it does not,
// and the cursor (the terminal's, or drawn as a reversed cell when `drawn_cursor`). Only the
// cells that changed since the last call are written.
class TerminalTextScreen {
 public:
  // `erase_paints`: the terminal erases in the background colour set (terminfo's bce), else
  // the border is painted with spaces.
  TerminalTextScreen(TerminalColorDepth depth, bool drawn_cursor, bool erase_paints = true)
      : depth_(depth), drawn_cursor_(drawn_cursor), erase_paints_(erase_paints) {}

  // The sequences that bring the terminal from the last screen to this one; `cursor_shown`
  // says whether the terminal's cursor should show.
  std::string Update(const MachineState& machine, bool blink_visible, int columns, int rows,
                     bool& cursor_shown);

  // Forget what is on the terminal (after graphics or a resize).
  void Invalidate() { cells_.clear(); }

 private:
  struct Cell {
    char32_t character;
    std::uint32_t foreground, background;
    bool operator==(const Cell&) const = default;
  };
  TerminalColorDepth depth_;
  bool drawn_cursor_;
  bool erase_paints_;
  int columns_ = 0, rows_ = 0;
  std::vector<Cell> cells_;  // what the terminal shows, row by row at its size
  std::string hint_;         // the line asking for a larger terminal, as shown
};

// What sets the background to the screen's border colour, in the colours of `depth`; and what
// clears the terminal to it.
std::string BorderBackground(const MachineState& machine, TerminalColorDepth depth);
std::string BorderClearSequence(const MachineState& machine, TerminalColorDepth depth);

// What a sixel terminal takes: its largest picture and its colour registers (0: not told).
struct SixelLimits {
  int max_width = 0;
  int max_height = 0;
  int registers = 0;
};

// The graphics screen as sixel pictures, scaled to fit the terminal and the largest picture it
// takes, its last two rows left free (a picture reaching them may scroll the screen). The
// first picture is whole; after it, where the terminal has told its pixels, only the rows of
// cells that changed are sent.
class TerminalSixelPicture {
 public:
  // `pixel_width` x `pixel_height`: the text area in pixels when known (else 0), for
  // `columns` x `rows` cells.
  TerminalSixelPicture(int pixel_width, int pixel_height, int columns, int rows,
                       SixelLimits limits = {});

  // Whether the picture that fits a terminal of `columns` x `rows` shows at least what half
  // blocks would, pixel for pixel both ways; else half blocks are the better picture.
  bool Shows(int columns, int rows) const;

  // The sequences that show `machine`'s screen in a terminal of `columns` x `rows`.
  std::string Update(const MachineState& machine, int columns, int rows);

  // The terminal's screen must be cleared before the next picture.
  void Invalidate() { shown_columns_ = 0; }

  // What clears the terminal around the picture (BorderClearSequence), before each update.
  void SetBorderClear(std::string sequence) { border_clear_ = std::move(sequence); }

 private:
  struct Placement {
    int width, height;  // of the picture, in pixels
    int column, row;    // of its top left cell
  };
  Placement Place(int columns, int rows) const;
  // The registers a picture may use: the 16 colours' where the terminal did not tell.
  int Registers() const { return limits_.registers > 0 ? limits_.registers : 16; }
  void AppendChangedBands(std::string& out, const IndexedPicture& picture,
                          const std::array<Rgb8, 16>& palette, const Placement& place) const;

  int cell_width_, cell_height_;  // pixels of a character cell
  bool cells_known_ = false;      // told by the terminal, so a part lands where it belongs
  SixelLimits limits_;
  int shown_columns_ = 0, shown_rows_ = 0;
  IndexedPicture shown_;  // what the terminal shows
  std::array<Rgb8, 16> shown_palette_{};
  std::string border_clear_ = "\x1b[0m\x1b[40m\x1b[2J", shown_border_clear_;
};

// Text of the last screen for the ordinary terminal after the program: rows with colours as
// ANSI sequences (bold, reverse and blink only without `colours`; the DOS colours themselves
// at a `depth` of 256 or 24-bit colours), trailing blank rows left out.
std::string TextScreenAsAnsi(const MachineState& machine, bool colours = true,
                             TerminalColorDepth depth = TerminalColorDepth::k16);

// The Unicode character shown for a Kamenický byte on the text screen.
char32_t TextScreenCharacter(std::uint8_t byte);

}  // namespace bivak
