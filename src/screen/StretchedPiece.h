#pragma once
// A picture control for the pieces of tabs and group frames: a small picture stretched over a
// large area. The picture is scaled across once per width (kept in ScaledPictures) and each row
// of the control is drawn from the two nearest of those rows, so a frame hundreds of pixels high
// never needs a scaled picture of its own size, nor the time to make one.
#include <vector>

#include "screen/ScaledPictures.h"
#include "ui/Image.h"

namespace screen {

class StretchedPiece final : public ui::Image {
 public:
  explicit StretchedPiece(ScaledPictures& cache);

  void Paint(ui::Canvas& canvas) override;

 private:
  ScaledPictures& cache_;
  // The picture scaled to the control's width, and its rows one by one.
  ui::PictureRef across_;
  std::vector<ui::Bitmap> rows_;
  std::vector<bool> sameAsNext_;
  ui::Bitmap blended_;
};

}  // namespace screen
