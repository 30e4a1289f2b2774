// The window front-end under Xvfb: keys typed with xdotool reach the game, the window shows
// what the headless snapshot of the same state shows, and the speaker is heard (SDL's disk
// audio driver records it) with its pitch and tone lengths. The tests wait on what the
// programs write (their snapshots at each wait, their copies, their sound), never for a guessed
// time. Skips when the tools are missing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "e2e_support.h"
#include "tests/support/routes.h"

namespace bivak::test {
namespace {

constexpr int kDiskAudioRate = 64000;  // what the window asks of SDL's disk driver

void SleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Waits up to `timeout_ms` until the recording of SDL's disk driver at `recording` holds
// `samples` loud samples, as the program's sound is written into it; whether it came.
bool WaitForSounding(const std::filesystem::path& recording, int samples, int timeout_ms) {
  FolderWatch watch({recording.parent_path()});
  std::uintmax_t looked_at = 0;
  return watch.WaitUntil(
      [&] {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(recording, missing);
        // Read again only once a good part more has come: the driver writes all the time.
        if (missing || size < looked_at + 8192) return false;
        looked_at = size;
        int loud = 0;
        for (std::int16_t sample : ReadSamples(recording.string()))
          if (std::abs(sample) >= 1000) ++loud;
        return loud >= samples;
      },
      timeout_ms);
}

// Runs an X client command on `display`, for 10 s at most; its standard output (and exit
// status in `status` when given).
std::string OnDisplay(const std::string& display, const std::string& command,
                      int* status = nullptr) {
  return Shell("DISPLAY=" + display + " timeout 10 " + command + " 2>/dev/null", status);
}

// A private X server for the test; `display()` is empty when none answers its clients.
class XServer {
 public:
  explicit XServer(const std::string& screen = "1280x1024x24") : screen_(screen) {
    // A server that printed its number should answer; one that does not is replaced, as the
    // tests are about the programs, not about Xvfb.
    for (int attempt = 0; attempt < 3 && display_.empty(); ++attempt) {
      Stop();
      Launch();
      if (!display_.empty() && !Answers()) display_.clear();
    }
    if (!display_.empty()) GiveCzechLettersKeys();
  }
  ~XServer() { Stop(); }
  const std::string& display() const { return display_; }

  // Whether a client can talk to the server now.
  bool Answers() const {
    if (display_.empty()) return false;
    int status = -1;
    OnDisplay(display_, "xdotool getdisplaygeometry >/dev/null", &status);
    return status == 0;
  }

 private:
  void Launch() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      // -noreset: by default the server starts itself afresh whenever its last client goes,
      // and refuses whoever connects meanwhile; between two programs of a test, or after
      // each of the test's own X clients, that would be the next program.
      execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(fds[1]).c_str(), "-screen", "0",
             screen_.c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }

  // A server that missed its SIGTERM (it can arrive just before the server sleeps for ten
  // minutes) is killed after some seconds.
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      WaitForExit(pid_, 5000);  // killed when it has not ended by then
    }
    pid_ = -1;
  }

  // xdotool types a letter that no key of the keymap gives on a spare key it maps to the letter
  // for the moment and maps back right after: a program that looks the key up after that (on a
  // busy machine) gets no letter at all. The Czech letters get keys of their own instead, on
  // keycodes that the server's keymap leaves without symbols; where it gives them some, those
  // stand and xdotool maps as before.
  void GiveCzechLettersKeys() {
    static constexpr std::pair<const char*, const char*> kKeys[] = {
        {"AB11", "aacute, Aacute"}, {"JPCM", "ccaron, Ccaron"}, {"I120", "dcaron, Dcaron"},
        {"AE13", "eacute, Eacute"}, {"I149", "ecaron, Ecaron"}, {"I154", "iacute, Iacute"},
        {"I168", "ncaron, Ncaron"}, {"I178", "oacute, Oacute"}, {"I183", "rcaron, Rcaron"},
        {"I184", "scaron, Scaron"}, {"FK19", "tcaron, Tcaron"}, {"FK24", "uacute, Uacute"},
        {"I217", "uring, Uring"},   {"I219", "yacute, Yacute"}, {"I222", "zcaron, Zcaron"}};
    std::string keymap = Shell("xkbcomp -xkb " + display_ + " - 2>/dev/null");
    const std::size_t symbols = keymap.find("\nxkb_symbols");
    const std::size_t line_end = keymap.find('\n', symbols + 1);
    if (symbols == std::string::npos || line_end == std::string::npos) return;
    std::string keys;
    for (const auto& [code, letters] : kKeys)
      keys += std::string("    key <") + code + "> { [ " + letters + " ] };\n";
    keymap.insert(line_end + 1, keys);
    Shell("xkbcomp - " + display_ + " >/dev/null 2>&1 <<'KEYMAP'\n" + keymap + "KEYMAP\n");
  }

  std::string screen_;  // width x height x depth
  pid_t pid_ = -1;
  std::string display_;
};

