// F12 in the window: the raw screen as a PNG in the user's pictures folder.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/standard_error.h"
#include "platform/frontends/window/window_parts.h"
#include "platform/records/png_file.h"
#include "platform/records/screen_render.h"

namespace bivak {
namespace {

// A HOME that is set but empty counts as unset, so the password database is asked next. With
// neither, "." makes the later paths relative to the current directory.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
    return entry->pw_dir;
  return ".";
}

// XDG_PICTURES_DIR from ~/.config/user-dirs.dirs, where desktops keep it; empty when unset.
std::string PicturesFolderOfUserDirs(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string file =
      (config != nullptr && *config != '\0' ? std::string(config) : home + "/.config") +
      "/user-dirs.dirs";
  // A missing file needs no check of its own: getline fails at once and the empty result sends the
  // caller on to its default.
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    // The key must start the line, so commented-out and indented entries are passed over.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // With home /home/u, "$HOME/Images" becomes /home/u/Images. This has to come before the test
    // for a leading slash, which the unexpanded form would fail.
    if (value.rfind("$HOME", 0) == 0) value.replace(0, 5, home);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

}  // namespace

std::string ScreenshotFolder() {
  const std::string home = HomeFolder();
  std::string pictures;
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg != nullptr && *xdg == '/')
    pictures = xdg;
  if (pictures.empty()) pictures = PicturesFolderOfUserDirs(home);
  if (pictures.empty()) pictures = home + "/Pictures";
  return pictures + "/Bivak";
}

std::string SaveScreenshot(const MachineState& machine) {
  const std::string folder = ScreenshotFolder();
  std::error_code error;
  // A folder that already exists is no error here, so every screenshot can make this call.
  std::filesystem::create_directories(folder, error);
  if (error) {
    WriteErrorLine("bivak: cannot create " + folder + " for the screenshot: " + error.message());
    return {};
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The stamp takes 15 characters and its terminator.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string path;
  // The first free name wins: a second screenshot within the same second gets "-2" before ".png",
  // so the earlier one is kept.
  for (int n = 1;; ++n) {
    path = folder + "/bivak-" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
    if (!std::filesystem::exists(path, error)) break;
  }
  ScreenImage image;
  RenderScreen(machine, true, image);
  if (!WritePng(path, image)) {
    WriteErrorLine("bivak: cannot write the screenshot " + path);
    return {};
  }
  WriteErrorLine("bivak: screen saved as " + path);
  return path;
}

}  // namespace bivak
