// Any bytes as a zlib stream for our inflater, after two bytes (little-endian) giving how many
// bytes it must inflate to: no crash, no access outside the buffers, and whatever ours inflates,
// zlib inflates to the same bytes, and so does our streamed inflater from the stream in parts.
// Reached through PNG files, the inflater is shielded by the chunks' CRCs, which mutated files
// rarely keep right; here every mutation reaches it.
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Inflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t expected = data[0] | (data[1] << 8);
  const std::string_view stream(reinterpret_cast<const char*>(data + 2), size - 2);
  std::vector<std::uint8_t> ours(expected);
  if (!platform::InflateZlib(stream, ours)) return 0;
  // One byte more than ours: zlib giving more than we did is a difference too.
  std::vector<std::uint8_t> theirs(expected + 1);
  uLongf length = theirs.size();
  if (uncompress(theirs.data(), &length, reinterpret_cast<const Bytef*>(stream.data()),
                 stream.size()) != Z_OK ||
      length != expected || !std::equal(ours.begin(), ours.end(), theirs.begin())) {
    __builtin_trap();
  }
  // Streamed, in three parts cut where the length says: the same bytes.
  const std::size_t cut1 = std::min(stream.size(), expected % 61), cut2 = std::min(stream.size(), cut1 + expected % 997);
  const std::string_view parts[] = {stream.substr(0, cut1), stream.substr(cut1, cut2 - cut1), stream.substr(cut2)};
  std::vector<std::uint8_t> streamed;
  if (!platform::InflateZlibStream(parts, [&](std::span<const std::uint8_t> bytes) {
        streamed.insert(streamed.end(), bytes.begin(), bytes.end());
        return true;
      }) ||
      streamed != ours) {
    __builtin_trap();
  }
  return 0;
}
