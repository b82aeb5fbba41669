/*
 * Works out the reduction factor for a picture shown at a given size, runs the size checks that
 * decide whether it is streamed, decoded whole or refused, and performs the box averaging itself.
 * BoxReducer receives source rows top to bottom. AddRow folds each run of up to factor pixels into
 * four running sums per output column. WriteRow turns those sums into one output row once a block
 * of rows is complete, then clears them. ReduceWhole feeds a decoded bitmap through the same
 * reducer, so whole and streamed reductions give the same pixels. Take belongs after the last row.
 */
#include "platform/PictureReduction.h"

#include <algorithm>

#include <string>

#include "platform/Log.h"
#include "platform/PictureFormats.h"

namespace platform {

// The smaller ratio keeps the result at least display-sized both ways: 4000 × 3000 shown at 1000 ×
// 1000 gives 4 across, 3 down, so factor 3.
int ReductionFactor(std::int64_t width, std::int64_t height, ui::Size shownAt) {
  const std::int64_t across = width / std::max(shownAt.width, 1);
  const std::int64_t down = height / std::max(shownAt.height, 1);
  // A picture smaller than its display gives ratio 0, clamped up to 1.
  return static_cast<int>(std::clamp<std::int64_t>(std::min(across, down), 1, kMaxStreamedSide));
}

void LogSizeRefusal(SizeRefusal why, std::string_view what, std::int64_t width, std::int64_t height) {
  const char* reason = why == SizeRefusal::WholeDecodeBudget ? "past the budget for decoding it whole to reduce it"
                       : why == SizeRefusal::Streamed        ? "past the largest picture decoded for display"
                                                             : "too large even reduced for its display";
  Log::Write("picture refused, " + std::string(reason) + ": " + std::string(what) + " of " + std::to_string(width) +
             " x " + std::to_string(height));
}

bool StreamedSizeAllowed(std::int64_t width, std::int64_t height) {
  // Both sides are checked before the product, which then stays below 65535².
  return width >= 1 && height >= 1 && width <= kMaxStreamedSide && height <= kMaxStreamedSide &&
         width * height <= kMaxStreamedPixels;
}

bool ReducedSizeAllowed(std::int64_t width, std::int64_t height, int factor) {
  // Rounds up like the reducer's result: 100 by 3 gives 34.
  return PictureSizeAllowed((width + factor - 1) / factor, (height + factor - 1) / factor);
}

bool WholeDecodeWithinBudget(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width * height <= kWholeDecodeBudget;
}

BoxReducer::BoxReducer(int width, int height, int factor)
    : width_(width),
      height_(height),
      factor_(factor),
      sums_(static_cast<std::size_t>((width + factor - 1) / factor) * 4, 0),
      result_((width + factor - 1) / factor, (height + factor - 1) / factor) {}

void BoxReducer::AddRow(const ui::Argb* row) {
  std::uint64_t* sums = sums_.data();
  for (int x0 = 0; x0 < width_; x0 += factor_, sums += 4) {
    // A block's share of one row fits 32 bits: at most 65535 pixels of 255 × 255.
    std::uint32_t alpha = 0, red = 0, green = 0, blue = 0;
    const int x1 = std::min(x0 + factor_, width_);
    for (int x = x0; x < x1; ++x) {
      const ui::Argb p = row[x];
      const std::uint32_t a = p >> 24;
      alpha += a;
      red += ((p >> 16) & 0xFF) * a;
      green += ((p >> 8) & 0xFF) * a;
      blue += (p & 0xFF) * a;
    }
    sums[0] += alpha, sums[1] += red, sums[2] += green, sums[3] += blue;
  }
  ++rowsAdded_;
  // The last row flushes a partial bottom block: height 10, factor 4 writes after rows 4, 8 and
  // 10.
  if (++rowsInBlock_ == factor_ || rowsAdded_ == height_) WriteRow();
}

void BoxReducer::WriteRow() {
  // After row 10 with factor 4, (10 − 1) / 4 = 2 is the third output row.
  ui::Argb* out = result_.Row((rowsAdded_ - 1) / factor_);
  const std::uint64_t* sums = sums_.data();
  for (int x = 0; x < result_.Width(); ++x, sums += 4) {
    // A right-edge block counts only the columns it holds: width 10, factor 4, column 2 holds 10 −
    // 8 = 2.
    const std::uint64_t columns = std::min(factor_, width_ - x * factor_);
    const std::uint64_t pixels = columns * rowsInBlock_;
    const std::uint64_t alphaSum = sums[0];
    const auto alpha = static_cast<int>((alphaSum + pixels / 2) / pixels);
    if (alpha == 0) {
      out[x] = 0;  // as ui::Resample gives a pixel with no alpha left
      continue;
    }
    // Dividing by alphaSum, which is nonzero once alpha is, undoes the alpha weighting, rounded.
    auto channel = [&](std::uint64_t v) { return static_cast<int>(std::min<std::uint64_t>((v + alphaSum / 2) / alphaSum, 255)); };
    out[x] = ui::MakeArgb(alpha, channel(sums[1]), channel(sums[2]), channel(sums[3]));
  }
  // Clearing the sums lets the next block start from zero.
  std::fill(sums_.begin(), sums_.end(), 0);
  rowsInBlock_ = 0;
}

ui::Bitmap ReduceWhole(ui::Bitmap picture, int factor) {
  if (factor <= 1 || picture.Empty()) return picture;
  BoxReducer reducer(picture.Width(), picture.Height(), factor);
  for (int y = 0; y < picture.Height(); ++y) reducer.AddRow(picture.Row(y));
  return reducer.Take();
}

}  // namespace platform