// Pixels of the screen that differ between the window's picture and the raw screen: the
// window's view is a 4:3 whole multiple, centred; each screen pixel is read at the middle of
// the window pixels it became.
int DifferingPixels(const RgbImage& window, const RgbImage& screen) {
  const int scale = std::min(window.width / 640, window.height / 480);
  const int view_width = 640 * scale, view_height = 480 * scale;
  const int x0 = (window.width - view_width) / 2, y0 = (window.height - view_height) / 2;
  int differing = 0;
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      const int wx = x0 + static_cast<int>((x + 0.5) * view_width / screen.width);
      const int wy = y0 + static_cast<int>((y + 0.5) * view_height / screen.height);
      if (!std::equal(screen.At(x, y), screen.At(x, y) + 3, window.At(wx, wy))) ++differing;
    }
  return differing;
}

bool Lit(const std::uint8_t* rgb) {
  return std::max({rgb[0], rgb[1], rgb[2]}) >= 128;
}

bool Dark(const std::uint8_t* rgb) {
  return std::max({rgb[0], rgb[1], rgb[2]}) < 16;
}

// Lit pixels of the screen that a window smaller than the screen lost: the window pixel over
// each one's centre is dark.
int LostPixels(const RgbImage& window, const RgbImage& screen) {
  const int view_width = std::min(window.width, window.height * 4 / 3);
  const int view_height = view_width * 3 / 4;
  const int x0 = (window.width - view_width) / 2, y0 = (window.height - view_height) / 2;
  int lost = 0;
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      const int wx = x0 + static_cast<int>((x + 0.5) * view_width / screen.width);
      const int wy = y0 + static_cast<int>((y + 0.5) * view_height / screen.height);
      if (Lit(screen.At(x, y)) && Dark(window.At(wx, wy))) ++lost;
    }
  return lost;
}

