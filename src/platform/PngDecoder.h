#pragma once
// Our own PNG reader, the same in both builds. The program reads dozens of PNG pictures at each
// start: under Wine, GDI+ takes about 0.3 ms for each however small (3 ms for the first, as it
// sets itself up), this reader about 10 us.
//
// It reads every colour type at every bit depth, palettes, colour-key and palette transparency
// (tRNS), Adam7 interlacing and all five filters; other ancillary chunks are passed over.
// Sixteen-bit samples are rounded to the nearest eight-bit value (v · 255 / 65535), as libpng's
// scaling does. A pixel made transparent by a colour key keeps its colour, with alpha 0. Palette
// indices past the palette read as opaque black.
//
// Any bytes may be passed: what is not a whole, valid PNG gives nothing, and the picture's size
// is checked against PictureSizeAllowed before anything is allocated.
#include <optional>
#include <string_view>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace platform {

std::optional<ui::Bitmap> DecodePng(std::string_view bytes);

// For display at `shownAt` (see PictureReduction.h): a picture that needs no reduction comes out
// as DecodePng gives it; one that does is reduced row by row as it inflates, past DecodePng's
// limits (within StreamedSizeAllowed); an interlaced one is decoded whole and then reduced, and
// refused past kWholeDecodeBudget. Refusals for size write a line in the log.
std::optional<ui::Bitmap> DecodePngForDisplay(std::string_view bytes, ui::Size shownAt);

}  // namespace platform
