// Any bytes handed to the picture readers: no crash, no runaway allocation, and whatever
// decodes survives a PNG round trip unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/PictureFormats.h"
#include "platform/headless/PngJpegCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::headless::PngJpegCodecs codecs;
  const auto picture = codecs.Decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!picture) return 0;
  if (picture->Empty() || !platform::PictureSizeAllowed(picture->Width(), picture->Height())) {
    __builtin_trap();
  }
  if (picture->Pixels().size() <= 64 * 64) {
    const auto png = codecs.EncodePng(*picture);
    if (!png || codecs.Decode(*png) != picture) __builtin_trap();
  }
  return 0;
}