double MeanBrightness(const RgbImage& image) {
  double sum = 0;
  for (std::uint8_t value : image.rgb) sum += value;
  return image.rgb.empty() ? 0 : sum / image.rgb.size();
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// The window's pixel over the middle of screen pixel (x, y): the view is a 4:3 whole multiple,
// centred.
const std::uint8_t* ScreenPixelIn(const RgbImage& window, int x, int y) {
  const int scale = std::max(1, std::min(window.width / 640, window.height / 480));
  const int x0 = (window.width - 640 * scale) / 2, y0 = (window.height - 480 * scale) / 2;
  return window.At(x0 + x * scale + scale / 2, y0 + y * scale + scale / 2);
}

// What a grab shows of the installer's copying screen: whether it is that screen (the raised
// panel with its lit bevel), and how many pixels of row 260 (the file bar) and row 370 (the
// overall bar) from x 100 on have the bars' colour, which is the bevel's.
struct CopyingScreen {
  bool shown = false;
  int file_bar = 0;
  int overall_bar = 0;
};

CopyingScreen ReadCopyingScreen(const RgbImage& shot) {
  CopyingScreen seen;
  if (shot.width < 640 || shot.height < 480) return seen;
  auto same = [](const std::uint8_t* a, const std::uint8_t* b) { return std::equal(a, a + 3, b); };
  auto at = [&](int x, int y) { return ScreenPixelIn(shot, x, y); };
  const std::uint8_t* panel = at(70, 260);
  const std::uint8_t* bevel = at(300, 52);
  seen.shown = !same(panel, bevel) && same(panel, at(560, 300)) && same(bevel, at(42, 200));
  if (!seen.shown) return seen;
  for (int x = 100; x <= 530 && same(at(x, 260), bevel); ++x) ++seen.file_bar;
  for (int x = 100; x <= 530 && same(at(x, 370), bevel); ++x) ++seen.overall_bar;
  return seen;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
      if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
    server_ = std::make_unique<XServer>();
    if (server_->display().empty()) GTEST_SKIP() << "Xvfb did not start";
  }

  std::string X(const std::string& command) { return OnDisplay(server_->display(), command); }

  std::map<std::string, std::string> WindowEnvironment(const std::string& audio_file) {
    std::map<std::string, std::string> environment = {
        {"DISPLAY", server_->display()}, {"BIVAK_DISPLAY", "window"},
        {"SDL_AUDIODRIVER", "disk"},     {"SDL_DISKAUDIOFILE", audio_file},
        {"BIVAK_PACE", "none"},          {"BIVAK_SNAPSHOTS", snapshots_.string()}};
    // A test whose point is the period's pace (extra_environment_ has no BIVAK_PACE) runs
    // with it.
    if (!extra_environment_.empty()) environment.erase("BIVAK_PACE");
    environment.merge(std::map(extra_environment_));
    return environment;
  }

  // The id of the Bivak window of `program`, waiting for it to appear; empty when it does not,
  // and then `no_window_` says why.
  std::string FindWindow(pid_t program) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      std::string id = X("xdotool search --onlyvisible --name '^Bivak$'");
      if (!id.empty()) {
        id = id.substr(0, id.find('\n'));
        X("xdotool windowfocus --sync " + id);  // back once the window has the keyboard
        return id;
      }
      int status = 0;
      const pid_t ended = waitpid(program, &status, WNOHANG);
      if (ended != 0) {
        std::erase(children_, program);
        no_window_ =
            ended < 0
                ? std::string("waiting for the program failed: ") + std::strerror(errno)
                : "the program ended without showing a window (" + DescribeStatus(status) + ")";
        return {};
      }
      SleepMs(100);
    }
    no_window_ = "no window titled Bivak on " + server_->display() +
                 (server_->Answers() ? "" : ", which no longer answers");
    return {};
  }

  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };

  Geometry WindowGeometry(const std::string& window) {
    const std::string geometry = X("xdotool getwindowgeometry --shell " + window);
    auto value = [&](const std::string& key) {
      const std::size_t at = geometry.find(key + "=");
      return at == std::string::npos ? 0 : std::stoi(geometry.substr(at + key.size() + 1));
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
  }

  // The window's size once it is `width` x `height`, or as it stands after some seconds.
  Geometry WindowSizedTo(const std::string& window, int width, int height) {
    Geometry geometry;
    for (int attempt = 0; attempt < 50; ++attempt) {
      geometry = WindowGeometry(window);
      if (geometry.width == width && geometry.height == height) break;
      SleepMs(100);
    }
    return geometry;
  }

  // The window's pixels, cut from the whole screen (asking for the window itself can stall).
  RgbImage Screenshot(const std::string& window, const std::string& path) {
    const Geometry at = WindowGeometry(window);
    const std::string crop = std::to_string(at.width) + "x" + std::to_string(at.height) + "+" +
                             std::to_string(at.x) + "+" + std::to_string(at.y);
    X("import -silent -window root -crop " + crop + " +repage PNG24:" + path);
    return ReadPng(path);
  }

  // Screenshots of the window until one shows `expected`, for some seconds at most: asked once
  // the program has drawn it (its snapshot says so), the window shows it a frame or so later.
  RgbImage ScreenshotLike(const std::string& window, const RgbImage& expected,
                          const std::string& path) {
    // Up to 20 s: a sanitizer build on a loaded machine presents its first frames slowly.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    RgbImage shot;
    do {
      shot = Screenshot(window, path);
    } while ((shot.empty() || DifferingPixels(shot, expected) > 16) &&
             std::chrono::steady_clock::now() < deadline);
    return shot;
  }

  // Waits until the program started last has written its `number`-th snapshot: it has come
  // as far as that wait for a key or a line, that pause or its end.
  bool WaitForSnapshot(int number, int timeout_ms = 20000) {
    return test::WaitForSnapshot(snapshots_, number, timeout_ms);
  }

  // The game run headless with the same keys: its last snapshot.
  RgbImage HeadlessSnapshot(const std::string& keys, const std::string& folder) {
    const std::string snapshots = folder + "/snapshots";
    std::filesystem::create_directories(snapshots);
    const std::string input = folder + "/keys.txt";
    std::ofstream(input) << keys;
    const pid_t game =
        Spawn({BIVAK_GAME}, BIVAK_DATA,
              {{"BIVAK_DISPLAY", "headless"}, {"BIVAK_SNAPSHOTS", snapshots}}, input);
    WaitForExit(game, 20000);
    std::string last;
    for (const auto& entry : std::filesystem::directory_iterator(snapshots))
      last = std::max(last, entry.path().string());
    return ReadPng(last);
  }

  // Starts a program of the test; whatever still runs at the end is stopped.
  pid_t Start(const std::vector<std::string>& argv, const std::string& directory,
              const std::map<std::string, std::string>& environment) {
    const pid_t child = Spawn(argv, directory, environment);
    children_.push_back(child);
    return child;
  }

  // Starts a program of the test in a window and finds the window: its id, empty when it
  // does not appear (then `no_window_` says why). A program that ended without one gets one
  // more go, on a fresh X server if this one has stopped answering: a connection Xvfb refused
  // once is not the program's fault, and the program's own message is in the test's output
  // either way.
  std::string StartInWindow(pid_t& program, const std::vector<std::string>& argv,
                            const std::string& directory, const std::string& audio_file) {
    for (int attempt = 0;; ++attempt) {
      snapshots_ = records_.path() / ("run" + std::to_string(++runs_));
      std::filesystem::create_directories(snapshots_);
      program = Start(argv, directory, WindowEnvironment(audio_file));
      std::string window = FindWindow(program);
      const bool still_running =
          std::find(children_.begin(), children_.end(), program) != children_.end();
      if (!window.empty() || attempt == 1 || still_running) return window;
      std::fprintf(stderr, "%s; starting it once more\n", no_window_.c_str());
      if (!server_->Answers()) {
        server_ = std::make_unique<XServer>();
        if (server_->display().empty() || (window_manager_ && !StartWindowManager())) return {};
      }
    }
  }

  // Starts a window manager on the test's X server; false when it does not come up.
  bool StartWindowManager() {
    window_manager_ = true;
    Start({"evilwm"}, "", {{"DISPLAY", server_->display()}});
    for (int attempt = 0; attempt < 50; ++attempt) {
      SleepMs(100);
      int status = -1;
      OnDisplay(server_->display(), "xdotool get_num_desktops >/dev/null", &status);
      if (status == 0) return true;
    }
    return false;
  }

  // WaitForExit for a program of Start, which is then no longer the test's to stop: its
  // number may soon belong to another process.
  int Finish(pid_t child, int timeout_ms) {
    std::erase(children_, child);
    return WaitForExit(child, timeout_ms);
  }

  void TearDown() override {
    for (pid_t child : children_) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
  }

  // Starts the installer from `install`'s floppy at the period's pace, with its window, and
  // types the way to C:\HRY; the window's id (empty when none came, `no_window_` says why).
  std::string StartInstall(pid_t& installer, const TestInstall& install) {
    extra_environment_ = install.Drives(true);
    std::string window =
        StartInWindow(installer, {BIVAK_INSTALLER}, install.floppy.string(), "/dev/null");
    if (window.empty()) return window;
    // The drive question waits for its key, then the target's line for its path.
    if (!WaitForSnapshot(1)) {
      no_window_ = "the installer never asked for the floppy drive";
      return {};
    }
    X("xdotool key 1");
    if (!WaitForSnapshot(2)) {
      no_window_ = "the installer never asked for the target";
      return {};
    }
    X("xdotool type --delay 40 'c:\\hry'");
    X("xdotool key Return");
    return window;
  }

  TempFolder records_;               // each program's snapshots, in a folder of its own
  std::filesystem::path snapshots_;  // those of the program started last
  int runs_ = 0;
  std::map<std::string, std::string> extra_environment_;  // added to every program's
  std::unique_ptr<XServer> server_;
  std::vector<pid_t> children_;
  std::string no_window_;
  bool window_manager_ = false;
};

