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

// One axis of area averaging, in fixed point: target cell i covers the source span
// [i·scale, (i+1)·scale), and each source pixel's share of it is a weight out of 65536.
struct Taps {
  int first = 0;
  std::vector<std::uint32_t> weights;
};

std::vector<Taps> AreaTaps(int sourceSize, int targetSize) {
  std::vector<Taps> taps(targetSize);
  const double scale = static_cast<double>(sourceSize) / targetSize;
  for (int i = 0; i < targetSize; ++i) {
    const double from = i * scale;
    const double to = std::min((i + 1) * scale, static_cast<double>(sourceSize));
    Taps& t = taps[i];
    t.first = static_cast<int>(from);
    const int last = std::max(t.first, static_cast<int>(std::ceil(to)) - 1);
    std::uint32_t total = 0;
    for (int k = t.first; k <= last; ++k) {
      const double covered = std::min(to, k + 1.0) - std::max(from, static_cast<double>(k));
      t.weights.push_back(static_cast<std::uint32_t>(std::lround(covered / scale * 65536)));
      total += t.weights.back();
    }
    t.weights.back() += 65536 - total;  // the weights add up to exactly one
  }
  return taps;
}

// Shrinks on both axes: premultiplied colour, averaged along each row, then down each column.
Bitmap Shrink(const Bitmap& source, int width, int height) {
  const auto tapsX = AreaTaps(source.Width(), width);
  const auto tapsY = AreaTaps(source.Height(), height);
  // One source row averaged horizontally: four channels a, r, g, b per target column, 8.8 fixed.
  auto shrinkRow = [&](int y, std::vector<std::uint32_t>& out) {
    const Argb* row = source.Row(y);
    for (int x = 0; x < width; ++x) {
      const Taps& t = tapsX[x];
      std::uint64_t a = 0, r = 0, g = 0, b = 0;
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        const Argb p = row[t.first + k];
        const std::uint32_t alpha = AlphaOf(p), w = t.weights[k];
        a += static_cast<std::uint64_t>(alpha) * w;
        r += static_cast<std::uint64_t>(((p >> 16) & 0xFF) * alpha) * w;
        g += static_cast<std::uint64_t>(((p >> 8) & 0xFF) * alpha) * w;
        b += static_cast<std::uint64_t>((p & 0xFF) * alpha) * w;
      }
      // a: alpha·65536 → 8.8; colours carry one more factor of 255 from premultiplying.
      out[4 * x] = static_cast<std::uint32_t>(a >> 8);
      out[4 * x + 1] = static_cast<std::uint32_t>(r / 255 >> 8);
      out[4 * x + 2] = static_cast<std::uint32_t>(g / 255 >> 8);
      out[4 * x + 3] = static_cast<std::uint32_t>(b / 255 >> 8);
    }
  };

  Bitmap target(width, height);
  std::vector<std::uint32_t> rowSums(static_cast<std::size_t>(width) * 4);
  std::vector<std::uint64_t> columnSums(static_cast<std::size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    const Taps& t = tapsY[y];
    std::fill(columnSums.begin(), columnSums.end(), 0);
    for (std::size_t k = 0; k < t.weights.size(); ++k) {
      shrinkRow(t.first + static_cast<int>(k), rowSums);
      for (std::size_t i = 0; i < rowSums.size(); ++i) columnSums[i] += std::uint64_t{rowSums[i]} * t.weights[k];
    }
    Argb* out = target.Row(y);
    for (int x = 0; x < width; ++x) {
      // Back from 8.8 × 65536 to 0–255, rounding to nearest.
      auto channel = [&](int c) { return static_cast<std::uint32_t>((columnSums[4 * x + c] + (1u << 23)) >> 24); };
      const std::uint32_t a = std::min(channel(0), 255u);
      if (a == 0) {
        out[x] = 0;
        continue;
      }
      auto unpremultiply = [&](std::uint32_t v) { return static_cast<int>(std::min((v * 255 + a / 2) / a, 255u)); };
      out[x] = MakeArgb(a, unpremultiply(channel(1)), unpremultiply(channel(2)), unpremultiply(channel(3)));
    }
  }
  return target;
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
  if (source.Empty() || width <= 0 || height <= 0) return Bitmap(width, height);
  if (width == source.Width() && height == source.Height()) return source;
  if (width <= source.Width() && height <= source.Height()) return Shrink(source, width, height);

  // Growing on at least one axis: sample bilinearly at each cell's centre.
  Bitmap target(width, height);
  const double scaleX = static_cast<double>(source.Width()) / width;
  const double scaleY = static_cast<double>(source.Height()) / height;
  for (int y = 0; y < height; ++y) {
    Argb* row = target.Row(y);
    for (int x = 0; x < width; ++x) {
      row[x] = Sample(source, (x + 0.5) * scaleX - 0.5, (y + 0.5) * scaleY - 0.5);
    }
  }
  return target;
}

}  // namespace ui
