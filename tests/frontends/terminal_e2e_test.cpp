// The terminal front-end under tmux, as a new user would see it: the title's colours and Czech
// letters, keys reaching the game, the terminal sane after every way out, a picture in half
// blocks, a clear word when the terminal is too small, and terminals without colours or
// without cursor addressing. The tests wait on what the programs give (the pane's text, their
// snapshots and copies, the exit code the pane's shell writes), never for a guessed time.
// Skips when tmux is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/frontends/e2e_support.h"
#include "tests/frontends/pty_program.h"

namespace bivak::test {
namespace {

void SleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One tmux server of the test's own, with one pane running `command` under `sh`; after the
// command the pane records its exit code and the terminal modes, then stays.
class TmuxPane {
 public:
  TmuxPane(const std::string& command, int columns, int rows, const std::string& folder)
      : socket_("bivak-test-" + std::to_string(getpid()) + "-" + std::to_string(++count_)),
        folder_(folder) {
    const std::string script = folder + "/run.sh";
    // The shell outlives a Ctrl+C or Ctrl+\\ meant for the program, as an interactive one does.
    std::ofstream(script) << "trap : INT QUIT\n"
                          << command << "\ncode=$?\nstty -a > " << folder << "/modes\n"
                          << "echo $code > " << folder << "/exit\nsleep 60\n";
    Tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " 'sh " +
         script + "'");
  }
  ~TmuxPane() { Tmux("kill-server"); }

  std::string Tmux(const std::string& arguments) {
    return Shell("timeout 10 tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
  }
  // The pane's text, with its colours as escape sequences when `colours`.
  std::string Capture(bool colours) {
    return Tmux(std::string("capture-pane -p") + (colours ? " -e" : ""));
  }
  void Keys(const std::string& keys) { Tmux("send-keys " + keys); }

  // Waits until the pane shows `text` (or, with `shown` false, no longer shows it); whether
  // it did within `timeout_ms`.
  bool WaitForText(const std::string& text, int timeout_ms, bool shown = true) {
    for (int waited = 0; waited < timeout_ms; waited += 50) {
      if ((Capture(false).find(text) != std::string::npos) == shown) return true;
      SleepMs(50);
    }
    return false;
  }

  // Waits until the command has ended (the shell has written its exit code); the code, or -1.
  int WaitForExit(int timeout_ms) {
    const std::string path = folder_ + "/exit";
    std::string code;
    FolderWatch watch({folder_});
    const bool ended = watch.WaitUntil(
        [&] {
          code = ReadFile(path);
          return !code.empty() && code.back() == '\n';
        },
        timeout_ms);
    return ended ? std::stoi(code) : -1;
  }
  std::string Modes() { return ReadFile(folder_ + "/modes"); }

 private:
  static inline int count_ = 0;  // each pane a tmux server of its own
  std::string socket_;
  std::string folder_;
};

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTool("tmux")) GTEST_SKIP() << "tmux is not installed";
  }

  static std::string Program(const std::string& program, const std::string& environment = "") {
    return std::string("cd ") + BIVAK_DATA +
           " && env BIVAK_DISPLAY=terminal SDL_AUDIODRIVER=dummy " + environment + " " + program;
  }

  static void ExpectSaneModes(const std::string& modes) {
    EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
    EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-icanon"), std::string::npos) << modes;
  }

  TempFolder folder_;
};

// None of the 16 colours that a terminal's theme redefines, as foreground or background.
void ExpectNoThemeColours(const std::string& captured) {
  for (std::size_t at = captured.find("\x1b["); at != std::string::npos;
       at = captured.find("\x1b[", at + 1)) {
    const std::size_t end = captured.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || captured[end] != 'm') continue;
    std::stringstream parameters(captured.substr(at + 2, end - at - 2));
    std::vector<int> values;
    for (std::string value; std::getline(parameters, value, ';');)
      values.push_back(value.empty() ? 0 : std::stoi(value));
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] == 38 || values[i] == 48) {
        ASSERT_LT(i + 1, values.size()) << captured.substr(at, end - at);
        if (values[i + 1] == 5) {
          ASSERT_LT(i + 2, values.size());
          EXPECT_GE(values[i + 2], 16) << "a theme colour: " << captured.substr(at + 1, end - at);
          i += 2;
        } else {
          i += 4;  // 2;R;G;B
        }
        continue;
      }
      const int v = values[i];
      EXPECT_FALSE((v >= 30 && v <= 37) || (v >= 40 && v <= 47) || (v >= 90 && v <= 97) ||
                   (v >= 100 && v <= 107))
          << "a theme colour: " << captured.substr(at + 1, end - at);
    }
  }
}

