// The copy of one listed file, block by block through one static buffer.
#include "installer/install_copy.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "installer/install_screen.h"
#include "installer/install_state.h"
#include "installer/installed_texts.h"
#include "platform/base/kamenicky.h"
#include "platform/dos/dos_copy_file.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/floppy_drive.h"
#include "platform/text/console.h"
#include "platform/text/program.h"
#include "platform/translation/translation.h"

namespace bivak {
namespace {

// The one copy buffer, used for every file.
std::array<std::uint8_t, kCopyBufferSize> CopyBuffer;

// Where each listed file is read from and copied to, resolved once.
struct ListedFilePlaces {
  ResolvedDosPath source;
  ResolvedDosPath target;
};
std::array<ListedFilePlaces, kInstallFileCount> Places;
ResolvedDosPath SourceFolder;

ShortString TargetFileName(int index) {
  ShortString name = TargetPath;
  name.Append("\\");
  name.Append(InstallFileList[index]);
  return name;
}

// Names the file whose copy failed, then ends with the run-time error.
[[noreturn]] void CopyFailed(int index, DosError error) {
  ShortString line = Tr("Chyba při kopírování souboru "_k);
  line.Append(InstallFileList[index]);
  line.Append(".");
  WriteLine(line);
  RunTimeError(error);
}

// Says why the target of entry `index` may not take its copy, and ends the program.
[[noreturn]] void TargetRefused(int index, CopyTargetRefusal refusal) {
  // A link to a file of the floppy's folder (its own source or any other) would have that
  // file replaced when the copy is put in place.
  WriteLine(refusal == CopyTargetRefusal::kLinkToAFileCopiedFrom
                ? Tr("Cílový soubor je odkazem na soubor v adresáři, ze kterého se instaluje."_k)
                : Tr("Cílový soubor je odkazem mimo zadaný disk."_k));
  CopyFailed(index, kDosAccessDenied);
}

// Reads the whole of `source`, the installed text `name`, and gives it in the language of the
// install. False, with `text` untouched, for a file copied as it is: every file in Czech, any
// other file, and a text too big for the copy buffer (which no installed text is).
bool TextInLanguage(std::string_view name, DosFile& source, std::string& text, DosError& error) {
  if (CzechShown() || !IsInstalledText(name)) return false;
  const std::int64_t size = FileSizeInRecords(source);
  if (size > kCopyBufferSize) return false;
  const int read = BlockRead(source, CopyBuffer.data(), static_cast<int>(size), error);
  if (error != kDosOk) return false;
  text = InstalledTextInLanguage(
      name, std::string_view(reinterpret_cast<const char*>(CopyBuffer.data()), read));
  return true;
}

}  // namespace

void ResolveListedFiles(const ResolvedDosPath& source_folder) {
  SourceFolder = source_folder;
  for (int i = 0; i < kInstallFileCount; ++i) {
    if (InstallFileList[i].empty()) continue;
    Places[i] = {ResolveDosPathChecked(InstallFileList[i]),
                 ResolveDosPathChecked(TargetFileName(i))};
    // Names that differ only in letter case are one DOS file: the later copy replaces the
    // earlier one, as it would if it were looked up once the earlier one is there.
    for (int earlier = 0; earlier < i; ++earlier)
      if (!InstallFileList[earlier].empty() &&
          SameNameIgnoringCase(KamenickyToUtf8(InstallFileList[earlier]),
                               KamenickyToUtf8(InstallFileList[i]))) {
        Places[i].target = Places[earlier].target;
        break;
      }
  }
}

std::int64_t TotalSizeOfListedFiles() {
  std::int64_t total = 0;
  for (int i = 0; i < kInstallFileCount; ++i) {
    if (InstallFileList[i].empty()) continue;
    DosFile file;
    if (OpenFileForReading(file, Places[i].source) != kDosOk) continue;
    std::string text;
    DosError error = kDosOk;
    total += TextInLanguage(InstallFileList[i], file, text, error)
                 ? static_cast<std::int64_t>(text.size())
                 : FileSizeInRecords(file);
  }
  return total;
}

void RefuseTargetsThatMayNotTakeTheirCopies() {
  for (int i = 0; i < kInstallFileCount; ++i) {
    if (InstallFileList[i].empty()) continue;
    const CopyTargetRefusal refusal = RefusalOfCopyTarget(Places[i].target, SourceFolder);
    if (refusal == CopyTargetRefusal::kNone) continue;
    DrawFilePanel(i);
    TargetRefused(i, refusal);
  }
}

void CopyFileWithProgress(int index) {
  DrawFilePanel(index);
  BytesCopiedFile = 0;
  const ListedFilePlaces& places = Places[index];

  DosFile source;
  DosError error = OpenFileForReading(source, places.source);
  if (error != kDosOk) CopyFailed(index, error);
  // Checked before the first copy, and again now: a link may have been made meanwhile.
  const CopyTargetRefusal refusal = RefusalOfCopyTarget(places.target, SourceFolder);
  if (refusal != CopyTargetRefusal::kNone) TargetRefused(index, refusal);
  // Written under a temporary name, and given its own only when whole.
  DosCopyFile copy;
  error = CreateFileForCopy(copy, places.target);
  if (error != kDosOk) CopyFailed(index, error);
  DosFile& target = copy.file;
  CopyHostPermissions(source, target);  // best effort: the copy itself matters more

  CopyBuffer.fill(0);
  DosError read_error = kDosOk;
  // An installed text is written in the language of the install, from memory.
  std::string text;
  const bool as_text = TextInLanguage(InstallFileList[index], source, text, read_error);
  if (as_text) FloppyRead(static_cast<int>(FileSizeInRecords(source)));
  SourceSize = as_text ? static_cast<std::int64_t>(text.size()) : FileSizeInRecords(source);
  std::size_t text_given = 0;
  const auto next_block = [&]() -> int {
    if (!as_text) {
      const int read = BlockRead(source, CopyBuffer.data(), kCopyBufferSize, read_error);
      FloppyRead(read);
      return read;
    }
    const std::size_t count = std::min<std::size_t>(kCopyBufferSize, text.size() - text_given);
    std::memcpy(CopyBuffer.data(), text.data() + text_given, count);
    text_given += count;
    return static_cast<int>(count);
  };

  DosError write_error = kDosOk;
  bool disk_full = false;
  while (true) {
    const int read = read_error == kDosOk ? next_block() : 0;
    const int written = BlockWrite(target, CopyBuffer.data(), read, write_error);
    // What reached the target: on a full disk the bars must not show more than was copied.
    BytesCopiedFile += written;
    BytesCopiedTotal += written;
    UpdateProgressBars();
    if (read_error != kDosOk || write_error != kDosOk) break;
    if (written != read) {
      disk_full = true;  // a short write without an error
      break;
    }
    if (read == 0) break;
  }

  CloseFile(source);
  if (read_error != kDosOk) CopyFailed(index, read_error);
  if (write_error != kDosOk) CopyFailed(index, write_error);
  if (disk_full) {
    WriteLine(Tr("Na cílovém disku došlo místo."_k));
    CopyFailed(index, kDosDiskWrite);
  }
  const DosError commit_error = CommitCopiedFile(copy);
  if (commit_error != kDosOk) CopyFailed(index, commit_error);
}

}  // namespace bivak
