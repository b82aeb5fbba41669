#include "platform/JpegDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/JpegHuffman.h"
#include "platform/JpegIdct.h"
#include "platform/JpegOutput.h"
#include "platform/Log.h"
#include "platform/PictureFormats.h"
#include "platform/PictureReduction.h"

// How the reader works: markers are read one by one until the first scan. A sequential file
// whose first scan holds every component (nearly all of them) is decoded straight to pixels,
// one row of MCUs at a time: each block goes through the inverse DCT as soon as it is read,
// and the picture rows it completes are written at once, so only two rows of MCUs of samples
// are ever kept. Any other file (progressive, or sequential with a scan per component) keeps
// the coefficients of every block until its last scan, then goes the same way to pixels.

namespace platform {

namespace {

using jpeg::BitReader;
using jpeg::HuffmanTable;
using jpeg::QuantTable;

// The natural (row by row) position of each coefficient in the order the file gives them:
// along the anti-diagonals of the block, alternately down and up.
constexpr std::array<std::uint8_t, 64> MakeZigzag() {
  std::array<std::uint8_t, 64> order{};
  int k = 0;
  for (int diagonal = 0; diagonal < 15; ++diagonal) {
    const int first = std::max(0, diagonal - 7);
    const int last = std::min(diagonal, 7);
    for (int i = 0; i <= last - first; ++i) {
      const int row = diagonal % 2 == 1 ? first + i : last - i;
      order[k++] = static_cast<std::uint8_t>(row * 8 + diagonal - row);
    }
  }
  return order;
}

constexpr std::array<std::uint8_t, 64> kZigzag = MakeZigzag();

// The first ten coefficients in zigzag order are those of the block's top-left 4 × 4 corner.
constexpr int kCornerCoefficients = 10;

enum Marker : int {
  kSof0 = 0xC0,  // baseline
  kSof1 = 0xC1,  // extended sequential
  kSof2 = 0xC2,  // progressive
  kDht = 0xC4,
  kRst0 = 0xD0,
  kRst7 = 0xD7,
  kSoi = 0xD8,
  kEoi = 0xD9,
  kSos = 0xDA,
  kDqt = 0xDB,
  kDri = 0xDD,
  kApp0 = 0xE0,
  kApp14 = 0xEE,
  kTem = 0x01,
};

// Frames of the kinds left to another decoder (lossless, hierarchical, arithmetic coding) and
// the markers that only such files hold (arithmetic conditioning, hierarchy, expansion).
bool NotOurKindOfMarker(int marker) {
  return (marker >= 0xC3 && marker <= 0xCF && marker != kDht) || marker == 0xDE || marker == 0xDF;
}

// Every coefficient of every block visited this many times over, at most, across all scans:
// real progressive files visit each about three times; a file of endless scans is an attack.
constexpr std::int64_t kMostPasses = 32;

enum class Status { Ok, NotOurKind, Broken };

struct Component {
  int id = 0;
  int h = 1;  // sampling factors
  int v = 1;
  int quantIndex = 0;
  int width = 0;  // samples
  int height = 0;
  int blocksAcross = 0;  // blocks holding samples
  int blocksDown = 0;
  int gridAcross = 0;  // blocks of whole MCUs, padding included
  int gridDown = 0;
  QuantTable quant{};  // the table as it was at the component's first scan
  bool quantTaken = false;
  bool started = false;  // had its first scan: a sequential one, or a progressive DC one
  std::vector<std::int16_t> coefficients;  // of every block, when the file has several scans
  std::vector<std::uint8_t> ring;          // samples of the latest rows of MCUs, two or more

