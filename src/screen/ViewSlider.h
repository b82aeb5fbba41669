#pragma once
// The slider at the right edge that scrolls the icon view: a track and a thumb. A press on the
// track puts the thumb's top there; dragging the thumb with the left button moves it; either
// way the view follows: its offset is the thumb's place in the track (ScrollModel) times the
// pixels per percent of the view's scroll extent.
#include "platform/PictureCodecs.h"
#include "screen/IconView.h"
#include "screen/ScrollModel.h"
#include "ui/Form.h"
#include "ui/Image.h"

namespace screen {

class ViewSlider {
 public:
  // Adds the track and the thumb to `form`, above what is there; `view` is scrolled.
  ViewSlider(ui::Form& form, IconView& view, platform::PictureCodecs& codecs);

  ui::Image& TrackImage() { return *track_; }
  ui::Image& Thumb() { return *thumb_; }
  ScrollTrack Track() const { return {track_->Top(), track_->Height(), thumb_->Height()}; }
  int ScrollExtent() const { return scrollExtent_; }
  bool Dragging() const { return dragging_; }

  // Places the slider at the right edge under a panel `panelHeight` high (`bigPanel`: its top).
  void DrawSlider(int panelHeight, bool bigPanel);
  // After the view was laid out anew: the extent that lets the thumb reach its last frame, and
  // the thumb back at the top.
  void ViewRebuilt();

 private:
  void TrackMouseDown(int y);
  void ThumbMouseDown(ui::MouseButton button, int y);
  void ThumbMouseMove(int y);
  // The view follows the thumb; with `paintFirst` what is waiting is painted before it moves.
  void FollowThumb(bool paintFirst);

  ui::Form& form_;
  IconView& view_;
  ui::Image* track_;  // owned by the form
  ui::Image* thumb_;  // owned by the form
  int scrollExtent_ = 0;
  bool dragging_ = false;
  int pressY_ = 0;
};

}  // namespace screen