TEST_F(WindowTest, TypedKeysReachTheGameAndTheWindowShowsItsScreen) {
  TempFolder folder;
  const RgbImage headless_title = HeadlessSnapshot("\n", folder / "a");
  const RgbImage headless_west = HeadlessSnapshot("\n\nzápad\n", folder / "b");
  ASSERT_FALSE(headless_title.empty());
  ASSERT_FALSE(headless_west.empty());

  const std::string audio = folder / "title.raw";
  pid_t game = -1;
  const std::string window = StartInWindow(game, {BIVAK_GAME}, BIVAK_DATA, audio);
  ASSERT_FALSE(window.empty()) << no_window_;
  // The title tone climbs: a second of it heard, then ENTER stops it.
  ASSERT_TRUE(WaitForSounding(audio, kDiskAudioRate, 20000)) << "no tone recorded";
  X("xdotool key Return");
  ASSERT_TRUE(WaitForSnapshot(1)) << "the title never waited for ENTER";
  // The window shows what the headless run shows, but for the cursor (8 x 2 pixels) that
  // the window draws.
  const RgbImage title = ScreenshotLike(window, headless_title, folder / "title.png");
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(title.width * 3, title.height * 4) << "the window is 4:3";
  EXPECT_LE(DifferingPixels(title, headless_title), 16);
  X("xdotool key Return");
  ASSERT_TRUE(WaitForSnapshot(2)) << "the river bank never asked for a command";
  X("xdotool type --delay 40 'západ'");
  X("xdotool key Return");
  ASSERT_TRUE(WaitForSnapshot(3)) << "the command was never answered";
  const RgbImage west = ScreenshotLike(window, headless_west, folder / "west.png");
  EXPECT_LE(DifferingPixels(west, headless_west), 16);
  EXPECT_GT(DifferingPixels(west, headless_title), 1000) << "the typed command changed nothing";
  X("xdotool key ctrl+c");  // the window's way to interrupt
  EXPECT_EQ(Finish(game, 5000), 130);

  // The title tone as heard: its pitch climbs by 10 Hz every 5 ms, about 2000 Hz a second.
  const std::vector<double> pitch = PitchTrack(ReadSamples(audio), kDiskAudioRate, 3200);
  std::vector<double> sounding;
  for (double hz : pitch)
    if (hz > 0) sounding.push_back(hz);
  ASSERT_GE(sounding.size(), 12u) << "no tone recorded";
  // The windows where the tone starts and where ENTER cut it are only partly tone.
  sounding = std::vector<double>(sounding.begin() + 1, sounding.end() - 1);
  for (std::size_t i = 1; i < sounding.size(); ++i)
    EXPECT_GT(sounding[i], sounding[i - 1]) << "window " << i;
  const double climb_per_second =
      (sounding.back() - sounding.front()) / ((sounding.size() - 1) * 0.05);
  EXPECT_NEAR(climb_per_second, 2000, 200);
}

