// The installer's run on the text console, around the copy on the graphics screen.
#include "installer/install_flow.h"

#include "installer/install_copy.h"
#include "installer/install_list.h"
#include "installer/install_screen.h"
#include "installer/install_state.h"
#include "platform/base/kamenicky.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_identity.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_real_place.h"
#include "platform/graphics/graph.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/program.h"
#include "platform/text/timer.h"
#include "platform/translation/translation.h"

namespace bivak {

std::array<ShortString, kInstallFileCount> InstallFileList;
ShortString SourceDrivePath;
ShortString TargetPath;
int TargetDrive = 0;
std::int64_t ExpectedTotalBytes = 0;
std::int64_t BytesCopiedTotal = 0;
std::int64_t BytesCopiedFile = 0;
std::int64_t SourceSize = 0;

namespace {

constexpr std::string_view kFailedLine = Mark("Instalace programu neúspěšná."_k);

// Reads INSTALL.LST and refuses a list without names and names that could write outside the
// target; false when the installation cannot go on (the reason has been written).
bool ReadListOrRefuse() {
  DosFile list;
  // A list that names no file is as useless as one that cannot be read.
  if (OpenFileForReading(list, "INSTALL.LST"_k) != kDosOk || ReadInstallList(list) != kDosOk ||
      !ListNamesAnyFile()) {
    WriteLine(Tr("Chyba při čtení souboru INSTALL.LST."_k));
    WriteLine(Tr(kFailedLine));
    return false;
  }
  const int unsafe = FirstUnsafeListEntry();
  if (unsafe >= 0) {
    ShortString line = Tr("Chybný název souboru v INSTALL.LST: "_k);
    line.Append(InstallFileList[unsafe]);
    WriteLine(line);
    WriteLine(Tr("Název nesmí obsahovat disk, cestu ani \"..\"."_k));
    WriteLine(Tr(kFailedLine));
    return false;
  }
  return true;
}

void AskForSourceDrive() {
  EndLine();
  SetTextColor(kWhite);
  WriteLine(Tr("        JESTRABWARE  INSTALL  PROGRAM  version 2.0"_k));
  SetTextColor(kLightGrey);
  EndLine();
  WriteLine(Tr("Z které disketové mechaniky se bude program instalovat?"_k));
  SetTextColor(kWhite);
  WriteText("1.  "_k);
  SetTextColor(kLightGrey);
  WriteLine("A:"_k);
  SetTextColor(kWhite);
  WriteText("2.  "_k);
  SetTextColor(kLightGrey);
  WriteLine("B:"_k);
  EndLine();
  while (true) {
    const char key = ReadKeyPress();
    if (key == '1' || key == '2') {
      SourceDrivePath = key == '1' ? "A:\\"_k : "B:\\"_k;
      return;
    }
  }
}

// Asks for the target until its drive has room; ends the program for a floppy drive.
void AskForTarget() {
  while (true) {
    EndLine();
    WriteLine(Tr("Zadej cestu pro adresář, do kterého se program nakopíruje:"_k));
    ReadLine(TargetPath);
    UpperCaseAsciiLetters(TargetPath);
    TargetDrive = DriveOfTarget(TargetPath);
    if (TargetDrive == 1 || TargetDrive == 2) {
      WriteLine(Tr("Program lze nainstalovat na disk C a výše."_k));
      ExitProgram(0);
    }
    // Drive 0 is no drive letter at all (an empty path), not the current drive.
    const std::int64_t free_bytes = TargetDrive == 0 ? -1 : DiskFree(TargetDrive);
    if (free_bytes >= kMinFreeBytes) return;
    WriteLine(Tr("Na zadaném disku je málo místa. Zkuste zadat jiný disk."_k));
    WriteLine(Tr("Program potřebuje 1.3 MB volného místa."_k));
  }
}

// Copying the floppy's folder onto itself would empty every file before it is read: the target
// is compared with the current directory as the host sees them, whatever its spelling.
void RefuseTheSourceFolder(const ResolvedDosPath& target, const ResolvedDosPath& floppy) {
  if (!SameHostEntry(target, floppy)) return;
  WriteLine(Tr("Program nelze nainstalovat do adresáře, ze kterého se instaluje."_k));
  WriteLine(Tr(kFailedLine));
  RunTimeError(kDosAccessDenied);
}

// Nothing is written outside the target's drive: a folder that is, or lies in, a link leading
// out of it is refused before the folder is made.
void RefuseAFolderOutsideTheDrive(const ResolvedDosPath& target) {
  if (!LeadsOutsideItsDrive(target)) return;
  WriteLine(Tr("Cílový adresář je odkazem mimo zadaný disk."_k));
  WriteLine(Tr(kFailedLine));
  RunTimeError(kDosAccessDenied);
}

void StartGraphicsOrEnd() {
  int driver = kDetectDriver;
  int mode = 1;
  InitGraph(driver, mode, SourceDrivePath);
  if (GraphResult() == 0) return;
  WriteLine(Tr("Nenalezen grafický driver."_k));
  WriteLine(Tr("Požádejte firmu o úpravu hry."_k));
  Pause(3500);
  ExitProgram(0);
}

void WriteClosingHint() {
  EndLine();
  WriteLine(Tr("Instalace úspěšně ukončena."_k));
  WriteLine(Tr("Pro spuštění programu zadej"_k));
  WriteLine(TargetPath.view().substr(0, 2));
  ShortString change_directory = "CD "_k;
  change_directory.Append(TargetPath);
  WriteLine(change_directory);
  WriteLine("START.BAT"_k);
  EndLine();
}

}  // namespace

void UpperCaseAsciiLetters(ShortString& text) {
  for (int i = 0; i < text.length; ++i)
    if (text.chars[i] >= 'a' && text.chars[i] <= 'z') text.chars[i] -= 'a' - 'A';
}

int DriveOfTarget(const ShortString& path) {
  if (path.empty()) return 0;
  return (static_cast<std::uint8_t>(path.chars[0]) - 64) & 0xFF;
}

void InstallerMain() {
  BytesCopiedTotal = 0;
  ClearScreen();
  if (!ReadListOrRefuse()) ExitProgram(0);
  AskForSourceDrive();
  AskForTarget();
  // The floppy's folder (the current directory) and the target, each resolved once.
  const ResolvedDosPath floppy = ResolveDosPathChecked("."_k);
  const ResolvedDosPath target = ResolveDosPathChecked(TargetPath);
  RefuseTheSourceFolder(target, floppy);
  RefuseAFolderOutsideTheDrive(target);
  MakeDirectory(target);  // already there is fine: the files are replaced
  StartGraphicsOrEnd();
  DrawInstallerScreen();
  ResolveListedFiles(floppy);
  ExpectedTotalBytes = TotalSizeOfListedFiles();
  RefuseTargetsThatMayNotTakeTheirCopies();
  for (int i = 0; i < kInstallFileCount; ++i)
    if (!InstallFileList[i].empty()) CopyFileWithProgress(i);
  CloseGraph();
  WriteClosingHint();
  ExitProgram(0);
}

}  // namespace bivak
