/*
 * Paints a picture stretched down an area by blending neighbouring rows of a copy scaled only
 * across, not to the full area. StretchedPicture splits that copy into one-pixel rows and keeps
 * them; StretchedPiece is an image control that paints through one.
 */
#include "screen/StretchedPiece.h"

#include <algorithm>
#include <cstdint>

namespace screen {

StretchedPiece::StretchedPiece(ScaledPictures& cache) : painter_(cache) {
  SetStretch(true);
  SetTransparent(true);
}

void StretchedPicture::Paint(ui::Canvas& canvas, const ui::PictureRef& source, const ui::Rect& area) {
  const int width = area.Width(), height = area.Height();
  if (!source || source->Empty() || width <= 0 || height <= 0) return;
  // When the picture already has the area's height, a single scaled bitmap is drawn and no rows
  // are blended.
  if (source->Height() == height) {
    canvas.DrawBitmap(*cache_->Scaled(source, width, height), area.left, area.top);
    return;
  }
  const ui::PictureRef across = cache_->Scaled(source, width, source->Height());
  // Rows are split out again only when the cache hands back a different picture, for example after
  // the width changed.
  if (across != across_) {
    across_ = across;
    rows_.clear();
    sameAsNext_.clear();
    for (int y = 0; y < across->Height(); ++y) {
      ui::Bitmap row(width, 1);
      std::copy_n(across->Row(y), width, row.Row(0));
      if (!rows_.empty()) sameAsNext_.push_back(rows_.back() == row);
      rows_.push_back(std::move(row));
    }
    // The last row has no next one, so it is marked as needing no blend.
    sameAsNext_.push_back(true);
    blended_ = ui::Bitmap(width, 1);
  }
  const int sourceRows = static_cast<int>(rows_.size());
  const ui::Rect clip = canvas.ClipRect().Intersect(area);
  for (int y = std::max(0, clip.top - area.top); y < std::min(height, clip.bottom - area.top); ++y) {
    // The centre of this row among the picture's rows, in 256ths of a row.
    const std::int64_t centre = (2 * static_cast<std::int64_t>(y) + 1) * sourceRows * 256 / (2 * height) - 128;
    // Example: 10 picture rows over a 100-pixel area at y = 50 give a centre of 1292 - 128 = 1164,
    // so row 4 is mixed with row 5 at weight 140/256. Centres above the first row clamp to row 0.
    int upper = static_cast<int>(std::max<std::int64_t>(centre, 0) >> 8);
    int weight = static_cast<int>(std::max<std::int64_t>(centre, 0) & 255);
    if (upper >= sourceRows - 1) upper = sourceRows - 1, weight = 0;
    // A row is drawn unblended when its centre sits exactly on a picture row or when the next
    // picture row is identical.
    if (weight == 0 || sameAsNext_[upper]) {
      canvas.DrawBitmap(rows_[upper], area.left, area.top + y);
      continue;
    }
    const ui::Argb* a = rows_[upper].Row(0);
    const ui::Argb* b = rows_[upper + 1].Row(0);
    ui::Argb* out = blended_.Row(0);
    for (int x = 0; x < width; ++x) {
      ui::Argb mixed = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const int ca = (a[x] >> shift) & 0xFF, cb = (b[x] >> shift) & 0xFF;
        mixed |= static_cast<ui::Argb>((ca * (256 - weight) + cb * weight) >> 8) << shift;
      }
      out[x] = mixed;
    }
    canvas.DrawBitmap(blended_, area.left, area.top + y);
  }
}

}  // namespace screen