  int RowsPerMcuRow() const { return 8 * v; }
  // The ring holds at least two rows of MCUs, a power of two of block rows (no division per block).
  int RingBlockRows() const { return static_cast<int>(std::bit_ceil(2u * v)); }
  std::ptrdiff_t Stride() const { return 8 * static_cast<std::ptrdiff_t>(gridAcross); }
  std::int16_t* Block(int bx, int by) {
    return coefficients.data() + (static_cast<std::size_t>(by) * gridAcross + bx) * 64;
  }
  std::uint8_t* Samples(int bx, int by) {
    return ring.data() + 8 * (by & (RingBlockRows() - 1)) * Stride() + 8 * bx;
  }
};

struct ScanComponent {
  Component* component = nullptr;
  const HuffmanTable* dc = nullptr;
  const HuffmanTable* ac = nullptr;
  int predictor = 0;  // the last DC value, kept in 16 bits
};

struct Scan {
  std::array<ScanComponent, 4> components{};
  int count = 0;
  int start = 0;  // spectral selection: the first and last coefficient (zigzag order)
  int end = 63;
  int high = 0;  // successive approximation: 0 on a first pass, else the bit sent before;
  int low = 0;   // the bit this scan sends
  int restartInterval = 0;  // MCUs
  int endOfBandRun = 0;     // progressive AC: blocks left with nothing more in this band
};

std::uint32_t Be16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

std::int16_t Wrap16(int v) { return static_cast<std::int16_t>(v); }

// One block of a sequential scan into `block` (natural order), which holds zeros where the
// file gives none. Returns the zigzag position of the last coefficient given (0: DC alone).
int DecodeSequentialBlock(BitReader& in, ScanComponent& sc, std::int16_t* block) {
  sc.predictor = Wrap16(sc.predictor + in.Value(in.Symbol(*sc.dc)));
  block[0] = static_cast<std::int16_t>(sc.predictor);
  int last = 0;
  for (int k = 1; k < 64; ++k) {
    int value;
    if (const HuffmanTable::ShortCoefficient* c = in.Short(*sc.ac)) {
      k += c->run;
      value = c->value;
    } else {
      const int symbol = in.Symbol(*sc.ac);
      const int run = symbol >> 4;
      const int size = symbol & 15;
      if (size == 0) {
        if (run != 15) break;  // end of block
        k += 15;               // sixteen zeros
        continue;
      }
      k += run;
      value = in.Value(size);
    }
    if (k > 63) {
      in.MarkFailed();
      break;
    }
    block[kZigzag[k]] = Wrap16(value);
    last = k;
  }
  return last;
}

class Decoder {
 public:
  // With `shownAt`, the picture is reduced for display at that size (PictureReduction.h).
  explicit Decoder(std::string_view bytes, std::optional<ui::Size> shownAt = std::nullopt)
      : data_(reinterpret_cast<const std::uint8_t*>(bytes.data())), size_(bytes.size()), shownAt_(shownAt) {}

  JpegDecoding Run();

 private:
  Status NextMarker(int& marker);
  Status NextSegment(std::span<const std::uint8_t>& payload);
  Status ReadFrame(std::span<const std::uint8_t> p, bool progressive);
  Status ReadQuantTables(std::span<const std::uint8_t> p);
  Status ReadHuffmanTables(std::span<const std::uint8_t> p);
  void ReadApplicationData(int marker, std::span<const std::uint8_t> p);
  Status ReadScan(std::span<const std::uint8_t> p, Scan& scan);
  Status Prepare(const Scan& first);
  jpeg::ColourModel Model() const;
  Status DecodeScan(Scan& scan);
  Status DecodeStraightToPixels(BitReader& in, Scan& scan);
  Status DecodeIntoCoefficients(BitReader& in, Scan& scan);
  Status FinishFromCoefficients();

  template <typename BlockFn, typename RowFn>
  Status ForEachBlock(BitReader& in, Scan& scan, BlockFn&& block, RowFn&& rowDone);
  JpegDecoding Decoded();
  Status RefusedWhole(std::string_view kind) const;

  const std::uint8_t* data_;
  std::size_t size_;
  std::optional<ui::Size> shownAt_;
  int factor_ = 1;  // the reduction, when decoding for display
  std::size_t pos_ = 0;

  std::array<HuffmanTable, 4> dcTables_;
  std::array<HuffmanTable, 4> acTables_;
  std::array<bool, 4> dcDefined_{};
  std::array<bool, 4> acDefined_{};
  std::array<QuantTable, 4> quant_{};
  std::array<bool, 4> quantDefined_{};
  int restartInterval_ = 0;
  bool jfif_ = false;
  int adobeTransform_ = -1;  // -1: no Adobe marker

  bool haveFrame_ = false;
  bool progressive_ = false;
  int width_ = 0;
  int height_ = 0;
  int hMax_ = 1;
  int vMax_ = 1;
  int mcusAcross_ = 0;
  int mcusDown_ = 0;
  std::vector<Component> components_;
  std::int64_t workLeft_ = 0;  // coefficient visits the scans may still make

