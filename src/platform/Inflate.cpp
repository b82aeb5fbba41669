#include "platform/Inflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>

namespace platform {

namespace {

// ---- Bits in --------------------------------------------------------------------------------
// Deflate packs its bits from the least significant end of each byte. The reader keeps them in a
// 32-bit word, refilled to at least 24 bits: a code with its extra bits, or a distance code. (A
// 64-bit word would need fewer refills, but every shift of it takes several instructions in the
// 32-bit Windows program; natively the two differ by a few per cent.)
//
// Past the end of the input the reader feeds zero bits and counts them, so that the decoding loop
// needs no end checks of its own: a stream that used any of them was cut short. That is found
// when the reader next moves to a byte boundary, as it does at every stored block and for the
// check value after the last block. (A cut stream cannot run on for ever before that: every
// symbol either ends a block or writes output, and output is bounded.)
class InputParts;

class BitReader {
 public:
  explicit BitReader(std::string_view bytes)
      : next_(reinterpret_cast<const std::uint8_t*>(bytes.data())), end_(next_ + bytes.size()) {}
  // Reads a stream given in parts, through the parts' own buffer.
  explicit BitReader(InputParts& parts) : next_(nullptr), end_(nullptr), parts_(&parts) {}

  // Tops the word up to at least 24 bits.
  void Refill() {
    if (end_ - next_ >= 4) {
      // Four bytes at once; those that do not fit whole are read again next time.
      bits_ |= LoadLe32(next_) << count_;
      next_ += (31 - count_) >> 3;
      count_ |= 24;
    } else {
      RefillNearTheEnd();
    }
  }

  std::uint32_t Peek(int n) const { return bits_ & Mask(n); }
  std::uint32_t PeekFrom(int from, int n) const { return (bits_ >> from) & Mask(n); }
  void Skip(int n) {
    bits_ >>= n;
    count_ -= n;
  }
  std::uint32_t Take(int n) {
    const std::uint32_t v = Peek(n);
    Skip(n);
    return v;
  }

  // Moves to the next byte boundary and gives the whole bytes still buffered back to the input,
  // so that what follows can be read as bytes. False when the stream was overrun.
  bool ToByteBoundary() {
    Skip(count_ % 8);
    if (count_ < padding_) return false;
    next_ -= (count_ - padding_) / 8;
    bits_ = 0;
    count_ = 0;
    padding_ = 0;
    return true;
  }

  // After ToByteBoundary: the next `n` bytes (at most 65535), or nullptr when fewer are left.
  const std::uint8_t* TakeBytes(std::size_t n) {
    if (static_cast<std::size_t>(end_ - next_) < n) PullMore();
    if (static_cast<std::size_t>(end_ - next_) < n) return nullptr;
    const std::uint8_t* at = next_;
    next_ += n;
    return at;
  }

 private:
  void RefillNearTheEnd() {
    if (PullMore() && end_ - next_ >= 4) {
      Refill();
      return;
    }
    while (count_ <= 24) {
      std::uint32_t byte = 0;
      if (next_ < end_) {
        byte = *next_++;
      } else {
        padding_ += 8;
      }
      bits_ |= byte << count_;
      count_ += 8;
    }
  }

  inline bool PullMore();

  static std::uint32_t Mask(int n) { return (std::uint32_t{1} << n) - 1; }
  static std::uint32_t LoadLe32(const std::uint8_t* p) {
    static_assert(std::endian::native == std::endian::little);  // both our targets
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }

  const std::uint8_t* next_;
  const std::uint8_t* end_;
  std::uint32_t bits_ = 0;
  int count_ = 0;  // bits held in bits_
  // Of which zero bits fed past the end; wide, as a cut stream may run on for long.
  std::int64_t padding_ = 0;
  InputParts* parts_ = nullptr;
};

// A stream given in parts (a PNG's IDAT chunks), read through a buffer of its own instead of
// being joined whole: the buffer is topped up from the parts whenever the reader nears its end.
class InputParts {
 public:
  explicit InputParts(std::span<const std::string_view> parts) : parts_(parts) {}

