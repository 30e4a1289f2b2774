// Installs the recording front-end for in-process tests.
#include "tests/platform/recording_frontend.h"

#include <memory>

namespace bivak::testing_support {

RecordingFrontend& InstallRecordingFrontend(std::string_view script) {
  ResetMachine();
  auto frontend = std::make_unique<RecordingFrontend>();
  RecordingFrontend& installed = *frontend;
  installed.script = std::string(script);
  SetCurrentFrontend(std::move(frontend));
  return installed;
}

}  // namespace bivak::testing_support