  bool prepared_ = false;
  bool straightToPixels_ = false;
  bool complete_ = false;
  ui::Bitmap picture_;
  std::optional<BoxReducer> reducer_;  // instead of picture_, when reducing
  std::optional<jpeg::PictureWriter> writer_;
};

JpegDecoding Decoder::Decoded() {
  return {JpegOutcome::Decoded, reducer_ ? reducer_->Take() : std::move(picture_)};
}

// A picture to reduce that only a whole decoding reaches, past the budget for that.
Status Decoder::RefusedWhole(std::string_view kind) const {
  LogSizeRefusal(SizeRefusal::WholeDecodeBudget, kind, width_, height_);
  return Status::Broken;
}

JpegDecoding Refusal(Status status) {
  return {status == Status::NotOurKind ? JpegOutcome::NotOurKind : JpegOutcome::Broken, {}};
}

JpegDecoding Decoder::Run() {
  if (size_ < 2 || data_[0] != 0xFF || data_[1] != kSoi) return {};
  pos_ = 2;
  for (;;) {
    int marker = 0;
    Status status = NextMarker(marker);
    if (status == Status::Ok && (marker == kEoi || marker < 0)) {
      status = FinishFromCoefficients();
      if (status == Status::Ok) return Decoded();
    }
    if (status != Status::Ok) return Refusal(status);
    if (NotOurKindOfMarker(marker)) return Refusal(Status::NotOurKind);
    if ((marker >= kRst0 && marker <= kRst7) || marker == kTem) continue;  // no segment
    if (marker == kSoi) return {};
    std::span<const std::uint8_t> payload;
    status = NextSegment(payload);
    if (status == Status::Ok) {
      switch (marker) {
        case kSof0:
        case kSof1:
        case kSof2:
          status = ReadFrame(payload, marker == kSof2);
          break;
        case kDqt:
          status = ReadQuantTables(payload);
          break;
        case kDht:
          status = ReadHuffmanTables(payload);
          break;
        case kDri:
          if (payload.size() != 2) return {};
          restartInterval_ = static_cast<int>(Be16(payload.data()));
          break;
        case kSos: {
          Scan scan;
          status = ReadScan(payload, scan);
          if (status == Status::Ok) status = DecodeScan(scan);
          break;
        }
        default:
          ReadApplicationData(marker, payload);  // and anything else: passed over
      }
    }
    if (status != Status::Ok) return Refusal(status);
    // A sequential file decoded straight to pixels is whole after its one scan.
    if (complete_) return Decoded();
  }
}

// The marker at pos_ (fill bytes of 0xFF before it allowed); -1 at the end of the data, which
// only a sequential file may reach without its end marker: whether a progressive file's last
// scan has come cannot be told.
Status Decoder::NextMarker(int& marker) {
  marker = -1;
  if (pos_ >= size_) return progressive_ ? Status::Broken : Status::Ok;
  if (data_[pos_] != 0xFF) return Status::Broken;
  while (pos_ < size_ && data_[pos_] == 0xFF) ++pos_;
  if (pos_ == size_) return Status::Broken;
  marker = data_[pos_++];
  return marker == 0 ? Status::Broken : Status::Ok;
}

Status Decoder::NextSegment(std::span<const std::uint8_t>& payload) {
  if (size_ - pos_ < 2) return Status::Broken;
  const std::size_t length = Be16(data_ + pos_);
  if (length < 2 || length > size_ - pos_) return Status::Broken;
  payload = {data_ + pos_ + 2, length - 2};
  pos_ += length;
  return Status::Ok;
}

Status Decoder::ReadFrame(std::span<const std::uint8_t> p, bool progressive) {
  if (haveFrame_ || p.size() < 6) return Status::Broken;
  const int precision = p[0];
  const int height = static_cast<int>(Be16(&p[1]));
  const int width = static_cast<int>(Be16(&p[3]));
  const int count = p[5];
  if (count == 0 || p.size() != 6 + 3 * static_cast<std::size_t>(count)) return Status::Broken;
  // Height 0: it comes in a DNL marker after the first scan.
  if (precision != 8 || (count != 1 && count != 3) || height == 0) return Status::NotOurKind;
  // Reducing for display, sizes past Decode's limits are taken: the decoding streams, or is held
  // to the whole-decoding budget below and at the first scan.
  if (shownAt_) factor_ = ReductionFactor(width, height, *shownAt_);
  if (factor_ == 1 && !PictureSizeAllowed(width, height)) return Status::Broken;  // as Decode
  if (factor_ > 1 && !StreamedSizeAllowed(width, height)) {
    LogSizeRefusal(SizeRefusal::Streamed, "a JPEG", width, height);
    return Status::Broken;
  }
  if (!ReducedSizeAllowed(width, height, factor_)) {
    LogSizeRefusal(SizeRefusal::Reduced, "a JPEG", width, height);
    return Status::Broken;
  }
  width_ = width;
  height_ = height;
  if (factor_ > 1 && progressive && !WholeDecodeWithinBudget(width, height)) return RefusedWhole("a progressive JPEG");

  components_.resize(count);
  for (int i = 0; i < count; ++i) {
    Component& c = components_[i];
    c.id = p[6 + 3 * i];
    c.h = p[7 + 3 * i] >> 4;
    c.v = p[7 + 3 * i] & 15;
    c.quantIndex = p[8 + 3 * i];
    if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4 || c.quantIndex > 3) return Status::Broken;
    for (int j = 0; j < i; ++j) {
      if (components_[j].id == c.id) return Status::Broken;
    }
    if (count == 1) c.h = c.v = 1;  // one component: its blocks are its MCUs, whatever it says
    hMax_ = std::max(hMax_, c.h);
    vMax_ = std::max(vMax_, c.v);
  }
  mcusAcross_ = (width + 8 * hMax_ - 1) / (8 * hMax_);
  mcusDown_ = (height + 8 * vMax_ - 1) / (8 * vMax_);
  std::int64_t blocks = 0;
  for (Component& c : components_) {
    c.width = (width * c.h + hMax_ - 1) / hMax_;
    c.height = (height * c.v + vMax_ - 1) / vMax_;
    c.blocksAcross = (c.width + 7) / 8;
    c.blocksDown = (c.height + 7) / 8;
    c.gridAcross = mcusAcross_ * c.h;
    c.gridDown = mcusDown_ * c.v;
    blocks += static_cast<std::int64_t>(c.gridAcross) * c.gridDown;
  }
  // Each block takes at least one bit in its component's first scan.
  if (blocks > 8 * static_cast<std::int64_t>(size_ - pos_)) return Status::Broken;
  workLeft_ = kMostPasses * 64 * blocks;
  progressive_ = progressive;
  haveFrame_ = true;
  return Status::Ok;
}

Status Decoder::ReadQuantTables(std::span<const std::uint8_t> p) {
  while (!p.empty()) {
    const int precision = p[0] >> 4;  // 0: 8-bit steps, 1: 16-bit
    const int index = p[0] & 15;
    const std::size_t bytes = 64 * (precision + 1);
    if (precision > 1 || index > 3 || p.size() < 1 + bytes) return Status::Broken;
    for (int k = 0; k < 64; ++k) {
      quant_[index][kZigzag[k]] = static_cast<std::uint16_t>(precision ? Be16(&p[1 + 2 * k]) : p[1 + k]);
    }
    quantDefined_[index] = true;
    p = p.subspan(1 + bytes);
  }
  return Status::Ok;
}

Status Decoder::ReadHuffmanTables(std::span<const std::uint8_t> p) {
  while (!p.empty()) {
    if (p.size() < 17) return Status::Broken;
    const int tableClass = p[0] >> 4;  // 0: DC, 1: AC
    const int index = p[0] & 15;
    if (tableClass > 1 || index > 3) return Status::Broken;
    const std::span<const std::uint8_t, 16> counts(p.data() + 1, 16);
    std::size_t total = 0;
    for (std::uint8_t n : counts) total += n;
    if (p.size() < 17 + total) return Status::Broken;
    HuffmanTable& table = tableClass == 0 ? dcTables_[index] : acTables_[index];
    if (!table.Build(counts, p.subspan(17, total))) return Status::Broken;
    // A DC symbol is a magnitude category, of at most 15 bits.
    if (tableClass == 0 && !table.SymbolsAtMost(15)) return Status::Broken;
    (tableClass == 0 ? dcDefined_ : acDefined_)[index] = true;
    p = p.subspan(17 + total);
  }
  return Status::Ok;
}

void Decoder::ReadApplicationData(int marker, std::span<const std::uint8_t> p) {
  const auto startsWith = [&](std::string_view name, std::size_t size) {
    return p.size() >= size && std::memcmp(p.data(), name.data(), name.size()) == 0;
  };
  if (marker == kApp0 && startsWith(std::string_view("JFIF\0", 5), 5)) jfif_ = true;
  if (marker == kApp14 && startsWith("Adobe", 12)) adobeTransform_ = p[11];
}

Status Decoder::ReadScan(std::span<const std::uint8_t> p, Scan& scan) {
  if (!haveFrame_ || p.empty()) return Status::Broken;
  scan.count = p[0];
  if (scan.count < 1 || scan.count > static_cast<int>(components_.size()) ||
      p.size() != 4 + 2 * static_cast<std::size_t>(scan.count)) {
    return Status::Broken;
  }
  std::int64_t blocks = 0;
  for (int i = 0; i < scan.count; ++i) {
    const int id = p[1 + 2 * i];
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [id](const Component& c) { return c.id == id; });
    if (found == components_.end()) return Status::Broken;
    for (int j = 0; j < i; ++j) {
      if (scan.components[j].component == &*found) return Status::Broken;
    }
    ScanComponent& sc = scan.components[i];
    sc.component = &*found;
    const int dc = p[2 + 2 * i] >> 4;
    const int ac = p[2 + 2 * i] & 15;
    if (dc > 3 || ac > 3) return Status::Broken;
    sc.dc = dcDefined_[dc] ? &dcTables_[dc] : nullptr;
    sc.ac = acDefined_[ac] ? &acTables_[ac] : nullptr;
    blocks += scan.count == 1 ? static_cast<std::int64_t>(found->blocksAcross) * found->blocksDown
                              : static_cast<std::int64_t>(found->gridAcross) * found->gridDown;
  }
  const std::uint8_t* tail = &p[1 + 2 * scan.count];
  if (progressive_) {
    scan.start = tail[0];
    scan.end = tail[1];
    scan.high = tail[2] >> 4;
    scan.low = tail[2] & 15;
    const bool dcScan = scan.start == 0;
    if (dcScan ? scan.end != 0 : (scan.end < scan.start || scan.end > 63 || scan.count != 1)) {
      return Status::Broken;
    }
    if (scan.high > 13 || scan.low > 13) return Status::Broken;
  }
  // Sequential scans ignore those fields: they always carry every coefficient.
  const bool needsDc = scan.start == 0 && scan.high == 0;
  const bool needsAc = scan.end > 0;
  for (int i = 0; i < scan.count; ++i) {
    ScanComponent& sc = scan.components[i];
    if ((needsDc && !sc.dc) || (needsAc && !sc.ac)) return Status::Broken;
    Component& c = *sc.component;
    if (!c.quantTaken) {
      if (!quantDefined_[c.quantIndex]) return Status::Broken;
      c.quant = quant_[c.quantIndex];
      c.quantTaken = true;
    }
  }
  workLeft_ -= blocks * (scan.end - scan.start + 1);
  if (workLeft_ < 0) return Status::Broken;
  scan.restartInterval = restartInterval_;
  return Status::Ok;
}

