#include "platform/JpegOutput.h"

#include <algorithm>
#include <array>

namespace platform::jpeg {

namespace {

// ---- Colour ----------------------------------------------------------------------------------
// R = Y + 1.402 (Cr - 128), G = Y - 0.34414 (Cb - 128) - 0.71414 (Cr - 128),
// B = Y + 1.772 (Cb - 128) in 16-bit fixed point, rounded, then clamped to 0..255.

constexpr int kFractionBits = 16;
constexpr std::int32_t kHalf = 1 << (kFractionBits - 1);
constexpr int kClampOffset = 384;  // Y plus any term lies within -227..480

constexpr std::int32_t Fix(double v) { return static_cast<std::int32_t>(v * (1 << kFractionBits) + 0.5); }

// The look-up tables hold their terms plus kClampOffset, so that Y plus a term is at once an
// index of the clamping table, never negative.
struct ColourTables {
  std::array<std::uint16_t, 256> red{};
  std::array<std::uint16_t, 256> blue{};
  // Green in fixed point: the sum of both, shifted down, is the term. The Cb table carries the
  // rounding and the offset, and the Cr table's own offset (which keeps it positive) taken away.
  std::array<std::uint32_t, 256> greenFromCb{};
  std::array<std::uint32_t, 256> greenFromCr{};
  std::array<std::uint8_t, 1024> clamp{};
};

constexpr ColourTables MakeColourTables() {
  ColourTables t;
  constexpr std::int32_t crShift = Fix(0.71414) * 128;
  for (int i = 0; i < 256; ++i) {
    const int c = i - 128;
    t.red[i] = static_cast<std::uint16_t>(kClampOffset + ((Fix(1.402) * c + kHalf) >> kFractionBits));
    t.blue[i] = static_cast<std::uint16_t>(kClampOffset + ((Fix(1.772) * c + kHalf) >> kFractionBits));
    t.greenFromCb[i] = static_cast<std::uint32_t>((kClampOffset << kFractionBits) + kHalf - Fix(0.34414) * c - crShift);
    t.greenFromCr[i] = static_cast<std::uint32_t>(crShift - Fix(0.71414) * c);
  }
  for (int i = 0; i < 1024; ++i) t.clamp[i] = static_cast<std::uint8_t>(std::clamp(i - kClampOffset, 0, 255));
  return t;
}

constexpr ColourTables kColour = MakeColourTables();

// Every 64-bit processor we build for has a vector unit, which the compiler uses for the plain
// arithmetic; the 32-bit program runs without one, and there loads beat both multiplying and
// branching (saturated colours leave the range often).
constexpr bool kVectorUnit = sizeof(void*) >= 8;

inline std::uint32_t Level(int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); }

}  // namespace

void YCbCrRowByLookup(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr, ui::Argb* out,
                      int width) {
  const ColourTables& t = kColour;
  for (int x = 0; x < width; ++x) {
    const std::uint32_t luma = y[x];
    const std::uint32_t r = t.clamp[luma + t.red[cr[x]]];
    const std::uint32_t g = t.clamp[luma + ((t.greenFromCb[cb[x]] + t.greenFromCr[cr[x]]) >> kFractionBits)];
    const std::uint32_t b = t.clamp[luma + t.blue[cb[x]]];
    out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
  }
}

void YCbCrRowByArithmetic(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr,
                          ui::Argb* out, int width) {
  for (int x = 0; x < width; ++x) {
    const int luma = y[x];
    const int blue = cb[x] - 128;
    const int red = cr[x] - 128;
    const int r = luma + ((Fix(1.402) * red + kHalf) >> kFractionBits);
    const int g = luma + ((kHalf - Fix(0.34414) * blue - Fix(0.71414) * red) >> kFractionBits);
    const int b = luma + ((Fix(1.772) * blue + kHalf) >> kFractionBits);
    out[x] = 0xFF000000u | (Level(r) << 16) | (Level(g) << 8) | Level(b);
  }
}

namespace {

void RgbRow(const std::uint8_t* r, const std::uint8_t* g, const std::uint8_t* b, ui::Argb* out,
            int width) {
  for (int x = 0; x < width; ++x) {
    out[x] = 0xFF000000u | (std::uint32_t{r[x]} << 16) | (std::uint32_t{g[x]} << 8) | b[x];
  }
}

void GreyRow(const std::uint8_t* grey, ui::Argb* out, int width) {
  for (int x = 0; x < width; ++x) out[x] = 0xFF000000u | (std::uint32_t{grey[x]} * 0x010101u);
}

// ---- Upsampling -----------------------------------------------------------------------------
// The triangle filter: each new sample weighs the nearer source sample three times and the
// farther one once; at the picture's edges the edge sample stands in for the missing one. The
// rounding alternates between the two halves of each pair, so that neither is biased.

// `count` (at least 2) sums to twice as many samples: (3 · near + far + bias) >> shift.
template <typename T, int kBiasEven, int kBiasOdd, int kShift>
void DoubleAcross(const T* in, int count, std::uint8_t* out) {
  auto pair = [&](int i, int left, int right) {
    const int near = 3 * in[i];
    out[2 * i] = static_cast<std::uint8_t>((near + left + kBiasEven) >> kShift);
    out[2 * i + 1] = static_cast<std::uint8_t>((near + right + kBiasOdd) >> kShift);
  };
  pair(0, in[0], in[1]);
  for (int i = 1; i < count - 1; ++i) pair(i, in[i - 1], in[i + 1]);
  pair(count - 1, in[count - 2], in[count - 1]);
}

}  // namespace

