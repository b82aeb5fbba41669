/*
 * Draws into a Bitmap through an origin and a clip held in target coordinates: each method turns
 * its local rectangle into target space with ToTarget and touches only pixels inside clip_. Pixels
 * are combined by BlendOver with straight alpha. Curved shapes go through FillShape, which tests
 * each pixel centre with InsideRoundRect. Text is handed to the TextEngine, if there is one.
 */
#include "ui/Canvas.h"

#include <cmath>
#include <cstdlib>

#include "ui/TextEngine.h"

namespace ui {

Canvas::Canvas(Bitmap& target, TextEngine* text)
    : target_(target), text_(text), clip_{0, 0, target.Width(), target.Height()} {}

Argb BlendOver(Argb dst, Argb src) {
  const int sa = AlphaOf(src);
  if (sa == 255) return src;
  if (sa == 0) return dst;
  const int da = AlphaOf(dst);
  auto channel = [](Argb p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
  // With an opaque destination the result stays opaque, so each channel is a plain mix: src red
  // 255, dst red 0, sa 128 gives (255·128 + 127) / 255 = 128.
  if (da == 255) {
    auto mix = [&](int shift) {
      return (channel(src, shift) * sa + channel(dst, shift) * (255 - sa) + 127) / 255;
    };
    return MakeArgb(255, mix(16), mix(8), mix(0));
  }
  // General case: out alpha = sa + da·(1 − sa), colours weighted by their contributions.
  const int dw = da * (255 - sa);  // scaled by 255
  const int outA255 = sa * 255 + dw;
  if (outA255 == 0) return 0;
  auto mix = [&](int shift) {
    return (channel(src, shift) * sa * 255 + channel(dst, shift) * dw + outA255 / 2) / outA255;
  };
  // For example, sa 128 over da 128: dw = 128·127 = 16256, outA255 = 32640 + 16256 = 48896, and
  // the alpha is (48896 + 127) / 255 = 192.
  return MakeArgb((outA255 + 127) / 255, mix(16), mix(8), mix(0));
}

void Canvas::BlendPixel(Argb& dst, Argb src, int opacity) {
  if (opacity < 255) {
    // The opacity scales the source alpha before blending: alpha 200 at opacity 128 gives (25600 +
    // 127) / 255 = 100.
    const int a = (AlphaOf(src) * opacity + 127) / 255;
    src = (src & 0x00FFFFFF) | (static_cast<Argb>(a) << 24);
  }
  dst = BlendOver(dst, src);
}

void Canvas::FillRect(const Rect& r, Color color, int alpha) {
  const Rect area = ToTarget(r).Intersect(clip_);
  if (area.Empty()) return;
  const Argb src = (OpaqueArgb(color) & 0x00FFFFFF) | (static_cast<Argb>(alpha & 0xFF) << 24);
  for (int y = area.top; y < area.bottom; ++y) {
    Argb* row = target_.Row(y);
    // At full alpha the pixel is replaced outright; otherwise it is blended over what is there.
    for (int x = area.left; x < area.right; ++x) row[x] = alpha >= 255 ? src : BlendOver(row[x], src);
  }
}

void Canvas::FrameRect(const Rect& r, Color color) {
  if (r.Empty()) return;
  // The corner pixels belong to the top and bottom strips; the side strips run from top + 1 to
  // bottom − 1.
  FillRect({r.left, r.top, r.right, r.top + 1}, color);
  FillRect({r.left, r.bottom - 1, r.right, r.bottom}, color);
  FillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, color);
  FillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, color);
}

// SetPixel goes through FillRect, so it honours the origin and the clip.
void Canvas::SetPixel(int x, int y, Color color) { FillRect({x, y, x + 1, y + 1}, color); }

// Reads the target directly and ignores the clip; a point off the bitmap reads as black.
Color Canvas::PixelAt(int x, int y) const {
  const Point p{x + origin_.x, y + origin_.y};
  if (!Rect{0, 0, target_.Width(), target_.Height()}.Contains(p)) return colors::Black;
  return ColorOf(target_.At(p.x, p.y));
}

void Canvas::Line(Point from, Point to, Color color) {
  // Bresenham, end point excluded as GDI does.
  int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  Point p = from;
  // The loop ends on reaching `to`, so a line whose two ends are the same point draws nothing.
  while (p != to) {
    SetPixel(p.x, p.y, color);
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, p.x += sx;
    if (e2 <= dx) err += dx, p.y += sy;
  }
}

