// Settings changed for one test and put back afterwards.
#pragma once

#include <utility>

#include "platform/machine/settings.h"

namespace bivak::test {

class ScopedSettings {
 public:
  ScopedSettings() : saved_(CurrentSettings()) {}
  ~ScopedSettings() { SetCurrentSettings(saved_); }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

  // Changes the current settings: change(Settings&).
  template <typename Edit>
  void Change(Edit change) {
    Settings settings = CurrentSettings();
    change(settings);
    SetCurrentSettings(std::move(settings));
  }

 private:
  Settings saved_;
};

}  // namespace bivak::test
