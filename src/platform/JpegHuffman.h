#pragma once
// The entropy-coded side of our JPEG reader: Huffman tables as DHT defines them, and a reader of
// the bits of a scan that undoes byte stuffing and stops at the next marker.
//
// The hot functions are inline here: they run for every coefficient of every block.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::jpeg {

// Codes of up to this many bits are found with one table look-up; longer ones (rare in real
// files) by comparing against the largest code of each length.
inline constexpr int kLookupBits = 9;

class HuffmanTable {
 public:
  // An AC coefficient whose code and value bits take kLookupBits bits or fewer together (most of
  // them): decoded in one look-up. `length` 0: the peeked bits start no such coefficient.
  struct ShortCoefficient {
    std::int16_t value;
    std::uint8_t run;  // zeros before it
    std::uint8_t length;
  };

  // counts[n]: how many codes are n + 1 bits long; symbols in code order. False when the counts
  // ask for more codes than there are (a code of all ones included), or for more symbols than
  // `symbols` holds.
  bool Build(std::span<const std::uint8_t, 16> counts, std::span<const std::uint8_t> symbols);

  // (length << 8) | symbol for a code of up to kLookupBits bits starting the peeked bits; 0 when
  // the code is longer (or not a code at all).
  std::uint16_t Lookup(unsigned peeked) const { return lookup_[peeked]; }
  // The symbol of a code of `length` (kLookupBits < length <= 16) bits, or -1 when those bits are
  // not a code of that length.
  int LongCode(std::uint32_t code, int length) const {
    if (static_cast<std::int32_t>(code) > maxCode_[length]) return -1;
    return symbols_[static_cast<std::size_t>(code + valueOffset_[length]) & 0xFF];
  }
  const ShortCoefficient& ShortAt(unsigned peeked) const { return short_[peeked]; }
  // Whether every symbol is at most `limit` (DC tables code magnitude categories of 0 to 15).
  bool SymbolsAtMost(int limit) const;

 private:
  std::array<std::uint16_t, 1 << kLookupBits> lookup_{};
  std::array<ShortCoefficient, 1 << kLookupBits> short_{};  // for AC symbols (run << 4 | size)
  std::array<std::int32_t, 17> maxCode_{};      // by length; -1 when no code has that length
  std::array<std::int32_t, 17> valueOffset_{};  // symbol index = code + offset
  std::array<std::uint8_t, 256> symbols_{};
  int symbolCount_ = 0;
};

// Reads the entropy-coded data of a scan, most significant bit first. A 0xFF byte is followed
// by a stuffed 0x00 in the data; any other byte after 0xFF makes a marker, where reading stops:
// from there on the reader gives zero bits and counts them, so that running past the data (a
// truncated or damaged file) can be told from the few fill bits that end every scan.
class BitReader {
 public:
  BitReader(const std::uint8_t* data, const std::uint8_t* end) : next_(data), end_(end) {}

  // The Huffman code at the reader, as its symbol. An invalid code gives 0 and marks the reader
  // Failed (0 ends a block, so the caller's loop ends too).
  int Symbol(const HuffmanTable& table) {
    if (count_ < 16) Fill();
    const std::uint16_t entry = table.Lookup(static_cast<unsigned>(bits_ >> (kBufferBits - kLookupBits)));
    if (entry != 0) {
      Take(entry >> 8);
      return entry & 0xFF;
    }
    return LongSymbol(table);
  }

  // An AC coefficient that the table decodes in one look-up, taken; null, with nothing taken, when
  // the next symbol is any other (a longer one, or the end of the block, or sixteen zeros).
  const HuffmanTable::ShortCoefficient* Short(const HuffmanTable& table) {
    if (count_ < 16) Fill();
    const HuffmanTable::ShortCoefficient& c = table.ShortAt(static_cast<unsigned>(bits_ >> (kBufferBits - kLookupBits)));
    if (c.length == 0) return nullptr;
    Take(c.length);
    return &c;
  }

  // `size` (0 to 16) bits as an unsigned number.
  std::uint32_t Bits(int size) {
    if (size == 0) return 0;
    if (count_ < size) Fill();
    const auto value = static_cast<std::uint32_t>(bits_ >> (kBufferBits - size));
    Take(size);
    return value;
  }

  // A coefficient of magnitude category `size` (0 to 15): `size` bits, where a leading 0 bit
  // means a negative value.
  int Value(int size) { return Extend(static_cast<int>(Bits(size)), size); }
  static int Extend(int bits, int size) {
    return size > 0 && bits < (1 << (size - 1)) ? bits - (1 << size) + 1 : bits;
  }

  int Bit() { return static_cast<int>(Bits(1)); }

  bool Failed() const { return failed_; }
  // For the caller that finds the decoded data makes no sense (a run past the block's end).
  void MarkFailed() { failed_ = true; }
  // True when more bits were taken than the data before the marker (or the end) holds.
  bool RanPastData() const { return count_ < paddingBits_; }

  // Where the marker (or the end of the data) that stopped the reader begins, once every bit
  // before it has been taken or dropped. Bytes still unread before a marker are skipped.
  const std::uint8_t* MarkerPosition();

  // At a restart marker: drops the fill bits before it, checks that it is RST0 to RST7 and
  // carries on after it. False when the marker is not there or the data ran out before it.
  bool Restart();

 private:
  using Buffer = std::size_t;  // a whole register: 64 bits natively, 32 in the Windows program
  static constexpr int kBufferBits = static_cast<int>(sizeof(Buffer) * 8);

  void Take(int n) {
    bits_ <<= n;
    count_ -= n;
  }
  void Fill();
  int LongSymbol(const HuffmanTable& table);

  const std::uint8_t* next_;
  const std::uint8_t* end_;
  Buffer bits_ = 0;  // the next bits at the top
  int count_ = 0;
  int paddingBits_ = 0;  // zero bits appended after the data stopped
  bool stopped_ = false;
  bool failed_ = false;
};

}  // namespace platform::jpeg
