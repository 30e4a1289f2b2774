// Reading and checking the BIVAK_* settings.
#include "platform/machine/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/base/utf8.h"
#include "platform/translation/translation.h"

namespace bivak {
namespace {

// Turns named values from a lookup into one checked Settings object, and keeps the object in use
// for the process. Each reader wraps a variable in a Reading, leaves the default alone when it is
// unset, and otherwise stores the value or reports through Fail. The readers share one
// SettingsReading, where the first problem recorded stays. LoadSettings joins the steps: it reads
// everything, then either prints the problem or puts the settings in place, which also switches
// the language.
constexpr std::size_t kShownCharacters = 40;

// One variable being read: its name and value, and how to say what is wrong with it.
class Reading {
 public:
  Reading(const SettingLookup& lookup, std::string name, SettingsReading& out)
      : name_(std::move(name)), value_(lookup(name_)), out_(out) {}

  bool set() const { return value_.has_value(); }
  // Call it only after set() has returned true: dereferencing an empty optional is undefined.
  const std::string& value() const { return *value_; }

  // Records the problem unless an earlier setting already had one; returns false.
  bool Fail(std::string_view problem, std::string_view accepted) {
    if (!out_.ok()) return false;
    out_.variable = name_;
    // A volume of 150 gives: bivak: BIVAK_VOLUME="150" is out of range; use a whole number from 0
    // to 100.
    out_.problem = "bivak: " + name_ + "=" + QuotedSettingValue(*value_) + " " +
                   std::string(problem) + "; use " + std::string(accepted);
    return false;
  }

  // The error code comes in by value, so the string building here cannot change it before strerror
  // reads it.
  bool FailWithErrno(std::string_view what, int error, std::string_view accepted) {
    return Fail(std::string(what) + " (" + std::strerror(error) + ")", accepted);
  }