  // Moves what the reader has not read to the front of the buffer, with the few bytes before it
  // that ToByteBoundary may give back, and fills the rest from the parts. False when the parts
  // had nothing more.
  bool Pull(const std::uint8_t*& next, const std::uint8_t*& end) {
    while (!parts_.empty() && taken_ == parts_.front().size()) parts_ = parts_.subspan(1), taken_ = 0;
    if (parts_.empty()) return false;
    // The reader points into the buffer, or nowhere before the first pull.
    const std::size_t behind = next ? std::min<std::size_t>(next - buffer_.data(), kGivenBack) : 0;
    const std::size_t kept = next ? static_cast<std::size_t>(end - next) + behind : 0;
    if (kept > 0) std::memmove(buffer_.data(), next - behind, kept);
    std::size_t filled = kept;
    while (filled < buffer_.size() && !parts_.empty()) {
      const std::string_view part = parts_.front();
      const std::size_t n = std::min(buffer_.size() - filled, part.size() - taken_);
      std::memcpy(buffer_.data() + filled, part.data() + taken_, n);
      filled += n;
      taken_ += n;
      if (taken_ == part.size()) parts_ = parts_.subspan(1), taken_ = 0;
    }
    next = buffer_.data() + behind;
    end = buffer_.data() + filled;
    return true;
  }

 private:
  static constexpr std::size_t kGivenBack = 4;  // whole bytes the bit word may hold
  std::span<const std::string_view> parts_;
  std::size_t taken_ = 0;  // of the first part
  // Room for the longest stored block at once, beside what is kept.
  std::array<std::uint8_t, 128 * 1024> buffer_;
};

bool BitReader::PullMore() { return parts_ && parts_->Pull(next_, end_); }

// ---- Huffman tables -------------------------------------------------------------------------
// A code is looked up with the next MainBits bits of input; codes longer than that continue in
// a second table reached through the entry of their first MainBits bits. Entries hold what the
// code means, already decoded: a literal byte, the base of a length or distance and how many
// extra bits follow it, the end of the block, a link to a second table, or nothing valid.

enum Op : std::uint8_t {
  // 0..13: a length or distance base, followed by this many extra bits.
  kLiteral = 16,
  kEndOfBlock,
  kLink,
  kInvalid,
};

// No default values: a table is filled anew for every dynamic block, its main table whole and
// its second tables wherever a link leads, and nothing else is ever read.
struct Entry {
  std::uint16_t value;  // literal, base of a length or distance, or a second table's start
  std::uint8_t bits;    // length of the code; for a link, the bits that index the second table
  std::uint8_t op;
};

constexpr Entry kNoCode = {0, 0, kInvalid};

constexpr int kMaxCodeBits = 15;
constexpr int kLiteralLengthSymbols = 288;  // of which 286 and 287 never occur
constexpr int kDistanceSymbols = 32;        // of which 30 and 31 never occur
constexpr int kCodeLengthSymbols = 19;

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                           15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                           67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[30] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block gives the lengths of the code-length code.
constexpr std::uint8_t kCodeLengthOrder[kCodeLengthSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                               11, 4,  12, 3, 13, 2, 14, 1, 15};

Entry LiteralLengthMeaning(int symbol) {
  if (symbol < 256) return {static_cast<std::uint16_t>(symbol), 0, kLiteral};
  if (symbol == 256) return {0, 0, kEndOfBlock};
  if (symbol < 257 + 29) return {kLengthBase[symbol - 257], 0, kLengthExtra[symbol - 257]};
  return kNoCode;
}

Entry DistanceMeaning(int symbol) {
  if (symbol < 30) return {kDistanceBase[symbol], 0, kDistanceExtra[symbol]};
  return kNoCode;
}

Entry CodeLengthMeaning(int symbol) { return {static_cast<std::uint16_t>(symbol), 0, kLiteral}; }

constexpr std::array<std::uint8_t, 256> kReversedBytes = [] {
  std::array<std::uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      t[i] |= static_cast<std::uint8_t>(((i >> bit) & 1) << (7 - bit));
    }
  }
  return t;
}();

