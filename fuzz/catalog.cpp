// Fuzz target: any bytes as the picture catalogue, searched for a name the input gives, with a
// store of any bytes behind it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/file_target.h"
#include "pictures/picture_store.h"
#include "platform/text/program_exit.h"
#include "tests/support/temp_folder.h"

// Input: a length byte n and n name bytes, a 16-bit split s, then s catalogue bytes and the
// rest as the store.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    bivak::fuzz::EnterFreshFolderInGraphicsMode();
    bivak::CatalogName = std::string_view("FUZZ.KTL");
    bivak::StoreName = std::string_view("FUZZ.PIC");
    return true;
  }();
  (void)ready;
  if (size < 3) return 0;
  std::size_t name_length = data[0] % 16;
  if (name_length > size - 3) name_length = size - 3;
  const std::string name(reinterpret_cast<const char*>(data + 1), name_length);
  data += 1 + name_length;
  size -= 1 + name_length;
  std::size_t split = static_cast<std::size_t>(data[0] | data[1] << 8);
  data += 2;
  size -= 2;
  if (split > size) split = size;
  bivak::test::WriteWholeFile("FUZZ.KTL", {reinterpret_cast<const char*>(data), split});
  bivak::test::WriteWholeFile("FUZZ.PIC",
                              {reinterpret_cast<const char*>(data + split), size - split});
  bivak::PictureX = 0;
  bivak::PictureY = 0;
  try {
    bivak::ShowPicture(name);
  } catch (const bivak::ProgramExit&) {
    // a missing name (2) or an unreadable catalogue (100) ends the program: expected
  }
  return 0;
}