 private:
  // Must stay declared before `value_`: members are initialised in this order, and the lookup in
  // the constructor reads `name_`.
  std::string name_;
  std::optional<std::string> value_;
  SettingsReading& out_;
};

// A std::string can hold a NUL, but c_str() would end there for stat, so a shorter path would be
// checked than the one kept.
bool HasNul(const std::string& value) {
  return value.find('\0') != std::string::npos;
}

// One of `words`; `index` is which.
bool ReadWord(Reading& reading, std::initializer_list<std::string_view> words, int& index,
              std::string_view accepted) {
  // On failure `index` keeps its old value, so callers use it only when this returns true.
  if (reading.value().empty()) return reading.Fail("is empty", accepted);
  int i = 0;
  for (std::string_view word : words) {
    if (reading.value() == word) {
      index = i;
      return true;
    }
    ++i;
  }
  return reading.Fail("is not known", accepted);
}

void ReadDisplay(const SettingLookup& lookup, SettingsReading& out) {
  Reading reading(lookup, "BIVAK_DISPLAY", out);
  if (!reading.set()) return;
  int index = 0;
  // The words stand in the order of DisplayChoice after kAutomatic, hence the + 1: "window" is
  // index 0 and becomes kWindow, 1. A new word must keep both lists in step.
  if (ReadWord(reading, {"window", "terminal", "headless"}, index, "window, terminal or headless"))
    out.settings.display = static_cast<DisplayChoice>(index + 1);
}

void ReadSnapshotDir(const SettingLookup& lookup, SettingsReading& out) {
  constexpr std::string_view kAccepted = "a directory (made when missing)";
  Reading reading(lookup, "BIVAK_SNAPSHOTS", out);
  if (!reading.set() || !out.ok()) return;  // nothing is made when the run will not start
  const std::string& dir = reading.value();
  if (dir.empty()) {
    reading.Fail("is empty", kAccepted);
    return;
  }
  if (HasNul(dir)) {
    reading.Fail("holds a NUL byte", kAccepted);
    return;
  }
  struct stat info;
  // stat follows symbolic links, so a link to a directory passes too.
  if (stat(dir.c_str(), &info) == 0) {
    if (!S_ISDIR(info.st_mode)) {
      reading.Fail("is no directory", kAccepted);
      return;
    }
  } else {
    std::error_code error;
    // Missing parent folders are made as well; with the error_code form a failure comes back in
    // `error` instead of as an exception.
    std::filesystem::create_directories(dir, error);
    if (error) {
      reading.FailWithErrno("cannot be made", error.value(), kAccepted);
      return;
    }
  }
  out.settings.snapshot_dir = dir;
}

// Only checks that the log could be written; the file is neither made nor opened here.
void ReadSpeakerLog(const SettingLookup& lookup, SettingsReading& out) {
  constexpr std::string_view kAccepted = "a file that can be written";
  Reading reading(lookup, "BIVAK_SPEAKER_LOG", out);
  if (!reading.set()) return;
  const std::string& path = reading.value();
  if (path.empty()) {
    reading.Fail("is empty", kAccepted);
    return;
  }
  if (HasNul(path)) {
    reading.Fail("holds a NUL byte", kAccepted);
    return;
  }
  struct stat info;
  if (stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      reading.Fail("is a directory", kAccepted);
      return;
    }
    if (access(path.c_str(), W_OK) != 0) {
      reading.FailWithErrno("cannot be written", errno, kAccepted);
      return;
    }
  } else if (errno != ENOENT) {
    // Only ENOENT can mean a file still to be made; another error, such as a parent folder that
    // may not be searched, ends the check here.
    reading.FailWithErrno("cannot be reached", errno, kAccepted);
    return;
  } else {
    // A file to be made: its directory must be there and take it.
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "speaker.log" has no parent path, so the current directory is checked.
    if (folder.empty()) folder = ".";
    if (stat(folder.c_str(), &info) != 0) {
      reading.FailWithErrno("is in no directory that exists", errno, kAccepted);
      return;
    }
    if (!S_ISDIR(info.st_mode)) {
      reading.Fail("is in something that is no directory", kAccepted);
      return;
    }
    // Making a file in a directory takes both write and search permission on it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
      reading.FailWithErrno("cannot be made", errno, kAccepted);
      return;
    }
  }
  out.settings.speaker_log = path;
}

void ReadTranscriptColours(const SettingLookup& lookup, SettingsReading& out) {
  Reading reading(lookup, "BIVAK_TRANSCRIPT_COLOURS", out);
  if (!reading.set()) return;
  int index = 0;
  if (ReadWord(reading, {"0", "1"}, index, "1 (on) or 0 (off)"))
    out.settings.transcript_colours = index == 1;
}

void ReadVolume(const SettingLookup& lookup, SettingsReading& out) {
  constexpr std::string_view kAccepted = "a whole number from 0 to 100";
  Reading reading(lookup, "BIVAK_VOLUME", out);
  if (!reading.set()) return;
  const std::string& text = reading.value();
  if (text.empty()) {
    reading.Fail("is empty", kAccepted);
    return;
  }
  // Digits only: from_chars alone would take a leading minus sign.
  if (text.find_first_not_of("0123456789") != std::string::npos) {
    reading.Fail("is not a whole number", kAccepted);
    return;
  }
  unsigned volume = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), volume);
  // 101 fails the last test. A number too big for unsigned passes the digit check, but from_chars
  // then reports an error and leaves `volume` at 0, so the error has to be tested as well.
  if (error != std::errc() || end != text.data() + text.size() || volume > 100) {
    reading.Fail("is out of range", kAccepted);
    return;
  }
  out.settings.volume = static_cast<int>(volume);
}

void ReadPace(const SettingLookup& lookup, SettingsReading& out) {
  Reading reading(lookup, "BIVAK_PACE", out);
  if (!reading.set()) return;
  int index = 0;
  // With a single accepted word the return value says it all, and `index` goes unused.
  if (ReadWord(reading, {"none"}, index, "none, or leave it unset for the period's pace"))
    out.settings.period_pacing = false;
}

