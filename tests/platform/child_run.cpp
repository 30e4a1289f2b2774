// Child processes for the end-to-end tests, temporary directories and golden files.
#include "tests/platform/child_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bivak::testing_support {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteWholeFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

TempDirectory::TempDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bivak-test-XXXXXX").string();
  if (mkdtemp(pattern.data())) path = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  std::string_view input,
                  const std::vector<std::pair<std::string, std::string>>& environment,
                  const std::string& directory) {
  TempDirectory files;
  const std::string in_path = files.path + "/input";
  const std::string out_path = files.path + "/output";
  const std::string err_path = files.path + "/errors";
  WriteWholeFile(in_path, input);

  ChildRun run;
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) {
    const int in = open(in_path.c_str(), O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    for (const char* name : {"BIVAK_SNAPSHOTS", "BIVAK_SPEAKER_LOG", "BIVAK_TRANSCRIPT_COLOURS"})
      unsetenv(name);
    setenv("BIVAK_DISPLAY", "headless", 1);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  run.output = ReadWholeFile(out_path);
  run.errors = ReadWholeFile(err_path);
  return run;
}

std::string CompareWithGolden(const std::string& path, const std::string& actual) {
  const char* update = std::getenv("BIVAK_UPDATE_EXPECTED");
  if (update && std::string_view(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteWholeFile(path, actual);
    return "";
  }
  if (!std::filesystem::exists(path))
    return "golden file " + path + " is missing (run with BIVAK_UPDATE_EXPECTED=1 to write it)";
  const std::string expected = ReadWholeFile(path);
  if (expected == actual) return "";
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const std::size_t line = 1 + std::count(expected.begin(), expected.begin() + at, '\n');
  return path + " differs from line " + std::to_string(line) + " on (byte " + std::to_string(at) +
         "); expected " + std::to_string(expected.size()) + " bytes, got " +
         std::to_string(actual.size()) + ". Rewrite with BIVAK_UPDATE_EXPECTED=1 after review.";
}

}  // namespace bivak::testing_support
