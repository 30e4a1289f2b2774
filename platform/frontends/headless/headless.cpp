// The headless front-end: keys typed ahead on standard input (UTF-8), the transcript on
// standard output, virtual time. Scripted tests and automation drive the programs through it.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/dos_colors.h"
#include "platform/base/kamenicky.h"
#include "platform/dos/unfinished_file.h"
#include "platform/frontends/frontends.h"
#include "platform/frontends/headless/headless_keys.h"
#include "platform/machine/machine.h"
#include "platform/machine/settings.h"
#include "platform/records/session_records.h"

namespace bivak {

namespace {

// The transcript on standard output. Its first failed write (a full disk, a closed output) is
// reported, and nothing more is written to it.
class Transcript {
 public:
  void Write(std::string_view text) {
    if (!lost_ && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) Lose();
  }
  void Flush() {
    if (!lost_ && (std::fflush(stdout) != 0 || std::ferror(stdout))) Lose();
  }

 private:
  void Lose() {
    const int error = errno != 0 ? errno : EIO;
    lost_ = true;
    ReportLostRecord(std::string("cannot write the transcript to standard output (") +
                     std::strerror(error) + "); the rest of it is lost");
  }

  bool lost_ = false;
};

// Standard input as a stream of bytes, read in blocks; a byte can be put back once.
class InputBytes {
 public:
  explicit InputBytes(Transcript& transcript) : transcript_(transcript) {}

  // The next byte, or -1 at the end of input (or on a read error).
  int Next() {
    if (put_back_ >= 0) {
      const int byte = put_back_;
      put_back_ = -1;
      return byte;
    }
    if (position_ == filled_ && !Refill()) return -1;
    return static_cast<unsigned char>(buffer_[position_++]);
  }
  void PutBack(int byte) { put_back_ = byte; }

 private:
  bool Refill() {
    if (ended_) return false;
    transcript_.Flush();  // whoever drives us through a pipe sees the prompt first
    for (;;) {
      const ssize_t got = read(STDIN_FILENO, buffer_.data(), buffer_.size());
      if (got > 0) {
        position_ = 0;
        filled_ = static_cast<std::size_t>(got);
        return true;
      }
      if (got < 0 && errno == EINTR) continue;
      ended_ = true;
      return false;
    }
  }

  Transcript& transcript_;
  std::array<char, 4096> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  int put_back_ = -1;
  bool ended_ = false;
};

// A signal that ends the process (Ctrl+C, a kill) still ends it at once, as it always has, but
// first removes a file the program had not finished writing.
void OnEndingSignal(int signal_number) {
  RemoveUnfinishedFileNow();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void RemoveUnfinishedFileOnEndingSignals() {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    sigaction(signal_number, nullptr, &action);
    if (action.sa_handler == SIG_IGN) continue;  // started to ignore it (nohup): keep that
    action = {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
  }
}

class HeadlessFrontend : public Frontend {
 public:
  HeadlessFrontend() : colours_(CurrentSettings().transcript_colours) {
    RemoveUnfinishedFileOnEndingSignals();
  }
  ~HeadlessFrontend() override { transcript_.Flush(); }

  // Decodes input until one key is queued: keys are typed ahead, so one waits while input
  // remains.
  void PollKeys() override {
    KeyQueue& keys = Machine().keys;
    while (keys.empty() && !input_ended_) input_ended_ = !DecodeHeadlessKey(input_, keys);
  }

  bool WaitForKey() override {
    PollKeys();
    return !Machine().keys.empty();
  }

  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }

  void OnConsoleEvent(const ConsoleEvent& event) override {
    switch (event.kind) {
      case ConsoleEventKind::kCharacter:
        // Into a string kept for it: a character is the commonest event of all.
        character_.clear();
        AppendUtf8(character_, KamenickyToUnicode(event.byte));
        Write(character_);
        break;
      case ConsoleEventKind::kLineEnd:
        Write("\n");
        break;
      case ConsoleEventKind::kClear:
        Write(event.at_line_start ? "\f" : "\n\f");
        break;
      case ConsoleEventKind::kColor:
        if (colours_) WriteColour(event.byte);
        break;
      case ConsoleEventKind::kBackspace:
        Write("\b");
        break;
    }
  }

  void OnProgramEnd(int) override { transcript_.Flush(); }

 private:
  void Write(std::string_view text) { transcript_.Write(text); }

  void WriteColour(std::uint8_t attribute) {
    const int ansi = AnsiForeground(attribute & 15);
    char sequence[16];
    std::snprintf(sequence, sizeof sequence, (attribute & 0x80) ? "\x1b[0;5;%dm" : "\x1b[0;%dm",
                  ansi);
    Write(sequence);
  }

  Transcript transcript_;
  std::string character_;
  InputBytes input_{transcript_};
  bool input_ended_ = false;
  bool colours_ = false;
};

}  // namespace

std::unique_ptr<Frontend> MakeHeadlessFrontend() {
  return std::make_unique<HeadlessFrontend>();
}

}  // namespace bivak