// F11 fills the whole display with the screen, bars at the sides, and gives the window back.
// Full screen is the window manager's to grant, so this test runs one.
TEST_F(WindowTest, TheFullScreenKeyFillsTheDisplayAndGivesTheWindowBack) {
  if (!HaveTool("evilwm")) GTEST_SKIP() << "evilwm is not installed";
  ASSERT_TRUE(StartWindowManager()) << "the window manager did not start";
  TempFolder folder;
  const RgbImage headless_title = HeadlessSnapshot("\n", folder / "a");
  ASSERT_FALSE(headless_title.empty());
  pid_t game = -1;
  const std::string window = StartInWindow(game, {BIVAK_GAME}, BIVAK_DATA, folder / "sound.raw");
  ASSERT_FALSE(window.empty()) << no_window_;
  X("xdotool key Return");  // the title's tone stops; the title stays
  ASSERT_TRUE(WaitForSnapshot(1)) << "the title never waited for ENTER";
  const Geometry windowed = WindowGeometry(window);
  ASSERT_GT(windowed.width, 0);

  X("xdotool key F11");
  const Geometry full = WindowSizedTo(window, 1280, 1024);  // the test's X screen
  EXPECT_EQ(full.width, 1280);
  EXPECT_EQ(full.height, 1024);
  // 1280 x 1024 holds the screen twice over at 4:3: 1280 x 960, centred.
  const RgbImage shot = ScreenshotLike(window, headless_title, folder / "full.png");
  EXPECT_LE(DifferingPixels(shot, headless_title), 16);

  X("xdotool key F11");
  const Geometry back = WindowSizedTo(window, windowed.width, windowed.height);
  EXPECT_EQ(back.width, windowed.width);
  EXPECT_EQ(back.height, windowed.height);
  X("xdotool key ctrl+c");
  EXPECT_EQ(Finish(game, 5000), 130);
}

// Resized below one whole multiple the text would lose rows and columns of its strokes, so the
// window may not get smaller; only a desktop without room for one shrinks the screen.
TEST_F(WindowTest, TheWindowStaysOneWholeMultipleWhereTheDesktopHasRoom) {
  if (!HaveTool("xprop")) GTEST_SKIP() << "xprop is not installed";
  pid_t probe = -1;
  const std::string window = StartInWindow(probe, {BIVAK_PROBE, "prompt"}, "", "/dev/null");
  ASSERT_FALSE(window.empty()) << no_window_;
  EXPECT_NE(X("xprop -id " + window + " WM_NORMAL_HINTS").find("minimum size: 640 by 480"),
            std::string::npos);
  X("xdotool key ctrl+c");
  EXPECT_EQ(Finish(probe, 5000), 130);
}

TEST_F(WindowTest, OnATinyDesktopTheShrunkScreenKeepsEveryStroke) {
  server_ = std::make_unique<XServer>("600x400x24");
  if (server_->display().empty()) GTEST_SKIP() << "Xvfb did not start";
  TempFolder folder;
  const RgbImage headless_title = HeadlessSnapshot("\n", folder / "a");
  ASSERT_FALSE(headless_title.empty());
  pid_t game = -1;
  const std::string window = StartInWindow(game, {BIVAK_GAME}, BIVAK_DATA, "/dev/null");
  ASSERT_FALSE(window.empty()) << no_window_;
  if (HaveTool("xprop")) {
    EXPECT_NE(X("xprop -id " + window + " WM_NORMAL_HINTS").find("minimum size: 320 by 240"),
              std::string::npos);
  }
  X("xdotool key Return");  // the title's tone stops; the title stays
  ASSERT_TRUE(WaitForSnapshot(1)) << "the title never waited for ENTER";
  // Three quarters of the screen: nearest-neighbour scaling would drop every fourth row and
  // column, and with them the thin strokes of the letters.
  X("xdotool windowsize " + window + " 480 360 windowmove " + window + " 0 0");
  const Geometry shrunk = WindowSizedTo(window, 480, 360);
  ASSERT_EQ(shrunk.width, 480);
  ASSERT_EQ(shrunk.height, 360);
  RgbImage shot;
  int lost = -1;
  // The window presents its new size a frame or so after it has it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (lost != 0 && std::chrono::steady_clock::now() < deadline) {
    shot = Screenshot(window, folder / "shrunk.png");
    if (shot.width == 480 && shot.height == 360) lost = LostPixels(shot, headless_title);
  }
  EXPECT_EQ(lost, 0);
  // Every stroke kept, none made up: the picture is as bright as the screen on the whole.
  EXPECT_NEAR(MeanBrightness(shot), MeanBrightness(headless_title),
              0.05 * MeanBrightness(headless_title));
  X("xdotool key ctrl+c");
  EXPECT_EQ(Finish(game, 5000), 130);
}