jpeg::ColourModel Decoder::Model() const {
  if (components_.size() == 1) return jpeg::ColourModel::Grey;
  // As libjpeg decides: JFIF means YCbCr; else an Adobe marker says; else the components' names.
  bool rgb = false;
  if (!jfif_ && adobeTransform_ >= 0) {
    rgb = adobeTransform_ == 0;
  } else if (!jfif_) {
    rgb = components_[0].id == 'R' && components_[1].id == 'G' && components_[2].id == 'B';
  }
  return rgb ? jpeg::ColourModel::Rgb : jpeg::ColourModel::YCbCr;
}

// At the first scan: the picture, and the samples (and coefficients) the decoding needs.
Status Decoder::Prepare(const Scan& first) {
  straightToPixels_ = !progressive_ && first.count == static_cast<int>(components_.size());
  if (factor_ > 1 && !straightToPixels_ && !WholeDecodeWithinBudget(width_, height_)) {
    return RefusedWhole("a scan-per-component JPEG");
  }
  if (factor_ == 1) picture_ = ui::Bitmap(width_, height_);
  std::vector<jpeg::ComponentSamples> samples;
  for (Component& c : components_) {
    c.ring.resize(static_cast<std::size_t>(c.Stride()) * 8 * c.RingBlockRows());
    if (!straightToPixels_) c.coefficients.assign(static_cast<std::size_t>(c.gridAcross) * c.gridDown * 64, 0);
    jpeg::ComponentSamples s;
    s.ring = c.ring.data();
    s.stride = c.Stride();
    s.ringRows = 8 * c.RingBlockRows();
    s.width = c.width;
    s.height = c.height;
    s.h = c.h;
    s.v = c.v;
    s.rowsPerMcuRow = c.RowsPerMcuRow();
    samples.push_back(s);
  }
  if (factor_ > 1) {
    reducer_.emplace(width_, height_, factor_);
    writer_.emplace(*reducer_, width_, height_, Model(), samples, hMax_, vMax_);
  } else {
    writer_.emplace(picture_, Model(), samples, hMax_, vMax_);
  }
  prepared_ = true;
  return Status::Ok;
}

