#pragma once
// Pictures scaled to the sizes the screen shows them at, kept across rebuilds: every tab
// selection makes the frame pieces and icons anew, and scaling their pictures again each time
// would cost more than the rest of the rebuild. A control given a picture of its own size
// paints it as it is.
#include <cstddef>
#include <map>
#include <tuple>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace screen {

// The size a picture of `source` size takes when fitted inside width × height keeping its
// proportions, as a proportional stretched picture control shows it.
ui::Size FittedSize(ui::Size source, int width, int height);

class ScaledPictures {
 public:
  // Scaled pictures no control shows any more are let go once the cache holds more pixels.
  static constexpr std::size_t kPixelBudget = 4u << 20;

  // `source` stretched to width × height; the source itself when it has that size already.
  ui::PictureRef Scaled(const ui::PictureRef& source, int width, int height);
  // `source` fitted into width × height keeping its proportions, as a proportional picture
  // control shows it from its top-left corner.
  ui::PictureRef Fitted(const ui::PictureRef& source, int width, int height);
  // The picture a scaled one was made from (the picture itself when it was not scaled here).
  ui::PictureRef SourceOf(const ui::PictureRef& picture) const;

  std::size_t Pixels() const { return pixels_; }

 private:
  struct Entry {
    ui::PictureRef source;  // held, so no other picture can take its address
    ui::PictureRef scaled;
  };
  void Trim();

  std::map<std::tuple<const ui::Bitmap*, int, int>, Entry> entries_;
  std::size_t pixels_ = 0;
};

}  // namespace screen