template <class Inside>
void Canvas::FillShape(const Rect& bounds, Color color, Inside inside) {
  const Rect area = ToTarget(bounds).Intersect(clip_);
  const Argb src = OpaqueArgb(color);
  for (int y = area.top; y < area.bottom; ++y) {
    Argb* row = target_.Row(y);
    for (int x = area.left; x < area.right; ++x) {
      if (inside(x - origin_.x, y - origin_.y)) row[x] = src;
    }
  }
}

namespace {

// Is pixel (x, y) inside a rectangle whose corners are rounded by ellipses of size ew × eh?
bool InsideRoundRect(const Rect& r, int ew, int eh, int x, int y) {
  // The pixel's centre is tested. If it lies in the straight middle band on either axis, it is
  // inside. Otherwise it is checked against the nearest corner ellipse. For r = {0,0,10,10} and 4
  // × 4 corners, pixel (0,0) gives 0.75² + 0.75² = 1.125 and is outside; pixel (1,1) gives 0.125
  // and is inside.
  const double rx = ew / 2.0, ry = eh / 2.0;
  const double px = x + 0.5, py = y + 0.5;
  double cx, cy;
  if (px < r.left + rx) cx = r.left + rx;
  else if (px > r.right - rx) cx = r.right - rx;
  else return true;
  if (py < r.top + ry) cy = r.top + ry;
  else if (py > r.bottom - ry) cy = r.bottom - ry;
  else return true;
  const double nx = (px - cx) / rx, ny = (py - cy) / ry;
  return nx * nx + ny * ny <= 1.0;
}

}  // namespace

void Canvas::FillRoundRect(const Rect& r, int ew, int eh, Color color) {
  // A corner size of zero or less means square corners.
  if (ew <= 0 || eh <= 0) return FillRect(r, color);
  FillShape(r, color, [&](int x, int y) { return InsideRoundRect(r, ew, eh, x, y); });
}

void Canvas::FrameRoundRect(const Rect& r, int ew, int eh, Color color) {
  if (ew <= 0 || eh <= 0) return FrameRect(r, color);
  // The frame is the ring between the outer shape and a shape inset one pixel, whose corner
  // ellipses are 2 pixels smaller.
  const Rect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  FillShape(r, color, [&](int x, int y) {
    // The inner test only knows the corners; along the straight edges the pixel must also
    // lie inside the inner rectangle to count as inner.
    return InsideRoundRect(r, ew, eh, x, y) &&
           !(inner.Contains({x, y}) && InsideRoundRect(inner, ew - 2, eh - 2, x, y));
  });
}

void Canvas::FillEllipse(const Rect& r, Color color) {
  FillRoundRect(r, r.Width(), r.Height(), color);
}

void Canvas::FrameEllipse(const Rect& r, Color color) {
  FrameRoundRect(r, r.Width(), r.Height(), color);
}

void Canvas::DrawBitmap(const Bitmap& picture, int x, int y, int opacity) {
  const Rect placed = ToTarget(Rect::FromBounds(x, y, picture.Width(), picture.Height()));
  const Rect area = placed.Intersect(clip_);
  if (area.Empty() || opacity <= 0) return;
  for (int ty = area.top; ty < area.bottom; ++ty) {
    // The row pointer is shifted left by placed.left, so src[tx] is indexed by target x.
    const Argb* src = picture.Row(ty - placed.top) - placed.left;
    Argb* dst = target_.Row(ty);
    for (int tx = area.left; tx < area.right; ++tx) BlendPixel(dst[tx], src[tx], opacity);
  }
}

void Canvas::DrawBitmapKeyed(const Bitmap& picture, int x, int y, Color key) {
  const Rect placed = ToTarget(Rect::FromBounds(x, y, picture.Width(), picture.Height()));
  const Rect area = placed.Intersect(clip_);
  const Argb keyPixel = OpaqueArgb(key);
  for (int ty = area.top; ty < area.bottom; ++ty) {
    const Argb* src = picture.Row(ty - placed.top) - placed.left;
    Argb* dst = target_.Row(ty);
    for (int tx = area.left; tx < area.right; ++tx) {
      // The key is compared with the pixel's alpha forced to opaque. Pixels that are not the key
      // keep their own alpha when blended.
      if ((src[tx] | 0xFF000000) != keyPixel) BlendPixel(dst[tx], src[tx], 255);
    }
  }
}

Size Canvas::MeasureText(const Font& font, std::string_view text) const {
  // Without a text engine, text measures as an empty size and draws nothing.
  return text_ ? text_->Measure(font, text) : Size{};
}

void Canvas::DrawText(int x, int y, const Font& font, std::string_view text) {
  if (text_ && !text.empty()) text_->Draw(target_, clip_, {x + origin_.x, y + origin_.y}, font, text);
}

}  // namespace ui