Status Decoder::DecodeScan(Scan& scan) {
  if (!prepared_) {
    if (const Status status = Prepare(scan); status != Status::Ok) return status;
  }
  BitReader in(data_ + pos_, data_ + size_);
  const Status status =
      straightToPixels_ ? DecodeStraightToPixels(in, scan) : DecodeIntoCoefficients(in, scan);
  if (status != Status::Ok) return status;
  pos_ = static_cast<std::size_t>(in.MarkerPosition() - data_);
  if (!progressive_ || (scan.start == 0 && scan.high == 0)) {
    for (int i = 0; i < scan.count; ++i) scan.components[i].component->started = true;
  }
  complete_ = straightToPixels_;
  return Status::Ok;
}

// Visits the scan's blocks in file order: MCU by MCU when it holds several components, block by
// block (of those holding samples) when one. Handles restart markers; `rowDone(y)` follows each
// row of MCUs. Broken when the data is damaged or runs out.
template <typename BlockFn, typename RowFn>
Status Decoder::ForEachBlock(BitReader& in, Scan& scan, BlockFn&& block, RowFn&& rowDone) {
  const bool interleaved = scan.count > 1;
  const Component& only = *scan.components[0].component;
  const int across = interleaved ? mcusAcross_ : only.blocksAcross;
  const int down = interleaved ? mcusDown_ : only.blocksDown;
  int untilRestart = scan.restartInterval;
  for (int my = 0; my < down; ++my) {
    for (int mx = 0; mx < across; ++mx) {
      if (scan.restartInterval > 0) {
        if (untilRestart == 0) {
          if (!in.Restart()) return Status::Broken;
          for (ScanComponent& sc : scan.components) sc.predictor = 0;
          scan.endOfBandRun = 0;
          untilRestart = scan.restartInterval;
        }
        --untilRestart;
      }
      if (!interleaved) {
        block(scan.components[0], mx, my);
        continue;
      }
      for (int i = 0; i < scan.count; ++i) {
        ScanComponent& sc = scan.components[i];
        const int h = sc.component->h;
        const int v = sc.component->v;
        for (int by = 0; by < v; ++by) {
          for (int bx = 0; bx < h; ++bx) block(sc, mx * h + bx, my * v + by);
        }
      }
    }
    if (in.Failed() || in.RanPastData()) return Status::Broken;
    rowDone(my);
  }
  return Status::Ok;
}

