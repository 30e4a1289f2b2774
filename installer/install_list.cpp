// Reading INSTALL.LST into the list of files to install, and checking its names.
#include "installer/install_list.h"

#include "installer/install_state.h"

namespace bivak {

DosError ReadInstallList(DosFile& list) {
  ShortString line;
  for (ShortString& entry : InstallFileList) {
    entry.Clear();
    if (!ReadTextLine(list, line)) {
      if (list.text_error != kDosOk) return list.text_error;
      continue;  // the list ended early: this entry stays empty
    }
    entry.Assign(line.view().substr(0, kInstallNameLength));
  }
  return kDosOk;
}

bool IsPlainFileName(std::string_view name) {
  if (name == "." || name.find("..") != std::string_view::npos) return false;
  return name.find_first_of(":\\/") == std::string_view::npos;
}

int FirstUnsafeListEntry() {
  for (int i = 0; i < kInstallFileCount; ++i)
    if (!InstallFileList[i].empty() && !IsPlainFileName(InstallFileList[i])) return i;
  return -1;
}

bool ListNamesAnyFile() {
  for (const ShortString& entry : InstallFileList)
    if (entry.view().find_first_not_of(" \t") != std::string_view::npos) return true;
  return false;
}

}  // namespace bivak
