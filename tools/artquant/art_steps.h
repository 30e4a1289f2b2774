// The image steps of the art pipeline: palette mapping, block coarsening, cutting into strips.
#pragma once

#include <array>

#include "art_pictures.h"

namespace bivak {

// Maps every pixel to the nearest of the 16 colours (no dithering: the sources are flat
// colours, and anti-aliased edges simply take the closer side). Alpha is laid over the
// colour `background`.
IndexedImage MapToPalette(const RgbaImage& source, const std::array<Rgb, 16>& palette,
                          int background);

// The same picture in square blocks of `block` pixels, aligned to the top-left corner; each
// block takes the colour most of its pixels have (the lowest index on a tie).
IndexedImage CoarsenToBlocks(const IndexedImage& source, int block);

// Rows top .. top + height - 1 of the picture.
IndexedImage CutRows(const IndexedImage& source, int top, int height);

}  // namespace bivak
