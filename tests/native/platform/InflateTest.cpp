/*
 * Tests the zlib inflater two ways. First, against streams that zlib's own deflate writes at every
 * level and strategy. Second, against streams built bit by bit to reach the edges and faults of
 * the deflate format. BitWriter packs bits in deflate's order, and BlockHeader, StoredBlock,
 * FixedSymbol and DynamicHeader write block parts into it, with CanonicalCodes supplying codes
 * from lengths. Zlib wraps the result with a header and the Adler-32 of the expected output.
 * Inflate fills a buffer of exactly the expected size; InflateStreamed feeds the stream in parts
 * to the streaming form and joins what its sink receives.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <optional>
#include <span>
#include <random>
#include <string>
#include <vector>

#include "platform/Inflate.h"

namespace platform {
namespace {

// ---- Writing streams by hand -----------------------------------------------------------------

// Deflate's bits, least significant first; Huffman codes go most significant bit first.
class BitWriter {
 public:
  // Writes count bits of value, lowest first, the order deflate uses for header fields and extra
  // bits.
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  // Writes a Huffman code highest bit first, so code 6 of length 3 goes out as 1, 1, 0.
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  // Pads with zero bits up to the next byte boundary, and does nothing when already aligned.
  void ToByte() {
    while (used_ != 0) Bit(0);
  }
  // Pads first, so a last partial byte is included in the result.
  std::string Bytes() {
    ToByte();
    return bytes_;
  }

 private:
  // Adds a new zero byte whenever the last one is full. used_ counts the bits taken in the last
  // byte, from 0 to 7.
  void Bit(std::uint32_t bit) {
    if (used_ == 0) bytes_.push_back(0);
    bytes_.back() = static_cast<char>(bytes_.back() | (bit << used_));
    used_ = (used_ + 1) % 8;
  }
  std::string bytes_;
  int used_ = 0;
};

void BlockHeader(BitWriter& w, bool final, int type) {
  // The final flag comes first, then the block type: 0 stored, 1 fixed codes, 2 dynamic codes.
  w.Bits(final ? 1 : 0, 1);
  w.Bits(static_cast<std::uint32_t>(type), 2);
}

void StoredBlock(BitWriter& w, bool final, std::string_view bytes) {
  BlockHeader(w, final, 0);
  // Stored data starts on a byte boundary, followed by a 16-bit length and its ones' complement,
  // so one block holds at most 65535 bytes.
  w.ToByte();
  w.Bits(static_cast<std::uint32_t>(bytes.size()), 16);
  w.Bits(static_cast<std::uint32_t>(bytes.size()) ^ 0xFFFF, 16);
  for (char c : bytes) w.Bits(static_cast<unsigned char>(c), 8);
}

// The fixed code of a literal/length symbol.
void FixedSymbol(BitWriter& w, int symbol) {
  // Deflate's fixed literal/length code. 'a' (97) becomes 0x30 + 97 = 0x91 in 8 bits, end of block
  // 256 becomes 0 in 7 bits, and 285 becomes 0xC0 + 5 in 8 bits.
  if (symbol < 144) {
    w.Code(0x30 + symbol, 8);
  } else if (symbol < 256) {
    w.Code(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    w.Code(symbol - 256, 7);
  } else {
    w.Code(0xC0 + symbol - 280, 8);
  }
}

// Canonical codes from code lengths, as deflate assigns them.
std::vector<std::uint32_t> CanonicalCodes(const std::vector<int>& lengths) {
  // count and next are indexed by length, so every length must lie between 0 and 16.
  std::array<std::uint32_t, 17> count{}, next{};
  for (int length : lengths) ++count[length];
  // Zero marks an unused symbol; clearing its count keeps unused symbols from shifting the first
  // codes.
  count[0] = 0;
  for (int length = 1; length <= 16; ++length) {
    // The first code of each length follows all shorter codes. For example, lengths {2, 1, 3, 3}
    // give next values 0, 2 and 6 for lengths 1 to 3, so the symbols get the codes 2, 0, 6 and 7.
    next[length] = (next[length - 1] + count[length - 1]) << 1;
  }
  std::vector<std::uint32_t> codes(lengths.size());
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    if (lengths[s] != 0) codes[s] = next[lengths[s]]++;
  }
  return codes;
}

// The order in which deflate stores the 19 code-length code lengths.
constexpr int kCodeLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                      11, 4,  12, 3, 13, 2, 14, 1, 15};

struct CodeLengthItem {
  int symbol;  // 0..15: a length; 16: repeat the last (2 extra bits); 17, 18: zeros (3, 7)
  int extra = 0;
};

// A dynamic block's header: counts, the code-length code, then the items coded with it.
void DynamicHeader(BitWriter& w, bool final, int literals, int distances,
                   const std::vector<int>& codeLengthLengths,
                   const std::vector<CodeLengthItem>& items) {
  BlockHeader(w, final, 2);
  // The counts are stored less their least values, 257 for literal/length codes and 1 for distance
  // codes; e.g. 286 literal/length codes store 29.
  w.Bits(literals - 257, 5);
  w.Bits(distances - 1, 5);
  // The count field is always 19 - 4, so all 19 code-length lengths follow in stored order at 3
  // bits each, which limits them to 7.
  w.Bits(19 - 4, 4);
  for (int symbol : kCodeLengthOrder) w.Bits(codeLengthLengths[symbol], 3);
  const std::vector<std::uint32_t> codes = CanonicalCodes(codeLengthLengths);
  for (const CodeLengthItem& item : items) {
    w.Code(codes[item.symbol], codeLengthLengths[item.symbol]);
    // Only the repeat symbols carry extra bits, 2, 3 and 7 bits wide.
    if (item.symbol == 16) w.Bits(item.extra, 2);
    if (item.symbol == 17) w.Bits(item.extra, 3);
    if (item.symbol == 18) w.Bits(item.extra, 7);
  }
}

// The plain case: every length written as itself, each with a four-bit code.
void DynamicHeader(BitWriter& w, bool final, const std::vector<int>& literalLengths,
                   const std::vector<int>& distanceLengths) {
  // Sixteen four-bit codes for the lengths 0 to 15 make a complete code, and the repeat symbols
  // are left unused. Every length in both vectors must therefore be at most 15.
  std::vector<int> codeLengthLengths(19, 4);
  codeLengthLengths[16] = codeLengthLengths[17] = codeLengthLengths[18] = 0;
  std::vector<CodeLengthItem> items;
  // {length} makes an item with no extra bits.
  for (int length : literalLengths) items.push_back({length});
  for (int length : distanceLengths) items.push_back({length});
  DynamicHeader(w, final, static_cast<int>(literalLengths.size()),
                static_cast<int>(distanceLengths.size()), codeLengthLengths, items);
}

// Most significant byte first, the order zlib uses for its trailer and dictionary id.
std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

std::uint32_t Adler(std::string_view data) {
  // adler32(0, nullptr, 0) gives zlib's starting value for the checksum.
  return static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0),
                                            reinterpret_cast<const Bytef*>(data.data()),
                                            static_cast<uInt>(data.size())));
}

// A zlib stream around deflate data, checked against what it should give.
std::string Zlib(const std::string& deflate, std::string_view expected) {
  // The trailer checks the expected output, not the deflate bytes, so a stream can hold one
  // deliberate fault while its check still matches. The two header bytes equal ZlibHeader(0x78,
  // 0).
  return std::string("\x78\x01", 2) + deflate + Be32(Adler(expected));
}

std::optional<std::string> Inflate(std::string_view stream, std::size_t size) {
  // The buffer is exactly size bytes, and InflateZlib must fill it with no room to spare.
  std::string out(size, '\0');
  if (!InflateZlib(stream, {reinterpret_cast<std::uint8_t*>(out.data()), size})) {
    return std::nullopt;
  }
  return out;
}

std::string RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string out(size, '\0');
  // Each 32-bit draw is cut to its low byte, and the fixed seed makes every run produce the same
  // bytes.
  for (char& c : out) c = static_cast<char>(random());
  return out;
}

// ---- Streams from zlib ----------------------------------------------------------------------

struct Piece {
  std::string_view data;
  int level = Z_DEFAULT_COMPRESSION;
  int strategy = Z_DEFAULT_STRATEGY;
  int flush = Z_NO_FLUSH;  // Z_SYNC_FLUSH ends the block (the window is kept)
};

std::string Compress(const std::vector<Piece>& pieces) {
  z_stream z{};
  // The first piece sets the starting level and strategy. Window bits 15 and memory level 8 are
  // zlib's usual values.
  deflateInit2(&z, pieces.front().level, Z_DEFLATED, 15, 8, pieces.front().strategy);
  std::string out;
  char buffer[1 << 16];
  // drain calls step with an empty full-size buffer and repeats while a call fills it completely,
  // since zlib may then have more output waiting.
  auto drain = [&](auto step) {
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      step();
      out.append(buffer, sizeof buffer - z.avail_out);
    } while (z.avail_out == 0);
  };
  for (const Piece& piece : pieces) {
    // Changing parameters can make zlib emit the data for input so far, so this call is drained
    // too.
    drain([&] { deflateParams(&z, piece.level, piece.strategy); });
    // zlib's input pointer is not const, hence the cast; the data is only read.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data.data()));
    z.avail_in = static_cast<uInt>(piece.data.size());
    drain([&] { deflate(&z, piece.flush); });
  }
  // Z_FINISH writes the last block and the Adler-32 trailer.
  drain([&] { deflate(&z, Z_FINISH); });
  deflateEnd(&z);
  return out;
}

// Data of several kinds: incompressible, words, long runs, bytes of very uneven frequency (long
// Huffman codes) and far repeats.
std::vector<std::pair<const char*, std::string>> Samples() {
  std::mt19937 random(7);
  std::string words;
  const char* vocabulary[] = {"tab ", "icon ", "group ", "launcher ", "picture ", "\r\n"};
  while (words.size() < 60000) words += vocabulary[random() % 6];
  std::string uneven;
  // With p = 0.45 most bytes are 0, 1 or 2 and large values are rare, which gives the rare symbols
  // long codes. std::min caps each draw at 255.
  std::geometric_distribution<int> geometric(0.45);
  while (uneven.size() < 40000) uneven += static_cast<char>(std::min(geometric(random), 255));
  // The second copy of block starts 32000 bytes (20000 + 12000) after the first, inside the
  // 32768-byte window.
  const std::string block = RandomBytes(20000, 3);
  return {{"random", RandomBytes(70000, 1)},
          {"words", words},
          {"zeros", std::string(70000, '\0')},
          {"uneven", uneven},
          {"far repeats", block + RandomBytes(12000, 4) + block}};
}

TEST(Inflate, ReadsWhatZlibWritesAtEverySetting) {
  const struct {
    const char* name;
    int level;
    int strategy;
  } settings[] = {
      {"stored", 0, Z_DEFAULT_STRATEGY},
      {"fastest", 1, Z_DEFAULT_STRATEGY},
      {"default", 6, Z_DEFAULT_STRATEGY},
      {"best", 9, Z_DEFAULT_STRATEGY},
      {"filtered", 9, Z_FILTERED},
      {"Huffman only", 6, Z_HUFFMAN_ONLY},
      {"runs", 6, Z_RLE},
      {"fixed codes", 6, Z_FIXED},
  };
  for (const auto& [sample, data] : Samples()) {
    for (const auto& s : settings) {
      SCOPED_TRACE(std::string(sample) + ", " + s.name);
      // Eight settings per sample, each decoded into exactly the sample's size.
      EXPECT_EQ(Inflate(Compress({{data, s.level, s.strategy}}), data.size()), data);
    }
    // Many blocks, each free to refer back into the ones before it.
    SCOPED_TRACE(std::string(sample) + ", a block every 1000 bytes");
    std::vector<Piece> pieces;
    // Z_SYNC_FLUSH after every 1000 bytes ends a block there but keeps the window, so later blocks
    // still copy from earlier ones.
    for (std::size_t at = 0; at < data.size(); at += 1000) {
      pieces.push_back(
          {std::string_view(data).substr(at, 1000), 6, Z_DEFAULT_STRATEGY, Z_SYNC_FLUSH});
    }
    EXPECT_EQ(Inflate(Compress(pieces), data.size()), data);
  }
}

TEST(Inflate, StoredBlocksAnywhereAfterUnalignedBits) {
  // 65535 bytes is the most one stored block can hold.
  const std::string big = RandomBytes(65535, 5);
  BitWriter w;
  StoredBlock(w, false, "");
  BlockHeader(w, false, 1);  // a fixed block leaves the stream mid-byte
  // The empty stored block takes 5 bytes, and this fixed block adds 3 + 8 + 7 = 18 bits. The next
  // stored header therefore starts two bits into a byte and must skip to the boundary.
  FixedSymbol(w, 'a');
  FixedSymbol(w, 256);
  StoredBlock(w, false, big);
  StoredBlock(w, true, "end");
  const std::string expected = "a" + big + "end";
  EXPECT_EQ(Inflate(Zlib(w.Bytes(), expected), expected.size()), expected);
}

// Nothing to write, into a buffer that has no address at all (found by fuzzing).
TEST(Inflate, EmptyBlocksIntoAnEmptyBuffer) {
  BitWriter w;
  StoredBlock(w, false, "");
  BlockHeader(w, true, 1);
  FixedSymbol(w, 256);
  // An empty span has no data pointer and size zero, and the inflater must succeed without
  // writing.
  EXPECT_TRUE(InflateZlib(Zlib(w.Bytes(), ""), {}));
}

TEST(Inflate, LongestCopyFromFarthestBackAcrossBlocks) {
  const std::string window = RandomBytes(32768, 6);
  BitWriter w;
  // 32768 stored bytes fill the window exactly, so the copy below reaches its far end.
  StoredBlock(w, false, window);
  BlockHeader(w, true, 1);
  FixedSymbol(w, 285);  // length 258
  w.Code(29, 5);        // distance 24577 + 8191 = 32768
  w.Bits(8191, 13);
  FixedSymbol(w, 'x');
  FixedSymbol(w, 265);  // length 11 + 1 = 12
  w.Bits(1, 1);
  w.Code(1, 5);  // distance 2: overlaps what it writes
  FixedSymbol(w, 256);

  std::string expected = window;
  // The expected copy is built one byte at a time from 32768 bytes back.
  for (int i = 0; i < 258; ++i) expected += expected[expected.size() - 32768];
  expected += 'x';
  // Copying 12 bytes from 2 back repeats the last two bytes six times, each byte being read just
  // after it was written.
  for (int i = 0; i < 12; ++i) expected += expected[expected.size() - 2];
  EXPECT_EQ(Inflate(Zlib(w.Bytes(), expected), expected.size()), expected);
}

// Fifteen-bit codes in both alphabets: lengths 1, 2, … 14, 15, 15 make a complete code.
TEST(Inflate, LongestCodesOfBothAlphabets) {
  std::vector<int> comb(16);
  // The Kraft sum 1/2 + 1/4 + … + 1/2^15 + 1/2^15 is exactly 1, so no code is left over or short.
  for (int i = 0; i < 15; ++i) comb[i] = i + 1;
  comb[15] = 15;
  std::vector<int> literals(286, 0);
  // 'A' to 'M' take lengths 1 to 13, end of block takes 14, and symbols 257 and 285 take the two
  // 15s. The 286 entries are the most a block may declare.
  for (int i = 0; i < 13; ++i) literals['A' + i] = comb[i];
  literals[256] = comb[13];
  literals[257] = comb[14];  // length 3
  literals[285] = comb[15];  // length 258
  const std::vector<int> distances = comb;
  const auto literalCodes = CanonicalCodes(literals);
  const auto distanceCodes = CanonicalCodes(distances);
  auto literal = [&](BitWriter& w, int s) { w.Code(literalCodes[s], literals[s]); };
  auto distance = [&](BitWriter& w, int s) { w.Code(distanceCodes[s], distances[s]); };

  BitWriter w;
  DynamicHeader(w, true, literals, distances);
  std::string expected;
  // 20 rounds of 13 letters give 260 bytes, enough for a copy from 256 back.
  for (int round = 0; round < 20; ++round) {
    for (int i = 0; i < 13; ++i) {
      literal(w, 'A' + i);
      expected += static_cast<char>('A' + i);
    }
  }
  literal(w, 285);
  distance(w, 15);  // 193 + 63 = 256, the deepest distance code
  w.Bits(63, 6);
  for (int i = 0; i < 258; ++i) expected += expected[expected.size() - 256];
  literal(w, 257);
  distance(w, 14);  // 129 + 5
  w.Bits(5, 6);
  for (int i = 0; i < 3; ++i) expected += expected[expected.size() - 134];
  literal(w, 257);
  distance(w, 0);  // 1, the shortest code
  // Distance 1 repeats the last byte three times.
  for (int i = 0; i < 3; ++i) expected += expected.back();
  literal(w, 256);
  EXPECT_EQ(Inflate(Zlib(w.Bytes(), expected), expected.size()), expected);
}

// A block of literals needs no distance codes; a single distance code has one bit.
TEST(Inflate, BlocksWithNoDistanceCodesOrOnlyOne) {
  std::vector<int> literals(258, 0);
  // Canonical codes: 'a' is 0 in one bit, while 256 is 2 and 257 is 3 in two bits, as written
  // below.
  literals['a'] = 1;
  literals[256] = 2;
  literals[257] = 2;
  BitWriter w;
  // A single distance length of 0 means the block has no distance codes, so it may only hold
  // literals.
  DynamicHeader(w, false, literals, {0});
  w.Code(0, 1);  // 'a'
  w.Code(2, 2);  // end of block
  // The second block copies across the block boundary: length 3 at distance 1 turns "a" into
  // "aaaa".
  DynamicHeader(w, true, literals, {1});
  w.Code(3, 2);  // length 3
  w.Code(0, 1);  // distance 1
  w.Code(2, 2);
  EXPECT_EQ(Inflate(Zlib(w.Bytes(), "aaaa"), 4), "aaaa");
}

std::string ZlibHeader(int method, int flags) {
  // Keeps the upper three flag bits and sets the low five so the two bytes, read as a big-endian
  // number, divide by 31. For method 0x78 with flags 0, 0x7800 % 31 is 30, so the flags become 1,
  // giving the 0x78 0x01 used throughout.
  flags &= ~31;
  flags |= 31 - (method * 256 + flags) % 31;
  return {static_cast<char>(method), static_cast<char>(flags)};
}

// The literal/length code lengths of a block of "abc": a, b, c and the end of block, two bits
// each.
std::vector<int> AbcLiterals() {
  std::vector<int> literals(257, 0);
  // Four two-bit codes fill the code exactly: a, b and c get 0, 1 and 2, and end of block gets 3.
  literals['a'] = literals['b'] = literals['c'] = literals[256] = 2;
  return literals;
}

void AbcSymbols(BitWriter& w, const std::vector<int>& literals) {
  const auto codes = CanonicalCodes(literals);
  // A symbol of length 0 writes no bits, so a table that lacks a symbol leaves it out of the
  // stream.
  for (int s : {int{'a'}, int{'b'}, int{'c'}, 256}) w.Code(codes[s], literals[s]);
}

std::vector<CodeLengthItem> Items(const std::vector<int>& lengths) {
  std::vector<CodeLengthItem> items;
  for (int length : lengths) items.push_back({length});
  return items;
}

// Streams of "abc", each sound but for one fault.
TEST(Inflate, RefusesMalformedStreams) {
  // Each case writes one final block and adds the Adler-32 of "abc", so the check itself would
  // pass if the block were accepted.
  auto stream = [](auto write) {
    BitWriter w;
    write(w);
    return Zlib(w.Bytes(), "abc");
  };
  // Fixed codes; a negative number is a five-bit distance code.
  auto fixed = [&](std::vector<int> symbols) {
    return stream([&](BitWriter& w) {
      BlockHeader(w, true, 1);
      // A negative entry -d writes d as a raw five-bit distance code with no extra bits.
      for (int s : symbols) s >= 0 ? FixedSymbol(w, s) : w.Code(static_cast<std::uint32_t>(-s), 5);
      FixedSymbol(w, 256);
    });
  };
  auto dynamic = [&](std::vector<int> literals, std::vector<int> distances) {
    return stream([&](BitWriter& w) {
      DynamicHeader(w, true, literals, distances);
      AbcSymbols(w, literals);
    });
  };
  // The code lengths as given items of a code-length code of the given lengths.
  auto coded = [&](std::vector<int> codeLengthLengths, int distances,
                   std::vector<CodeLengthItem> items) {
    return stream([&](BitWriter& w) {
      // Declares 257 literal/length codes plus the given number of distance codes, so the items
      // must supply exactly that many lengths in total.
      DynamicHeader(w, true, 257, distances, codeLengthLengths, items);
      AbcSymbols(w, AbcLiterals());
    });
  };
  const std::string abc = fixed({'a', 'b', 'c'});
  // Both sound streams decode first, so each case below fails only by its own single fault.
  ASSERT_EQ(Inflate(abc, 3), "abc");
  ASSERT_EQ(Inflate(dynamic(AbcLiterals(), {1}), 3), "abc");
  std::string wrongCheck = abc;
  // Flipping the last bit spoils only the Adler-32 trailer.
  wrongCheck.back() ^= 1;

  std::vector<int> noEnd = AbcLiterals();
  noEnd[256] = 0;
  // 'd' takes the end-of-block symbol's place, so the code stays complete but the block can never
  // end.
  noEnd['d'] = 2;
  std::vector<int> overfull = AbcLiterals();
  overfull['d'] = 2;
  // Six two-bit codes where only four fit.
  overfull['e'] = 2;
  std::vector<int> incomplete = AbcLiterals();
  // Three two-bit codes and one three-bit code leave one three-bit code unused.
  incomplete[256] = 3;
  std::vector<int> tooManyLiterals = AbcLiterals();
  // 287 entries make the count field 30, beyond the 286 symbols a block may declare.
  tooManyLiterals.resize(287, 0);
  // 31 distance lengths, one more than the 30 a block may declare.
  std::vector<int> tooManyDistances(31, 0);
  tooManyDistances[0] = 1;
  // Code-length codes: lengths 0, 1, 2 and "repeat the last", two bits each.
  std::vector<int> withRepeat(19, 0);
  withRepeat[0] = withRepeat[1] = withRepeat[2] = withRepeat[16] = 2;
  std::vector<int> withoutRepeat = withRepeat;
  withoutRepeat[16] = 0;
  // Three one-bit codes where only two fit.
  std::vector<int> overfullLengths(19, 0);
  overfullLengths[0] = overfullLengths[1] = overfullLengths[2] = 1;
  std::vector<CodeLengthItem> abcAndOneDistance = Items(AbcLiterals());
  abcAndOneDistance.push_back({1});
  std::vector<CodeLengthItem> repeatFirst = abcAndOneDistance;
  // Symbol 16 with extra 0 repeats the previous length three times, but here no length precedes
  // it.
  repeatFirst.insert(repeatFirst.begin(), {16, 0});
  std::vector<CodeLengthItem> repeatPastTheEnd = abcAndOneDistance;
  repeatPastTheEnd.push_back({16, 0});  // three more where one distance length is left

  const std::pair<const char*, std::string> cases[] = {
      {"nothing", ""},
      {"header only", "\x78\x01"},
      {"not deflate", ZlibHeader(0x77, 0) + abc.substr(2)},
      {"window over 32 KiB", ZlibHeader(0x88, 0) + abc.substr(2)},
      {"header check wrong", "\x78\x02" + abc.substr(2)},
      {"preset dictionary", ZlibHeader(0x78, 0x20) + Be32(1) + abc.substr(2)},
      {"Adler-32 wrong", wrongCheck},
      {"block type 3", stream([](BitWriter& w) { BlockHeader(w, true, 3); })},
      {"stored length and complement disagree",
       std::string("\x78\x01\x01\x03\x00\xFB\xFF", 7) + "abc"},
      {"distance before the start", fixed({'a', 257, -1})},
      {"literal/length symbol 286", fixed({'a', 'b', 'c', 286})},
      {"literal/length symbol 287", fixed({'a', 'b', 'c', 287})},
      {"distance symbol 30", fixed({'a', 'b', 257, -30})},
      {"distance symbol 31", fixed({'a', 'b', 257, -31})},
      {"no end-of-block code", dynamic(noEnd, {1})},
      {"literal/length code over-subscribed", dynamic(overfull, {1})},
      {"literal/length code incomplete", dynamic(incomplete, {1})},
      {"distance code over-subscribed", dynamic(AbcLiterals(), {1, 1, 1})},
      {"distance code incomplete", dynamic(AbcLiterals(), {2})},
      {"too many literal/length codes", dynamic(tooManyLiterals, {1})},
      {"too many distance codes", dynamic(AbcLiterals(), tooManyDistances)},
      {"code-length code over-subscribed", coded(overfullLengths, 1, abcAndOneDistance)},
      {"code-length code incomplete", coded(withoutRepeat, 1, abcAndOneDistance)},
      {"repeat with no length before it", coded(withRepeat, 1, repeatFirst)},
      {"repeat past the last length", coded(withRepeat, 2, repeatPastTheEnd)},
      {"a copy with no distance codes", stream([](BitWriter& w) {
         std::vector<int> literals(258, 0);
         literals['a'] = 1;
         literals[256] = literals[257] = 2;
         DynamicHeader(w, true, literals, {0});
         w.Code(0, 1);  // 'a'
         w.Code(3, 2);  // length 3, and then no distance can follow
       })},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Inflate(bytes, 3).has_value());
  }
  // The output must come out exactly as long as the caller expects.
  EXPECT_FALSE(Inflate(abc, 2).has_value());
  EXPECT_FALSE(Inflate(abc, 4).has_value());
  EXPECT_EQ(Inflate(abc + "after the end", 3), "abc");
}

TEST(Inflate, RefusesEveryTruncation) {
  const std::string data = RandomBytes(300, 8) + std::string(500, 'z') + RandomBytes(300, 8);
  const std::string_view view(data);
  // A stored piece, a fixed-code piece and a default piece, so the cuts fall inside each kind of
  // block as well as in the trailer.
  const std::string stream = Compress({{view.substr(0, 300), 0, Z_DEFAULT_STRATEGY, Z_SYNC_FLUSH},
                                       {view.substr(300, 500), 6, Z_FIXED, Z_SYNC_FLUSH},
                                       {view.substr(800), 6, Z_DEFAULT_STRATEGY}});
  ASSERT_EQ(Inflate(stream, data.size()), data);
  // No prefix may be accepted, including the empty one and every cut inside the four-byte trailer.
  for (std::size_t cut = 0; cut < stream.size(); ++cut) {
    EXPECT_FALSE(Inflate(stream.substr(0, cut), data.size()).has_value()) << "cut at " << cut;
  }
}

// ---- Streamed --------------------------------------------------------------------------------

// The stream cut into parts of `partSize` bytes and inflated piece by piece: the bytes handed on,
// joined, or nothing when the inflater refused.
std::optional<std::string> InflateStreamed(std::string_view stream, std::size_t partSize) {
  std::vector<std::string_view> parts;
  // The last part keeps whatever is left, which may be shorter than partSize.
  for (std::size_t at = 0; at < stream.size(); at += partSize) parts.push_back(stream.substr(at, partSize));
  std::string out;
  const bool ok = InflateZlibStream(parts, [&](std::span<const std::uint8_t> bytes) {
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Returning true tells the inflater to go on.
    return true;
  });
  if (!ok) return std::nullopt;
  return out;
}

TEST(Inflate, StreamedGivesTheSameBytesFromAnyParts) {
  // Far longer than the window, with copies from as far back as they reach across its slides.
  std::string long_;
  // Each round adds 51000 bytes (3 × 16000 + 3000), so 59 rounds give 3,009,000 bytes. The second
  // copy of repeated starts 32000 bytes after the first, still inside the window.
  for (std::uint32_t i = 0; long_.size() < 3'000'000; ++i) {
    const std::string repeated = RandomBytes(16000, i);
    long_ += repeated + RandomBytes(16000, i + 1000) + repeated + std::string(3000, static_cast<char>(i));
  }
  auto samples = Samples();
  samples.push_back({"long", long_});
  for (const auto& [sample, data] : samples) {
    for (int level : {0, 1, 9}) {
      const std::string stream = Compress({{data, level}});
      // Part sizes run from single bytes up to the whole stream in one part.
      for (std::size_t partSize : {std::size_t{1}, std::size_t{5}, std::size_t{8191}, std::size_t{70000}, stream.size()}) {
        if (partSize < 100 && stream.size() > 200000) continue;  // slow, and no different
        SCOPED_TRACE(std::string(sample) + ", level " + std::to_string(level) + ", parts of " + std::to_string(partSize));
        const auto out = InflateStreamed(stream, partSize);
        ASSERT_TRUE(out.has_value());
        // EXPECT_TRUE on the comparison reports a mismatch without printing both strings, which
        // here run to megabytes.
        EXPECT_TRUE(*out == data);
      }
    }
  }
}

TEST(Inflate, StreamedRefusesWhatTheWholeReaderRefuses) {
  const std::string data = RandomBytes(300, 8) + std::string(500, 'z') + RandomBytes(300, 8);
  const std::string_view view(data);
  const std::string stream = Compress({{view.substr(0, 300), 0, Z_DEFAULT_STRATEGY, Z_SYNC_FLUSH},
                                       {view.substr(300, 500), 6, Z_FIXED, Z_SYNC_FLUSH},
                                       {view.substr(800), 6, Z_DEFAULT_STRATEGY}});
  // Parts of 7 bytes split headers, codes and the trailer across part boundaries.
  ASSERT_EQ(InflateStreamed(stream, 7), data);
  for (std::size_t cut = 0; cut < stream.size(); ++cut) {
    EXPECT_FALSE(InflateStreamed(stream.substr(0, cut), 7).has_value()) << "cut at " << cut;
  }
  std::string badCheck = stream;
  badCheck.back() ^= 1;
  EXPECT_FALSE(InflateStreamed(badCheck, 7).has_value());
  // An empty list of parts is refused rather than read as an empty stream.
  EXPECT_FALSE(InflateZlibStream({}, [](std::span<const std::uint8_t>) { return true; }));
}

TEST(Inflate, StreamedStopsWhenTheSinkSaysSo) {
  const std::string data = RandomBytes(500000, 9);
  const std::string stream = Compress({{data, 1}});
  // A single part that holds the whole stream.
  const std::string_view parts[] = {stream};
  std::size_t handedOn = 0;
  EXPECT_FALSE(InflateZlibStream(parts, [&](std::span<const std::uint8_t> bytes) {
    handedOn += bytes.size();
    // Returning false, on every call, tells the inflater to stop.
    return false;
  }));
  EXPECT_GT(handedOn, 0u);
  // The sink was called, and the inflater stopped before the end and reported failure.
  EXPECT_LT(handedOn, data.size());
}

}  // namespace
}  // namespace platform
