#pragma once
// Drawing onto a Bitmap in local coordinates: an origin and a clip rectangle that containers
// narrow for each child. Everything blends with straight alpha.
#include <string_view>

#include "ui/Bitmap.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace ui {

class TextEngine;

class Canvas {
 public:
  struct State {
    Point origin;
    Rect clip;
  };

  Canvas(Bitmap& target, TextEngine* text);

  Bitmap& Target() { return target_; }
  State Save() const { return {origin_, clip_}; }
  void Restore(const State& state) { origin_ = state.origin, clip_ = state.clip; }
  // Moves the origin to local point (x, y).
  void Translate(int x, int y) { origin_.x += x, origin_.y += y; }
  // Narrows the clip to a local rectangle.
  void IntersectClip(const Rect& local) { clip_ = clip_.Intersect(ToTarget(local)); }
  // The clip in local coordinates.
  Rect ClipRect() const { return clip_.Offset(-origin_.x, -origin_.y); }

  void FillRect(const Rect& r, Color color, int alpha = 255);
  void FrameRect(const Rect& r, Color color);
  void Line(Point from, Point to, Color color);
  void FillRoundRect(const Rect& r, int ellipseWidth, int ellipseHeight, Color color);
  void FrameRoundRect(const Rect& r, int ellipseWidth, int ellipseHeight, Color color);
  void FillEllipse(const Rect& r, Color color);
  void FrameEllipse(const Rect& r, Color color);
  void SetPixel(int x, int y, Color color);
  Color PixelAt(int x, int y) const;

  // Source-over at (x, y), 1:1, with an overall opacity 0–255.
  void DrawBitmap(const Bitmap& picture, int x, int y, int opacity = 255);
  // As DrawBitmap, but pixels of colour `key` are left out (classic transparent bitmaps).
  void DrawBitmapKeyed(const Bitmap& picture, int x, int y, Color key);

  Size MeasureText(const Font& font, std::string_view text) const;
  void DrawText(int x, int y, const Font& font, std::string_view text);

 private:
  Rect ToTarget(const Rect& local) const { return local.Offset(origin_.x, origin_.y); }
  void BlendPixel(Argb& dst, Argb src, int opacity);
  // Fills every target span for which `inside(x, y)` (local) holds, row by row.
  template <class Inside>
  void FillShape(const Rect& bounds, Color color, Inside inside);

  Bitmap& target_;
  TextEngine* text_;
  Point origin_;
  Rect clip_;
};

// Blends `src` over `dst`; both straight alpha.
Argb BlendOver(Argb dst, Argb src);

}  // namespace ui