// The low `length` bits of `code` (at most 16), in reverse order.
std::uint32_t ReverseBits(std::uint32_t code, int length) {
  const std::uint32_t reversed16 =
      (kReversedBytes[code & 0xFF] << 8) | kReversedBytes[(code >> 8) & 0xFF];
  return reversed16 >> (16 - length);
}

// Capacity: the main table, plus second tables. A second table of 2^d entries holds at least
// d + 1 codes (the deepest code under it is d bits past the main table), so N codes need at
// most N · 2^d / (d + 1) entries of second tables, d being at most kMaxCodeBits - MainBits.
template <int MainBits, int Capacity>
class HuffmanTable {
 public:
  // Builds the table from the code length of each symbol (0: unused). False for lengths that
  // over-subscribe the code, or leave it incomplete other than as deflate allows: no codes at
  // all (a block of literals needs no distances), or a single code of one bit.
  bool Build(std::span<const std::uint8_t> lengths, Entry (*meaning)(int)) {
    std::array<int, kMaxCodeBits + 1> count{};
    for (std::uint8_t length : lengths) ++count[length];
    count[0] = 0;
    int unused = 1;  // code space left at each length, in units of that length
    int used = 0;
    for (int length = 1; length <= kMaxCodeBits; ++length) {
      unused = unused * 2 - count[length];
      if (unused < 0) return false;
      used += count[length];
    }
    if (unused > 0 && used > 0 && !(used == 1 && count[1] == 1)) return false;

    // The symbols in canonical order, by code length and then by symbol: their codes count up
    // along it. Codes are looked up bit-reversed, as the stream gives a code's first bit lowest.
    std::array<int, kMaxCodeBits + 1> at{};
    for (int length = 2; length <= kMaxCodeBits; ++length) {
      at[length] = at[length - 1] + count[length - 1];
    }
    std::array<std::uint16_t, kLiteralLengthSymbols> sorted;
    for (std::size_t s = 0; s < lengths.size(); ++s) {
      if (lengths[s] != 0) sorted[at[lengths[s]]++] = static_cast<std::uint16_t>(s);
    }
    auto entry = [&](int symbol, int length) {
      Entry e = meaning(symbol);
      e.bits = static_cast<std::uint8_t>(length);
      return e;
    };

    // The main table grows a bit at a time: each step repeats what the shorter codes filled and
    // adds the codes of the new length. What no code reaches stays kNoCode.
    entries_[0] = kNoCode;
    std::uint32_t code = 0;
    int next = 0;
    for (int length = 1; length <= MainBits; ++length, code <<= 1) {
      std::copy_n(entries_.begin(), 1 << (length - 1), entries_.begin() + (1 << (length - 1)));
      for (int n = 0; n < count[length]; ++n, ++next) {
        entries_[ReverseBits(code++, length)] = entry(sorted[next], length);
      }
    }

    // Longer codes: the main entry of their first MainBits bits links to a second table as deep
    // as the longest of them (the last, in canonical order).
    const int firstLong = next;
    std::array<std::uint16_t, kLiteralLengthSymbols> reversed;  // of the longer codes
    std::array<std::uint16_t, kLiteralLengthSymbols> linked;    // main entries that link
    int links = 0;
    for (int length = MainBits + 1; length <= kMaxCodeBits; ++length, code <<= 1) {
      for (int n = 0; n < count[length]; ++n, ++next) {
        reversed[next] = static_cast<std::uint16_t>(ReverseBits(code++, length));
        const int main = reversed[next] & (kMainSize - 1);
        if (entries_[main].op != kLink) {
          linked[links++] = static_cast<std::uint16_t>(main);
          entries_[main].op = kLink;
        }
        entries_[main].bits = static_cast<std::uint8_t>(length - MainBits);
      }
    }
    int size = kMainSize;
    for (int n = 0; n < links; ++n) {
      Entry& link = entries_[linked[n]];
      link.value = static_cast<std::uint16_t>(size);
      size += 1 << link.bits;
      if (size > Capacity) return false;
    }
    for (int n = firstLong; n < next; ++n) {
      const int length = lengths[sorted[n]];
      const Entry link = entries_[reversed[n] & (kMainSize - 1)];
      const Entry e = entry(sorted[n], length);
      for (int i = reversed[n] >> MainBits; i < (1 << link.bits); i += 1 << (length - MainBits)) {
        entries_[link.value + i] = e;
      }
    }
    return true;
  }

