#include "platform/JpegIdct.h"

#include <cstring>

namespace platform::jpeg {

namespace {

// Unsigned arithmetic wraps where signed would be undefined: hostile coefficients then give
// wrong samples, never undefined behaviour. Real pictures stay far inside 32 bits.
using W = std::uint32_t;

constexpr int kConstBits = 13;  // fraction bits of the constants
constexpr int kPassBits = 2;    // extra fraction bits kept between the passes

constexpr W Fix(double v) { return static_cast<W>(v * (1 << kConstBits) + 0.5); }

// The rotations of the factorised 8-point transform (Loeffler, Ligtenberg and Moschytz).
constexpr W k0_298 = Fix(0.298631336);
constexpr W k0_390 = Fix(0.390180644);
constexpr W k0_541 = Fix(0.541196100);
constexpr W k0_765 = Fix(0.765366865);
constexpr W k0_899 = Fix(0.899976223);
constexpr W k1_175 = Fix(1.175875602);
constexpr W k1_501 = Fix(1.501321110);
constexpr W k1_847 = Fix(1.847759065);
constexpr W k1_961 = Fix(1.961570560);
constexpr W k2_053 = Fix(2.053119869);
constexpr W k2_562 = Fix(2.562915447);
constexpr W k3_072 = Fix(3.072711026);

struct Eight {
  W v[8];
};

// One 8-point inverse transform; the results carry kConstBits more fraction bits than x.
inline Eight Transform(W x0, W x1, W x2, W x3, W x4, W x5, W x6, W x7) {
  // Even frequencies.
  const W rotated = (x2 + x6) * k0_541;
  const W even2 = rotated - x6 * k1_847;
  const W even3 = rotated + x2 * k0_765;
  const W sum = (x0 + x4) << kConstBits;
  const W difference = (x0 - x4) << kConstBits;
  const W e0 = sum + even3, e3 = sum - even3;
  const W e1 = difference + even2, e2 = difference - even2;
  // Odd frequencies.
  const W common = (x7 + x3 + x5 + x1) * k1_175;
  const W s73 = common - (x7 + x3) * k1_961;
  const W s51 = common - (x5 + x1) * k0_390;
  const W s71 = (x7 + x1) * k0_899;
  const W s53 = (x5 + x3) * k2_562;
  const W o0 = x7 * k0_298 - s71 + s73;
  const W o1 = x5 * k2_053 - s53 + s51;
  const W o2 = x3 * k3_072 - s53 + s73;
  const W o3 = x1 * k1_501 - s71 + s51;
  return {{e0 + o3, e1 + o2, e2 + o1, e3 + o0, e3 - o0, e2 - o1, e1 - o2, e0 - o3}};
}

// x / 2^bits, rounded, as a signed number.
inline std::int32_t Descale(W x, int bits) {
  return static_cast<std::int32_t>(x + (W{1} << (bits - 1))) >> bits;
}

inline std::uint8_t Clamped(std::int32_t v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

inline W Dequantise(std::int16_t coefficient, std::uint16_t step) {
  return static_cast<W>(coefficient * step);  // at most 2^15 · (2^16 - 1): fits an int
}

constexpr int kOutputBits = kConstBits + kPassBits + 3;  // 3: the transform's gain of 8

// Added to a row's DC term, this reaches every sample of the row as 2^kConstBits times as much:
// the rounding of the final shift, and the level shift of 128.
constexpr W kRowBias = (W{1} << (kOutputBits - kConstBits - 1)) + (W{128} << (kOutputBits - kConstBits));

// kCorner: only the top-left 4 × 4 coefficients may be non-zero (the zero checks are skipped,
// and the right half of the columns left out: the row pass does not read it).
template <bool kCorner>
void Transform2d(const std::int16_t* coefficients, const QuantTable& quant, std::uint8_t* out,
                 std::ptrdiff_t stride) {
  W work[64];
  // Columns. Most columns of a real block have no coefficient below the first row.
  for (int col = 0; col < (kCorner ? 4 : 8); ++col) {
    const std::int16_t* in = coefficients + col;
    const std::uint16_t* q = quant.data() + col;
    const bool lowerHalfZero = kCorner || (in[32] | in[40] | in[48] | in[56]) == 0;
    if (lowerHalfZero && (in[8] | in[16] | in[24]) == 0) {
      const W flat = Dequantise(in[0], q[0]) << kPassBits;
      for (int row = 0; row < 8; ++row) work[8 * row + col] = flat;
      continue;
    }
    const W x0 = Dequantise(in[0], q[0]), x1 = Dequantise(in[8], q[8]);
    const W x2 = Dequantise(in[16], q[16]), x3 = Dequantise(in[24], q[24]);
    // Nothing in the lower half is common too; the transform then simplifies.
    const Eight t = lowerHalfZero ? Transform(x0, x1, x2, x3, 0, 0, 0, 0)
                                  : Transform(x0, x1, x2, x3, Dequantise(in[32], q[32]), Dequantise(in[40], q[40]),
                                              Dequantise(in[48], q[48]), Dequantise(in[56], q[56]));
    for (int row = 0; row < 8; ++row) {
      work[8 * row + col] = static_cast<W>(Descale(t.v[row], kConstBits - kPassBits));
    }
  }
  // Rows.
  for (int row = 0; row < 8; ++row, out += stride) {
    const W* w = work + 8 * row;
    const W dc = w[0] + kRowBias;
    const bool rightHalfZero = kCorner || (w[4] | w[5] | w[6] | w[7]) == 0;
    if (rightHalfZero && (w[1] | w[2] | w[3]) == 0) {
      std::memset(out, Clamped(static_cast<std::int32_t>(dc) >> (kOutputBits - kConstBits)), 8);
      continue;
    }
    const Eight t = rightHalfZero ? Transform(dc, w[1], w[2], w[3], 0, 0, 0, 0)
                                  : Transform(dc, w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
    for (int i = 0; i < 8; ++i) out[i] = Clamped(static_cast<std::int32_t>(t.v[i]) >> kOutputBits);
  }
}

}  // namespace

void InverseDct(const std::int16_t* coefficients, const QuantTable& quant, std::uint8_t* out,
                std::ptrdiff_t stride) {
  Transform2d<false>(coefficients, quant, out, stride);
}

void InverseDctCorner(const std::int16_t* coefficients, const QuantTable& quant, std::uint8_t* out,
                      std::ptrdiff_t stride) {
  Transform2d<true>(coefficients, quant, out, stride);
}

void InverseDctFlat(std::int16_t dc, const QuantTable& quant, std::uint8_t* out, std::ptrdiff_t stride) {
  const W level = (Dequantise(dc, quant[0]) << kPassBits) + kRowBias;
  const std::uint8_t sample = Clamped(static_cast<std::int32_t>(level) >> (kOutputBits - kConstBits));
  for (int row = 0; row < 8; ++row, out += stride) std::memset(out, sample, 8);
}

}  // namespace platform::jpeg
