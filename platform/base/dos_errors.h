// The error numbers of the virtual PC, each with its message and the exit code of a run that
// ends with it: DOS errors below 100, the run-time library's own from 100 up.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/kamenicky.h"

namespace bivak {

enum DosError : int {
  kDosOk = 0,
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosTooManyOpenFiles = 4,
  kDosAccessDenied = 5,
  kDosInvalidHandle = 6,
  kDosInvalidDrive = 15,
  kDosSeekError = 25,
  kDosDiskRead = 100,   // a read failed, or ended before what had to be read
  kDosDiskWrite = 101,  // a write failed, the disk is full, or a close lost what was written
  kDosFileNotOpen = 103,
  kDosHeapExhausted = 203,
};

struct DosErrorEntry {
  DosError error;
  std::string_view message;  // one Czech line, Kamenický bytes
  int exit_code;             // the run-time error's number: what "Runtime error N" says
};

inline constexpr std::array<DosErrorEntry, 12> kDosErrors = {{
    {kDosOk, "Bez chyby."_k, 0},
    {kDosFileNotFound, "Soubor nebyl nalezen."_k, 2},
    {kDosPathNotFound, "Cesta nebyla nalezena."_k, 3},
    {kDosTooManyOpenFiles, "Příliš mnoho otevřených souborů."_k, 4},
    {kDosAccessDenied, "Přístup odepřen."_k, 5},
    {kDosInvalidHandle, "Neplatné číslo souboru."_k, 6},
    {kDosInvalidDrive, "Neplatný disk."_k, 15},
    {kDosSeekError, "Chyba při vyhledávání na disku."_k, 25},
    {kDosDiskRead, "Chyba při čtení z disku."_k, 100},
    {kDosDiskWrite, "Chyba při zápisu na disk."_k, 101},
    {kDosFileNotOpen, "Soubor není otevřen."_k, 103},
    {kDosHeapExhausted, "Nedostatek paměti."_k, 203},
}};

// The exit code is the number itself, which a process exit can carry.
constexpr bool DosErrorTableIsSound() {
  for (std::size_t i = 0; i < kDosErrors.size(); ++i) {
    if (kDosErrors[i].exit_code != kDosErrors[i].error || kDosErrors[i].exit_code > 255)
      return false;
    if (kDosErrors[i].message.empty()) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kDosErrors[j].error == kDosErrors[i].error) return false;
  }
  return true;
}
static_assert(DosErrorTableIsSound());

// The entry of `error`; a number without one gets a general message and itself as the code.
inline constexpr DosErrorEntry DosErrorOf(DosError error) {
  for (const DosErrorEntry& entry : kDosErrors)
    if (entry.error == error) return entry;
  return {error, "Chyba systému DOS."_k, static_cast<int>(error) & 0xFF};
}

}  // namespace bivak