  // The next symbol's meaning; the reader must hold at least kMaxCodeBits bits.
  Entry Decode(BitReader& in) const {
    Entry e = entries_[in.Peek(MainBits)];
    if (e.op == kLink) e = entries_[e.value + in.PeekFrom(MainBits, e.bits)];
    in.Skip(e.bits);
    return e;
  }

 private:
  static constexpr int kMainSize = 1 << MainBits;
  std::array<Entry, Capacity> entries_;
};

// 288 codes, second tables of up to 2^5 entries; 30 codes, up to 2^7; the code-length code
// has at most 7 bits and needs none.
using LiteralLengthTable = HuffmanTable<10, (1 << 10) + kLiteralLengthSymbols * 32 / 6>;
using DistanceTable = HuffmanTable<8, (1 << 8) + kDistanceSymbols * 128 / 8>;
using CodeLengthTable = HuffmanTable<7, 1 << 7>;

struct FixedTables {
  LiteralLengthTable literalLength;
  DistanceTable distance;
};

const FixedTables& Fixed() {
  static const FixedTables tables = [] {
    FixedTables t;
    std::array<std::uint8_t, kLiteralLengthSymbols> lengths{};
    std::fill(lengths.begin(), lengths.begin() + 144, 8);
    std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
    std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
    std::fill(lengths.begin() + 280, lengths.end(), 8);
    t.literalLength.Build(lengths, LiteralLengthMeaning);
    std::array<std::uint8_t, kDistanceSymbols> distances;
    distances.fill(5);
    t.distance.Build(distances, DistanceMeaning);
    return t;
  }();
  return tables;
}

// ---- Adler-32 -------------------------------------------------------------------------------

