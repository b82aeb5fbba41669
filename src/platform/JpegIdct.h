#pragma once
// The inverse DCT of our JPEG reader: an accurate integer transform (13-bit constants, two
// extra bits between the passes), within one level of a floating-point transform and the same
// as the usual "islow" integer IDCT of other decoders.
#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::jpeg {

// Quantisation table in natural (row by row) order.
using QuantTable = std::array<std::uint16_t, 64>;

// Dequantises `coefficients` (natural order) and writes the 8 × 8 samples, level-shifted and
// clamped to 0..255, at `out`, rows `stride` bytes apart. Any coefficients give some samples:
// arithmetic that a real picture never overflows wraps instead of being undefined.
void InverseDct(const std::int16_t* coefficients, const QuantTable& quant, std::uint8_t* out,
                std::ptrdiff_t stride);

// The same for a block whose non-zero coefficients all lie in its top-left 4 × 4 corner (the
// first ten in zigzag order): most blocks of real pictures. Quicker, and the same samples.
void InverseDctCorner(const std::int16_t* coefficients, const QuantTable& quant, std::uint8_t* out,
                      std::ptrdiff_t stride);

// The same for a block whose only non-zero coefficient is DC: one flat level.
void InverseDctFlat(std::int16_t dc, const QuantTable& quant, std::uint8_t* out, std::ptrdiff_t stride);

}  // namespace platform::jpeg
