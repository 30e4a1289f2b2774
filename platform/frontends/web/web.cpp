// The web front-end (Emscripten): the page's canvas shows the text or graphics screen, keys come
// from the page's keyboard events, time from its clock, the speaker through Web Audio. Every
// wait gives the browser back its thread (Asyncify) until a key arrives or the deadline passes.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/kamenicky.h"
#include "platform/frontends/frontends.h"
#include "platform/frontends/real_time/frame_gate.h"
#include "platform/frontends/real_time/real_time_frontend.h"
#include "platform/frontends/web/prompt_keys.h"
#include "platform/frontends/web/web_keys.h"
#include "platform/frontends/web/web_parts.h"
#include "platform/frontends/web/web_protocol.h"
#include "platform/graphics/screen_words.h"
#include "platform/machine/machine.h"
#include "platform/machine/settings.h"
#include "platform/records/screen_render.h"

// The page's side: Module.bivakHost, given to the module when the page creates it.
// clang-format off
EM_JS(void, bivak_web_start, (const char* named_keys, int volume, const char* protocol), {
  Module.bivakHost.start(UTF8ToString(named_keys), volume, UTF8ToString(protocol));
});
EM_JS(void, bivak_web_show, (const std::uint8_t* rgba, int width, int height), {
  Module.bivakHost.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, bivak_web_cursor, (int x, int y, int width, int height, int red, int green, int blue), {
  Module.bivakHost.cursor(x, y, width, height, red, green, blue);
});
EM_JS(int, bivak_web_next_key, (char* buffer, int size), {
  return Module.bivakHost.nextKey(function(text) { stringToUTF8(text, buffer, size); });
});
EM_JS(void, bivak_web_wait, (double deadline_ms), {
  return Asyncify.handleSleep(function(wake) { Module.bivakHost.wait(deadline_ms, wake); });
});
EM_JS(void, bivak_web_console, (int kind, int code_point), {
  Module.bivakHost.console(kind, code_point);
});
EM_JS(void, bivak_web_speaker, (double ms, int hz), { Module.bivakHost.speaker(ms, hz); });
EM_JS(void, bivak_web_ended, (int code), { Module.bivakHost.ended(code); });
EM_JS(double, bivak_web_disk_size, (), { return Module.bivakHost.diskSize(); });
EM_JS(double, bivak_web_disk_room, (), { return Module.bivakHost.diskRoom(); });
EM_JS(void, bivak_web_screen_text, (const char* text), {
  Module.bivakHost.screenText(UTF8ToString(text));
});
EM_JS(void, bivak_web_prompt_keys, (const char* keys), {
  Module.bivakHost.promptKeys(UTF8ToString(keys));
});
EM_JS(void, bivak_web_key_read, (int byte), { Module.bivakHost.keyRead(byte); });
// clang-format on

namespace bivak {
namespace {

// A program that runs this long without waiting still lets the page breathe (and paint).
constexpr std::uint64_t kLongestRunUs = 30'000;
// Where the page mounts drive C:, kept in the browser's storage.
constexpr const char* kDiskRoot = "/c";

class WebFrontend final : public RealTimeFrontend {
 public:
  WebFrontend() {
    // The page starts at the settings' volume (BIVAK_VOLUME) until the player sets one.
    bivak_web_start(WebNamedKeys().c_str(), CurrentSettings().volume, WebProtocolJson().c_str());
    // The page gives a size only when its address names one; the browser may keep less.
    const double asked = bivak_web_disk_size();
    const double room = bivak_web_disk_room();
    std::int64_t disk_bytes = asked >= 0 ? static_cast<std::int64_t>(asked) : kWebDefaultDiskBytes;
    if (room >= 0) disk_bytes = std::min(disk_bytes, static_cast<std::int64_t>(room));
    LimitWebDisk(kDiskRoot, disk_bytes);
    AwaitArrivingFiles();
    audio_ = OpenWebSpeakerAudio();
    last_yield_us_ = SteadyMicros();
    Present(true);
  }

  void OnConsoleEvent(const ConsoleEvent& event) override {
    const int kind = static_cast<int>(event.kind);
    if (event.kind == ConsoleEventKind::kCharacter)
      bivak_web_console(kWebConsoleCharacter, static_cast<int>(kKamenickyToUnicode[event.byte]));
    else if (event.kind == ConsoleEventKind::kColor)
      return;
    else
      bivak_web_console(kind, 0);
  }

  void OnSpeakerChange(int hz) override {
    RealTimeFrontend::OnSpeakerChange(hz);
    bivak_web_speaker(static_cast<double>(Machine().clock_ms), hz);
  }

  void OnProgramEnd(int exit_code) override {
    SilenceSpeaker();
    if (auto* audio = static_cast<WebSpeakerAudio*>(audio_.get())) audio->Pump();
    Present(true);
    bivak_web_ended(exit_code);
  }

 private:
  WebSpeakerAudio* Audio() const { return static_cast<WebSpeakerAudio*>(audio_.get()); }

  // The page is left by closing or going elsewhere; nothing to check.
  void CheckQuit() override {}

  // Keys reach the program one at a time, when it looks for one and has none waiting, as
  // headless input does: keys typed ahead (the test hook's, or a quick typist's) then give the
  // same reads, pauses and snapshots as there.
  void PollKeys() override {
    RealTimeFrontend::PollKeys();
    KeyQueue& keys = Machine().keys;
    if (!keys.empty() || typed_.empty()) return;
    const std::uint8_t key = typed_.Pop();
    Hand(key, keys);
    if (key == 0 && !typed_.empty()) Hand(typed_.Pop(), keys);  // the scan code of an extended key
  }

  // The page hears each key byte the program gets (its test hook lists them).
  static void Hand(std::uint8_t key, KeyQueue& keys) {
    keys.Push(key);
    bivak_web_key_read(key);
  }

  void TakeInput() override {
    // A program busy for long gives the page a moment (to paint, to take events).
    if (SteadyMicros() - last_yield_us_ >= kLongestRunUs) Yield(SteadyMicros());
    std::array<char, 64> text{};
    for (;;) {
      const int event = bivak_web_next_key(text.data(), static_cast<int>(text.size()));
      if (event < 0) break;
      const auto [kind, modifiers] = UnpackWebKeyEvent(event);
      if (kind == kWebKeyText)
        PushWebText(text.data(), typed_);
      else if (kind == kWebKeyNamed)
        PushWebNamedKey(text.data(), modifiers, typed_);
      else if (kind == kWebKeyScanCode)
        PushWebScanCode(std::atoi(text.data()), typed_);
    }
    if (WebSpeakerAudio* audio = Audio()) audio->Pump();
  }

  void WaitForInput(std::uint64_t deadline) override {
    // A touch screen's buttons offer the keys of the prompt the program waits at.
    std::string keys = PromptKeys(Machine());
    if (keys != shown_prompt_keys_) {
      shown_prompt_keys_ = std::move(keys);
      bivak_web_prompt_keys(shown_prompt_keys_.c_str());
    }
    Yield(deadline == kNoDeadline ? -1.0 : static_cast<double>(deadline) / 1000.0);
  }

  void Yield(std::uint64_t deadline_us) { Yield(static_cast<double>(deadline_us) / 1000.0); }
  void Yield(double deadline_ms) {
    bivak_web_wait(deadline_ms);
    last_yield_us_ = SteadyMicros();
  }

  std::uint64_t NextWakeUs(std::uint64_t deadline) const override {
    std::uint64_t wake = frames_.NextWakeUs(deadline, SteadyMicros());
    if (const WebSpeakerAudio* audio = Audio())
      if (const std::uint64_t pump = audio->NextPumpUs()) wake = std::min(wake, pump);
    return wake;
  }

  void Present(bool now_please) override {
    const MachineState& machine = Machine();
    const std::uint64_t now = SteadyMicros();
    const FrameGate::Changes changes = frames_.Look(machine, now);
    if (changes.content || changes.blink) {
      if (!frames_.Due(changes, now_please, now)) return;
      RenderScreen(machine, changes.blink_shown, image_);
      ToRgba(image_, rgba_);
      bivak_web_show(rgba_.data(), image_.width, image_.height);
      frames_.Shown(machine, changes, now);
      ShowScreenText(machine);
      if (!machine.graphics_mode) ShowWebTextScreen(machine, shown_text_screen_);
    }
    ShowCursor(machine, !machine.graphics_mode);
  }

  // The words of a graphics screen go to the page as the canvas's text alternative (empty in
  // text mode, whose text the page has from the console), one line of the screen's reading per
  // line.
  void ShowScreenText(const MachineState& machine) {
    std::string text;
    if (machine.graphics_mode) text = ScreenWords(DrawnScreenWords.texts, DrawnScreenWords.marks);
    if (text == shown_text_) return;
    shown_text_ = text;
    bivak_web_screen_text(text.c_str());
  }

  // The cursor is a bar laid over the canvas by the page, so the canvas holds just the screen;
  // the page blinks it while it has the focus, without waking the program. The page gets the
  // bar's box in screen pixels (x -1 for none) and scales it as it scales the canvas.
  void ShowCursor(const MachineState& machine, bool visible) {
    std::array<int, 7> cursor{-1, -1, 0, 0, 0, 0, 0};
    if (visible && machine.cursor_column >= 0 && machine.cursor_column < kTextColumns &&
        machine.cursor_row >= 0 && machine.cursor_row < kTextRows) {
      const TextCell& cell =
          machine.text[machine.cursor_row * kTextColumns + machine.cursor_column];
      const Rgb8 ink = DacToRgb8(machine.dac[machine.palette_registers[cell.attribute & 15]]);
      cursor = {machine.cursor_column * kGlyphWidth,
                machine.cursor_row * kGlyphHeight + kCursorFirstLine,
                kGlyphWidth,
                kCursorLines,
                ink.red,
                ink.green,
                ink.blue};
    }
    if (cursor == shown_cursor_) return;
    shown_cursor_ = cursor;
    bivak_web_cursor(cursor[0], cursor[1], cursor[2], cursor[3], cursor[4], cursor[5], cursor[6]);
  }

  KeyQueue typed_;  // keys from the page the program has not looked for yet
  ScreenImage image_;
  std::vector<std::uint8_t> rgba_;
  FrameGate frames_;
  std::string shown_text_;
  std::string shown_text_screen_;
  std::string shown_prompt_keys_;
  std::array<int, 7> shown_cursor_{-2, -2, 0, 0, 0, 0, 0};
  std::uint64_t last_yield_us_ = 0;
};

}  // namespace

void ToRgba(const ScreenImage& image, std::vector<std::uint8_t>& rgba) {
  rgba.resize(image.pixels.size() * 4);
  std::uint8_t* out = rgba.data();
  for (const Rgb8& pixel : image.pixels) {
    out[0] = pixel.red;
    out[1] = pixel.green;
    out[2] = pixel.blue;
    out[3] = 255;
    out += 4;
  }
}

std::unique_ptr<Frontend> MakeWebFrontend() {
  return std::make_unique<WebFrontend>();
}

// In the browser the page's canvas is the window, and there is no terminal.
std::unique_ptr<Frontend> MakeWindowFrontend() {
  return MakeWebFrontend();
}

std::unique_ptr<Frontend> MakeTerminalFrontend(std::string*) {
  return nullptr;
}

}  // namespace bivak