Status Decoder::DecodeStraightToPixels(BitReader& in, Scan& scan) {
  std::int16_t block[64] = {};
  return ForEachBlock(
      in, scan,
      [&](ScanComponent& sc, int bx, int by) {
        Component& c = *sc.component;
        const int last = DecodeSequentialBlock(in, sc, block);
        std::uint8_t* out = c.Samples(bx, by);
        if (last == 0) {
          jpeg::InverseDctFlat(block[0], c.quant, out, c.Stride());
        } else if (last < kCornerCoefficients) {
          jpeg::InverseDctCorner(block, c.quant, out, c.Stride());
        } else {
          jpeg::InverseDct(block, c.quant, out, c.Stride());
        }
        for (int k = 0; k <= last; ++k) block[kZigzag[k]] = 0;
      },
      [&](int my) { writer_->Advance(my + 1); });
}

Status Decoder::DecodeIntoCoefficients(BitReader& in, Scan& scan) {
  const auto noRows = [](int) {};
  if (!progressive_) {
    return ForEachBlock(
        in, scan,
        [&](ScanComponent& sc, int bx, int by) {
          DecodeSequentialBlock(in, sc, sc.component->Block(bx, by));
        },
        noRows);
  }
  const int low = scan.low;
  const int bit = 1 << low;
  if (scan.start == 0 && scan.high == 0) {  // DC, first pass
    return ForEachBlock(
        in, scan,
        [&](ScanComponent& sc, int bx, int by) {
          sc.predictor = Wrap16(sc.predictor + in.Value(in.Symbol(*sc.dc)));
          sc.component->Block(bx, by)[0] = Wrap16(sc.predictor * bit);
        },
        noRows);
  }
  if (scan.start == 0) {  // DC, one more bit
    return ForEachBlock(
        in, scan,
        [&](ScanComponent& sc, int bx, int by) {
          std::int16_t& dc = sc.component->Block(bx, by)[0];
          if (in.Bit()) dc = Wrap16(dc | bit);
        },
        noRows);
  }
  if (scan.high == 0) {  // AC band, first pass
    return ForEachBlock(
        in, scan,
        [&](ScanComponent& sc, int bx, int by) {
          if (scan.endOfBandRun > 0) {
            --scan.endOfBandRun;
            return;
          }
          std::int16_t* b = sc.component->Block(bx, by);
          for (int k = scan.start; k <= scan.end; ++k) {
            const int symbol = in.Symbol(*sc.ac);
            const int run = symbol >> 4;
            const int size = symbol & 15;
            if (size == 0) {
              if (run < 15) {  // this block and `run`-coded more end here
                scan.endOfBandRun = (1 << run) - 1 + static_cast<int>(in.Bits(run));
                break;
              }
              k += 15;
              continue;
            }
            k += run;
            if (k > scan.end) {
              in.MarkFailed();
              break;
            }
            b[kZigzag[k]] = Wrap16(in.Value(size) * bit);
          }
        },
        noRows);
  }
  // AC band, one more bit: coefficients already non-zero get a correction bit each; newly
  // non-zero ones (of magnitude `bit`) are placed by runs of coefficients still zero.
  return ForEachBlock(
      in, scan,
      [&](ScanComponent& sc, int bx, int by) {
        std::int16_t* b = sc.component->Block(bx, by);
        const auto refine = [&](std::int16_t& coefficient) {
          if (in.Bit()) coefficient = Wrap16(coefficient + (coefficient > 0 ? bit : -bit));
        };
        int k = scan.start;
        if (scan.endOfBandRun == 0) {
          for (; k <= scan.end; ++k) {
            const int symbol = in.Symbol(*sc.ac);
            int run = symbol >> 4;
            const int size = symbol & 15;
            int value = 0;
            if (size == 0 && run < 15) {
              scan.endOfBandRun = (1 << run) + static_cast<int>(in.Bits(run));
              break;
            }
            if (size != 0) {
              if (size != 1) {
                in.MarkFailed();
                return;
              }
              value = in.Bit() ? bit : -bit;
            }
            for (; k <= scan.end; ++k) {
              std::int16_t& coefficient = b[kZigzag[k]];
              if (coefficient != 0) {
                refine(coefficient);
              } else if (run-- == 0) {
                break;
              }
            }
            if (k > scan.end) {
              if (value != 0) in.MarkFailed();
              return;
            }
            b[kZigzag[k]] = Wrap16(value);
          }
        }
        if (scan.endOfBandRun > 0) {
          for (; k <= scan.end; ++k) {
            if (b[kZigzag[k]] != 0) refine(b[kZigzag[k]]);
          }
          --scan.endOfBandRun;
        }
      },
      noRows);
}

