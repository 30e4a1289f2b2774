// The platform's settings (BIVAK_* variables): read and checked once, at start-up, from the
// environment or from any other source of names and values (the web page's address).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bivak {

inline constexpr int kDriveCount = 26;  // A: to Z:

// Exit code of a program whose settings cannot be used (as BSD's EX_USAGE).
inline constexpr int kUnusableSettingExitCode = 64;

inline constexpr int kDefaultVolume = 30;

enum class DisplayChoice { kAutomatic, kWindow, kTerminal, kHeadless };

// The colours the terminal front-end uses: as found out from the terminal, or as told.
enum class TerminalColours { kDetected, kTrueColor, k256, k16, kNone };

// The terminal's background, for pictures on a terminal without colours: asked of the
// terminal (dark when it does not answer), or as told.
enum class TerminalBackground { kAsked, kDark, kLight };

struct Settings {
  DisplayChoice display = DisplayChoice::kAutomatic;  // BIVAK_DISPLAY
  std::string snapshot_dir;                           // BIVAK_SNAPSHOTS; empty: none
  std::string speaker_log;                            // BIVAK_SPEAKER_LOG; empty: none
  bool transcript_colours = false;                    // BIVAK_TRANSCRIPT_COLOURS
  int volume = kDefaultVolume;                        // BIVAK_VOLUME, 0-100
  bool period_pacing = true;                          // BIVAK_PACE (none: off)
  bool accelerated_renderer = false;                  // BIVAK_RENDERER (accelerated: on)
  TerminalColours terminal_colours = TerminalColours::kDetected;        // BIVAK_TERMINAL_COLOURS
  TerminalBackground terminal_background = TerminalBackground::kAsked;  // BIVAK_TERMINAL_BACKGROUND
  bool drawn_cursor = false;    // BIVAK_TERMINAL_CURSOR (drawn: the program draws it)
  std::string language = "cs";  // BIVAK_LANGUAGE: cs, or a catalogue's
  // Host folder of drive A: (0) to Z: (25), from BIVAK_DRIVE_A ... BIVAK_DRIVE_Z; empty when
  // unmapped. Unset, A: and B: are the current directory and C: is HOME.
  std::array<std::string, kDriveCount> drives{".", "."};
};

// The value of a variable, or nothing when it is not set.
using SettingLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process environment.
SettingLookup EnvironmentLookup();

// A fixed set of names and values (a page address, a test).
SettingLookup MapLookup(std::map<std::string, std::string> values);

// What ReadSettings found. When a value cannot be used, `problem` is the line to show (without
// its line end), naming the variable, its value (shortened, with control bytes escaped) and
// what it accepts, and `variable` is its name; `settings` then holds no meaning.
struct SettingsReading {
  Settings settings;
  std::string variable;
  std::string problem;
  bool ok() const { return problem.empty(); }
};

// Reads every setting through `lookup` (and HOME, for drive C:) and checks it: words and
// numbers against what they accept, folders and files on the file system. The snapshot folder
// is made when missing, once every other setting has passed; nothing else is written. Only the
// first unusable setting found is reported.
SettingsReading ReadSettings(const SettingLookup& lookup);

// Why drive C:, left by BIVAK_DRIVE_C (read through `lookup`) to be the home directory, is
// none: HOME is not set, or names no directory that can be reached. The line to show, in the
// form of a setting's `problem`, or empty. Only a program that uses drive C: asks.
std::string HomeDriveProblem(const SettingLookup& lookup);

// The settings of this run; the defaults until a reading is put in place. Putting settings in
// place also chooses the language of the shown texts.
const Settings& CurrentSettings();
void SetCurrentSettings(Settings settings);

// Reads the settings through `lookup` and puts them in place; when one cannot be used, writes
// its line to standard error and returns false, leaving the current settings alone.
bool LoadSettings(const SettingLookup& lookup);

// `value` as a message shows it: in double quotes, at most 40 characters (then "..." and its
// length), with quotes, backslashes, control bytes and malformed UTF-8 escaped.
std::string QuotedSettingValue(std::string_view value);

}  // namespace bivak
