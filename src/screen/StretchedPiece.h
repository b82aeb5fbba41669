#pragma once
// Painting the pieces of tabs and group frames: a small picture stretched over a large area.
// The picture is scaled across once per width (kept in ScaledPictures) and each row of the area
// is drawn from the two nearest of those rows, so a frame hundreds of pixels high never needs a
// scaled picture of its own size, nor the time to make one.
#include <vector>

#include "screen/ScaledPictures.h"
#include "ui/Image.h"

namespace screen {

// Paints one picture stretched over areas of one width at a time; keeps the rows of the last.
class StretchedPicture {
 public:
  explicit StretchedPicture(ScaledPictures& cache) : cache_(&cache) {}

  // Paints `source` stretched over `area` (canvas coordinates), within the canvas's clip.
  void Paint(ui::Canvas& canvas, const ui::PictureRef& source, const ui::Rect& area);

 private:
  ScaledPictures* cache_;  // owned by the screen, outlives its painters
  // The picture scaled to the area's width, and its rows one by one.
  ui::PictureRef across_;
  std::vector<ui::Bitmap> rows_;
  std::vector<bool> sameAsNext_;
  ui::Bitmap blended_;
};

// A picture control that paints its picture that way.
class StretchedPiece final : public ui::Image {
 public:
  explicit StretchedPiece(ScaledPictures& cache);

  void Paint(ui::Canvas& canvas) override { painter_.Paint(canvas, Picture(), {0, 0, Width(), Height()}); }

 private:
  StretchedPicture painter_;
};

}  // namespace screen
