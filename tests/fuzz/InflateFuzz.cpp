// Any bytes as a zlib stream for our inflater, after two bytes (little-endian) giving how many
// bytes it must inflate to: no crash, no access outside the buffers, and whatever ours inflates,
// zlib inflates to the same bytes. Reached through PNG files, the inflater is shielded by the
// chunks' CRCs, which mutated files rarely keep right; here every mutation reaches it.
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
  return 0;
}
