// The copy of one listed file, block by block through one static buffer.
#include "installer/install_copy.h"

#include "installer/install_screen.h"
#include "installer/install_state.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/dos_identity.h"
#include "platform/floppy_drive.h"
#include "platform/kamenicky.h"
#include "platform/program.h"
#include "platform/unfinished_file.h"

namespace bivak {
namespace {

// The one copy buffer, used for every file.
std::array<std::uint8_t, kCopyBufferSize> CopyBuffer;

ShortString TargetFileName(int index) {
  ShortString name = TargetPath;
  name.Append("\\");
  name.Append(InstallFileList[index]);
  return name;
}

// Names the file whose copy failed, then ends with the run-time error.
[[noreturn]] void CopyFailed(int index, DosError error) {
  ShortString line = "Chyba při kopírování souboru "_k;
  line.Append(InstallFileList[index]);
  line.Append(".");
  WriteLine(line);
  RunTimeError(error);
}

// Deletes a created target file unless its copy was finished: one cut short by a failure, or
// by the program ending on the way (a quit in the window or terminal, a signal), is no copy.
class UnfinishedCopy {
 public:
  explicit UnfinishedCopy(const ShortString& name) : name_(name) { NoteUnfinishedFile(name_); }
  ~UnfinishedCopy() {
    ForgetUnfinishedFile();
    if (!finished_) EraseFile(name_);
  }
  UnfinishedCopy(const UnfinishedCopy&) = delete;
  UnfinishedCopy& operator=(const UnfinishedCopy&) = delete;
  void Finished() {
    ForgetUnfinishedFile();
    finished_ = true;
  }

 private:
  ShortString name_;
  bool finished_ = false;
};

}  // namespace

std::int64_t TotalSizeOfListedFiles() {
  std::int64_t total = 0;
  for (const ShortString& name : InstallFileList) {
    if (name.empty()) continue;
    DosFile file;
    if (OpenFileForReading(file, name) == kDosOk) total += FileSizeInRecords(file);
  }
  return total;
}

void CopyFileWithProgress(int index) {
  DrawFilePanel(index);
  BytesCopiedFile = 0;

  DosFile source;
  DosFile target;
  DosError error = OpenFileForReading(source, InstallFileList[index]);
  if (error != kDosOk) CopyFailed(index, error);
  // A target that is a link to a file of the floppy's folder (its own source or any other)
  // would empty that file when it is created.
  if (SameHostEntryAsOneIn(TargetFileName(index), ".")) {
    WriteLine("Cílový soubor je odkazem na soubor v adresáři, ze kterého se instaluje."_k);
    CopyFailed(index, kDosAccessDenied);
  }
  error = CreateFileForWriting(target, TargetFileName(index));
  if (error != kDosOk) CopyFailed(index, error);
  UnfinishedCopy unfinished(TargetFileName(index));
  CopyHostPermissions(source, target);  // best effort: the copy itself matters more

  CopyBuffer.fill(0);
  SourceSize = FileSizeInRecords(source);

  DosError read_error = kDosOk;
  DosError write_error = kDosOk;
  bool disk_full = false;
  while (true) {
    const int read = BlockRead(source, CopyBuffer.data(), kCopyBufferSize, read_error);
    FloppyRead(read);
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
  const DosError close_error = CloseFile(target);
  if (read_error == kDosOk && write_error == kDosOk && !disk_full && close_error == kDosOk)
    unfinished.Finished();
  if (read_error != kDosOk) CopyFailed(index, read_error);
  if (write_error != kDosOk) CopyFailed(index, write_error);
  if (disk_full) {
    WriteLine("Na cílovém disku došlo místo."_k);
    CopyFailed(index, kDosDiskWrite);
  }
  if (close_error != kDosOk) CopyFailed(index, close_error);
}

}  // namespace bivak