void ReadRenderer(const SettingLookup& lookup, SettingsReading& out) {
  Reading reading(lookup, "BIVAK_RENDERER", out);
  if (!reading.set()) return;
  int index = 0;
  if (ReadWord(reading, {"accelerated"}, index,
               "accelerated, or leave it unset to draw with the processor"))
    out.settings.accelerated_renderer = true;
}

void ReadTerminal(const SettingLookup& lookup, SettingsReading& out) {
  // Shared by the three readings below; each uses it only after its own ReadWord has set it.
  int index = 0;
  Reading colours(lookup, "BIVAK_TERMINAL_COLOURS", out);
  if (colours.set() && ReadWord(colours, {"24bit", "256", "16", "none"}, index,
                                "24bit, 256, 16, none, or leave it unset to ask the terminal"))
    out.settings.terminal_colours = static_cast<TerminalColours>(index + 1);
  Reading background(lookup, "BIVAK_TERMINAL_BACKGROUND", out);
  if (background.set() && ReadWord(background, {"dark", "light"}, index,
                                   "dark, light, or leave it unset to ask the terminal"))
    out.settings.terminal_background = static_cast<TerminalBackground>(index + 1);
  Reading cursor(lookup, "BIVAK_TERMINAL_CURSOR", out);
  if (cursor.set() && ReadWord(cursor, {"terminal", "drawn"}, index,
                               "terminal (its own cursor, in light grey) or drawn"))
    out.settings.drawn_cursor = index == 1;
}

void ReadLanguage(const SettingLookup& lookup, SettingsReading& out) {
  Reading reading(lookup, "BIVAK_LANGUAGE", out);
  if (!reading.set()) return;
  // The list grows while the catalogues are searched, so it is complete by the time a message
  // needs it.
  std::string accepted = "cs (Czech, as designed)";
  for (const Catalogue& catalogue : BuiltInCatalogues()) {
    if (reading.value() == catalogue.code) {
      out.settings.language = reading.value();
      return;
    }
    accepted += ", " + std::string(catalogue.code);
  }
  // Nothing to store: the language is already "cs" by default.
  if (reading.value() == "cs") return;
  reading.Fail(reading.value().empty() ? "is empty" : "is not known", accepted);
}

void ReadDrives(const SettingLookup& lookup, SettingsReading& out) {
  constexpr std::string_view kAccepted =
      "an existing directory, or nothing to leave the drive unmapped";
  const std::optional<std::string> home = lookup("HOME");
  // The drives not listed here, D: to Z:, become empty and so unmapped. HOME is taken unchecked;
  // HomeDriveProblem looks at it when asked.
  out.settings.drives = {".", ".", home.value_or("")};
  for (int drive = 0; drive < kDriveCount; ++drive) {
    Reading reading(lookup, std::string("BIVAK_DRIVE_") + static_cast<char>('A' + drive), out);
    if (!reading.set()) continue;
    const std::string& folder = reading.value();
    // Stored before the checks, which does no harm: after a failure the settings are not to be
    // used.
    out.settings.drives[drive] = folder;
    if (folder.empty()) continue;  // unmapped
    if (HasNul(folder)) {
      reading.Fail("holds a NUL byte", kAccepted);
      continue;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) {
      reading.FailWithErrno("cannot be reached", errno, kAccepted);
    } else if (!S_ISDIR(info.st_mode)) {
      reading.Fail("is no directory", kAccepted);
    }
  }
}

// Made with the default values on the first call, so the settings can be read before any are
// loaded.
Settings& Current() {
  static Settings settings;
  return settings;
}

}  // namespace

SettingLookup EnvironmentLookup() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    // Copied, because a later change to the environment may overwrite what getenv points to.
    return std::string(value);
  };
}

