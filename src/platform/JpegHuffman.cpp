/*
 * Builds the look-up structures of a Huffman table from a DHT segment's counts and symbols, and
 * holds the slower parts of the scan bit reader: refilling its buffer with unstuffed bytes,
 * decoding codes longer than kLookupBits, finding the marker that stopped it, and crossing restart
 * markers. A table must be built successfully before the reader decodes with it. Once the reader
 * reaches a marker or the end of the data, it appends zero bits and counts them in paddingBits_.
 */
#include "platform/JpegHuffman.h"

#include <algorithm>

namespace platform::jpeg {

bool HuffmanTable::Build(std::span<const std::uint8_t, 16> counts,
                         std::span<const std::uint8_t> symbols) {
  lookup_.fill(0);
  int total = 0;
  for (std::uint8_t n : counts) total += n;
  // On false, the look-up has already been cleared, so any peek finds no short code.
  if (total > static_cast<int>(symbols.size()) || total > 256) return false;
  std::copy_n(symbols.begin(), total, symbols_.begin());
  symbolCount_ = total;

  // Canonical codes: each length's codes follow on from the previous length's, doubled.
  std::int32_t code = 0;
  int index = 0;
  for (int length = 1; length <= 16; ++length) {
    const int n = counts[length - 1];
    // For example, three 2-bit codes and no 1-bit ones give codes 00, 01 and 10 for symbols 0 to
    // 2, with offset 0.
    valueOffset_[length] = index - code;
    for (int i = 0; i < n; ++i, ++code, ++index) {
      // More codes than this many bits can tell apart; as libjpeg, the code of all ones is
      // refused too (it is reserved).
      if (code >= (1 << length) - 1) return false;
      if (length > kLookupBits) continue;
      const int spare = kLookupBits - length;
      const auto entry = static_cast<std::uint16_t>((length << 8) | symbols_[index]);
      // A 2-bit code 01 fills entries 128 to 255, since every peek of 9 bits that starts with it
      // decodes to it.
      std::fill_n(lookup_.begin() + (code << spare), 1 << spare, entry);
    }
    // -1 makes LongCode reject every value of a length that has no codes.
    maxCode_[length] = n > 0 ? code - 1 : -1;
    code <<= 1;
  }
  // AC coefficients whose value bits follow their code within the look-up.
  for (unsigned peeked = 0; peeked < lookup_.size(); ++peeked) {
    const int length = lookup_[peeked] >> 8;
    const int size = lookup_[peeked] & 15;
    // Size 0 (end of block, or sixteen zeros) and value bits past the peek are left to the slower
    // path.
    if (length == 0 || size == 0 || length + size > kLookupBits) {
      short_[peeked] = {};
      continue;
    }
    const int bits = static_cast<int>(peeked >> (kLookupBits - length - size)) & ((1 << size) - 1);
    short_[peeked] = {static_cast<std::int16_t>(BitReader::Extend(bits, size)),
                      static_cast<std::uint8_t>((lookup_[peeked] & 0xFF) >> 4),
                      static_cast<std::uint8_t>(length + size)};
  }
  return true;
}

bool HuffmanTable::SymbolsAtMost(int limit) const {
  return std::all_of(symbols_.begin(), symbols_.begin() + symbolCount_,
                     [limit](std::uint8_t s) { return s <= limit; });
}

void BitReader::Fill() {
  while (count_ <= kBufferBits - 8) {
    Buffer byte = 0;
    if (!stopped_) {
      if (next_ < end_ && *next_ != 0xFF) {
        byte = *next_++;
      } else if (end_ - next_ >= 2 && next_[1] == 0) {
        byte = 0xFF;
        next_ += 2;
      } else {
        stopped_ = true;
      }
    }
    if (stopped_) paddingBits_ += 8;
    bits_ |= byte << (kBufferBits - 8 - count_);
    count_ += 8;
  }
}

int BitReader::LongSymbol(const HuffmanTable& table) {
  for (int length = kLookupBits + 1; length <= 16; ++length) {
    const int symbol = table.LongCode(static_cast<std::uint32_t>(bits_ >> (kBufferBits - length)), length);
    if (symbol >= 0) {
      Take(length);
      return symbol;
    }
  }
  failed_ = true;
  return 0;
}

const std::uint8_t* BitReader::MarkerPosition() {
  while (next_ < end_ && !(next_[0] == 0xFF && (end_ - next_ < 2 || next_[1] != 0))) ++next_;
  return next_;
}

bool BitReader::Restart() {
  // The data before the marker ends with fewer than eight fill bits.
  if (RanPastData() || failed_ || count_ - paddingBits_ >= 8) return false;
  if (!stopped_) Fill();
  // If the reader is still not stopped after filling, data remains before the marker.
  if (!stopped_ || count_ - paddingBits_ >= 8) return false;
  const std::uint8_t* p = next_;
  while (p < end_ && *p == 0xFF) ++p;
  if (p == end_ || *p < 0xD0 || *p > 0xD7) return false;
  next_ = p + 1;
  // The buffer holds only padding by now, so emptying it starts the next interval cleanly.
  bits_ = 0;
  count_ = 0;
  paddingBits_ = 0;
  stopped_ = false;
  return true;
}

}  // namespace platform::jpeg