TEST_F(WindowTest, ShortTonesKeepTheirLengthAndHighTonesClimbToTheTop) {
  TempFolder folder;
  const std::string tones = folder / "tones.raw";
  pid_t probe = -1;
  const std::string window = StartInWindow(probe, {BIVAK_PROBE, "tones"}, "", tones);
  ASSERT_FALSE(window.empty()) << no_window_;
  // Its two long pauses and its end each write a snapshot: the third is its end.
  ASSERT_TRUE(WaitForSnapshot(3)) << "the tones never ended";
  X("xdotool key space");  // the ended program's last screen goes with a key
  EXPECT_EQ(Finish(probe, 5000), 0);
  const std::vector<int> lengths = ToneLengths(ReadSamples(tones), 640);
  ASSERT_EQ(lengths.size(), 5u);
  const double expected_ms[] = {1, 5, 10, 1, 5};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(lengths[i] * 1000.0 / kDiskAudioRate, expected_ms[i], 0.25) << "tone " << i;

  const std::string sweep = folder / "sweep.raw";
  pid_t climb = -1;
  ASSERT_FALSE(StartInWindow(climb, {BIVAK_PROBE, "sweep"}, "", sweep).empty()) << no_window_;
  ASSERT_TRUE(WaitForSnapshot(3)) << "the sweep never ended";
  X("xdotool key space");
  EXPECT_EQ(Finish(climb, 5000), 0);
  // 200 steps of 2 ms from 100 Hz to 20,000 Hz: in 10 ms windows the pitch keeps rising to
  // the top, where the band-limited wave still sounds.
  const std::vector<double> pitch = PitchTrack(ReadSamples(sweep), kDiskAudioRate, 640);
  std::vector<double> sounding;
  for (double hz : pitch)
    if (hz > 0) sounding.push_back(hz);
  ASSERT_GE(sounding.size(), 30u);
  EXPECT_LT(sounding.front(), 1500);
  EXPECT_GT(*std::max_element(sounding.begin(), sounding.end()), 17000);
  int falls = 0;
  for (std::size_t i = 1; i < sounding.size(); ++i)
    if (sounding[i] < sounding[i - 1] - 300) ++falls;
  EXPECT_LE(falls, 1);
}

// The sounding stretches at 1000 Hz in a recording (each 10 ms of them mostly at that pitch).
// Clicks drawn one right after another sound as one stretch: the speaker is switched off and
// on again at the same instant.
std::vector<Stretch> ClickStretches(const std::vector<std::int16_t>& samples) {
  constexpr int kClickSamples = kDiskAudioRate / 100;
  std::vector<Stretch> clicks;
  for (const Stretch& stretch : SoundingStretches(samples, 2)) {
    if (stretch.length < kClickSamples / 2) continue;
    bool at_1000_hz = true;
    for (int first = stretch.first; first + kClickSamples / 2 <= stretch.first + stretch.length;
         first += kClickSamples) {
      const int count = std::min(kClickSamples, stretch.first + stretch.length - first);
      if (ShareAtFrequency(samples, first, count, kDiskAudioRate, 1000) < 0.6) at_1000_hz = false;
    }
    if (at_1000_hz) clicks.push_back(stretch);
  }
  return clicks;
}

double TotalMs(const std::vector<Stretch>& stretches) {
  double total = 0;
  for (const Stretch& stretch : stretches) total += stretch.length * 1000.0 / kDiskAudioRate;
  return total;
}

