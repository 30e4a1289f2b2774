// DOS file services on host files: open, create, block read and write, size, text lines,
// free space and directories, every failure as a DOS error number.
#include "platform/dos/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos/dos_host_calls.h"
#include "platform/dos/dos_real_place.h"
#include "platform/text/program.h"

namespace bivak {
namespace {

constexpr char kTextEndOfFile = 0x1A;  // Ctrl-Z ends a DOS text file

// 2 when the folder that should hold the file exists, 3 when the path to it does not.
DosError MissingFileError(const std::string& host_path) {
  const std::size_t slash = host_path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : host_path.substr(0, slash);
  struct stat info;
  const bool folder_exists = stat(folder.empty() ? "/" : folder.c_str(), &info) == 0;
  return folder_exists && S_ISDIR(info.st_mode) ? kDosFileNotFound : kDosPathNotFound;
}

// As DosErrorOfHostOpen, but a missing file is 2 when its folder exists.
DosError OpenError(int host_error, const std::string& host_path) {
  if (host_error == ENOENT) return MissingFileError(host_path);
  return DosErrorOfHostOpen(host_error);
}

// The bytes a block read or write of `count` records moves; none, with `error` set, when the
// file is not open.
std::size_t BlockBytes(const DosFile& file, int count, DosError& error) {
  error = file.descriptor < 0 ? kDosFileNotOpen : kDosOk;
  if (error != kDosOk || count <= 0) return 0;
  return static_cast<std::size_t>(count) * file.record_size;
}

DosError OpenHostFile(DosFile& file, const ResolvedDosPath& resolved, int record_size, int flags) {
  CloseFile(file);
  if (resolved.error != kDosOk) return resolved.error;
  // Not blocking: a named pipe without its other end would otherwise wait for ever.
  const int descriptor =
      HostCalls().open(resolved.host_path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
  if (descriptor < 0) return OpenError(errno, resolved.host_path);
  // A directory, a pipe or a socket opens on the host but is no file in DOS.
  struct stat info;
  if (fstat(descriptor, &info) == 0 &&
      (S_ISDIR(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))) {
    HostCalls().close(descriptor);
    return kDosAccessDenied;
  }
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  file.descriptor = descriptor;
  file.record_size = record_size > 0 ? record_size : 1;
  file.text_position = 0;
  file.text_length = 0;
  file.text_error = kDosOk;
  return kDosOk;
}

}  // namespace

DosError DosErrorOfHostOpen(int host_error) {
  switch (host_error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kDosPathNotFound;
    case EMFILE:
    case ENFILE:
      return kDosTooManyOpenFiles;
    default:
      return kDosAccessDenied;  // EACCES, EPERM, EISDIR, EROFS, EEXIST, ETXTBSY, ...
  }
}

DosFile::~DosFile() {
  CloseFile(*this);
}

DosError OpenFileForReading(DosFile& file, std::string_view dos_path, int record_size) {
  return OpenFileForReading(file, ResolveDosPathChecked(dos_path), record_size);
}

DosError OpenFileForReading(DosFile& file, const ResolvedDosPath& place, int record_size) {
  return OpenHostFile(file, place, record_size, O_RDONLY);
}

DosError CreateFileForWriting(DosFile& file, std::string_view dos_path, int record_size) {
  return OpenHostFile(file, ResolveDosPathChecked(dos_path), record_size,
                      O_WRONLY | O_CREAT | O_TRUNC);
}

DosError CloseFile(DosFile& file) {
  if (file.descriptor < 0) return kDosOk;
  const int result = HostCalls().close(file.descriptor);
  file.descriptor = -1;
  // A failed close of a written file may have lost what was written.
  return result == 0 ? kDosOk : kDosDiskWrite;
}

bool IsOpen(const DosFile& file) {
  return file.descriptor >= 0;
}

int BlockRead(DosFile& file, void* buffer, int count, DosError& error) {
  const std::size_t wanted = BlockBytes(file, count, error);
  if (wanted == 0) return 0;
  auto* bytes = static_cast<char*>(buffer);
  std::size_t got = 0;
  while (got < wanted) {
    const ssize_t n = HostCalls().read(file.descriptor, bytes + got, wanted - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno == EBADF ? kDosInvalidHandle : kDosDiskRead;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<int>(got / file.record_size);
}

int BlockWrite(DosFile& file, const void* buffer, int count, DosError& error) {
  const std::size_t wanted = BlockBytes(file, count, error);
  if (wanted == 0) return 0;
  const auto* bytes = static_cast<const char*>(buffer);
  std::size_t put = 0;
  while (put < wanted) {
    const ssize_t n = HostCalls().write(file.descriptor, bytes + put, wanted - put);
    if (n < 0 && errno == EINTR) continue;
    // A full disk is a short write without an error, as DOS reports it.
    if (n == 0 || (n < 0 && (errno == ENOSPC || errno == EFBIG || errno == EDQUOT))) break;
    if (n < 0) {
      error = errno == EBADF ? kDosInvalidHandle : kDosDiskWrite;
      break;
    }
    put += static_cast<std::size_t>(n);
  }
  return static_cast<int>(put / file.record_size);
}

void ReadRecordsOrFail(DosFile& file, void* buffer, int count) {
  DosError error = kDosOk;
  if (BlockRead(file, buffer, count, error) != count) RunTimeError(kDosDiskRead);
}

DosError SeekRecord(DosFile& file, std::int64_t record) {
  if (file.descriptor < 0) return kDosFileNotOpen;
  if (record < 0) return kDosSeekError;
  file.text_position = 0;
  file.text_length = 0;
  if (lseek(file.descriptor, static_cast<off_t>(record * file.record_size), SEEK_SET) < 0)
    return kDosSeekError;
  return kDosOk;
}

std::int64_t FileSizeInRecords(const DosFile& file) {
  struct stat info;
  if (file.descriptor < 0 || fstat(file.descriptor, &info) != 0) return 0;
  return static_cast<std::int64_t>(info.st_size) / file.record_size;
}

bool ReadTextLine(DosFile& file, ShortString& line) {
  line.Clear();
  bool any = false;  // something of this line was read, if only its end
  while (true) {
    if (file.text_position == file.text_length) {
      if (file.descriptor < 0 || file.text_error != kDosOk) return any;
      const ssize_t n =
          HostCalls().read(file.descriptor, file.text_buffer.data(), file.text_buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) file.text_error = kDosDiskRead;
      if (n <= 0) return any;
      file.text_position = 0;
      file.text_length = static_cast<int>(n);
    }
    const char c = file.text_buffer[file.text_position];
    if (c == kTextEndOfFile) return any;  // stays in the buffer: every later read ends here
    ++file.text_position;
    any = true;
    if (c == '\n') {
      if (!line.empty() && line.chars[line.length - 1] == '\r') --line.length;
      return true;
    }
    // Keeps the first 255 bytes (a CR at the limit is taken back above only if kept).
    if (line.length < kShortStringCapacity) line.chars[line.length++] = c;
  }
}

std::int64_t DiskFree(int drive) {
  if (drive < 0 || drive > kDriveCount) return -1;
  const std::string folder = DriveFolder(drive);
  if (folder.empty()) return -1;
  std::int64_t bytes = 0;
  if (HostCalls().free_space(folder.c_str(), bytes) != 0) return -1;
  return bytes;
}

DosError CopyHostPermissions(const DosFile& source, const DosFile& target) {
  if (source.descriptor < 0 || target.descriptor < 0) return kDosFileNotOpen;
  struct stat info;
  struct stat target_info;
  if (fstat(source.descriptor, &info) != 0 || fstat(target.descriptor, &target_info) != 0)
    return kDosAccessDenied;
  // Only a plain file takes them: a device or pipe standing in for the target keeps its own.
  if (!S_ISREG(target_info.st_mode)) return kDosAccessDenied;
  if (fchmod(target.descriptor, info.st_mode & 0777) != 0) return kDosAccessDenied;
  return kDosOk;
}

DosError MakeDirectory(std::string_view dos_path) {
  return MakeDirectory(ResolveDosPathChecked(dos_path));
}

DosError MakeDirectory(const ResolvedDosPath& resolved) {
  const RealHostPlace place = RealPlaceInsideDrive(resolved);
  if (place.error != kDosOk) return place.error;
  const std::string host_path = place.folder + "/" + place.name;
  if (HostCalls().make_directory(host_path.c_str(), 0755) == 0) return kDosOk;
  switch (errno) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return kDosPathNotFound;
    default:
      return kDosAccessDenied;  // EEXIST, EACCES, EROFS, ENOSPC, ...
  }
}

DosError EraseFile(std::string_view dos_path) {
  const ResolvedDosPath resolved = ResolveDosPathChecked(dos_path);
  if (resolved.error != kDosOk) return resolved.error;
  if (HostCalls().remove_file(resolved.host_path.c_str()) == 0) return kDosOk;
  return OpenError(errno, resolved.host_path);  // EISDIR and EPERM: access denied
}

}  // namespace bivak