PictureWriter::PictureWriter(ui::Bitmap& picture, ColourModel model,
                             const std::vector<ComponentSamples>& components, int hMax, int vMax)
    : PictureWriter(picture.Width(), picture.Height(), model, components, hMax, vMax) {
  picture_ = &picture;
}

PictureWriter::PictureWriter(BoxReducer& reducer, int width, int height, ColourModel model,
                             const std::vector<ComponentSamples>& components, int hMax, int vMax)
    : PictureWriter(width, height, model, components, hMax, vMax) {
  reducer_ = &reducer;
  reducedRow_.resize(width);
}

PictureWriter::PictureWriter(int width, int height, ColourModel model,
                             const std::vector<ComponentSamples>& components, int hMax, int vMax)
    : width_(width), height_(height), model_(model), vMax_(vMax) {
  for (const ComponentSamples& samples : components) {
    Plane plane;
    plane.samples = samples;
    const bool halfAcross = hMax == 2 * samples.h;
    const bool halfDown = vMax == 2 * samples.v;
    const bool fullAcross = hMax == samples.h;
    const bool fullDown = vMax == samples.v;
    // Like libjpeg, a component only one or two samples wide is repeated, not filtered.
    if (fullAcross && fullDown) {
      plane.upsampling = Upsampling::None;
    } else if (halfAcross && fullDown && samples.width > 2) {
      plane.upsampling = Upsampling::Across;
    } else if (halfAcross && halfDown && samples.width > 2) {
      plane.upsampling = Upsampling::Both;
      plane.columns.resize(samples.width);
    } else if (fullAcross && halfDown) {
      plane.upsampling = Upsampling::Down;
    } else {
      plane.upsampling = Upsampling::Repeat;
      plane.sourceColumn.resize(width);
      for (int x = 0; x < width; ++x) plane.sourceColumn[x] = x * samples.h / hMax;
    }
    if (plane.upsampling != Upsampling::None) {
      plane.row.resize(std::max(width, 2 * samples.width));
    }
    planes_.push_back(std::move(plane));
  }
}

int PictureWriter::LastRowNeeded(const Plane& plane, int y) const {
  int last = y * plane.samples.v / vMax_;
  if (plane.upsampling == Upsampling::Down || plane.upsampling == Upsampling::Both) last = y / 2 + (y & 1);
  return std::min(last, plane.samples.height - 1);
}

const std::uint8_t* PictureWriter::FullSizeRow(Plane& plane, int y) {
  const ComponentSamples& s = plane.samples;
  std::uint8_t* out = plane.row.data();
  switch (plane.upsampling) {
    case Upsampling::None:
      return s.Row(y);
    case Upsampling::Across:
      DoubleAcross<std::uint8_t, 1, 2, 2>(s.Row(y), s.width, out);
      return out;
    case Upsampling::Both: {
      // Down first, into sums of four parts; then across, into sixteen.
      const std::uint8_t* near = s.Row(y / 2);
      const std::uint8_t* far = s.Row(y & 1 ? y / 2 + 1 : y / 2 - 1);
      std::uint16_t* columns = plane.columns.data();
      for (int i = 0; i < s.width; ++i) columns[i] = static_cast<std::uint16_t>(3 * near[i] + far[i]);
      DoubleAcross<std::uint16_t, 8, 7, 4>(columns, s.width, out);
      return out;
    }
    case Upsampling::Down: {
      const std::uint8_t* near = s.Row(y / 2);
      const std::uint8_t* far = s.Row(y & 1 ? y / 2 + 1 : y / 2 - 1);
      const int bias = y & 1 ? 2 : 1;
      for (int i = 0; i < s.width; ++i) out[i] = static_cast<std::uint8_t>((3 * near[i] + far[i] + bias) >> 2);
      return out;
    }
    case Upsampling::Repeat: {
      const std::uint8_t* in = s.Row(y * s.v / vMax_);
      for (int x = 0; x < width_; ++x) out[x] = in[plane.sourceColumn[x]];
      return out;
    }
  }
  return out;
}

void PictureWriter::Advance(int mcuRows) {
  while (written_ < height_) {
    for (const Plane& plane : planes_) {
      const int available = std::min(plane.samples.height, mcuRows * plane.samples.rowsPerMcuRow);
      if (LastRowNeeded(plane, written_) >= available) return;
    }
    ui::Argb* out = picture_ ? picture_->Row(written_) : reducedRow_.data();
    const int width = width_;
    if (model_ == ColourModel::Grey) {
      GreyRow(FullSizeRow(planes_[0], written_), out, width);
    } else {
      const std::uint8_t* a = FullSizeRow(planes_[0], written_);
      const std::uint8_t* b = FullSizeRow(planes_[1], written_);
      const std::uint8_t* c = FullSizeRow(planes_[2], written_);
      if (model_ == ColourModel::YCbCr) {
        (kVectorUnit ? YCbCrRowByArithmetic : YCbCrRowByLookup)(a, b, c, out, width);
      } else {
        RgbRow(a, b, c, out, width);
      }
    }
    if (reducer_) reducer_->AddRow(out);
    ++written_;
  }
}

}  // namespace platform::jpeg