TEST_F(WindowTest, TheSlideShowsTitleMarksClickAt1000Hz) {
  TempFolder folder;
  const std::string audio = folder / "show.raw";
  pid_t game = -1;
  const std::string window = StartInWindow(game, {BIVAK_GAME}, BIVAK_DATA, audio);
  ASSERT_FALSE(window.empty()) << no_window_;
  // One xdotool for all the keys, by their names (xdotool types a line feed as a key the
  // window does not know): ENTER stops the title's tone, ENTER leaves the title, the commands
  // of the win, and ENTER after the win's words starts the slide show.
  std::string keys = "xdotool key --delay 4 Return Return";
  for (const std::string& line : SpellWinRoute().commands) {
    for (char c : line) keys += c == ' ' ? std::string(" space") : std::string(" ") + c;
    keys += " Return";
  }
  X(keys + " Return");
  // The title page's three marks and their shadows: six clicks of 10 ms at its end, then the
  // page waits in silence. Heard as the recording comes in: clicks enough, and a tenth of a
  // second recorded after the last of them, so that none is still coming.
  FolderWatch watch({folder.path()});
  std::vector<std::int16_t> samples;
  std::vector<Stretch> stretches;
  std::uintmax_t looked_at = 0;
  const bool heard = watch.WaitUntil(
      [&] {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(audio, missing);
        if (missing || size < looked_at + 8192) return false;
        looked_at = size;
        samples = ReadSamples(audio);
        stretches = ClickStretches(samples);
        if (TotalMs(stretches) < 50) return false;
        const Stretch& last = stretches.back();
        return samples.size() >= static_cast<std::size_t>(last.first) + last.length +
                                     std::size_t{kDiskAudioRate / 10};
      },
      30000);
  // Back to back, the six sound as one stretch at 1000 Hz of about 60 ms; the real clock and
  // the sound device's blocks shift each edge by a few ms at most.
  ASSERT_TRUE(heard) << "the clicks were not heard whole: " << TotalMs(stretches) << " ms";
  ASSERT_FALSE(stretches.empty()) << "no 1000 Hz clicks in the recording";
  EXPECT_LE(stretches.size(), 6u);
  EXPECT_NEAR(TotalMs(stretches), 60, 10) << "six clicks of about 10 ms";
  X("xdotool key ctrl+c");
  EXPECT_EQ(Finish(game, 5000), 130);
}

// The copy is paced like the period's floppy drive and every step of the bars is shown as it
// happens: once each block of the big file is written (its copy under way says so), the window
// shows the copying screen with both bars longer than before, the file bar part-way.
TEST_F(WindowTest, TheInstallersCopyingScreenShowsItsBarsGrowing) {
  TempFolder folder;
  constexpr int kBigFile = 250'000;  // five blocks: some 6 s of reading
  const TestInstall install(folder.path(), {kBigFile});
  pid_t installer = -1;
  const std::string window = StartInstall(installer, install);
  ASSERT_FALSE(window.empty()) << no_window_;
  // Grabs until the window shows the file bar `file_bar` pixels long or longer.
  const auto grab_showing = [&](int file_bar) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    CopyingScreen screen;
    do {
      screen = ReadCopyingScreen(Screenshot(window, folder / "grab.png"));
    } while ((!screen.shown || screen.file_bar < file_bar) &&
             std::chrono::steady_clock::now() < deadline);
    return screen;
  };
  ASSERT_TRUE(install.WaitForCopyOfFile(1, 20000)) << "the copy did not start";
  std::vector<CopyingScreen> seen = {grab_showing(0)};
  for (int block = 1; block <= 4; ++block) {
    // Block k of 430 pixels' worth of the file fills round(430 k 61440 / 250000) of them, and
    // a bar covers one pixel more than its length.
    const int shown = 1 + static_cast<int>(std::lround(430.0 * block * 61440 / kBigFile));
    if (seen.back().file_bar >= shown) continue;  // a slow grab has seen this block already
    ASSERT_TRUE(install.WaitForCopyOfFile(1, 20000, std::int64_t{block} * 61440))
        << "block " << block << " was never written";
    seen.push_back(grab_showing(shown));
  }
  ASSERT_GE(seen.size(), 4u) << "the copying screen was seen on too few grabs";
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("grab " + std::to_string(i));
    EXPECT_TRUE(seen[i].shown) << "no copying screen";
    EXPECT_LT(seen[i].file_bar, 431) << "the file bar full: the steps were not shown";
    if (i == 0) continue;
    EXPECT_GT(seen[i].file_bar, seen[i - 1].file_bar) << "the file bar did not grow";
    EXPECT_GT(seen[i].overall_bar, seen[i - 1].overall_bar) << "the overall bar did not grow";
  }
  // Stopped once the big file is whole, as the next one's copy starts.
  ASSERT_TRUE(install.WaitForCopyOfFile(2, 20000)) << "the big file's copy never ended";
  X("xdotool key ctrl+c");
  EXPECT_EQ(Finish(installer, 5000), 130);
  EXPECT_GE(install.WholeCopies(), 1) << "the big file, whole";
}

