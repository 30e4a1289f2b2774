// Copies under a temporary name: the folder is held open, so the names written and renamed are
// those of one folder, checked once to lie inside its drive.
#include "platform/dos/dos_copy_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos/dos_host_calls.h"
#include "platform/dos/dos_identity.h"
#include "platform/dos/dos_real_place.h"
#include "platform/dos/unfinished_file.h"

namespace bivak {
namespace {

const std::string kTemporaryName(kCopyTemporaryName);

void CloseFolder(DosCopyFile& copy) {
  if (copy.folder >= 0) close(copy.folder);
  copy.folder = -1;
}

}  // namespace

DosCopyFile::~DosCopyFile() {
  DiscardCopiedFile(*this);
}

CopyTargetRefusal RefusalOfCopyTarget(const ResolvedDosPath& target,
                                      const ResolvedDosPath& source_folder) {
  if (SameHostEntryAsOneIn(target, source_folder)) return CopyTargetRefusal::kLinkToAFileCopiedFrom;
  if (LeadsOutsideItsDrive(target)) return CopyTargetRefusal::kLeadsOutOfItsDrive;
  return CopyTargetRefusal::kNone;
}

DosError CreateFileForCopy(DosCopyFile& copy, const ResolvedDosPath& target) {
  DiscardCopiedFile(copy);
  const RealHostPlace place = RealPlaceInsideDrive(target);
  if (place.error != kDosOk) return place.error;
  copy.folder = open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (copy.folder < 0) return DosErrorOfHostOpen(errno);
  // The folder now open must be the one checked: not swapped for a link since.
  struct stat held;
  struct stat named;
  if (fstat(copy.folder, &held) != 0 || stat(place.folder.c_str(), &named) != 0 ||
      held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
    CloseFolder(copy);
    return kDosAccessDenied;
  }
  // What the copy replaces must be a plain file that may be written (as DOS refuses to create
  // over a read-only file), or nothing yet.
  struct stat existing;
  if (fstatat(copy.folder, place.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
      (!S_ISREG(existing.st_mode) || faccessat(copy.folder, place.name.c_str(), W_OK, 0) != 0)) {
    CloseFolder(copy);
    return kDosAccessDenied;
  }
  copy.name = place.name;
  unlinkat(copy.folder, kTemporaryName.c_str(), 0);  // a leftover of a run cut short
  const int descriptor =
      HostCalls().open_at(copy.folder, kTemporaryName.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    const DosError error = DosErrorOfHostOpen(errno);
    CloseFolder(copy);
    return error;
  }
  copy.file.descriptor = descriptor;
  copy.file.record_size = 1;
  NoteUnfinishedFile(place.folder + "/" + kTemporaryName);
  return kDosOk;
}

DosError CommitCopiedFile(DosCopyFile& copy) {
  if (copy.folder < 0 || !IsOpen(copy.file)) return kDosFileNotOpen;
  const bool synced = HostCalls().sync(copy.file.descriptor) == 0;
  const DosError close_error = CloseFile(copy.file);
  if (!synced || close_error != kDosOk ||
      HostCalls().rename_at(copy.folder, kTemporaryName.c_str(), copy.name.c_str()) != 0) {
    DiscardCopiedFile(copy);
    return kDosDiskWrite;
  }
  ForgetUnfinishedFile();
  CloseFolder(copy);
  return kDosOk;
}

void DiscardCopiedFile(DosCopyFile& copy) {
  if (copy.folder < 0) return;
  CloseFile(copy.file);
  unlinkat(copy.folder, kTemporaryName.c_str(), 0);
  ForgetUnfinishedFile();  // after: a signal in between removes what is gone already
  CloseFolder(copy);
}

}  // namespace bivak
