#include "platform/PngDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "platform/Inflate.h"
#include "platform/PictureFormats.h"
#include "platform/PictureReduction.h"

// Checks: the CRC of every critical chunk, and the zlib stream's Adler-32, must match. A damaged
// file is refused rather than shown with wrong pixels; libpng refuses a bad CRC on a critical
// chunk too. A tRNS chunk with a bad CRC is ignored (it is ancillary, and libpng drops damaged
// ancillary chunks); the ancillary chunks we pass over are not checked at all. Beside inflating,
// both checks cost little.

namespace platform {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

// ---- CRC-32 ---------------------------------------------------------------------------------
// Eight bytes a step with eight tables: table k gives the CRC of a byte followed by k zero bytes.

using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
  CrcTables t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (std::size_t k = 1; k < 8; ++k) {
    for (std::size_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
  }
  return t;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}

std::uint32_t Crc32(std::string_view bytes) {
  const auto& t = kCrcTables;
  auto p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  std::uint32_t c = 0xFFFFFFFFu;
  for (; n >= 8; n -= 8, p += 8) {
    c ^= Le32(p);
    const std::uint32_t high = Le32(p + 4);
    c = t[7][c & 0xFF] ^ t[6][(c >> 8) & 0xFF] ^ t[5][(c >> 16) & 0xFF] ^ t[4][c >> 24] ^
        t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
  }
  for (; n > 0; --n, ++p) c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// ---- Chunks ---------------------------------------------------------------------------------

std::uint32_t Be16(std::string_view s, std::size_t at) {
  return (static_cast<unsigned char>(s[at]) << 8) | static_cast<unsigned char>(s[at + 1]);
}

std::uint32_t Be32(std::string_view s, std::size_t at) {
  return (Be16(s, at) << 16) | Be16(s, at + 2);
}

struct Chunk {
  std::string_view type;
  std::string_view data;
  std::string_view typeAndData;  // what the CRC covers
  std::uint32_t crc = 0;

  bool Critical() const { return (type[0] & 0x20) == 0; }
  bool CrcMatches() const { return Crc32(typeAndData) == crc; }
  std::size_t FileSize() const { return 12 + data.size(); }
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The chunk starting at `at`: nothing when it does not lie whole in the file or its type is not
// four letters.
std::optional<Chunk> ChunkAt(std::string_view bytes, std::size_t at) {
  if (at > bytes.size() || bytes.size() - at < 12) return std::nullopt;
  const std::uint32_t length = Be32(bytes, at);
  if (length > 0x7FFFFFFFu || bytes.size() - at - 12 < length) return std::nullopt;
  Chunk chunk;
  chunk.typeAndData = bytes.substr(at + 4, 4 + length);
  chunk.type = chunk.typeAndData.substr(0, 4);
  chunk.data = chunk.typeAndData.substr(4);
  chunk.crc = Be32(bytes, at + 8 + length);
  if (!std::all_of(chunk.type.begin(), chunk.type.end(), IsLetter)) return std::nullopt;
  return chunk;
}

// ---- Header ---------------------------------------------------------------------------------

enum ColourType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

struct Header {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = 0;
  bool interlaced = false;

  int Channels() const {
    switch (colourType) {
      case kRgb:
        return 3;
      case kGreyAlpha:
        return 2;
      case kRgba:
        return 4;
      default:
        return 1;
    }
  }
  int BitsPerPixel() const { return Channels() * bitDepth; }
  // What the filters call a pixel: whole bytes, at least one.
  int FilterUnit() const { return std::max(1, BitsPerPixel() / 8); }
  std::size_t RowBytes(int pixels) const {
    return (static_cast<std::size_t>(pixels) * BitsPerPixel() + 7) / 8;
  }
};

bool DepthAllowed(int colourType, int depth) {
  switch (colourType) {
    case kGrey:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case kPalette:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case kRgb:
    case kGreyAlpha:
    case kRgba:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// Which sizes a header may give: those a whole decoding takes, or those a streamed reduction
// might (the decoding then decides which it will be).
enum class SizeLimits { Whole, Streamed };

std::optional<Header> ReadHeader(std::string_view data, SizeLimits limits) {
  if (data.size() != 13) return std::nullopt;
  const std::uint32_t width = Be32(data, 0);
  const std::uint32_t height = Be32(data, 4);
  if (limits == SizeLimits::Whole ? !PictureSizeAllowed(width, height) : !StreamedSizeAllowed(width, height)) {
    if (limits == SizeLimits::Streamed && width > 0 && height > 0) {
      LogSizeRefusal(SizeRefusal::Streamed, "a PNG", width, height);
    }
    return std::nullopt;
  }
  Header h;
  h.width = static_cast<int>(width);
  h.height = static_cast<int>(height);
  h.bitDepth = static_cast<unsigned char>(data[8]);
  h.colourType = static_cast<unsigned char>(data[9]);
  const int compression = data[10], filter = data[11], interlace = data[12];
  if (!DepthAllowed(h.colourType, h.bitDepth) || compression != 0 || filter != 0 ||
      (interlace != 0 && interlace != 1)) {
    return std::nullopt;
  }
  h.interlaced = interlace == 1;
  return h;
}

// ---- Passes ---------------------------------------------------------------------------------
// An interlaced picture comes in seven passes over a grid of 8 × 8 pixel squares; a plain one in
// a single pass over every pixel.

struct Pass {
  int x0, y0, dx, dy;
  int Columns(int width) const { return width > x0 ? (width - x0 + dx - 1) / dx : 0; }
  int Rows(int height) const { return height > y0 ? (height - y0 + dy - 1) / dy : 0; }
};

constexpr Pass kWhole[] = {{0, 0, 1, 1}};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

std::span<const Pass> Passes(const Header& h) {
  if (h.interlaced) return kAdam7;
  return kWhole;
}

// Filtered bytes of the whole picture: each row of each pass, led by its filter type.
std::uint64_t ImageDataSize(const Header& h) {
  std::uint64_t size = 0;
  for (const Pass& pass : Passes(h)) {
    const int columns = pass.Columns(h.width);
    if (columns > 0) {
      size += static_cast<std::uint64_t>(pass.Rows(h.height)) * (1 + h.RowBytes(columns));
    }
  }
  return size;
}

// ---- What the chunks say --------------------------------------------------------------------

struct Png {
  Header header;
  std::array<ui::Argb, 256> palette;  // opaque black past the palette's own entries
  int paletteEntries = 0;
  bool transparencySeen = false;
  std::array<std::uint32_t, 3> colourKey;   // grey in [0], or red, green and blue
  std::vector<std::string_view> imageData;  // the IDAT chunks' data, in order
};

// No sample equals it: the key of a picture without one.
constexpr std::uint32_t kNoKey = 0x10000;

// PLTE: one to 256 entries; entries past what the bit depth can index are never used. False
// when a palette picture's palette is unusable or repeated; colour pictures' suggested
// palettes, and palettes in grey pictures, are passed over.
bool ReadPalette(std::string_view data, Png& png) {
  if (png.header.colourType != kPalette) return true;
  if (png.paletteEntries > 0 || data.empty() || data.size() % 3 != 0 || data.size() > 3 * 256) {
    return false;
  }
  const int entries = std::min(static_cast<int>(data.size() / 3), 1 << png.header.bitDepth);
  for (int i = 0; i < entries; ++i) {
    png.palette[i] = ui::MakeArgb(255, static_cast<unsigned char>(data[3 * i]),
                                  static_cast<unsigned char>(data[3 * i + 1]),
                                  static_cast<unsigned char>(data[3 * i + 2]));
  }
  png.paletteEntries = entries;
  return true;
}

// tRNS: alpha for the first palette entries, or the one grey or RGB value that is transparent.
// One that is damaged, malformed, repeated or before the palette is passed over, as libpng
// does. At depths under 16 a key's samples are compared by their low bits, as libpng does (the
// file should leave the others zero).
void ReadTransparency(const Chunk& chunk, Png& png) {
  if (png.transparencySeen || !chunk.CrcMatches()) return;
  const Header& h = png.header;
  const std::string_view data = chunk.data;
  const std::uint32_t mask = h.bitDepth == 16 ? 0xFFFF : (1u << h.bitDepth) - 1;
  if (h.colourType == kPalette) {
    if (data.empty() || data.size() > static_cast<std::size_t>(png.paletteEntries)) return;
    for (std::size_t i = 0; i < data.size(); ++i) {
      png.palette[i] =
          (png.palette[i] & 0xFFFFFFu) | (ui::Argb{static_cast<unsigned char>(data[i])} << 24);
    }
  } else if (h.colourType == kGrey && data.size() == 2) {
    png.colourKey = {Be16(data, 0) & mask, kNoKey, kNoKey};
  } else if (h.colourType == kRgb && data.size() == 6) {
    png.colourKey = {Be16(data, 0) & mask, Be16(data, 2) & mask, Be16(data, 4) & mask};
  } else {
    return;
  }
  png.transparencySeen = true;
}

// Walks the chunks from IHDR to IEND. Nothing when a chunk is cut short or a critical one is
// damaged, unknown or out of order, or when there is no image data.
std::optional<Png> ReadChunks(std::string_view bytes, SizeLimits limits) {
  if (bytes.substr(0, kSignature.size()) != kSignature) return std::nullopt;
  std::optional<Chunk> chunk = ChunkAt(bytes, kSignature.size());
  if (!chunk || chunk->type != "IHDR" || !chunk->CrcMatches()) return std::nullopt;
  const std::optional<Header> header = ReadHeader(chunk->data, limits);
  if (!header) return std::nullopt;
  Png png;
  png.header = *header;
  png.palette.fill(ui::MakeArgb(255, 0, 0, 0));
  png.colourKey.fill(kNoKey);
  bool dataEnded = false;
  for (std::size_t at = kSignature.size() + chunk->FileSize();; at += chunk->FileSize()) {
    chunk = ChunkAt(bytes, at);
    if (!chunk || (chunk->Critical() && !chunk->CrcMatches())) return std::nullopt;
    const std::string_view type = chunk->type;
    if (type == "IEND") break;
    if (type == "IDAT") {
      // One unbroken run of IDAT chunks, after the palette a palette picture needs.
      if (dataEnded || (header->colourType == kPalette && png.paletteEntries == 0)) {
        return std::nullopt;
      }
      png.imageData.push_back(chunk->data);
      continue;
    }
    dataEnded = !png.imageData.empty();
    if (type == "PLTE") {
      if (dataEnded || !ReadPalette(chunk->data, png)) return std::nullopt;
    } else if (type == "tRNS") {
      if (!dataEnded) ReadTransparency(*chunk, png);
    } else if (chunk->Critical()) {
      return std::nullopt;  // IHDR again, or a critical chunk we do not know
    }
  }
  if (png.imageData.empty()) return std::nullopt;
  return png;
}

// ---- Filters --------------------------------------------------------------------------------

// The predictor among the byte to the left (a), above (b) and above left (c) nearest to
// a + b - c; ties go to a, then b. Written so that the compilers choose without branches: with a
// branch per byte, which real pictures mispredict, the Windows build took three times as long.
int Paeth(int a, int b, int c) {
  const int towardsB = b - c;
  const int towardsA = a - c;
  const int pa = std::abs(towardsB);
  const int pb = std::abs(towardsA);
  const int pc = std::abs(towardsB + towardsA);
  const int bOrC = pb <= pc ? b : c;
  return pa <= pb && pa <= pc ? a : bOrC;
}

// Undoes one row's filter in place. `above` is the pass's previous row, already reconstructed
// (zeros for its first row). Unit, the bytes of a pixel, is a constant so that each loop
// compiles for its own width, with the pixel to the left held in registers.
template <std::size_t Unit>
void Unfilter(int filter, std::uint8_t* row, const std::uint8_t* above, std::size_t size) {
  if (filter == 2) {  // up
    for (std::size_t i = 0; i < size; ++i) row[i] += above[i];
    return;
  }
  if (filter == 0) return;
  // The first pixel has zeros to its left: sub leaves it, average adds half the byte above,
  // Paeth picks the byte above.
  int left[Unit];
  for (std::size_t k = 0; k < Unit; ++k) {
    if (filter == 3) row[k] += above[k] >> 1;
    if (filter == 4) row[k] += above[k];
    left[k] = row[k];
  }
  auto put = [&](std::size_t at, std::size_t k, int prediction) {
    left[k] = (row[at] + prediction) & 0xFF;
    row[at] = static_cast<std::uint8_t>(left[k]);
  };
  switch (filter) {
    case 1:  // sub
      for (std::size_t i = Unit; i < size; i += Unit) {
        for (std::size_t k = 0; k < Unit; ++k) put(i + k, k, left[k]);
      }
      break;
    case 3:  // average
      for (std::size_t i = Unit; i < size; i += Unit) {
        for (std::size_t k = 0; k < Unit; ++k) put(i + k, k, (left[k] + above[i + k]) >> 1);
      }
      break;
    default:  // Paeth
      for (std::size_t i = Unit; i < size; i += Unit) {
        for (std::size_t k = 0; k < Unit; ++k) {
          put(i + k, k, Paeth(left[k], above[i + k], above[i + k - Unit]));
        }
      }
  }
}

// False for a filter type that does not exist.
bool UnfilterRow(int unit, int filter, std::uint8_t* row, const std::uint8_t* above,
                 std::size_t size) {
  if (filter > 4) return false;
  switch (unit) {
    case 1:
      Unfilter<1>(filter, row, above, size);
      break;
    case 2:
      Unfilter<2>(filter, row, above, size);
      break;
    case 3:
      Unfilter<3>(filter, row, above, size);
      break;
    case 4:
      Unfilter<4>(filter, row, above, size);
      break;
    case 6:
      Unfilter<6>(filter, row, above, size);
      break;
    default:
      Unfilter<8>(filter, row, above, size);
  }
  return true;
}

// ---- Pixels ---------------------------------------------------------------------------------

static_assert(std::endian::native == std::endian::little);  // both our targets

int Scale16(std::uint32_t v) { return static_cast<int>((v * 255 + 32895) >> 16); }

std::uint32_t Sample16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

// Sample `x` of a row packed at 1, 2, 4 or 8 bits.
std::uint32_t PackedSample(const std::uint8_t* row, int x, int depth) {
  if (depth == 8) return row[x];
  const int perByte = 8 / depth;
  const int shift = 8 - depth * (x % perByte + 1);
  return (row[x / perByte] >> shift) & ((1u << depth) - 1);
}

// `count` pixels of a reconstructed row as 0xAARRGGBB.
void ConvertRow(const Png& png, const std::uint8_t* in, int count, ui::Argb* out) {
  const int depth = png.header.bitDepth;
  const auto& key = png.colourKey;
  switch (png.header.colourType) {
    case kGrey:
      if (depth == 16) {
        for (int x = 0; x < count; ++x) {
          const std::uint32_t v = Sample16(in + 2 * x);
          const int grey = Scale16(v);
          out[x] = ui::MakeArgb(v == key[0] ? 0 : 255, grey, grey, grey);
        }
      } else {
        const std::uint32_t scale = 255 / ((1u << depth) - 1);  // exact: 255, 85, 17 or 1
        for (int x = 0; x < count; ++x) {
          const std::uint32_t v = PackedSample(in, x, depth);
          const int grey = static_cast<int>(v * scale);
          out[x] = ui::MakeArgb(v == key[0] ? 0 : 255, grey, grey, grey);
        }
      }
      break;
    case kRgb:
      for (int x = 0; x < count; ++x) {
        std::uint32_t rgb[3];
        for (int i = 0; i < 3; ++i) {
          rgb[i] = depth == 16 ? Sample16(in + 6 * x + 2 * i) : in[3 * x + i];
        }
        const bool transparent = rgb[0] == key[0] && rgb[1] == key[1] && rgb[2] == key[2];
        if (depth == 16) {
          for (std::uint32_t& v : rgb) v = Scale16(v);
        }
        out[x] = ui::MakeArgb(transparent ? 0 : 255, rgb[0], rgb[1], rgb[2]);
      }
      break;
    case kPalette:
      for (int x = 0; x < count; ++x) out[x] = png.palette[PackedSample(in, x, depth)];
      break;
    case kGreyAlpha:
      for (int x = 0; x < count; ++x) {
        const int grey = depth == 16 ? Scale16(Sample16(in + 4 * x)) : in[2 * x];
        const int alpha = depth == 16 ? Scale16(Sample16(in + 4 * x + 2)) : in[2 * x + 1];
        out[x] = ui::MakeArgb(alpha, grey, grey, grey);
      }
      break;
    default:  // RGBA
      if (depth == 16) {
        for (int x = 0; x < count; ++x) {
          const std::uint8_t* p = in + 8 * x;
          out[x] = ui::MakeArgb(Scale16(Sample16(p + 6)), Scale16(Sample16(p)),
                                Scale16(Sample16(p + 2)), Scale16(Sample16(p + 4)));
        }
      } else {
        // Red, green, blue, alpha in memory read as one little-endian word: 0xAABBGGRR, from
        // which only red and blue trade places.
        for (int x = 0; x < count; ++x) {
          std::uint32_t v;
          std::memcpy(&v, in + 4 * x, 4);
          out[x] = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
        }
      }
  }
}

// Undoes the filters of every row in place and writes the pixels into `picture`; `data` holds
// exactly ImageDataSize bytes. False on a filter type that does not exist.
bool Reconstruct(const Png& png, std::uint8_t* data, ui::Bitmap& picture) {
  const Header& h = png.header;
  const std::vector<std::uint8_t> zeros(h.RowBytes(h.width));
  std::vector<ui::Argb> passRow(h.interlaced ? h.width : 0);
  for (const Pass& pass : Passes(h)) {
    const int columns = pass.Columns(h.width);
    if (columns == 0) continue;  // an empty pass has no rows in the data at all
    const std::size_t rowBytes = h.RowBytes(columns);
    const std::uint8_t* above = zeros.data();
    for (int r = 0; r < pass.Rows(h.height); ++r, data += 1 + rowBytes) {
      if (!UnfilterRow(h.FilterUnit(), data[0], data + 1, above, rowBytes)) return false;
      above = data + 1;
      ui::Argb* out = picture.Row(pass.y0 + r * pass.dy);
      if (!h.interlaced) {
        ConvertRow(png, data + 1, columns, out);
        continue;
      }
      ConvertRow(png, data + 1, columns, passRow.data());
      for (int c = 0; c < columns; ++c) out[pass.x0 + c * pass.dx] = passRow[c];
    }
  }
  return true;
}

// Deflate gives at most 258 bytes for two bits (a length code and a distance code of one bit
// each). Image data needing more than this per compressed byte cannot be there: such a picture
// is refused before its buffers are allocated.
constexpr std::uint64_t kMostInflatedPerByte = 258 * 8 / 2;

// The whole picture at once: the image data inflated whole, then its rows.
std::optional<ui::Bitmap> DecodeWhole(const Png& png) {
  std::string joined;
  std::string_view stream = png.imageData.front();
  if (png.imageData.size() > 1) {
    for (std::string_view part : png.imageData) joined += part;
    stream = joined;
  }
  const std::uint64_t size = ImageDataSize(png.header);
  if (size > kMostInflatedPerByte * stream.size()) return std::nullopt;
  const auto data = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  if (!InflateZlib(stream, {data.get(), static_cast<std::size_t>(size)})) return std::nullopt;
  ui::Bitmap picture(png.header.width, png.header.height);
  if (!Reconstruct(png, data.get(), picture)) return std::nullopt;
  return picture;
}

// A picture that is not interlaced, reduced by `factor` row by row as the data inflates: only
// the row being filled, the one above it (for the filters) and the reducer's sums are kept.
std::optional<ui::Bitmap> DecodeReducing(const Png& png, int factor) {
  const Header& h = png.header;
  std::uint64_t compressed = 0;
  for (std::string_view part : png.imageData) compressed += part.size();
  if (ImageDataSize(h) > kMostInflatedPerByte * compressed) return std::nullopt;
  const std::size_t rowBytes = h.RowBytes(h.width);
  std::vector<std::uint8_t> rowA(1 + rowBytes), rowB(1 + rowBytes, 0);
  std::uint8_t* filling = rowA.data();  // the filter type, then the row
  std::uint8_t* above = rowB.data();    // the row above, reconstructed (zeros for the first)
  std::vector<ui::Argb> pixels(h.width);
  BoxReducer reducer(h.width, h.height, factor);
  std::size_t filled = 0;
  int rows = 0;
  const auto take = [&](std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      if (rows == h.height) return false;  // more data than the picture has
      const std::size_t n = std::min(bytes.size(), 1 + rowBytes - filled);
      std::memcpy(filling + filled, bytes.data(), n);
      bytes = bytes.subspan(n);
      filled += n;
      if (filled < 1 + rowBytes) break;
      if (!UnfilterRow(h.FilterUnit(), filling[0], filling + 1, above + 1, rowBytes)) return false;
      ConvertRow(png, filling + 1, h.width, pixels.data());
      reducer.AddRow(pixels.data());
      std::swap(filling, above);
      filled = 0;
      ++rows;
    }
    return true;
  };
  if (!InflateZlibStream(png.imageData, take) || rows != h.height || filled != 0) return std::nullopt;
  return reducer.Take();
}

}  // namespace

std::optional<ui::Bitmap> DecodePng(std::string_view bytes) {
  const std::optional<Png> png = ReadChunks(bytes, SizeLimits::Whole);
  if (!png) return std::nullopt;
  try {
    return DecodeWhole(*png);
  } catch (const std::bad_alloc&) {
    // Within the size limits, but more than a 32-bit process can find room for.
    return std::nullopt;
  }
}

std::optional<ui::Bitmap> DecodePngForDisplay(std::string_view bytes, ui::Size shownAt) {
  const std::optional<Png> png = ReadChunks(bytes, SizeLimits::Streamed);
  if (!png) return std::nullopt;
  const Header& h = png->header;
  const int factor = ReductionFactor(h.width, h.height, shownAt);
  try {
    if (factor == 1) {
      if (!PictureSizeAllowed(h.width, h.height)) return std::nullopt;  // as DecodePng
      return DecodeWhole(*png);
    }
    if (!ReducedSizeAllowed(h.width, h.height, factor)) {
      LogSizeRefusal(SizeRefusal::Reduced, "a PNG", h.width, h.height);
      return std::nullopt;
    }
    if (!h.interlaced) return DecodeReducing(*png, factor);
    // Adam7 spreads every row over seven passes: such a picture is only reduced whole.
    if (!WholeDecodeWithinBudget(h.width, h.height)) {
      LogSizeRefusal(SizeRefusal::WholeDecodeBudget, "an interlaced PNG", h.width, h.height);
      return std::nullopt;
    }
    std::optional<ui::Bitmap> whole = DecodeWhole(*png);
    if (!whole) return std::nullopt;
    return ReduceWhole(std::move(*whole), factor);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace platform