SettingLookup MapLookup(std::map<std::string, std::string> values) {
  // The lookup owns the map, so it can outlive the caller's values.
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

// The order decides which problem is reported when several settings are unusable, since each
// reader runs but only the first failure is kept.
SettingsReading ReadSettings(const SettingLookup& lookup) {
  SettingsReading out;
  ReadDisplay(lookup, out);
  ReadSpeakerLog(lookup, out);
  ReadTranscriptColours(lookup, out);
  ReadVolume(lookup, out);
  ReadPace(lookup, out);
  ReadRenderer(lookup, out);
  ReadTerminal(lookup, out);
  ReadLanguage(lookup, out);
  ReadDrives(lookup, out);
  ReadSnapshotDir(lookup, out);  // last: it makes the folder
  return out;
}

std::string HomeDriveProblem(const SettingLookup& lookup) {
  // This tests whether the variable is set, not what it holds: an empty value leaves C: unmapped
  // on purpose and counts as set.
  if (lookup("BIVAK_DRIVE_C")) return {};  // set: checked as every setting is
  const std::optional<std::string> home = lookup("HOME");
  std::string problem;
  if (!home || home->empty()) {
    problem = "HOME is not set";
  } else {
    struct stat info;
    if (HasNul(*home))
      problem = "HOME holds a NUL byte";
    else if (stat(home->c_str(), &info) != 0)
      problem =
          "HOME=" + QuotedSettingValue(*home) + " cannot be reached (" + std::strerror(errno) + ")";
    else if (!S_ISDIR(info.st_mode))
      problem = "HOME=" + QuotedSettingValue(*home) + " is no directory";
    else
      return {};
  }
  return "bivak: " + problem +
         ", and drive C: is the home directory; set BIVAK_DRIVE_C to an existing directory, or "
         "to nothing to leave the drive unmapped";
}

const Settings& CurrentSettings() {
  return Current();
}

void SetCurrentSettings(Settings settings) {
  Current() = std::move(settings);
  // Reads the language from the stored copy, as `settings` has just been moved from.
  UseLanguage(Current().language);
}

bool LoadSettings(const SettingLookup& lookup) {
  SettingsReading reading = ReadSettings(lookup);
  if (!reading.ok()) {
    std::fprintf(stderr, "%s\n", reading.problem.c_str());
    return false;
  }
  SetCurrentSettings(std::move(reading.settings));
  return true;
}

std::string QuotedSettingValue(std::string_view value) {
  std::string shown = "\"";
  std::size_t pos = 0;
  std::size_t characters = 0;
  // Counts characters, not bytes, so the cut never falls inside a multi-byte character.
  while (pos < value.size() && characters < kShownCharacters) {
    const std::size_t start = pos;
    const char32_t code = DecodeUtf8(value, pos);
    // The original bytes are kept beside the code point, to be copied unchanged or escaped one by
    // one.
    const std::string_view bytes = value.substr(start, pos - start);
    ++characters;
    if (code == U'"' || code == U'\\') {
      shown += '\\';
      shown += static_cast<char>(code);
    } else if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) ||
               (code == kReplacementCharacter && bytes != "\xEF\xBF\xBD")) {
      // A malformed sequence decodes to the replacement character, and its bytes tell it from a
      // real U+FFFD in the value. Each byte gets its own escape: U+0085 is stored as C2 85 and
      // shows as \xC2\x85.
      for (char byte : bytes) {
        char escape[8];
        // Without the unsigned cast, a byte from 80h up could be widened as a negative number and
        // print as eight hex digits.
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(byte));
        shown += escape;
      }
    } else {
      shown.append(bytes);
    }
  }
  shown += '"';
  // Bytes left over mean the value was cut: 50 letters show as the first 40, then ... (50 bytes),
  // the length of the whole value.
  if (pos < value.size()) shown += "... (" + std::to_string(value.size()) + " bytes)";
  return shown;
}

}  // namespace bivak