// `adler` is the value of the bytes before `data` (1 for none).
std::uint32_t Adler32(std::span<const std::uint8_t> data, std::uint32_t adler = 1) {
  constexpr std::uint32_t kModulus = 65521;
  constexpr std::size_t kRun = 5552;  // the longest run whose sums cannot overflow 32 bits
  std::uint32_t a = adler & 0xFFFF;
  std::uint32_t b = adler >> 16;
  while (!data.empty()) {
    const std::size_t n = std::min(kRun, data.size());
    std::size_t i = 0;
    // Eight bytes a step: b gains eight times a, and each byte as many times as the sums it
    // enters. Both sums over the step are free of the chain from a to b.
    for (; i + 8 <= n; i += 8) {
      std::uint32_t sum = 0;
      std::uint32_t weighted = 0;
      for (std::uint32_t k = 0; k < 8; ++k) {
        sum += data[i + k];
        weighted += (8 - k) * data[i + k];
      }
      b += 8 * a + weighted;
      a += sum;
    }
    for (; i < n; ++i) {
      a += data[i];
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
    data = data.subspan(n);
  }
  return (b << 16) | a;
}

// ---- Blocks ---------------------------------------------------------------------------------

class Window;

// Where the inflated bytes go: a buffer the stream must fill exactly, or a window that hands
// them on as it fills.
struct Output {
  std::uint8_t* begin;
  std::uint8_t* next;
  std::uint8_t* end;
  Window* window = nullptr;

  // At least 258 bytes more room (the longest copy), when the output is a window.
  inline bool MakeRoom();

  std::size_t Written() const { return static_cast<std::size_t>(next - begin); }
  std::size_t Room() const { return static_cast<std::size_t>(end - next); }

  // Repeats `length` bytes from `back` bytes behind, the two ranges overlapping when back <
  // length. The caller has checked both against Written and Room.
  void Repeat(std::size_t length, std::size_t back) {
    std::uint8_t* to = next;
    const std::uint8_t* from = next - back;
    next += length;
    if (back >= 8 && Room() >= 8) {
      // Eight bytes at a time; the last word may write up to seven bytes past the copy, which
      // later output overwrites.
      do {
        std::memcpy(to, from, 8);
        to += 8;
        from += 8;
      } while (to < next);
    } else if (back == 1) {
      std::memset(to, *from, length);
    } else {
      while (to < next) *to++ = *from++;
    }
  }
};

// A streamed output: the last 32 KiB inflated (as far back as a copy reaches) and room for more.
// When the room runs out, what was not handed on yet goes to the sink and the window slides.
class Window {
 public:
  explicit Window(const InflateSink& sink) : sink_(sink) {}

  Output Start() { return {buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size(), this}; }

  // Hands on what `out` holds that was not yet handed on.
  bool HandOn(const Output& out) {
    const std::span<const std::uint8_t> bytes(out.begin + handedOn_, out.next);
    if (bytes.empty()) return true;
    adler_ = Adler32(bytes, adler_);
    handedOn_ = static_cast<std::size_t>(out.next - out.begin);
    return sink_(bytes);
  }

  bool Slide(Output& out) {
    if (!HandOn(out)) return false;
    const std::size_t kept = std::min(out.Written(), kReach);
    std::memmove(out.begin, out.next - kept, kept);
    out.next = out.begin + kept;
    handedOn_ = kept;
    return true;
  }

  std::uint32_t Adler() const { return adler_; }

 private:
  static constexpr std::size_t kReach = 32768;
  const InflateSink& sink_;
  std::uint32_t adler_ = 1;
  std::size_t handedOn_ = 0;
  std::array<std::uint8_t, kReach + 96 * 1024> buffer_;
};

bool Output::MakeRoom() { return window && window->Slide(*this); }

class Inflater {
 public:
  Inflater(BitReader in, Output out) : in_(in), out_(out) {}

  const Output& Out() const { return out_; }

  // The zlib header: deflate with a window of at most 32 KiB, a valid check, no preset
  // dictionary.
  bool Header() {
    in_.Refill();
    const std::uint32_t method = in_.Take(8);
    const std::uint32_t flags = in_.Take(8);
    return (method & 0x0F) == 8 && (method >> 4) <= 7 && (method * 256 + flags) % 31 == 0 &&
           (flags & 0x20) == 0;
  }

  // Every block up to the final one; true when they filled the output exactly.
  bool Blocks() {
    for (;;) {
      in_.Refill();
      const bool final = in_.Take(1) != 0;
      bool ok = false;
      switch (in_.Take(2)) {
        case 0:
          ok = StoredBlock();
          break;
        case 1:
          ok = Codes(Fixed().literalLength, Fixed().distance);
          break;
        case 2:
          ok = DynamicTables() && Codes(literalLength_, distance_);
          break;
        default:
          return false;
      }
      if (!ok) return false;
      if (final) return true;
    }
  }

  // The big-endian word after the last block (the zlib check value).
  std::optional<std::uint32_t> TrailingWord() {
    const std::uint8_t* p = in_.ToByteBoundary() ? in_.TakeBytes(4) : nullptr;
    if (!p) return std::nullopt;
    return (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
  }

 private:
  bool StoredBlock() {
    if (!in_.ToByteBoundary()) return false;
    const std::uint8_t* header = in_.TakeBytes(4);
    if (!header) return false;
    const std::size_t length = header[0] | (header[1] << 8);
    const std::size_t complement = header[2] | (header[3] << 8);
    if ((length ^ 0xFFFF) != complement) return false;
    const std::uint8_t* bytes = in_.TakeBytes(length);
    if (!bytes) return false;
    for (std::size_t left = length; left > 0;) {
      if (out_.Room() == 0 && !out_.MakeRoom()) return false;
      const std::size_t n = std::min(left, out_.Room());
      out_.next = std::copy_n(bytes, n, out_.next);
      bytes += n;
      left -= n;
    }
    return true;
  }

  // Reads a dynamic block's code lengths, themselves Huffman-coded, and builds its tables.
  bool DynamicTables() {
    in_.Refill();
    const int literalCount = static_cast<int>(in_.Take(5)) + 257;
    const int distanceCount = static_cast<int>(in_.Take(5)) + 1;
    const int codeLengthCount = static_cast<int>(in_.Take(4)) + 4;
    if (literalCount > 286 || distanceCount > 30) return false;

    std::array<std::uint8_t, kCodeLengthSymbols> codeLengthLengths{};
    for (int i = 0; i < codeLengthCount; ++i) {
      in_.Refill();
      codeLengthLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(in_.Take(3));
    }
    CodeLengthTable codeLengths;
    if (!codeLengths.Build(codeLengthLengths, CodeLengthMeaning)) return false;

    // Literal/length and distance lengths form one sequence: a repeat may run across both.
    std::array<std::uint8_t, 286 + 30> lengths{};
    const int total = literalCount + distanceCount;
    for (int i = 0; i < total;) {
      in_.Refill();
      const Entry e = codeLengths.Decode(in_);
      if (e.op == kInvalid) return false;
      if (e.value < 16) {
        lengths[i++] = static_cast<std::uint8_t>(e.value);
        continue;
      }
      std::uint8_t value = 0;
      int repeat;
      if (e.value == 16) {
        if (i == 0) return false;
        value = lengths[i - 1];
        repeat = 3 + static_cast<int>(in_.Take(2));
      } else if (e.value == 17) {
        repeat = 3 + static_cast<int>(in_.Take(3));
      } else {
        repeat = 11 + static_cast<int>(in_.Take(7));
      }
      if (repeat > total - i) return false;
      std::fill_n(lengths.begin() + i, repeat, value);
      i += repeat;
    }
    const std::span<const std::uint8_t> all(lengths.data(), total);
    return literalLength_.Build(all.first(literalCount), LiteralLengthMeaning) &&
           distance_.Build(all.subspan(literalCount), DistanceMeaning);
  }

  // A block's symbols up to its end. The reader and the output are worked on as local copies:
  // the compiler keeps those in registers, which it cannot do for members that the output bytes
  // might alias.
  template <class Literals, class Distances>
  bool Codes(const Literals& literalLength, const Distances& distance) {
    BitReader in = in_;
    Output out = out_;
    const bool ended = Symbols(literalLength, distance, in, out);
    in_ = in;
    out_ = out;
    return ended;
  }

  template <class Literals, class Distances>
  static bool Symbols(const Literals& literalLength, const Distances& distance, BitReader& in,
                      Output& out) {
    for (;;) {
      in.Refill();
      const Entry e = literalLength.Decode(in);
      if (e.op == kLiteral) {
        if (out.next == out.end && !out.MakeRoom()) return false;
        *out.next++ = static_cast<std::uint8_t>(e.value);
        continue;
      }
      if (e.op == kEndOfBlock) return true;
      if (e.op == kInvalid) return false;
      const std::size_t length = e.value + in.Take(e.op);
      in.Refill();
      const Entry d = distance.Decode(in);
      if (d.op == kInvalid) return false;
      in.Refill();
      const std::size_t back = d.value + in.Take(d.op);
      if (back > out.Written()) return false;
      if (length > out.Room() && !out.MakeRoom()) return false;
      out.Repeat(length, back);
    }
  }

  BitReader in_;
  Output out_;
  LiteralLengthTable literalLength_;
  DistanceTable distance_;
};

}  // namespace

bool InflateZlib(std::string_view stream, std::span<std::uint8_t> out) {
  if (stream.size() < 2) return false;
  Inflater inflater(BitReader(stream), Output{out.data(), out.data(), out.data() + out.size()});
  if (!inflater.Header() || !inflater.Blocks() || inflater.Out().Room() != 0) return false;
  const auto check = inflater.TrailingWord();
  return check && *check == Adler32(out);
}

bool InflateZlibStream(std::span<const std::string_view> parts, const InflateSink& sink) {
  // Both are large: on the heap, not on a worker thread's stack.
  const auto window = std::make_unique<Window>(sink);
  std::unique_ptr<InputParts> input;
  BitReader reader(parts.size() == 1 ? parts.front() : std::string_view());
  if (parts.size() > 1) {
    input = std::make_unique<InputParts>(parts);
    reader = BitReader(*input);
  }
  Inflater inflater(reader, window->Start());
  if (!inflater.Header() || !inflater.Blocks() || !window->HandOn(inflater.Out())) return false;
  const auto check = inflater.TrailingWord();
  return check && *check == window->Adler();
}

}  // namespace platform
