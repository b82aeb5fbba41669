#pragma once
// Pictures decoded for the size they are shown at. A picture larger than its display needs is
// reduced while it is decoded, by the largest whole factor k that keeps it at least as large as
// the display in both directions: each k × k block of the source becomes one pixel, the plain
// average of its alpha and the alpha-weighted average of its colour (as ui::Resample averages,
// so that transparent pixels add no colour). Blocks at the right and bottom edges that the
// picture does not fill are averaged over the pixels they hold: the result is
// ceil(width / k) × ceil(height / k), and every source pixel counts.
//
// Our PNG (not interlaced) and sequential JPEG readers reduce row by row, holding a few source
// rows beside the result, so they take sources past the limits of a whole decoding (up to
// StreamedSizeAllowed). Other pictures are decoded whole before they are reduced, which is
// refused past kWholeDecodeBudget when a reduction is needed. The result itself is held to
// Decode's limits (PictureSizeAllowed). A picture that needs no reduction is decoded exactly as
// Decode does, within its limits.
#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace platform {

// The most pixels a picture that needs reducing may have when it can only be decoded whole
// (interlaced PNG, progressive JPEG, the platform's decoder): 16 Mi pixels, 64 MB as a bitmap,
// about as much again in the decoder's own data. A 4096 × 4096 picture just fits.
inline constexpr std::int64_t kWholeDecodeBudget = std::int64_t{16} << 20;

// What a streamed reduction takes: sides up to 65535 (its rows stay a few hundred kilobytes)
// and up to 1 Gi pixels (a 32768 × 32768 picture, some seconds of work; a file that claims
// more would hold up whoever waits for it far longer than any picture is worth).
inline constexpr int kMaxStreamedSide = 65535;
inline constexpr std::int64_t kMaxStreamedPixels = std::int64_t{1} << 30;

bool StreamedSizeAllowed(std::int64_t width, std::int64_t height);

// Why a picture is refused for its size.
enum class SizeRefusal {
  WholeDecodeBudget,  // needs reducing, can only be decoded whole, past kWholeDecodeBudget
  Streamed,           // past StreamedSizeAllowed
  Reduced,            // still past Decode's limits once reduced (a display larger than any screen)
};

// The developer's log line of such a refusal: "picture refused, <why>: <what> of W x H".
void LogSizeRefusal(SizeRefusal why, std::string_view what, std::int64_t width, std::int64_t height);

// The factor for a width × height picture shown at `shownAt` (sides under 1 count as 1): 1 when
// no reduction is needed.
int ReductionFactor(std::int64_t width, std::int64_t height, ui::Size shownAt);

// True when the reduced picture is one Decode could give (PictureSizeAllowed): a display size
// far larger than any screen must not make the reduction itself huge.
bool ReducedSizeAllowed(std::int64_t width, std::int64_t height, int factor);

// True when a picture that needs reducing but can only be decoded whole is within the budget.
bool WholeDecodeWithinBudget(std::int64_t width, std::int64_t height);

// Gathers source rows, top to bottom, into the reduced picture.
class BoxReducer {
 public:
  // The result is allocated at once; `factor` at least 1, the sides at most kMaxStreamedSide.
  BoxReducer(int width, int height, int factor);

  // The next source row, `width` pixels.
  void AddRow(const ui::Argb* row);
  // After every row.
  ui::Bitmap Take() { return std::move(result_); }

 private:
  void WriteRow();

  int width_;
  int height_;
  int factor_;
  int rowsAdded_ = 0;
  int rowsInBlock_ = 0;
  std::vector<std::uint64_t> sums_;  // alpha, red × alpha, green × alpha, blue × alpha per column
  ui::Bitmap result_;
};

// A whole picture reduced by `factor` (the picture itself when 1).
ui::Bitmap ReduceWhole(ui::Bitmap picture, int factor);

}  // namespace platform
