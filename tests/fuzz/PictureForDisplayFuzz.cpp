// Any bytes decoded for a small display: no crash, no runaway allocation, and whenever the
// whole picture decodes too, the reduced one is exactly it reduced by the factor its size calls
// for. The display size comes from the input's length, so the picture corpus serves as it is.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/PictureReduction.h"
#include "platform/headless/PngJpegCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::headless::PngJpegCodecs codecs;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ui::Size shownAt{1 + static_cast<int>(size % 13), 1 + static_cast<int>(size % 11)};
  const auto reduced = codecs.DecodeForDisplay(bytes, shownAt);
  if (reduced && reduced->Empty()) __builtin_trap();
  const auto whole = codecs.Decode(bytes);
  if (!reduced || !whole) return 0;
  const int factor = platform::ReductionFactor(whole->Width(), whole->Height(), shownAt);
  if (*reduced != platform::ReduceWhole(*whole, factor)) __builtin_trap();
  return 0;
}