// At the end of the file: the coefficients to pixels, one row of MCUs at a time.
Status Decoder::FinishFromCoefficients() {
  if (!prepared_) return Status::Broken;
  for (const Component& c : components_) {
    if (!c.started) return Status::Broken;
  }
  for (int my = 0; my < mcusDown_; ++my) {
    for (Component& c : components_) {
      const int lastRow = std::min(c.blocksDown, (my + 1) * c.v);
      for (int by = my * c.v; by < lastRow; ++by) {
        for (int bx = 0; bx < c.blocksAcross; ++bx) {
          jpeg::InverseDct(c.Block(bx, by), c.quant, c.Samples(bx, by), c.Stride());
        }
      }
    }
    writer_->Advance(my + 1);
  }
  return Status::Ok;
}

}  // namespace

JpegDecoding DecodeJpeg(std::string_view bytes) {
  try {
    Decoder decoder(bytes);
    return decoder.Run();
  } catch (const std::bad_alloc&) {
    // Within the size limits, but more than a 32-bit process can find room for.
    return {};
  }
}

JpegDecoding DecodeJpegForDisplay(std::string_view bytes, ui::Size shownAt) {
  try {
    Decoder decoder(bytes, shownAt);
    return decoder.Run();
  } catch (const std::bad_alloc&) {
    return {};
  }
}

