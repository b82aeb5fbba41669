/*
 * Builds the slider's track and thumb from built-in pictures, wires their mouse events and turns
 * the thumb's place in the track into the icon view's scroll offset through ScrollModel.
 * ViewRebuilt sets the scroll extent after each layout. Track presses and thumb drags both end in
 * FollowThumb, which moves the view.
 */
#include "screen/ViewSlider.h"

#include <cmath>

#include "screen/SourcePicture.h"
#include "ui/Application.h"

namespace screen {

ViewSlider::ViewSlider(ui::Form& form, IconView& view, platform::PictureCodecs& codecs) : form_(form), view_(view) {
  track_ = AddSourcePicture(form, "imgSlider", codecs);
  track_->SetStretch(true);
  track_->SetTransparent(true);
  track_->Show();
  thumb_ = AddSourcePicture(form, "imgSliderThumb", codecs);
  thumb_->SetStretch(true);
  thumb_->SetProportional(true);
  thumb_->Show();
  // A press on the track uses only its y, with any button.
  track_->OnMouseDown = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int y) { TrackMouseDown(y); };
  thumb_->OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int y) {
    ThumbMouseDown(button, y);
  };
  thumb_->OnMouseMove = [this](ui::Control&, ui::ShiftState, int, int y) { ThumbMouseMove(y); };
  // A release of any button ends a drag.
  thumb_->OnMouseUp = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) { dragging_ = false; };
}

void ViewSlider::DrawSlider(int panelHeight, bool bigPanel) {
  // The track sits one and a half track widths in from the form's right edge, so a 20-pixel track
  // starts 30 pixels in.
  const int left = form_.Width() - static_cast<int>(std::lround(track_->Width() * 1.5));
  const int top = bigPanel ? 60 : 42;
  track_->SetBounds(left, top, track_->Width(), form_.Height() - panelHeight - 40);
  thumb_->SetBounds(left + 2, top, thumb_->Width(), thumb_->Height());
}

void ViewSlider::ViewRebuilt() {
  // The thumb at the bottom must bring the last frame into the window, however long the tab.
  const int overflow = view_.LastFrameBottom() + 8 - form_.Height();
  scrollExtent_ = ReachableScrollExtent(Track(), view_.LastFrameBottomTop() + 390, overflow);
  thumb_->SetTop(track_->Top());
}

void ViewSlider::TrackMouseDown(int y) {
  thumb_->SetLeft(track_->Left() + 2);
  thumb_->SetTop(ClampThumbTop(Track(), track_->Top() + y));
  FollowThumb(/*paintFirst=*/true);
}

void ViewSlider::ThumbMouseDown(ui::MouseButton button, int y) {
  // Only the left button drags: it alone holds the pointer until its release.
  if (button != ui::MouseButton::Left) return;
  dragging_ = true;
  pressY_ = y;
}

void ViewSlider::ThumbMouseMove(int y) {
  // Waiting messages are handled on every move, whether a drag is under way or not.
  ui::App().ProcessMessages();
  if (!dragging_) return;
  thumb_->SetLeft(track_->Left() + 2);
  // The pointer's y is relative to the thumb, so the thumb moves by the distance from the press:
  // pressed at 10 and moved to 15, it goes 5 pixels down.
  thumb_->SetTop(ClampThumbTop(Track(), thumb_->Top() + y - pressY_));
  FollowThumb(/*paintFirst=*/false);
}

void ViewSlider::FollowThumb(bool paintFirst) {
  if (paintFirst) ui::App().ProcessMessages();
  view_.SetScrollOffset(ViewOffset(Track(), thumb_->Top(), scrollExtent_));
}

}  // namespace screen