TEST_F(TerminalTest, TitleInColoursAndCzechThenCtrlCLeavesTheTerminalSane) {
  TmuxPane pane(Program(BIVAK_GAME), 100, 30, folder_.string());
  ASSERT_TRUE(pane.WaitForText("ZMÁČKNI ENTER.", 5000)) << pane.Capture(false);
  const std::string title = pane.Capture(true);
  // tmux offers 256 colours: yellow, light magenta, then light grey for the story, on black,
  // as the cube and grey-ramp colours nearest to the DOS ones, never the theme's 16.
  for (const char* colour : {"\x1b[38;5;227m", "\x1b[38;5;207m", "\x1b[38;5;248m", "\x1b[48;5;16m"})
    EXPECT_NE(title.find(colour), std::string::npos) << testing::PrintToString(colour) << title;
  ExpectNoThemeColours(title);
  const std::string text = pane.Capture(false);
  EXPECT_NE(text.find("JESTRABWARE  presents"), std::string::npos) << text;
  EXPECT_NE(text.find("Po šťastném nalezení Vrbovcova multimetru"), std::string::npos) << text;
  EXPECT_NE(text.find("ZMÁČKNI ENTER."), std::string::npos) << text;

  // The first ENTER ends the tone, the second the title.
  pane.Keys("Enter Enter");
  EXPECT_TRUE(pane.WaitForText("JESTRABWARE", 5000, false)) << "still the title";
  pane.Keys("C-c");
  EXPECT_EQ(pane.WaitForExit(5000), 130);
  ExpectSaneModes(pane.Modes());
}

TEST_F(TerminalTest, TypedCzechReachesTheProgramAndTheLastScreenStays) {
  TmuxPane pane(Program(BIVAK_PROBE " text"), 100, 30, folder_.string());
  ASSERT_TRUE(pane.WaitForText("ÓDY", 5000)) << pane.Capture(false);
  pane.Keys("'západ' Enter");
  EXPECT_TRUE(pane.WaitForText("přečteno: [západ]", 5000)) << pane.Capture(false);
  pane.Keys("Enter");
  EXPECT_EQ(pane.WaitForExit(5000), 0);
  ExpectSaneModes(pane.Modes());
  // After the program the screen it left is still readable, in the terminal's main screen.
  EXPECT_NE(pane.Capture(false).find("Žluťoučký kůň úpěl ďábelské ódy"), std::string::npos);
}

TEST_F(TerminalTest, MalformedUtf8IsNoKeyAndTheKeysAfterItCount) {
  TmuxPane pane(Program(BIVAK_PROBE " text"), 100, 30, folder_.string());
  ASSERT_TRUE(pane.WaitForText("ÓDY", 5000)) << pane.Capture(false);
  // An overlong "A", a surrogate, a code point past U+10FFFF and a cut sequence.
  pane.Keys("-H 61 c1 81 62 ed a0 80 63 f4 90 80 80 64 e2 82 65 c3 a1");
  pane.Keys("Enter");
  EXPECT_TRUE(pane.WaitForText("přečteno: [abcdeá]", 5000)) << pane.Capture(false);
  pane.Keys("Enter");
  EXPECT_EQ(pane.WaitForExit(5000), 0);
}

TEST_F(TerminalTest, TerminationAndHangUpRestoreTheTerminal) {
  for (const char* signal : {"TERM", "HUP"}) {
    TempFolder folder;
    TmuxPane pane(Program(BIVAK_PROBE " text"), 100, 30, folder.string());
    ASSERT_TRUE(pane.WaitForText("ÓDY", 5000)) << pane.Capture(false);
    const std::string shell = pane.Tmux("list-panes -F '#{pane_pid}'");
    Shell("pkill -" + std::string(signal) + " -P " + shell.substr(0, shell.find('\n')));
    EXPECT_EQ(pane.WaitForExit(5000), std::string(signal) == "TERM" ? 143 : 129) << signal;
    ExpectSaneModes(pane.Modes());
  }
}

// The installer from a test floppy (drive A: the built data, C: a folder of the test's) in a
// pane of 100 x 30, at the period's pace; at the target question once it is asked.
std::string InstallerInPane(const TestInstall& install) {
  std::string settings;
  for (const auto& [name, value] : install.Drives(true)) settings += name + "=" + value + " ";
  return "cd " + install.floppy.string() + " && env BIVAK_DISPLAY=terminal SDL_AUDIODRIVER=dummy " +
         settings + BIVAK_INSTALLER;
}

