/*
 * Paints a button whose face is two vertical gradients, one over the top half and one over the
 * bottom, with an optional one-pixel border and rounded corners softened by part-transparent
 * pixels, plus an optional glyph and caption. The mouse overrides keep down_ and hot_, and
 * CurrentLook folds them with checked_ into one of four looks that pick the face and border from
 * the scheme. Each state change invalidates the button, and Paint works out the glyph and caption
 * rectangles afresh from the current size and press shift.
 */
#include "ui/GlowButton.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/TextEngine.h"

namespace ui {

namespace {

// Opacity of the corner pixels that the rounding only half covers.
constexpr int kCornerAlpha = 96;
// Opacity of the glyph of a disabled button.
constexpr int kDisabledGlyphOpacity = 110;

// Blends each channel from a toward b by num/den; e.g. red 0 to 200 at 1/2 gives 100. A den of
// zero or less returns a, so there is no division by zero.
Color Mix(Color a, Color b, int num, int den) {
  if (den <= 0) return a;
  auto channel = [&](int ca, int cb) { return ca + (cb - ca) * num / den; };
  return Rgb(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)),
             channel(BlueOf(a), BlueOf(b)));
}

// How far row y of a button h rows high is cut in on each side by the rounded corners.
int CornerInset(int y, int width, int height) {
  // Buttons under 6 pixels either way keep square corners; otherwise the outer rows lose two
  // pixels per side and the rows next to them lose one.
  if (width < 6 || height < 6) return 0;
  if (y == 0 || y == height - 1) return 2;
  if (y == 1 || y == height - 2) return 1;
  return 0;
}

Size MeasureCaption(const Font& font, const std::string& caption) {
  // Without a host there is no text engine, so the caption measures as zero size.
  if (caption.empty() || !App().HasHost()) return {};
  return App().GetHost().Text().Measure(font, caption);
}

}  // namespace

void GlowButton::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Invalidate();
}

void GlowButton::SetFont(const Font& font) {
  font_ = font;
  Invalidate();
}

void GlowButton::SetGlyph(PictureRef glyph) {
  glyph_ = std::move(glyph);
  Invalidate();
}

void GlowButton::SetColors(const Scheme& scheme) {
  scheme_ = scheme;
  Invalidate();
}

void GlowButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Invalidate();
}

void GlowButton::ReleaseDown() {
  if (!down_) return;
  down_ = false;
  Invalidate();
}

GlowButton::Look GlowButton::CurrentLook() const {
  // Down shows only while the pointer is still over the pressed button; dragged off, it falls back
  // to the other looks, where Checked wins over Hot.
  if (down_ && hot_) return Look::Down;
  if (checked_) return Look::Checked;
  if (hot_) return Look::Hot;
  return Look::Normal;
}

const GlowButton::Face& GlowButton::FaceFor(Look look) const {
  switch (look) {
    case Look::Hot: return scheme_.hot;
    case Look::Down: return scheme_.down;
    case Look::Checked: return scheme_.checked;
    case Look::Normal: break;
  }
  return scheme_.normal;
}

const std::optional<Color>& GlowButton::BorderFor(Look look) const {
  switch (look) {
    case Look::Hot: return scheme_.borderHot;
    case Look::Down: return scheme_.borderDown;
    case Look::Checked: return scheme_.borderChecked;
    case Look::Normal: break;
  }
  return scheme_.border;
}

Rect GlowButton::GlyphRect() const {
  if (!glyph_ || glyph_->Empty()) return {};
  const int gw = glyph_->Width(), gh = glyph_->Height();
  const int shift = PressShift();
  // Alone, the glyph sits in the middle; with a caption it leads at the left.
  const int left = caption_.empty() ? (Width() - gw) / 2 : kPadding;
  return Rect::FromBounds(left + shift, (Height() - gh) / 2 + shift, gw, gh);
}

