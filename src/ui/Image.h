#pragma once
// A picture control. The picture is shared with whoever gave it; an own drawing surface can be
// asked for, which gives the image a bitmap of its own, as big as the control.
#include "ui/Bitmap.h"
#include "ui/Control.h"

namespace ui {

// Where a picture of `picture` size lands in a box of `box` size: as it is, stretched over the
// box, or (proportional) fitted inside it keeping its proportions — from the top-left corner,
// or centred.
Rect FitPicture(Size picture, Size box, bool stretch, bool proportional, bool center);

class Image : public Control {
 public:
  using Control::Control;

  const PictureRef& Picture() const { return picture_; }
  void SetPicture(PictureRef picture);
  void SetPicture(Bitmap picture) { SetPicture(std::make_shared<const Bitmap>(std::move(picture))); }
  // With a copy of it already scaled (made elsewhere, on another thread), used while the picture
  // is shown at that size.
  void SetPicture(PictureRef picture, Bitmap scaled);
  void ClearPicture() { SetPicture(PictureRef{}); }
  bool HasPicture() const { return picture_ && !picture_->Empty(); }

  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  // Keeps the picture's proportions when it is scaled to fit.
  bool Proportional() const { return proportional_; }
  void SetProportional(bool proportional);
  bool Center() const { return center_; }
  void SetCenter(bool center);
  // Kept for the form-library property; transparency itself comes from the picture's alpha.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

  // A canvas on the image's own bitmap. A picture that is not already an own bitmap of the
  // control's size is replaced by a transparent one.
  Canvas DrawingCanvas();

  // Where the picture lands inside the control, as the stretch flags say.
  Rect PictureRect() const;
  void Paint(Canvas& canvas) override;

 private:
  PictureRef picture_;
  std::shared_ptr<Bitmap> own_;
  bool stretch_ = false;
  bool proportional_ = false;
  bool center_ = false;
  bool transparent_ = false;
  // The picture scaled to the last painted size, so a repaint does not scale again.
  PictureRef scaledFrom_;
  Bitmap scaled_;
};

}  // namespace ui
