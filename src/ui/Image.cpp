/*
 * Keeps a shared picture, an optional own bitmap to draw on, and a cached scaled copy, and paints
 * the picture where FitPicture places it. Setting a picture drops the own bitmap and the cached
 * copy. DrawingCanvas makes the own bitmap the picture, and Paint rescales only when the picture
 * or the target size has changed.
 */
#include "ui/Image.h"

#include "ui/Application.h"

namespace ui {

void Image::SetPicture(PictureRef picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  own_.reset();
  scaledFrom_.reset();
  scaled_ = Bitmap();
  Invalidate();
}

void Image::SetPicture(PictureRef picture, Bitmap scaled) {
  SetPicture(std::move(picture));
  scaledFrom_ = picture_;
  scaled_ = std::move(scaled);
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void Image::SetProportional(bool proportional) {
  proportional_ = proportional;
  Invalidate();
}

void Image::SetCenter(bool center) {
  center_ = center;
  Invalidate();
}

Canvas Image::DrawingCanvas() {
  // The own bitmap is kept only while it is still the shown picture and has the control's size;
  // otherwise a new one of the control's size replaces the picture.
  if (!own_ || picture_ != own_ || own_->Width() != Width() || own_->Height() != Height()) {
    own_ = std::make_shared<Bitmap>(Width(), Height());
    picture_ = own_;
  }
  // The caller is about to draw into the own bitmap, so any scaled copy of it would be stale.
  scaledFrom_.reset();
  Invalidate();
  return Canvas(*own_, App().HasHost() ? &App().GetHost().Text() : nullptr);
}

Rect FitPicture(Size picture, Size box, bool stretch, bool proportional, bool center) {
  int w = picture.width, h = picture.height;
  const int cw = box.width, ch = box.height;
  if (w <= 0 || h <= 0) return {};
  // A proportional picture is enlarged only when stretching, so a smaller one stays as it is.
  // Example: 200x100 in a 100x100 box gives 100*100 not above 100*200, so h = 100*100/200 = 50 and
  // w = 100, and centring puts the top at 25.
  if (proportional && (stretch || w > cw || h > ch)) {
    // Fit inside the control, keeping the proportions.
    if (static_cast<long long>(cw) * h > static_cast<long long>(ch) * w) {
      w = static_cast<int>(static_cast<long long>(w) * ch / h), h = ch;
    } else {
      h = static_cast<int>(static_cast<long long>(h) * cw / w), w = cw;
    }
  } else if (stretch) {
    w = cw, h = ch;
  }
  const int left = center ? (cw - w) / 2 : 0;
  const int top = center ? (ch - h) / 2 : 0;
  return Rect::FromBounds(left, top, w, h);
}

Rect Image::PictureRect() const {
  if (!HasPicture()) return {};
  return FitPicture({picture_->Width(), picture_->Height()}, {Width(), Height()}, stretch_, proportional_, center_);
}

void Image::Paint(Canvas& canvas) {
  if (!HasPicture()) return;
  const Rect dest = PictureRect();
  if (dest.Empty()) return;
  if (dest.Width() == picture_->Width() && dest.Height() == picture_->Height()) {
    canvas.DrawBitmap(*picture_, dest.left, dest.top);
    return;
  }
  if (scaledFrom_ != picture_ || scaled_.Width() != dest.Width() || scaled_.Height() != dest.Height()) {
    scaled_ = Resample(*picture_, dest.Width(), dest.Height());
    scaledFrom_ = picture_;
  }
  canvas.DrawBitmap(scaled_, dest.left, dest.top);
}

}  // namespace ui
