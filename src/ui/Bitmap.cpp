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

// All averaging below weights colour by alpha, so that transparent pixels add no colour of their
// own: sums of alpha and of colour × alpha are made first and divided at the end.

// A pixel from such sums, in units where an opaque pixel's alpha sums to kOpaque. `alpha` is the
// averaged alpha already rounded to 0–255.
template <std::uint32_t kOpaque>
Argb FromAlphaWeightedSums(std::uint32_t alpha, std::uint32_t alphaSum, std::uint32_t red, std::uint32_t green,
                           std::uint32_t blue) {
  if (alpha == 0) return 0;
  if (alphaSum == kOpaque) {
    // The usual case, where the division by a constant costs no more than a multiplication.
    auto channel = [](std::uint32_t v) { return std::min((v + kOpaque / 2) / kOpaque, 255u); };
    return MakeArgb(255, channel(red), channel(green), channel(blue));
  }
  auto channel = [&](std::uint32_t v) { return std::min((v + alphaSum / 2) / alphaSum, 255u); };
  return MakeArgb(alpha, channel(red), channel(green), channel(blue));
}

// One axis of area averaging, in fixed point: target cell i covers the source span
// [i·scale, (i+1)·scale), and source pixel first[i] + k has the share weights[i · span + k] of
// it, out of 65536. Every cell reads the same number of pixels (`span`, some with no share), so
// that the loops over them run without unpredictable branches.
struct AreaTaps {
  int span = 1;
  std::vector<int> first;
  std::vector<std::uint32_t> weights;

  AreaTaps(int sourceSize, int targetSize) : first(targetSize) {
    const double scale = static_cast<double>(sourceSize) / targetSize;
    span = std::min(static_cast<int>(std::ceil(scale)) + 1, sourceSize);
    weights.assign(static_cast<std::size_t>(targetSize) * span, 0);
    for (int i = 0; i < targetSize; ++i) {
      const double from = i * scale;
      const double to = std::min((i + 1) * scale, static_cast<double>(sourceSize));
      const int covers = static_cast<int>(from);
      const int last = std::max(covers, static_cast<int>(std::ceil(to)) - 1);
      first[i] = std::min(covers, sourceSize - span);  // near the end, start early instead
      std::uint32_t* share = &weights[static_cast<std::size_t>(i) * span];
      std::uint32_t total = 0;
      for (int k = covers; k <= last; ++k) {
        const double covered = std::min(to, k + 1.0) - std::max(from, static_cast<double>(k));
        std::uint32_t& w = share[k - first[i]];
        w = static_cast<std::uint32_t>(std::lround(covered / scale * 65536));
        total += w;
      }
      share[last - first[i]] += 65536 - total;  // the weights add up to exactly one
    }
  }
};

// How Shrink adds pixels up. An opaque picture is averaged colour by colour. A picture with
// transparency is averaged as alpha and colour × alpha, so that transparent pixels add no
// colour of their own. Row sums come out times 256 and below 2^32; a column sum adds them up
// with weights out of 65536.
struct OpaquePixels {
  static constexpr int kChannels = 3;
  using ColumnSum = std::uint32_t;  // at most 255 · 256 · 65536
  static void Read(Argb p, std::uint32_t* channels) {
    channels[0] = (p >> 16) & 0xFF, channels[1] = (p >> 8) & 0xFF, channels[2] = p & 0xFF;
  }
  static Argb Write(const ColumnSum* sums) {
    auto channel = [&](int c) { return static_cast<int>((sums[c] + (1u << 23)) >> 24); };
    return MakeArgb(255, channel(0), channel(1), channel(2));
  }
};

struct TranslucentPixels {
  static constexpr int kChannels = 4;
  using ColumnSum = std::uint64_t;
  static void Read(Argb p, std::uint32_t* channels) {
    const std::uint32_t alpha = AlphaOf(p);
    channels[0] = alpha;
    channels[1] = ((p >> 16) & 0xFF) * alpha, channels[2] = ((p >> 8) & 0xFF) * alpha, channels[3] = (p & 0xFF) * alpha;
  }
  static Argb Write(const ColumnSum* sums) {
    // Alpha rounds to 0–255; the sums drop the weights' 65536 to be divided in 32 bits.
    const auto alpha = static_cast<std::uint32_t>(std::min<std::uint64_t>((sums[0] + (1u << 23)) >> 24, 255));
    auto scaled = [&](int c) { return static_cast<std::uint32_t>(sums[c] >> 16); };
    return FromAlphaWeightedSums<255 * 256>(alpha, scaled(0), scaled(1), scaled(2), scaled(3));
  }
};

