// The picture catalogue (BIVAK.KTL), the picture store (BIVAK.PIC) and run-length pictures.
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/short_string.h"

namespace bivak {

inline constexpr int kCatalogEntrySize = 15;
inline constexpr int kPictureNameLength = 12;

// Names of the two files; set once by the caller.
extern ShortString CatalogName;
extern ShortString StoreName;

// Top-left pixel and name of the next picture.
extern std::int16_t PictureX;
extern std::int16_t PictureY;
extern ShortString PictureName;

// End of the record of the entry found: the sum of the sizes up to and including it.
extern std::uint32_t PictureEnd;
// Size of the record of the entry found.
extern std::uint16_t PictureSize;

// PictureName := the first 12 characters of name; then LoadAndDrawPicture.
void ShowPicture(std::string_view name);

// Finds PictureName in the catalogue, reads its record from the store and draws it at
// (PictureX, PictureY). Missing files print two lines and draw nothing; a missing name ends
// the program with exit code 2.
void LoadAndDrawPicture();

// Searches the open catalogue from its start for PictureName (same length, same bytes); the
// first match leaves PictureEnd and PictureSize. A missing name writes two lines and ends the
// program with exit code 2; a failed read of the catalogue is run-time error 100.
void FindInCatalog();

// Draws one run-length picture with its top-left pixel at (x, y). Never reads past `data`:
// a record too short for its rows draws the rows it holds whole and stops.
void DrawRlePicture(int x, int y, std::span<const std::uint8_t> data);

// Closes the store and the catalogue, each if it is open.
void ClosePictureFiles();

}  // namespace bivak