Rect GlowButton::CaptionRect() const {
  if (caption_.empty()) return {};
  const Size text = MeasureCaption(font_, caption_);
  const Rect glyph = GlyphRect();
  const int shift = PressShift();
  int left;
  if (!glyph.Empty()) {
    left = glyph.right + kSpacing;
  } else {
    // Alone, the caption is centred while it fits and starts at the padding when it does not.
    left = std::max(kPadding, (Width() - text.width) / 2) + shift;
  }
  // The right edge stops at the padding, so a long caption is cut off by the clip; max(left,
  // right) keeps the rectangle from inverting, and a zero-width one counts as empty and skips the
  // text.
  const int right = std::min(left + text.width, Width() - kPadding + shift);
  return {left, (Height() - text.height) / 2 + shift, std::max(left, right),
          (Height() - text.height) / 2 + shift + text.height};
}

void GlowButton::Paint(Canvas& canvas) {
  const int w = Width(), h = Height();
  if (w <= 0 || h <= 0) return;
  const Look look = CurrentLook();
  const Face& face = FaceFor(look);
  const std::optional<Color>& border = BorderFor(look);
  // Each half's denominator is its last row index, at least 1, so that row gets the end colour
  // exactly; e.g. h = 20, half = 10: row 9 is Mix(from, to, 9, 9), which is to.
  const int half = h / 2;

  for (int y = 0; y < h; ++y) {
    const Color rowColor = y < half ? Mix(face.from, face.to, y, std::max(half - 1, 1))
                                    : Mix(face.mirrorFrom, face.mirrorTo, y - half,
                                          std::max(h - half - 1, 1));
    const int inset = CornerInset(y, w, h);
    const bool edgeRow = y == 0 || y == h - 1;
    // The outline pixels of this row take the border colour; the rest is face.
    if (border) {
      // Top and bottom rows are all border; other rows get one border pixel at each end and face
      // between.
      if (edgeRow) {
        canvas.FillRect({inset, y, w - inset, y + 1}, *border);
      } else {
        canvas.FillRect({inset, y, inset + 1, y + 1}, *border);
        canvas.FillRect({w - inset - 1, y, w - inset, y + 1}, *border);
        const int faceInset = inset + 1;
        canvas.FillRect({faceInset, y, w - faceInset, y + 1}, rowColor);
      }
    } else {
      canvas.FillRect({inset, y, w - inset, y + 1}, rowColor);
    }
    // Soften the steps of the rounded corners.
    if (inset > 0) {
      // The pixel just outside each cut-in end is blended at kCornerAlpha, in the border colour
      // or, without a border, the row colour.
      const Color edge = border.value_or(rowColor);
      canvas.FillRect({inset - 1, y, inset, y + 1}, edge, kCornerAlpha);
      canvas.FillRect({w - inset, y, w - inset + 1, y + 1}, edge, kCornerAlpha);
    }
  }

  const Rect glyph = GlyphRect();
  if (!glyph.Empty()) {
    canvas.DrawBitmap(*glyph_, glyph.left, glyph.top, Enabled() ? 255 : kDisabledGlyphOpacity);
  }
  const Rect caption = CaptionRect();
  if (!caption.Empty()) {
    // The clip is restored so that clipping to the caption does not limit later drawing.
    const Canvas::State saved = canvas.Save();
    canvas.IntersectClip(caption);
    Font font = font_;
    // Disabled text takes the colour halfway between the font colour and the face's gradient end.
    if (!Enabled()) font.color = Mix(font_.color, face.to, 1, 2);
    canvas.DrawText(caption.left, caption.top, font, caption_);
    canvas.Restore(saved);
  }
}

void GlowButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) {
    // Only the left button gives the pressed look; the base call still runs for every button.
    down_ = true;
    Invalidate();
  }
  Control::MouseDown(button, shift, x, y);
}

void GlowButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left && down_) {
    down_ = false;
    Invalidate();
  }
  Control::MouseUp(button, shift, x, y);
}

void GlowButton::MouseEnter() {
  hot_ = true;
  Invalidate();
  Control::MouseEnter();
}

void GlowButton::MouseLeave() {
  hot_ = false;
  Invalidate();
  Control::MouseLeave();
}

void GlowButton::SetVisible(bool visible) {
  // A button hidden in the middle of a press may never see its release.
  if (!visible) down_ = false;
  Control::SetVisible(visible);
}

}  // namespace ui
