// DOS files and drives, mapped onto host folders (BIVAK_DRIVE_A ... BIVAK_DRIVE_Z).
// Every operation that can fail gives kDosOk or a DosError (2 file not found, 3 path not
// found, 5 access denied, 15 invalid drive, ...).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/dos_errors.h"
#include "platform/base/short_string.h"
#include "platform/dos/dos_path.h"

namespace bivak {

// One DOS file: binary in records of `record_size` bytes, or text read by line.
struct DosFile {
  int descriptor = -1;  // host descriptor; -1 while closed
  int record_size = 1;
  // Read-ahead for text lines.
  std::array<char, 4096> text_buffer{};
  int text_position = 0;
  int text_length = 0;
  DosError text_error = kDosOk;  // the DOS error that ended ReadTextLine early, 0 at a true end

  DosFile() = default;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  ~DosFile();  // closes the file if it is still open
};

// The DOS error of a host open or create that failed with `host_error` (errno): 3 for a missing
// or unusable path (ENOENT included), 4 for too many open files, 5 for the rest.
DosError DosErrorOfHostOpen(int host_error);

// Opens an existing file for reading: by its DOS path, or at a place resolved before.
DosError OpenFileForReading(DosFile& file, std::string_view dos_path, int record_size = 1);
DosError OpenFileForReading(DosFile& file, const ResolvedDosPath& place, int record_size = 1);

// Creates a file for writing, replacing one of that name.
DosError CreateFileForWriting(DosFile& file, std::string_view dos_path, int record_size = 1);

// Closes the file if it is open; 0, or 101 when the host could not finish writing it.
DosError CloseFile(DosFile& file);

bool IsOpen(const DosFile& file);

// Reads up to `count` records into buffer; gives the number of whole records read and sets
// `error` to 0 or the DOS error of the read.
int BlockRead(DosFile& file, void* buffer, int count, DosError& error);

// Writes `count` records; gives the number written (fewer when the disk is full) and sets
// `error` to 0 or the DOS error of the write.
int BlockWrite(DosFile& file, const void* buffer, int count, DosError& error);

// Reads exactly `count` records, or ends the program with run-time error 100.
void ReadRecordsOrFail(DosFile& file, void* buffer, int count);

// Moves to record number `record` (0 is the first).
DosError SeekRecord(DosFile& file, std::int64_t record);

// Size of the file in whole records.
std::int64_t FileSizeInRecords(const DosFile& file);

// Reads one text line without its line end (CR LF or LF), keeping the first 255 bytes;
// false at the end of the file.
bool ReadTextLine(DosFile& file, ShortString& line);

// Free bytes on drive (1 = A:, 2 = B:, 3 = C:, ...; 0 the current drive); -1 for an invalid
// or unmapped drive.
std::int64_t DiskFree(int drive);

// Gives `target` the host's permission bits of `source`, so a copied program stays runnable
// (DOS has no such bits; the host has). 0, or 5 when the host refuses.
DosError CopyHostPermissions(const DosFile& source, const DosFile& target);

// Creates one directory, never through a link that leads out of its drive.
DosError MakeDirectory(std::string_view dos_path);
DosError MakeDirectory(const ResolvedDosPath& resolved);

// Deletes one file (not a directory).
DosError EraseFile(std::string_view dos_path);

}  // namespace bivak
