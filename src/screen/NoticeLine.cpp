/*
 * A hidden, self-sizing label that ShowNotice places on a translucent dark band near the window's
 * foot. Heartbeat counts it down, and a click on it hides it early.
 */
#include "screen/NoticeLine.h"

#include <algorithm>

namespace screen {

namespace {

constexpr int kMargin = 8;
constexpr int kPadding = 6;

}  // namespace

NoticeLine::NoticeLine() : ui::Label("NoticeLine") {
  SetTransparent(true);
  SetAutoSize(true);
  ui::Font font;
  font.name = "Calibri";
  font.SetSize(11);
  font.color = ui::colors::White;
  SetFont(font);
  Hide();
  OnClick = [this](ui::Control&) { Hide(); };
}

void NoticeLine::ShowNotice(const std::string& text, int left, int width, int height) {
  SetCaption(text);
  // The text's own size, with room for the band around it; never wider than the room left.
  const int textWidth = std::min(Width(), std::max(0, width - left - 2 * kMargin - 2 * kPadding));
  SetBounds(left + kMargin, height - Height() - 2 * kPadding - kMargin, textWidth + 2 * kPadding,
            Height() + 2 * kPadding);
  heartbeatsLeft_ = kHeartbeats;
  Show();
}

void NoticeLine::Heartbeat() {
  // The counter is decremented before it is tested, so the notice hides on the kHeartbeats-th
  // heartbeat after it was shown.
  if (!Visible() || --heartbeatsLeft_ > 0) return;
  Hide();
}

void NoticeLine::Paint(ui::Canvas& canvas) {
  // Black at alpha 170 darkens the wallpaper behind the text without hiding it.
  canvas.FillRect({0, 0, Width(), Height()}, ui::colors::Black, 170);
  ui::DrawTextBox(canvas, {kPadding, kPadding, Width() - kPadding, Height() - kPadding}, {GetFont()}, Caption());
}

}  // namespace screen
