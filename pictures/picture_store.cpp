// The picture catalogue and store: find a picture by name, read its record, draw it.
#include "pictures/picture_store.h"

#include <cstring>
#include <memory>
#include <new>

#include "platform/base/kamenicky.h"
#include "platform/dos/dos_files.h"
#include "platform/text/console.h"
#include "platform/text/program.h"
#include "platform/translation/translation.h"

namespace bivak {

ShortString CatalogName;
ShortString StoreName;
std::int16_t PictureX = 0;
std::int16_t PictureY = 0;
ShortString PictureName;
std::uint32_t PictureEnd = 0;
std::uint16_t PictureSize = 0;

namespace {

// Both files are open only during one LoadAndDrawPicture.
DosFile PictureStore;
DosFile PictureCatalog;

// One catalogue record as it lies in the file.
struct CatalogEntry {
  std::uint8_t name_length;
  char name[kPictureNameLength];
  std::uint8_t size_low;
  std::uint8_t size_high;
};
static_assert(sizeof(CatalogEntry) == kCatalogEntrySize, "a catalogue entry is 15 bytes");

bool EntryNameIs(const CatalogEntry& entry, std::string_view name) {
  // A length over 12 is a damaged entry: it never matches rather than reading the size field.
  return entry.name_length <= kPictureNameLength && entry.name_length == name.size() &&
         std::memcmp(entry.name, name.data(), name.size()) == 0;
}

void UpperCaseInPlace(ShortString& text) {
  for (int i = 0; i < text.length; ++i)
    if (text.chars[i] >= 'a' && text.chars[i] <= 'z') text.chars[i] -= 'a' - 'A';
}

}  // namespace

void ClosePictureFiles() {
  CloseFile(PictureStore);
  CloseFile(PictureCatalog);
}

void FindInCatalog() {
  PictureEnd = 0;
  const std::int64_t whole_entries = FileSizeInRecords(PictureCatalog);
  for (std::int64_t read = 1;; ++read) {
    CatalogEntry entry;
    DosError error = kDosOk;
    if (BlockRead(PictureCatalog, &entry, 1, error) != 1) {
      ClosePictureFiles();
      RunTimeError(kDosDiskRead);
    }
    const std::uint16_t size = static_cast<std::uint16_t>(entry.size_low | entry.size_high << 8);
    PictureEnd += size;
    if (EntryNameIs(entry, PictureName)) {
      PictureSize = size;
      return;
    }
    if (read >= whole_entries) break;
  }
  ShortString line = PictureName;
  line.Append(Tr(" nenalezen v katalogu!"_k));
  WriteLine(line);
  WriteLine(Tr("Požádejte autora o výměnu souboru."_k));
  ClosePictureFiles();
  ExitProgram(2);  // graphics mode stays on
}

void ShowPicture(std::string_view name) {
  PictureName = name.substr(0, kPictureNameLength);
  LoadAndDrawPicture();
}

void LoadAndDrawPicture() {
  if (OpenFileForReading(PictureStore, StoreName, 1) != kDosOk) {
    ShortString line(Tr("Nenalezen soubor s obrázky: "_k));
    line.Append(StoreName);
    WriteLine(line);
    WriteLine(Tr("Požádejte o něj autora."_k));
    ClosePictureFiles();
    return;
  }
  if (OpenFileForReading(PictureCatalog, CatalogName, kCatalogEntrySize) != kDosOk) {
    ShortString line(Tr("Nenalezen katalog názvů obr. "_k));
    line.Append(CatalogName);
    WriteLine(line);
    WriteLine(Tr("Požádejte o něj autora."_k));
    ClosePictureFiles();
    return;
  }
  UpperCaseInPlace(PictureName);
  FindInCatalog();

  std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[PictureSize]);
  if (!buffer) {
    ClosePictureFiles();
    RunTimeError(kDosHeapExhausted);
  }
  // A store shorter than the catalogue says gives fewer bytes; only those are drawn.
  int read = 0;
  if (SeekRecord(PictureStore, static_cast<std::int64_t>(PictureEnd) - PictureSize) == kDosOk) {
    DosError error = kDosOk;
    read = BlockRead(PictureStore, buffer.get(), PictureSize, error);
    if (read < 0) read = 0;
  }
  DrawRlePicture(PictureX, PictureY, {buffer.get(), static_cast<std::size_t>(read)});
  buffer.reset();
  ClosePictureFiles();
}

}  // namespace bivak