// Shrinks on both axes: each source row averaged along the row, then the rows down each column.
template <class Pixels>
Bitmap ShrinkAs(const Bitmap& source, int width, int height) {
  constexpr int kChannels = Pixels::kChannels;
  using ColumnSum = typename Pixels::ColumnSum;
  const AreaTaps across(source.Width(), width), down(source.Height(), height);
  std::vector<std::uint32_t> channels(static_cast<std::size_t>(source.Width()) * kChannels);
  std::vector<std::uint32_t> rowSums(static_cast<std::size_t>(width) * kChannels);
  auto shrinkRow = [&](int y) {
    const Argb* row = source.Row(y);
    for (int x = 0; x < source.Width(); ++x) Pixels::Read(row[x], &channels[static_cast<std::size_t>(x) * kChannels]);
    for (int x = 0; x < width; ++x) {
      std::uint32_t sum[kChannels] = {};
      const std::uint32_t* pixel = &channels[static_cast<std::size_t>(across.first[x]) * kChannels];
      const std::uint32_t* weight = &across.weights[static_cast<std::size_t>(x) * across.span];
      for (int k = 0; k < across.span; ++k, pixel += kChannels) {
        for (int c = 0; c < kChannels; ++c) sum[c] += pixel[c] * weight[k];
      }
      for (int c = 0; c < kChannels; ++c) rowSums[static_cast<std::size_t>(x) * kChannels + c] = sum[c] >> 8;
    }
  };

  Bitmap target(width, height);
  int rowInSums = -1;  // neighbouring target rows share their boundary source row
  std::vector<ColumnSum> columnSums(rowSums.size());
  for (int y = 0; y < height; ++y) {
    std::fill(columnSums.begin(), columnSums.end(), 0);
    for (int k = 0; k < down.span; ++k) {
      const std::uint32_t w = down.weights[static_cast<std::size_t>(y) * down.span + k];
      if (w == 0) continue;
      const int sourceRow = down.first[y] + k;
      if (sourceRow != rowInSums) shrinkRow(sourceRow), rowInSums = sourceRow;
      for (std::size_t i = 0; i < rowSums.size(); ++i) columnSums[i] += ColumnSum{rowSums[i]} * w;
    }
    Argb* out = target.Row(y);
    for (int x = 0; x < width; ++x) out[x] = Pixels::Write(&columnSums[static_cast<std::size_t>(x) * kChannels]);
  }
  return target;
}

Bitmap Shrink(const Bitmap& source, int width, int height) {
  return source.HasAlpha() ? ShrinkAs<TranslucentPixels>(source, width, height)
                           : ShrinkAs<OpaquePixels>(source, width, height);
}

// Where a target cell's centre falls on one source axis, for bilinear sampling: the pixel
// before it and the next one's weight out of 4096.
struct SamplePoint {
  int before = 0, after = 0;
  std::uint32_t afterWeight = 0;
};

std::vector<SamplePoint> SamplePoints(int sourceSize, int targetSize) {
  std::vector<SamplePoint> points(targetSize);
  const std::int64_t last = (sourceSize - 1) * std::int64_t{4096};
  for (int i = 0; i < targetSize; ++i) {
    // (i + ½) · source / target − ½, in 1/4096 of a pixel, kept on the picture.
    const std::int64_t at = (2 * std::int64_t{i} + 1) * sourceSize * 4096 / (2 * std::int64_t{targetSize}) - 2048;
    const auto clamped = static_cast<int>(std::clamp<std::int64_t>(at, 0, last));
    const int before = clamped >> 12;
    points[i] = {before, std::min(before + 1, sourceSize - 1), static_cast<std::uint32_t>(clamped & 0xFFF)};
  }
  return points;
}

// Grows on at least one axis: each target pixel mixes the four source pixels around its centre.
Bitmap Grow(const Bitmap& source, int width, int height) {
  const auto columns = SamplePoints(source.Width(), width);
  const auto rows = SamplePoints(source.Height(), height);
  Bitmap target(width, height);
  for (int y = 0; y < height; ++y) {
    const SamplePoint& sy = rows[y];
    const Argb* above = source.Row(sy.before);
    const Argb* below = source.Row(sy.after);
    Argb* out = target.Row(y);
    for (int x = 0; x < width; ++x) {
      const SamplePoint& sx = columns[x];
      const Argb corners[4] = {above[sx.before], above[sx.after], below[sx.before], below[sx.after]};
      // Weights out of 65536 (the 4096 × 4096 products, rounded), adding up to exactly 65536 so
      // that colour × alpha × weight stays below 2^32.
      auto product = [](std::uint32_t u, std::uint32_t v) { return (u * v + 128) >> 8; };
      std::uint32_t weights[4] = {0, product(sx.afterWeight, 4096 - sy.afterWeight),
                                  product(4096 - sx.afterWeight, sy.afterWeight), product(sx.afterWeight, sy.afterWeight)};
      weights[0] = 65536 - weights[1] - weights[2] - weights[3];
      std::uint32_t a = 0, r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        const Argb p = corners[k];
        const std::uint32_t alphaWeight = AlphaOf(p) * weights[k];
        a += alphaWeight;
        r += ((p >> 16) & 0xFF) * alphaWeight;
        g += ((p >> 8) & 0xFF) * alphaWeight;
        b += (p & 0xFF) * alphaWeight;
      }
      out[x] = FromAlphaWeightedSums<255 * 65536>((a + 32768) >> 16, a, r, g, b);
    }
  }
  return target;
}

}  // namespace

Bitmap Resample(const Bitmap& source, int width, int height) {
  if (source.Empty() || width <= 0 || height <= 0) return Bitmap(width, height);
  if (width == source.Width() && height == source.Height()) return source;
  if (width <= source.Width() && height <= source.Height()) return Shrink(source, width, height);
  return Grow(source, width, height);
}

}  // namespace ui
