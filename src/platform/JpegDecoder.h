#pragma once
// Our own JPEG reader, the same in both builds. The 1920 × 1080 wallpaper takes this reader
// about 14 ms under Wine, first time or not (4 to 7 ms of it allocating the picture); GDI+ about
// 50 ms the first time, as it sets itself up, and 27 ms after. Natively 8.5 ms (libjpeg-turbo,
// with vector code: 4.7 ms), pixel for pixel the same as libjpeg's.
//
// It reads sequential (baseline and extended) and progressive Huffman-coded files with 8-bit
// samples: grey, YCbCr (and RGB where an Adobe marker, or failing any marker the component
// names, say so), with any sampling factors from 1 to 4 and restart intervals. The rest of the
// format (four components, 12-bit samples, arithmetic coding, lossless and hierarchical files,
// a height given only after the first scan) is left to the platform's decoder, which the
// codecs still ask for those kinds only.
//
// Any bytes may be passed. The picture's size is checked against PictureSizeAllowed before
// anything is allocated, and against the file's length: every block needs at least one bit.
#include <functional>
#include <optional>
#include <string_view>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace platform {

enum class JpegOutcome {
  Decoded,
  NotOurKind,  // a kind of JPEG this reader leaves to another decoder
  Broken,      // damaged, truncated or hostile: no decoder should be asked again
};

struct JpegDecoding {
  JpegOutcome outcome = JpegOutcome::Broken;
  ui::Bitmap picture;  // when Decoded
};

// A file cut short, or damaged, is Broken rather than shown half grey as libjpeg would: a
// wallpaper missing its lower part is worse than the program's own background, and GDI+ under
// Wine refuses such files too. Only a missing end marker is forgiven, where the scans before it
// are whole and make the whole picture (a sequential file; a progressive one could have had more
// scans to come).
JpegDecoding DecodeJpeg(std::string_view bytes);

using JpegFallback = std::function<std::optional<ui::Bitmap>(std::string_view bytes)>;

// Our reader, and `fallback` only for the kinds it leaves to another decoder.
std::optional<ui::Bitmap> DecodeJpegOr(std::string_view bytes, const JpegFallback& fallback);

// For display at `shownAt` (see PictureReduction.h): a picture that needs no reduction comes out
// as DecodeJpeg gives it. One that does is reduced as it is decoded: a sequential file whose scan
// holds every component a row of MCUs at a time, sides up to 65535; the others (progressive, a
// scan per component) keep every block's coefficients, and are refused (Broken, with a line in
// the log) past kWholeDecodeBudget.
JpegDecoding DecodeJpegForDisplay(std::string_view bytes, ui::Size shownAt);

// The size its frame header gives, for any kind of JPEG; nothing when it cannot be read before
// the first scan, or gives a height of 0 (to come after the first scan).
std::optional<ui::Size> JpegFrameSize(std::string_view bytes);

// DecodeJpegForDisplay, and `fallback` for the kinds our reader leaves to another decoder. That
// decoder makes the whole picture: when it would need reducing, its size is read from the frame
// header first, and past kWholeDecodeBudget (or when the header does not tell) the file is
// refused before the fallback sees it; within it, the fallback's picture is reduced.
std::optional<ui::Bitmap> DecodeJpegForDisplayOr(std::string_view bytes, ui::Size shownAt,
                                                 const JpegFallback& fallback);

}  // namespace platform
