/*
 * Builds items.dat content piece by piece for the catalogue tests. The pieces are little-endian
 * numbers, a UTF-16LE signature carrying a version, type-and-length chunks and tagged values. Node
 * chunks are made of a base chunk, a record chunk and optional extra bytes. FirstCatalogueBytes
 * gives a whole file as a hex listing, for comparing byte for byte.
 */
#pragma once
// Hand-made items.dat bytes for tests: little-endian numbers, chunks and tagged values.
#include <cstdint>
#include <string>
#include <string_view>

namespace catalogue::testing {

// Writes the lowest width bytes of v, least significant first, and drops any higher bytes:
// Le(0x1234, 4) gives 34 12 00 00.
inline std::string Le(std::uint64_t v, int width) {
  std::string out;
  for (int i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}
inline std::string Le32(std::uint32_t v) { return Le(v, 4); }

inline std::string Utf16Le(std::u16string_view text) {
  std::string out;
  for (char16_t unit : text) out += Le(unit, 2);
  return out;
}

// Reads two hex digits for each byte and skips blanks. A last lone digit is ignored, because a
// pair needs two characters left. "0A 1B" gives the bytes 0x0A and 0x1B.
inline std::string Hex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    i += 2;
  }
  return out;
}

inline std::string Signature(std::uint16_t version = 2, char16_t blank = u' ') {
  // Six UTF-16 units, 12 bytes in all, with the version as the fourth unit and blank as the fifth.
  return Utf16Le(std::u16string{u'\u2045', u'V', u'T', static_cast<char16_t>(version), blank, u'\u2046'});
}

inline std::string Chunk(std::uint32_t type, const std::string& body) {
  // The type and then the body length, four bytes each, then the body, so a chunk is always 8
  // bytes longer than its body.
  return Le32(type) + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

// A base chunk of version 2 (17-byte body) or older (12-byte body), children following.
inline std::string Base(std::uint32_t children, const std::string& childChunks = {},
                        std::uint16_t state = 0x81) {
  // The body is 4 + 4 + 2 + 1 + 6 = 17 bytes. The child chunks are appended inside the same chunk,
  // so its length covers them too.
  return Chunk(2, Le32(children) + Le32(18) + Le(state, 2) + "\x32" + std::string(6, '\0') + childChunks);
}
inline std::string OldBase(std::uint32_t children, const std::string& childChunks = {},
                           std::uint8_t state = 0x81) {
  // Same layout with a one-byte state and two zero bytes: 4 + 4 + 1 + 1 + 2 = 12 bytes, children
  // appended as before.
  return Chunk(2, Le32(children) + Le32(18) + Le(state, 1) + "\x32" + std::string(2, '\0') + childChunks);
}

// Tagged values.
inline std::string Utf16Text(std::u16string_view text) {
  // Each tagged value starts with one tag byte. Here the length counts 16-bit units, not bytes, so
  // u"ab" gives the tag, 02 00 00 00, and then four bytes of text.
  return "\x12" + Le32(static_cast<std::uint32_t>(text.size())) + Utf16Le(text);
}
inline std::string ShortAnsi(std::string_view bytes) {
  return "\x06" + Le(bytes.size(), 1) + std::string(bytes);
}
inline std::string LongAnsi(std::string_view bytes) {
  return "\x0C" + Le32(static_cast<std::uint32_t>(bytes.size())) + std::string(bytes);
}
inline std::string Utf8Text(std::string_view bytes) {
  return "\x14" + Le32(static_cast<std::uint32_t>(bytes.size())) + std::string(bytes);
}
inline std::string Int8(std::int8_t v) { return "\x02" + Le(static_cast<std::uint8_t>(v), 1); }

// A user chunk with the five values; the caption as plain ASCII by default.
inline std::string Record(const std::string& caption, const std::string& exec = Utf16Text(u""),
                          const std::string& iconFile = Utf16Text(u""),
                          const std::string& sourceFolder = Utf16Text(u""),
                          const std::string& imageIndex = Int8(0)) {
  return Chunk(4, caption + exec + iconFile + sourceFolder + imageIndex);
}

inline std::string NodeChunk(const std::string& base, const std::string& record,
                        const std::string& extra = {}) {
  return Chunk(1, base + record + extra);
}

// A leaf node with an ASCII caption.
inline std::string Leaf(std::string_view caption) {
  return NodeChunk(Base(0), Record(ShortAnsi(caption)));
}

// The first catalogue, 143 bytes: one tab "Избранное" with the picture C:\T\Data\Favorites.png.
inline std::string FirstCatalogueBytes() {
  return Hex(
      "45 20 56 00 54 00 02 00 20 00 46 20"
      "01 00 00 00"
      "01 00 00 00 77 00 00 00"
      "02 00 00 00 11 00 00 00"
      "00 00 00 00 12 00 00 00 81 00 32 00 00 00 00 00 00"
      "04 00 00 00 3C 00 00 00"
      "12 09 00 00 00 18 04 37 04 31 04 40 04 30 04 3D 04 3D 04 3E 04 35 04"
      "12 00 00 00 00"
      "06 17 43 3A 5C 54 5C 44 61 74 61 5C 46 61 76 6F 72 69 74 65 73 2E 70 6E 67"
      "12 00 00 00 00"
      "02 00"
      "03 00 00 00 12 00 00 00 18 04 37 04 31 04 40 04 30 04 3D 04 3D 04 3E 04 35 04");
}

}  // namespace catalogue::testing