void TypeTheTarget(TmuxPane& pane) {
  ASSERT_TRUE(pane.WaitForText("disketové mechaniky", 5000)) << pane.Capture(false);
  pane.Keys("1");
  ASSERT_TRUE(pane.WaitForText("Zadej cestu", 5000)) << pane.Capture(false);
  pane.Keys("'c:\\hry' Enter");
}

// The copying screen is on the terminal while the files are copied, not only after.
TEST_F(TerminalTest, TheInstallersCopyingScreenIsShownWhileItCopies) {
  TempFolder root;
  const TestInstall install(root.path(), {250'000});
  TmuxPane pane(InstallerInPane(install), 100, 30, folder_.string());
  TypeTheTarget(pane);
  ASSERT_TRUE(pane.WaitForText("▄", 10000)) << pane.Capture(false);
  EXPECT_FALSE(std::filesystem::exists(install.disk / "HRY" / "FILE26.DAT"))
      << "the picture came only after the copy";
  EXPECT_TRUE(pane.WaitForText("Instalace úspěšně ukončena.", 30000)) << pane.Capture(false);
  EXPECT_EQ(pane.WaitForExit(5000), 0);
  ExpectSaneModes(pane.Modes());
  EXPECT_EQ(install.WholeCopies(), 26);
}

// Every request to end stops a copy at once with its exit code, restores the terminal and
// leaves only whole files.
TEST_F(TerminalTest, AnInstallationEndsAtOnceOnEveryRequestAndLeavesNoFileCutShort) {
  struct Case {
    const char* request;  // keys for tmux, or a signal's name for kill
    bool keys;
    int exit_code;
  } const cases[] = {
      {"C-c", true, 130}, {"'C-\\'", true, 131}, {"TERM", false, 143}, {"HUP", false, 129}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    TempFolder root;
    const TestInstall install(root.path(), {100, 100, 100, 1'400'000});
    TmuxPane pane(InstallerInPane(install), 100, 30, root.string());
    TypeTheTarget(pane);
    // A block into the big file.
    ASSERT_TRUE(install.WaitForCopyOfFile(4, 20000, 61'440)) << "the copy did not start";
    const auto asked = std::chrono::steady_clock::now();
    if (c.keys) {
      pane.Keys(c.request);
    } else {
      const std::string shell = pane.Tmux("list-panes -F '#{pane_pid}'");
      Shell("pkill -" + std::string(c.request) + " -P " + shell.substr(0, shell.find('\n')));
    }
    EXPECT_EQ(pane.WaitForExit(5000), c.exit_code);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - asked);
    EXPECT_LT(took.count(), 1000) << "the installer took that long to end";
    ExpectSaneModes(pane.Modes());
    EXPECT_EQ(install.WholeCopies(), 3) << "the three small files whole, the cut one gone";
  }
}

TEST_F(TerminalTest, APictureIsShownInHalfBlocks) {
  TmuxPane pane(Program(BIVAK_PROBE " picture"), 100, 30, folder_.string());
  EXPECT_TRUE(pane.WaitForText("▄", 5000)) << pane.Capture(false);
  pane.Keys("x");
  // The ended program's picture stays until a key.
  ASSERT_TRUE(pane.WaitForText("Konec programu", 5000)) << pane.Capture(false);
  pane.Keys("x");
  EXPECT_EQ(pane.WaitForExit(5000), 0);
  ExpectSaneModes(pane.Modes());
}

TEST_F(TerminalTest, ASmallTerminalGetsAClearWordAndTheProgramRuns) {
  TmuxPane pane(Program(BIVAK_PROBE " text"), 60, 20, folder_.path());
  ASSERT_TRUE(pane.WaitForText("Terminál je menší než 80 × 25 (nyní 60 × 20)", 5000))
      << pane.Capture(false);
  pane.Keys("abc Enter");
  ASSERT_TRUE(pane.WaitForText("přečteno: [abc]", 5000)) << pane.Capture(false);
  pane.Keys("Enter");
  EXPECT_EQ(pane.WaitForExit(5000), 0);
}

// A picture in a terminal too small for the screen asks for a larger one as the text does,
// under the whole picture shrunk to fit, whatever the terminal's colours.
TEST_F(TerminalTest, ASmallTerminalsPictureGetsTheSameWord) {
  for (const std::string term : {"tmux-256color", "vt100"}) {
    TempFolder folder;
    TmuxPane pane(Program(BIVAK_PROBE " picture", "TERM=" + term), 60, 20, folder.path());
    ASSERT_TRUE(pane.WaitForText("Terminál je menší než 80 × 25 (nyní 60 × 20)", 5000))
        << term << pane.Capture(false);
    const std::string text = pane.Capture(false);
    EXPECT_NE(text.find("▄"), std::string::npos) << term << text;
    pane.Keys("x");
    ASSERT_TRUE(pane.WaitForText("Konec programu", 5000)) << pane.Capture(false);
    pane.Keys("x");
    EXPECT_EQ(pane.WaitForExit(5000), 0) << term;
  }
}

// Where the terminal offers 24-bit colour, the text (while the program runs and after it) and
// the pictures are in the DOS colours' own RGB; where it offers 256, in the cube's and the grey
// ramp's; never in the 16 theme colours.
TEST_F(TerminalTest, TextAndPicturesCarryTheDosColoursThemselves) {
  struct Case {
    const char* environment;
    const char* yellow;  // of the text
    const char* black;
  };
  for (const Case c : {Case{"COLORTERM=truecolor", "\x1b[38;2;255;255;85m", "48;2;0;0;0m"},
                       Case{"COLORTERM=", "\x1b[38;5;227m", "48;5;16m"}}) {
    TempFolder text_folder;
    TmuxPane text(Program(BIVAK_PROBE " text", c.environment), 100, 30, text_folder.path());
    ASSERT_TRUE(text.WaitForText("ÓDY", 5000)) << text.Capture(false);
    const std::string coloured = text.Capture(true);
    EXPECT_NE(coloured.find(c.yellow), std::string::npos) << c.environment << coloured;
    EXPECT_NE(coloured.find(c.black), std::string::npos) << c.environment << coloured;
    ExpectNoThemeColours(coloured);
    text.Keys("Enter Enter");
    EXPECT_EQ(text.WaitForExit(5000), 0);
    // The last screen, left in the terminal after the program, in the same colours.
    const std::string left = text.Capture(true);
    EXPECT_NE(left.find("Žluťoučký"), std::string::npos) << left;
    EXPECT_NE(left.find(c.yellow), std::string::npos) << c.environment << left;
    ExpectNoThemeColours(left);

    TempFolder picture_folder;
    TmuxPane picture(Program(BIVAK_PROBE " picture", c.environment), 100, 30,
                     picture_folder.path());
    ASSERT_TRUE(picture.WaitForText("▄", 5000)) << picture.Capture(false);
    const std::string bars = picture.Capture(true);
    EXPECT_NE(bars.find(c.black), std::string::npos) << c.environment << bars;
    ExpectNoThemeColours(bars);
    picture.Keys("x");
    ASSERT_TRUE(picture.WaitForText("Konec programu", 5000));
    picture.Keys("x");
    EXPECT_EQ(picture.WaitForExit(5000), 0);
  }
}

// However small the terminal, the size it must have shows whole.
TEST_F(TerminalTest, AVerySmallTerminalStillShowsTheSizeNeeded) {
  TmuxPane pane(Program(BIVAK_PROBE " text"), 20, 5, folder_.path());
  ASSERT_TRUE(pane.WaitForText("80 × 25", 5000)) << pane.Capture(false);
  pane.Keys("Enter Enter");
  EXPECT_EQ(pane.WaitForExit(5000), 0);
}

// Terminals that address the cursor but have no colours play in attributes: bright text bold,
// blinking text blinking (by the terminal where it can, else by the program), the line asking
// for a larger terminal reversed.
TEST_F(TerminalTest, ATerminalWithoutColoursPlaysInBoldBlinkAndReverse) {
  for (const std::string term : {"vt100", "vt220", "xterm-mono"}) {
    TempFolder game_folder;
    TmuxPane game(Program(BIVAK_GAME, "TERM=" + term), 100, 30, game_folder.path());
    ASSERT_TRUE(game.WaitForText("ZMÁČKNI ENTER.", 5000)) << term << game.Capture(false);
    EXPECT_NE(game.Capture(true).find("\x1b[1m"), std::string::npos) << term;
    game.Keys("C-c");
    EXPECT_EQ(game.WaitForExit(5000), 130) << term;
    ExpectSaneModes(game.Modes());

    // The installer, in a folder that is no floppy: its word on that, in the same terminal.
    TempFolder installer_folder;
    TmuxPane installer(std::string("cd ") + installer_folder.string() +
                           " && env BIVAK_DISPLAY=terminal SDL_AUDIODRIVER=dummy TERM=" + term +
                           " " BIVAK_INSTALLER,
                       100, 30, installer_folder.string());
    EXPECT_TRUE(installer.WaitForText("INSTALL.LST", 5000)) << term << installer.Capture(false);
    EXPECT_LT(installer.WaitForExit(5000), 128) << term;

    TempFolder probe_folder;
    TmuxPane probe(Program(BIVAK_PROBE " text", "TERM=" + term), 100, 30, probe_folder.path());
    ASSERT_TRUE(probe.WaitForText("Žluťoučký kůň", 5000)) << term << probe.Capture(false);
    if (term == "xterm-mono") {
      // No blink attribute: the program blinks the text itself.
      bool hidden = false;
      for (int waited = 0; waited < 2000 && !hidden; waited += 20) {
        hidden = probe.Capture(false).find("bliká") == std::string::npos;
        SleepMs(20);
      }
      EXPECT_TRUE(hidden) << "the blinking line never blinked";
      EXPECT_TRUE(probe.WaitForText("bliká", 2000));
    } else {
      ASSERT_TRUE(probe.WaitForText("bliká", 2000));
      EXPECT_NE(probe.Capture(true).find("\x1b[5m"), std::string::npos) << term;
    }
    probe.Keys("Enter");
    ASSERT_TRUE(probe.WaitForText("přečteno: []", 5000)) << probe.Capture(false);
    probe.Keys("Enter");
    EXPECT_EQ(probe.WaitForExit(5000), 0);
  }
  TmuxPane small(Program(BIVAK_PROBE " text", "TERM=vt100"), 60, 20, folder_.path());
  ASSERT_TRUE(small.WaitForText("Terminál je menší", 5000)) << small.Capture(false);
  EXPECT_NE(small.Capture(true).find("\x1b[7m"), std::string::npos) << small.Capture(true);
  small.Keys("Enter Enter");
  EXPECT_EQ(small.WaitForExit(5000), 0);
  // A picture: lit and dark half blocks, a lit cell as a reversed space.
  TempFolder picture_folder;
  TmuxPane picture(Program(BIVAK_PROBE " picture", "TERM=vt100"), 100, 30, picture_folder.path());
  EXPECT_TRUE(picture.WaitForText("▄", 5000)) << picture.Capture(false);
  EXPECT_NE(picture.Capture(true).find("\x1b[7m"), std::string::npos) << picture.Capture(true);
  picture.Keys("x");
  ASSERT_TRUE(picture.WaitForText("Konec programu", 5000)) << picture.Capture(false);
  picture.Keys("x");
  EXPECT_EQ(picture.WaitForExit(5000), 0);
}

// A terminal that cannot place its cursor gets one line that names the way to play in it, and
// the program's code for a display that cannot be used, whether the terminal was asked for or
// chosen by default.
// A terminal that TERM does not name, or names but terminfo does not know, is refused alike.
TEST_F(TerminalTest, ATerminalThatCannotPlaceItsCursorIsRefusedWithAWayOut) {
  const struct {
    const char* term;  // for env
    const char* named;
  } terms[] = {{"TERM=dumb", "TERM=dumb"},
               {"-u TERM", "TERM is not set"},
               {"TERM=", "TERM is not set"},
               {"TERM=no-such-terminal", "TERM=no-such-terminal"}};
  for (const auto& term : terms)
    for (const std::string display : {"BIVAK_DISPLAY=terminal", "-u BIVAK_DISPLAY -u DISPLAY"}) {
      SCOPED_TRACE(std::string(term.term) + " " + display);
      TempFolder folder;
      // env takes its -u options before the settings.
      const std::string settings =
          term.term[0] == '-' ? std::string(term.term) + " " + display : display + " " + term.term;
      TmuxPane pane(std::string("cd ") + BIVAK_DATA + " && env -u WAYLAND_DISPLAY " + settings +
                        " SDL_AUDIODRIVER=dummy " BIVAK_GAME,
                    200, 30, folder.path());
      EXPECT_EQ(pane.WaitForExit(5000), 64);
      const std::string text = pane.Capture(false);
      EXPECT_NE(text.find(term.named), std::string::npos) << text;
      EXPECT_NE(text.find("BIVAK_DISPLAY=headless"), std::string::npos) << text;
    }
}

// Ctrl+Z gives the shell its terminal back, and after fg the whole screen is there again, in
// the terminal's own cells and in the DOS colours written by the program alike, and what comes
// next is drawn whole on it.
TEST_F(TerminalTest, AfterAStopTheWholeScreenIsDrawnAgain) {
  for (const std::string term : {"", "TERM=vt100"}) {
    SCOPED_TRACE(term);
    TempFolder folder;
    // A shell with job control, as an interactive one has it: the program stopped, the shell
    // says so and waits for a line, then continues the program.
    TmuxPane pane(
        "set -m\n" + Program(BIVAK_PROBE " text", term) + "\necho \"stopped: $?\"\nread line\nfg",
        100, 30, folder.path());
    ASSERT_TRUE(pane.WaitForText("ÓDY", 5000)) << pane.Capture(false);
    pane.Keys("C-z");
    ASSERT_TRUE(pane.WaitForText("stopped: 148", 5000)) << pane.Capture(false);
    EXPECT_EQ(pane.Capture(false).find("ÓDY"), std::string::npos) << "the program's screen stayed";
    pane.Keys("Enter");
    ASSERT_TRUE(pane.WaitForText("ÓDY", 5000)) << "not drawn again: " << pane.Capture(false);
    const std::string again = pane.Capture(false);
    EXPECT_NE(again.find("Žluťoučký kůň úpěl ďábelské ódy"), std::string::npos) << again;
    EXPECT_NE(again.find("Příliš ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"), std::string::npos) << again;
    EXPECT_EQ(again.find("stopped: 148"), std::string::npos) << "the shell's line shows through";
    pane.Keys("abc Enter");
    ASSERT_TRUE(pane.WaitForText("přečteno: [abc]", 5000)) << pane.Capture(false);
    EXPECT_NE(pane.Capture(false).find("Žluťoučký kůň úpěl ďábelské ódy"), std::string::npos);
    pane.Keys("Enter");
    EXPECT_EQ(pane.WaitForExit(5000), 0);
    ExpectSaneModes(pane.Modes());
  }
  // A picture, stopped while it waits for its last key: drawn again whole, its line under it.
  TmuxPane pane(
      "set -m\n" + Program(BIVAK_PROBE " picture") + "\necho \"stopped: $?\"\nread line\nfg", 100,
      30, folder_.path());
  ASSERT_TRUE(pane.WaitForText("▄", 5000)) << pane.Capture(false);
  pane.Keys("x");
  ASSERT_TRUE(pane.WaitForText("Konec programu", 5000)) << pane.Capture(false);
  pane.Keys("C-z");
  ASSERT_TRUE(pane.WaitForText("stopped: 148", 5000)) << pane.Capture(false);
  pane.Keys("Enter");
  ASSERT_TRUE(pane.WaitForText("Konec programu", 5000)) << pane.Capture(false);
  EXPECT_NE(pane.Capture(false).find("▄"), std::string::npos) << pane.Capture(false);
  EXPECT_EQ(pane.Capture(false).find("stopped: 148"), std::string::npos) << pane.Capture(false);
  pane.Keys("x");
  EXPECT_EQ(pane.WaitForExit(5000), 0);
  ExpectSaneModes(pane.Modes());
}

// The line under a picture that ends the program replaces the one asking for a larger
// terminal whole: no tail of the longer line is left after it.
TEST_F(TerminalTest, TheEndLineUnderAPictureLeavesNoTailOfTheSizeLine) {
  TmuxPane pane(Program(BIVAK_PROBE " picture"), 79, 27, folder_.path());
  ASSERT_TRUE(pane.WaitForText("Terminál je menší než 80 × 25 (nyní 79 × 27)", 5000))
      << pane.Capture(false);
  pane.Keys("x");
  ASSERT_TRUE(pane.WaitForText("Konec programu", 5000)) << pane.Capture(false);
  const std::string text = pane.Capture(false);
  const std::string last = text.substr(text.rfind("Konec programu"));
  EXPECT_EQ(last.substr(0, last.find('\n')), "Konec programu: stiskněte klávesu.") << text;
  pane.Keys("x");
  EXPECT_EQ(pane.WaitForExit(5000), 0);
}

// On a terminal larger than the screen, the cells beyond it are the screen's border, in the
// black of the text, not the terminal's own background: the clear that starts the screen sets
// black first, the cube's true black where 256 colours are offered.
TEST(TerminalScreenTest, TheAreaBeyondTheScreenIsTheTextsBlack) {
  PtyProgram probe({BIVAK_PROBE, "text"},
                   {{"BIVAK_DISPLAY", "terminal"}, {"TERM", "xterm-256color"}}, 120, 40);
  ASSERT_GT(probe.pid(), 0);
  ASSERT_TRUE(probe.ReadUntil("\x1b[2J", 5000)) << "the screen was never cleared";
  const std::string before = probe.output.substr(0, probe.output.find("\x1b[2J"));
  const std::size_t black = before.rfind("\x1b[48;5;16m");
  ASSERT_NE(black, std::string::npos) << before;
  for (const char* reset : {"\x1b[m", "\x1b[0m", "49m"}) {
    const std::size_t at = before.rfind(reset);
    EXPECT_TRUE(at == std::string::npos || at < black) << reset << " after the black";
  }
  probe.Type("\r\r");
  EXPECT_EQ(probe.Exit(5000), 0);
}

// In a truecolour terminal a picture's black is true black: the margins around it and the line
// under it are painted in the same black, not in the terminal's palette black.
TEST(TerminalScreenTest, APicturesMarginsAreItsOwnBlack) {
  PtyProgram probe(
      {BIVAK_PROBE, "picture"},
      {{"BIVAK_DISPLAY", "terminal"}, {"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}}, 120,
      40);
  ASSERT_GT(probe.pid(), 0);
  probe.Type("x");
  ASSERT_TRUE(probe.ReadUntil("Konec programu", 5000)) << "no end hint";
  EXPECT_NE(probe.output.find("\x1b[48;2;0;0;0m\x1b[2J"), std::string::npos);
  EXPECT_EQ(probe.output.find("\x1b[40m\x1b[2J"), std::string::npos);
  const std::size_t hint = probe.output.find("Konec programu");
  const std::string before_hint = probe.output.substr(0, hint);
  EXPECT_GT(before_hint.rfind("\x1b[48;2;0;0;0m"), before_hint.rfind("\x1b[0m"));
  probe.Type("x");
  EXPECT_EQ(probe.Exit(5000), 0);
}

// A terminal that takes nothing for a while (a slow link, a stopped terminal window) does not
// hold the program up: its pictures wait and merge, and the program keeps its pace, as its
// snapshots at each pause show, while nobody reads the terminal.
TEST(TerminalScreenTest, ATerminalThatTakesNothingDoesNotHoldTheProgramUp) {
  TempFolder snapshots;
  PtyProgram probe({BIVAK_PROBE, "frames"},
                   {{"BIVAK_DISPLAY", "terminal"},
                    {"TERM", "xterm-256color"},
                    {"COLORTERM", "truecolor"},
                    {"BIVAK_SNAPSHOTS", snapshots.string()}},
                   100, 30);
  ASSERT_GT(probe.pid(), 0);
  // Twenty pauses and the wait for the key: twenty-one snapshots.
  EXPECT_TRUE(WaitForSnapshot(snapshots.path(), 21, 15000))
      << "the program waited for the terminal";
  probe.Type("x");
  ASSERT_TRUE(probe.ReadUntil("Konec programu", 10000)) << "no end hint";
  probe.Type("x");
  EXPECT_EQ(probe.Exit(10000), 0);
}

}  // namespace
}  // namespace bivak::test

namespace bivak::test {
namespace {

// A plain xterm's terminfo says 8 colours; an xterm that tells its colour 255 shows 256, and
// gets the cube's colours. One that does not answer keeps its own colours.
TEST(TerminalScreenTest, AnXtermThatTellsColour255GetsTheCube) {
  PtyProgram probe({BIVAK_PROBE, "text"}, {{"BIVAK_DISPLAY", "terminal"}, {"TERM", "xterm"}}, 100,
                   30);
  ASSERT_GT(probe.pid(), 0);
  ASSERT_TRUE(probe.ReadUntil("\x1b]4;255;?\a", 5000)) << "colour 255 never asked";
  probe.Type("\x1b]4;255;rgb:eeee/eeee/eeee\a\x1b]11;rgb:0000/0000/0000\a\x1b[?1;2c");
  ASSERT_TRUE(probe.ReadUntil("\x1b[38;5;227m", 5000)) << "no cube colours";
  probe.Type("\r\r");
  EXPECT_EQ(probe.Exit(5000), 0);

  PtyProgram silent({BIVAK_PROBE, "text"}, {{"BIVAK_DISPLAY", "terminal"}, {"TERM", "xterm"}}, 100,
                    30);
  ASSERT_TRUE(silent.ReadUntil("ÓDY", 5000));
  EXPECT_EQ(silent.output.find("38;5;"), std::string::npos);
  silent.Type("\r\r");
  EXPECT_EQ(silent.Exit(5000), 0);
}

// A terminal whose terminfo says 256 colours but that reads back a background set in 24 bits
// as it was set shows 24-bit colour: its pictures come in the DOS colours' own RGB, and so
// does the text after them; one that reads it back as one of its 256 keeps the cube. st,
// which reads nothing back, is known to show 24 bits.
TEST(TerminalScreenTest, DirectColourIsFoundOutWhereTheTerminalHasIt) {
  const struct {
    const char* term;
    const char* read_back;  // nullptr: not asked
    const char* wanted;
  } cases[] = {
      {"xterm-256color", "\x1bP1$r0;48:2::1:2:3m\x1b\\", "48;2;0;0;0m"},
      {"xterm-256color", "\x1bP1$r0;48;5;16m\x1b\\", "48;5;16m"},
      {"xterm-256color", "", "48;5;16m"},
      {"st-256color", nullptr, "48;2;0;0;0m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + testing::PrintToString(c.read_back));
    PtyProgram probe({BIVAK_PROBE, "picture"}, {{"BIVAK_DISPLAY", "terminal"}, {"TERM", c.term}},
                     100, 30);
    ASSERT_GT(probe.pid(), 0);
    ASSERT_TRUE(probe.ReadUntil("\x1b[c", 5000)) << "not asked";
    EXPECT_EQ(probe.output.find("\x1bP$qm") != std::string::npos, c.read_back != nullptr);
    probe.Type(std::string(c.read_back ? c.read_back : "") + "\x1b[?62;22c");
    probe.Type("x");
    ASSERT_TRUE(probe.ReadUntil("Konec programu", 5000)) << "no end hint";
    const std::string picture = probe.output.substr(probe.output.find("\x1b[c"));
    EXPECT_NE(picture.find(c.wanted), std::string::npos) << picture.substr(0, 200);
    // The query's own colour is reset at once, before anything is drawn.
    if (c.read_back != nullptr) {
      const std::size_t set = probe.output.find("\x1b[48;2;1;2;3m");
      EXPECT_EQ(probe.output.find("\x1b[0m", set), probe.output.find("\x1b\\", set) + 2);
    }
    probe.Type("x");
    EXPECT_EQ(probe.Exit(5000), 0);
  }
}

// The terminal's cursor is set to the console's light grey and given back at the end; drawn by
// the program instead, it is the cell under it reversed, and the terminal's is hidden.
TEST(TerminalScreenTest, TheCursorShowsOnTheBlackCells) {
  PtyProgram probe({BIVAK_PROBE, "prompt"},
                   {{"BIVAK_DISPLAY", "terminal"}, {"TERM", "xterm-256color"}}, 100, 30);
  ASSERT_GT(probe.pid(), 0);
  ASSERT_TRUE(probe.ReadUntil("\x1b]12;rgb:aa/aa/aa\a", 5000)) << "no cursor colour";
  ASSERT_TRUE(probe.ReadUntil("> ", 5000));
  probe.Type("\r");
  EXPECT_EQ(probe.Exit(5000), 0);
  // What it wrote last may still wait in the terminal.
  EXPECT_TRUE(probe.output.find("\x1b]112\a") != std::string::npos ||
              probe.ReadUntil("\x1b]112\a", 2000))
      << "cursor colour not given back";

  PtyProgram drawn({BIVAK_PROBE, "prompt"},
                   {{"BIVAK_DISPLAY", "terminal"},
                    {"TERM", "xterm-256color"},
                    {"BIVAK_TERMINAL_CURSOR", "drawn"}},
                   100, 30);
  // The cell at the cursor, after "> ", in black on light grey.
  ASSERT_TRUE(drawn.ReadUntil("> ", 5000)) << drawn.output;
  ASSERT_TRUE(drawn.ReadUntil("\x1b[38;5;16m\x1b[48;5;248m ", 5000)) << drawn.output;
  EXPECT_EQ(drawn.output.find("\x1b]12;"), std::string::npos);
  // The terminal's cursor is hidden once the cell is drawn, perhaps in a later write.
  EXPECT_TRUE(drawn.output.find("\x1b[?25l") != std::string::npos ||
              drawn.ReadUntil("\x1b[?25l", 2000))
      << "the terminal's cursor shows";
  drawn.Type("\r");
  EXPECT_EQ(drawn.Exit(5000), 0);
}

}  // namespace
}  // namespace bivak::test