// Closing the window and every signal that asks a program to end stop a copy at once, with
// their exit codes, and leave only whole files behind.
TEST_F(WindowTest, AnInstallationEndsAtOnceOnEveryRequestAndLeavesNoFileCutShort) {
  if (!HaveTool("evilwm")) GTEST_SKIP() << "evilwm is not installed";
  ASSERT_TRUE(StartWindowManager()) << "the window manager did not start";
  struct Case {
    const char* request;
    int signal_number;  // 0: the window manager's close; -1: Ctrl+C in the window
    int exit_code;
  } const cases[] = {{"close", 0, 0},        {"Ctrl+C", -1, 130},  {"INT", SIGINT, 130},
                     {"TERM", SIGTERM, 143}, {"HUP", SIGHUP, 129}, {"QUIT", SIGQUIT, 131}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    TempFolder folder;
    // Three small files, then one of half a minute's reading.
    const TestInstall install(folder.path(), {100, 100, 100, 1'400'000});
    pid_t installer = -1;
    const std::string window = StartInstall(installer, install);
    ASSERT_FALSE(window.empty()) << no_window_;
    // A block into the big file.
    ASSERT_TRUE(install.WaitForCopyOfFile(4, 20000, 61'440)) << "the copy did not start";
    const auto asked = std::chrono::steady_clock::now();
    if (c.signal_number <= 0) {
      X("xdotool windowfocus --sync " + window);
      // evilwm's close asks the window to close; Ctrl+C is the window's own key.
      X(c.signal_number == 0 ? "xdotool key ctrl+alt+Escape" : "xdotool key ctrl+c");
    } else {
      kill(installer, c.signal_number);
    }
    EXPECT_EQ(Finish(installer, 5000), c.exit_code);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - asked);
    EXPECT_LT(took.count(), 1000) << "the installer took that long to end";
    EXPECT_EQ(install.WholeCopies(), 3) << "the three small files whole, the cut one gone";
  }
}

// The desktop matches the window to its launcher by the class its entry names, and the window
// carries the program's icon.
TEST_F(WindowTest, TheWindowHasTheDesktopEntrysClassAndTheIcon) {
  if (!HaveTool("xprop")) GTEST_SKIP() << "xprop is not installed";
  const std::string entry = ReadWholeFile(BIVAK_DESKTOP_ENTRY);
  const std::size_t at = entry.find("StartupWMClass=");
  ASSERT_NE(at, std::string::npos) << entry;
  const std::string wm_class = entry.substr(at + 15, entry.find('\n', at) - at - 15);
  for (const char* program : {BIVAK_GAME, BIVAK_TEASER}) {
    SCOPED_TRACE(program);
    pid_t started = -1;
    const std::string window = StartInWindow(started, {program}, BIVAK_DATA, "/dev/null");
    ASSERT_FALSE(window.empty()) << no_window_;
    EXPECT_EQ(X("xprop -id " + window + " WM_CLASS"),
              "WM_CLASS(STRING) = \"" + wm_class + "\", \"" + wm_class + "\"\n");
    EXPECT_NE(X("xprop -id " + window + " _NET_WM_ICON").find("Icon (64 x 64)"), std::string::npos);
    X("xdotool key ctrl+c");
    EXPECT_EQ(Finish(started, 5000), 130);
  }
}

// A display named but not reachable (a stale DISPLAY, say) is no window: asked for a window,
// the game says so and ends at once; choosing by itself, it goes on without one. SDL alone
// would draw into memory, and the game would wait for keys from a window nobody sees.
TEST(WindowChoiceTest, AnUnreachableDisplayIsNoWindow) {
  int number = 4000;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
         std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
    ++number;
  struct Case {
    const char* choice;
    int exit_code;
    const char* words;
  } const cases[] = {
      {"BIVAK_DISPLAY=window", 64,
       "bivak: BIVAK_DISPLAY=window, but no graphical display can be opened\n"},
      {"", 66, "bivak: the input has run out while the program waits for a key or a line\n"},
  };
  for (const Case& c : cases) {
    int status = -1;
    const std::string words =
        Shell(std::string("cd '") + BIVAK_DATA + "' && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                  "-u BIVAK_DISPLAY DISPLAY=:" + std::to_string(number) + " " + c.choice +
                  " SDL_AUDIODRIVER=dummy timeout 20 '" + BIVAK_GAME +
                  "' 2>&1 >/dev/null "
                  "</dev/null",
              &status);
    EXPECT_EQ(status, c.exit_code) << c.choice;
    EXPECT_EQ(words, c.words) << c.choice;
  }
}

}  // namespace
}  // namespace bivak::test