std::optional<ui::Size> JpegFrameSize(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t size = bytes.size();
  if (size < 2 || data[0] != 0xFF || data[1] != kSoi) return std::nullopt;
  std::size_t pos = 2;
  for (;;) {
    if (pos >= size || data[pos] != 0xFF) return std::nullopt;
    while (pos < size && data[pos] == 0xFF) ++pos;
    if (pos >= size) return std::nullopt;
    const int marker = data[pos++];
    if ((marker >= kRst0 && marker <= kRst7) || marker == kTem) continue;
    if (marker == 0 || marker == kSoi || marker == kEoi || marker == kSos) return std::nullopt;
    if (size - pos < 2) return std::nullopt;
    const std::size_t length = Be16(data + pos);
    if (length < 2 || length > size - pos) return std::nullopt;
    // Every start of frame: C0 to CF but for DHT, JPG and DAC.
    if (marker >= 0xC0 && marker <= 0xCF && marker != kDht && marker != 0xC8 && marker != 0xCC) {
      if (length < 8) return std::nullopt;
      const int height = static_cast<int>(Be16(data + pos + 3));
      const int width = static_cast<int>(Be16(data + pos + 5));
      if (width == 0 || height == 0) return std::nullopt;  // a height given later, in a DNL
      return ui::Size{width, height};
    }
    pos += length;
  }
}

std::optional<ui::Bitmap> DecodeJpegOr(std::string_view bytes, const JpegFallback& fallback) {
  JpegDecoding decoding = DecodeJpeg(bytes);
  if (decoding.outcome == JpegOutcome::Decoded) return std::move(decoding.picture);
  if (decoding.outcome == JpegOutcome::NotOurKind && fallback) return fallback(bytes);
  return std::nullopt;
}

std::optional<ui::Bitmap> DecodeJpegForDisplayOr(std::string_view bytes, ui::Size shownAt,
                                                 const JpegFallback& fallback) {
  JpegDecoding decoding = DecodeJpegForDisplay(bytes, shownAt);
  if (decoding.outcome == JpegOutcome::Decoded) return std::move(decoding.picture);
  if (decoding.outcome != JpegOutcome::NotOurKind || !fallback) return std::nullopt;
  // The other decoder makes the whole picture: its size is checked before it sees the file.
  const std::optional<ui::Size> frame = JpegFrameSize(bytes);
  if (!frame) {
    Log::Write("picture refused, its size not given before its data: a platform-decoded JPEG");
    return std::nullopt;
  }
  const int factor = ReductionFactor(frame->width, frame->height, shownAt);
  if (factor == 1) return fallback(bytes);
  if (!WholeDecodeWithinBudget(frame->width, frame->height)) {
    LogSizeRefusal(SizeRefusal::WholeDecodeBudget, "a platform-decoded JPEG", frame->width, frame->height);
    return std::nullopt;
  }
  std::optional<ui::Bitmap> whole = fallback(bytes);
  if (!whole) return std::nullopt;
  return ReduceWhole(std::move(*whole), ReductionFactor(whole->Width(), whole->Height(), shownAt));
}

}  // namespace platform
