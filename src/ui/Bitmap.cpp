#include "ui/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace ui {

Bitmap::Bitmap(int width, int height, Argb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

bool Bitmap::HasAlpha() const {
  return std::any_of(pixels_.begin(), pixels_.end(), [](Argb p) { return AlphaOf(p) != 255; });
}

namespace {

// Accumulates alpha-weighted colour so that transparent pixels add no colour of their own.
struct Accumulator {
  double a = 0, r = 0, g = 0, b = 0, weight = 0;

  void Add(Argb p, double w) {
    const double alpha = AlphaOf(p) * w;
    a += alpha;
    r += ((p >> 16) & 0xFF) * alpha;
    g += ((p >> 8) & 0xFF) * alpha;
    b += (p & 0xFF) * alpha;
    weight += w;
  }

  Argb Result() const {
    if (a <= 0 || weight <= 0) return 0;
    auto channel = [](double v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); };
    return MakeArgb(channel(a / weight), channel(r / a), channel(g / a), channel(b / a));
  }
};

// One axis of area averaging: for destination cell i, the source span [i*scale, (i+1)*scale).
struct Span {
  int first, last;
  double firstWeight, lastWeight;
};

std::vector<Span> AreaSpans(int sourceSize, int targetSize) {
  std::vector<Span> spans(targetSize);
  const double scale = static_cast<double>(sourceSize) / targetSize;
  for (int i = 0; i < targetSize; ++i) {
    const double from = i * scale;
    const double to = std::min((i + 1) * scale, static_cast<double>(sourceSize));
    Span& s = spans[i];
    s.first = static_cast<int>(from);
    s.last = std::max(s.first, static_cast<int>(std::ceil(to)) - 1);
    s.firstWeight = std::min(to, s.first + 1.0) - from;
    s.lastWeight = s.last == s.first ? s.firstWeight : to - s.last;
  }
  return spans;
}

double SpanWeight(const Span& s, int k) {
  if (k == s.first) return s.firstWeight;
  if (k == s.last) return s.lastWeight;
  return 1.0;
}

Argb Sample(const Bitmap& source, double x, double y) {
  const double fx = std::clamp(x, 0.0, source.Width() - 1.0);
  const double fy = std::clamp(y, 0.0, source.Height() - 1.0);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, source.Width() - 1), y1 = std::min(y0 + 1, source.Height() - 1);
  const double tx = fx - x0, ty = fy - y0;
  Accumulator acc;
  acc.Add(source.At(x0, y0), (1 - tx) * (1 - ty));
  acc.Add(source.At(x1, y0), tx * (1 - ty));
  acc.Add(source.At(x0, y1), (1 - tx) * ty);
  acc.Add(source.At(x1, y1), tx * ty);
  return acc.Result();
}

}  // namespace

Bitmap Resample(const Bitmap& source, int width, int height) {
  Bitmap target(width, height);
  if (source.Empty() || target.Empty()) return target;
  if (width == source.Width() && height == source.Height()) return source;

  const bool shrinkX = width < source.Width(), shrinkY = height < source.Height();
  const auto spansX = AreaSpans(source.Width(), width);
  const auto spansY = AreaSpans(source.Height(), height);
  const double scaleX = static_cast<double>(source.Width()) / width;
  const double scaleY = static_cast<double>(source.Height()) / height;

  for (int y = 0; y < height; ++y) {
    Argb* row = target.Row(y);
    for (int x = 0; x < width; ++x) {
      if (shrinkX && shrinkY) {
        Accumulator acc;
        const Span& sy = spansY[y];
        const Span& sx = spansX[x];
        for (int v = sy.first; v <= sy.last; ++v) {
          const Argb* src = source.Row(v);
          const double wy = SpanWeight(sy, v);
          for (int u = sx.first; u <= sx.last; ++u) acc.Add(src[u], wy * SpanWeight(sx, u));
        }
        row[x] = acc.Result();
      } else {
        // Growing on at least one axis: sample bilinearly at the cell's centre.
        row[x] = Sample(source, (x + 0.5) * scaleX - 0.5, (y + 0.5) * scaleY - 0.5);
      }
    }
  }
  return target;
}

}  // namespace ui
