#include "catalogue/ItemsDat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/Unicode.h"

namespace catalogue {

namespace {

constexpr std::uint32_t kNodeChunk = 1;
constexpr std::uint32_t kBaseChunk = 2;
constexpr std::uint32_t kCaptionChunk = 3;
constexpr std::uint32_t kUserChunk = 4;

constexpr std::uint32_t kFormatVersion = 2;
constexpr std::array<char16_t, 6> kSignature = {0x2045, u'V', u'T', kFormatVersion, u' ', 0x2046};

constexpr std::uint32_t kNodeHeight = 18;
constexpr std::uint8_t kAlignment = 50;
constexpr std::uint16_t kStateInitialised = 1u << 0;
constexpr std::uint16_t kStateExpanded = 1u << 5;
constexpr std::uint16_t kStateHasChildren = 1u << 6;
constexpr std::uint16_t kStateVisible = 1u << 7;
constexpr std::uint32_t kBaseBodySize = 17;
constexpr std::uint32_t kOldBaseBodySize = 12;

enum ValueTag : std::uint8_t {
  kInt8 = 0x02,
  kInt16 = 0x03,
  kInt32 = 0x04,
  kAnsiShort = 0x06,
  kAnsiLong = 0x0C,
  kUtf16 = 0x12,
  kUtf8 = 0x14,
};

char* PutUnit(char* out, char32_t unit) {
  out[0] = static_cast<char>(unit & 0xFF);
  out[1] = static_cast<char>(unit >> 8);
  return out + 2;
}

// Writes `utf8` as UTF-16 little-endian at `out` (room for 2 bytes per unit); returns the end.
char* PutUtf16Le(char* out, std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = platform::NextCodePoint(utf8, pos);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out = PutUnit(out, 0xD800 + (cp >> 10));
      out = PutUnit(out, 0xDC00 + (cp & 0x3FF));
    } else {
      out = PutUnit(out, cp);
    }
  }
  return out;
}

// Replaces `out` by the UTF-8 form of UTF-16 little-endian bytes; a lone surrogate becomes U+FFFD.
void Utf16LeToUtf8(std::string_view bytes, std::string& out) {
  auto unitAt = [&bytes](std::size_t i) -> char32_t {
    return static_cast<unsigned char>(bytes[2 * i]) | static_cast<unsigned char>(bytes[2 * i + 1]) << 8;
  };
  const std::size_t count = bytes.size() / 2;
  out.resize(3 * count);  // a unit takes at most 3 bytes, a pair of them 4
  char* const begin = out.data();
  char* at = begin;
  for (std::size_t i = 0; i < count; ++i) {
    char32_t unit = unitAt(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00);
      ++i;
    }
    at += platform::EncodeUtf8(unit, at);
  }
  out.resize(static_cast<std::size_t>(at - begin));
}

// Replaces `out` by `bytes` with every malformed sequence turned into U+FFFD.
void ValidUtf8(std::string_view bytes, std::string& out) {
  out.clear();
  for (std::size_t pos = 0; pos < bytes.size();) platform::AppendUtf8(out, platform::NextCodePoint(bytes, pos));
}

// ---- writing ----

// Values go straight into a buffer that grows ahead of them: every write states its room first
// (Room), after which each value is a plain store rather than an append of single bytes.
class Writer {
 public:
  explicit Writer(std::size_t expected) { out_.resize(expected); }

  void Room(std::size_t bytes) {
    if (bytes > out_.size() - at_) out_.resize(std::max(2 * out_.size(), at_ + bytes));
  }

  void U8(std::uint8_t v) { Le<1>(v); }
  void U16(std::uint16_t v) { Le<2>(v); }
  void U32(std::uint32_t v) { Le<4>(v); }
  void Bytes(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(out_.data() + at_, bytes.data(), bytes.size());
    at_ += bytes.size();
  }
  void Utf16Of(std::string_view utf8) {
    at_ = static_cast<std::size_t>(PutUtf16Le(out_.data() + at_, utf8) - out_.data());
  }

  // Starts a chunk with a size to be patched by EndChunk; returns where the size lies.
  std::size_t BeginChunk(std::uint32_t type) {
    U32(type);
    const std::size_t at = at_;
    U32(0);
    return at;
  }
  void EndChunk(std::size_t sizeAt) {
    const auto size = static_cast<std::uint32_t>(at_ - sizeAt - 4);
    for (int i = 0; i < 4; ++i) out_[sizeAt + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  }

  void Text(std::string_view utf8) {
    // The shorter form is kept: the UTF-8 bytes (tagged as ANSI when plain ASCII) or UTF-16,
    // which the empty text takes.
    const bool ascii = platform::AsciiPrefixLength(utf8) == utf8.size();
    const std::size_t units = ascii ? utf8.size() : platform::Utf16Length(utf8);
    if (utf8.size() < 2 * units) {
      Room(5 + utf8.size());
      if (!ascii) {
        U8(kUtf8);
        U32(static_cast<std::uint32_t>(utf8.size()));
      } else if (utf8.size() <= 0xFF) {
        U8(kAnsiShort);
        U8(static_cast<std::uint8_t>(utf8.size()));
      } else {
        U8(kAnsiLong);
        U32(static_cast<std::uint32_t>(utf8.size()));
      }
      Bytes(utf8);
    } else {
      Room(5 + 2 * units);
      U8(kUtf16);
      U32(static_cast<std::uint32_t>(units));
      Utf16Of(utf8);
    }
  }

  void Integer(std::int32_t v) {
    Room(5);
    if (v >= -128 && v <= 127) {
      U8(kInt8);
      U8(static_cast<std::uint8_t>(v));
    } else if (v >= -32768 && v <= 32767) {
      U8(kInt16);
      U16(static_cast<std::uint16_t>(v));
    } else {
      U8(kInt32);
      U32(static_cast<std::uint32_t>(v));
    }
  }

  std::string Take() {
    out_.resize(at_);
    return std::move(out_);
  }

 private:
  template <std::size_t Width>
  void Le(std::uint32_t v) {
    unsigned char bytes[Width];
    for (std::size_t i = 0; i < Width; ++i) bytes[i] = static_cast<unsigned char>(v >> (8 * i));
    std::memcpy(out_.data() + at_, bytes, Width);
    at_ += Width;
  }

  std::string out_;
  std::size_t at_ = 0;
};

struct OpenNode {
  Node node;
  std::size_t nodeSizeAt;
  std::size_t baseSizeAt;
};

void BeginNode(Writer& w, const ItemTree& tree, Node node, std::vector<OpenNode>& open) {
  w.Room(8 + 8 + kBaseBodySize);
  const std::size_t nodeSizeAt = w.BeginChunk(kNodeChunk);
  const std::size_t baseSizeAt = w.BeginChunk(kBaseChunk);
  const std::uint32_t children = tree.ChildCount(node);
  std::uint16_t state = kStateInitialised | kStateVisible;
  if (children > 0) state |= kStateHasChildren;
  if (children > 0 && tree.Expanded(node)) state |= kStateExpanded;
  w.U32(children);
  w.U32(kNodeHeight);
  w.U16(state);
  w.U8(kAlignment);
  w.U8(0);  // check state
  w.U8(0);  // check type
  w.U32(0);  // reserved
  open.push_back({node, nodeSizeAt, baseSizeAt});
}

void EndNode(Writer& w, const ItemTree& tree, const OpenNode& open) {
  w.EndChunk(open.baseSizeAt);
  const TItemData& data = *tree.GetNodeData(open.node);
  w.Room(8);
  const std::size_t userSizeAt = w.BeginChunk(kUserChunk);
  w.Text(data.Caption);
  w.Text(data.Exec);
  w.Text(data.IconFile);
  w.Text(data.SourceFolder);
  w.Integer(data.ImageIndex);
  w.EndChunk(userSizeAt);
  if (!data.Caption.empty()) {
    w.Room(8 + 2 * data.Caption.str().size());  // never more UTF-16 units than UTF-8 bytes
    const std::size_t captionSizeAt = w.BeginChunk(kCaptionChunk);
    w.Utf16Of(data.Caption);
    w.EndChunk(captionSizeAt);
  }
  w.EndChunk(open.nodeSizeAt);
}

// ---- reading ----

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t Pos() const { return pos_; }
  std::uint64_t Size() const { return bytes_.size(); }
  std::uint64_t Left() const { return pos_ < Size() ? Size() - pos_ : 0; }
  void Seek(std::uint64_t pos) { pos_ = pos; }

  bool Skip(std::uint64_t n) {
    if (n > Left()) return false;
    pos_ += n;
    return true;
  }
  std::optional<std::uint64_t> Unsigned(int width) {
    if (static_cast<std::uint64_t>(width) > Left()) return std::nullopt;
    std::uint64_t v = 0;
    for (int i = 0; i < width; ++i) {
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    }
    pos_ += width;
    return v;
  }
  std::optional<std::uint32_t> U32() {
    auto v = Unsigned(4);
    return v ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*v)) : std::nullopt;
  }
  std::optional<std::string_view> Bytes(std::uint64_t n) {
    if (n > Left()) return std::nullopt;
    std::string_view out = bytes_.substr(pos_, n);
    pos_ += n;
    return out;
  }

 private:
  std::string_view bytes_;
  std::uint64_t pos_ = 0;
};

// A text value as the file holds it: its tag and its bytes, not converted yet.
struct StoredText {
  std::uint64_t tag = 0;
  std::string_view bytes;
};

std::optional<StoredText> ReadStoredText(Reader& in) {
  const auto tag = in.Unsigned(1);
  if (!tag) return std::nullopt;
  std::optional<std::uint64_t> length;
  switch (*tag) {
    case kAnsiShort:
      length = in.Unsigned(1);
      break;
    case kAnsiLong:
    case kUtf8:
      length = in.Unsigned(4);
      break;
    case kUtf16:
      if (const auto count = in.Unsigned(4); count && *count <= in.Left() / 2) length = 2 * *count;
      break;
    default:
      return std::nullopt;
  }
  if (!length) return std::nullopt;
  const auto bytes = in.Bytes(*length);
  if (!bytes) return std::nullopt;
  return StoredText{*tag, *bytes};
}

// A text is kept whole, however long: it is written back as it was read. Its length is bounded
// by the bytes that are there (ReadStoredText checked it against the input). Well-formed UTF-8
// and ASCII go into the field as they are; `scratch` holds the other conversions, so that a
// field's own buffer is the only one written.
template <std::size_t MaxChars>
void Convert(const StoredText& text, platform::AnsiCodePage& ansi, std::string& scratch,
             LimitedText<MaxChars>& field) {
  const std::string_view bytes = text.bytes;
  if (bytes.empty()) {
    field.clear();
    return;
  }
  switch (text.tag) {
    case kUtf16:
      Utf16LeToUtf8(bytes, scratch);
      field = scratch;
      break;
    case kUtf8:
      if (platform::IsValidUtf8(bytes)) {
        field = bytes;
      } else {
        ValidUtf8(bytes, scratch);
        field = scratch;
      }
      break;
    default:
      // ASCII reads the same in every ANSI code page; the writer relies on that too.
      if (platform::AsciiPrefixLength(bytes) == bytes.size()) {
        field = bytes;
      } else {
        field = ansi.ToUtf8(bytes);
      }
      break;
  }
}

std::optional<std::int32_t> ReadInteger(Reader& in) {
  const auto tag = in.Unsigned(1);
  if (!tag) return std::nullopt;
  switch (*tag) {
    case kInt8:
      if (auto v = in.Unsigned(1)) return static_cast<std::int8_t>(*v);
      return std::nullopt;
    case kInt16:
      if (auto v = in.Unsigned(2)) return static_cast<std::int16_t>(*v);
      return std::nullopt;
    case kInt32:
      if (auto v = in.Unsigned(4)) return static_cast<std::int32_t>(*v);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The user payload; values must lie within the user chunk. The record changes only once every
// value is there.
bool ReadRecord(std::string_view payload, platform::AnsiCodePage& ansi, std::string& scratch,
                TItemData& data) {
  Reader in(payload);
  std::array<StoredText, 4> texts;
  for (StoredText& text : texts) {
    const auto stored = ReadStoredText(in);
    if (!stored) return false;
    text = *stored;
  }
  const auto imageIndex = ReadInteger(in);
  if (!imageIndex) return false;
  Convert(texts[0], ansi, scratch, data.Caption);
  Convert(texts[1], ansi, scratch, data.Exec);
  Convert(texts[2], ansi, scratch, data.IconFile);
  Convert(texts[3], ansi, scratch, data.SourceFolder);
  data.ImageIndex = *imageIndex;
  return true;
}

// One node chunk being read. Frames form an explicit stack instead of recursion, so a file
// nested a million levels deep costs memory in proportion to its size and nothing else.
struct Frame {
  Node node;
  std::uint64_t end;            // where the node chunk ends
  std::uint64_t childrenLeft;   // child chunks still due from the last base chunk
  bool recordRead = false;
  bool expanded = false;        // applied once the children exist
};

class NodeReader {
 public:
  NodeReader(Reader& in, ItemTree& tree, platform::AnsiCodePage& ansi, bool oldBaseBody)
      : in_(in), tree_(tree), ansi_(ansi), oldBaseBody_(oldBaseBody) {}

  // Reads one node chunk (with everything below it) as the last child of `parent`.
  bool ReadNode(Node parent) {
    if (!BeginNode(parent)) return Fail();
    while (!stack_.empty()) {
      Frame& f = stack_.back();
      if (f.childrenLeft > 0) {
        --f.childrenLeft;
        if (!BeginNode(f.node)) return Fail();
        continue;
      }
      if (in_.Pos() < f.end) {
        if (!ReadSubChunk(f)) return Fail();
        continue;
      }
      if (in_.Pos() != f.end) return Fail();
      tree_.SetExpanded(f.node, f.expanded);
      stack_.pop_back();
    }
    return true;
  }

 private:
  bool BeginNode(Node parent) {
    const auto type = in_.U32();
    const auto size = in_.U32();
    if (!type || !size || *type != kNodeChunk) return false;
    stack_.push_back({tree_.AddChild(parent), in_.Pos() + *size, 0});
    return true;
  }

  bool ReadSubChunk(Frame& f) {
    const auto type = in_.U32();
    const auto size = in_.U32();
    if (!type || !size) return false;
    switch (*type) {
      case kBaseChunk: {
        // Its size covers the children too; the children are read by count, as they follow.
        const auto children = in_.U32();
        const auto height = in_.U32();
        const int stateWidth = oldBaseBody_ ? 1 : 2;
        const auto state = in_.Unsigned(stateWidth);
        const std::uint32_t rest = (oldBaseBody_ ? kOldBaseBodySize : kBaseBodySize) - 8 - stateWidth;
        if (!children || !height || !state || !in_.Skip(rest)) return false;
        f.expanded = (*state & kStateExpanded) != 0;
        f.childrenLeft = *children;
        return true;
      }
      case kUserChunk: {
        const auto payload = in_.Bytes(*size);
        if (!payload || !ReadRecord(*payload, ansi_, scratch_, *tree_.GetNodeData(f.node))) return false;
        f.recordRead = true;
        return true;
      }
      case kCaptionChunk:  // the tree's own copy of the caption; the record holds it already
      default:
        return in_.Skip(*size);
    }
  }

  // Drops the nodes begun but left with nothing in them, innermost first.
  bool Fail() {
    while (!stack_.empty()) {
      const Frame& f = stack_.back();
      tree_.SetExpanded(f.node, f.expanded);
      if (!f.recordRead && tree_.ChildCount(f.node) == 0) tree_.DeleteNode(f.node);
      stack_.pop_back();
    }
    return false;
  }

  Reader& in_;
  ItemTree& tree_;
  platform::AnsiCodePage& ansi_;
  bool oldBaseBody_;
  std::vector<Frame> stack_;
  std::string scratch_;
};

}  // namespace

std::string WriteItemsDat(const ItemTree& tree) {
  Writer w(16 + tree.TotalCount() * 224);  // a typical node with its paths
  w.Room(16);
  for (char16_t unit : kSignature) w.U16(unit);
  w.U32(tree.ChildCount(tree.Root()));
  // Pre-order walk with the open chunks on a stack; sizes are patched when a node is finished.
  std::vector<OpenNode> open;
  Node node = tree.GetFirstChild(tree.Root());
  while (node) {
    BeginNode(w, tree, node, open);
    if (Node child = tree.GetFirstChild(node)) {
      node = child;
      continue;
    }
    // Finish this node and every ancestor whose last child it closes.
    while (!open.empty()) {
      const OpenNode finished = open.back();
      open.pop_back();
      EndNode(w, tree, finished);
      if (Node next = tree.GetNextSibling(finished.node)) {
        node = next;
        break;
      }
      node = Node();
    }
  }
  return w.Take();
}

ReadStatus ReadItemsDat(std::string_view bytes, ItemTree& tree, platform::AnsiCodePage& ansi) {
  tree.Clear();
  Reader in(bytes);
  std::array<char16_t, 6> signature{};
  for (char16_t& unit : signature) {
    const auto v = in.Unsigned(2);
    if (!v) return ReadStatus::BadSignature;
    unit = static_cast<char16_t>(*v);
  }
  // The blank (unit 4) is not checked; the version (unit 3) may be older.
  if (signature[0] != kSignature[0] || signature[1] != kSignature[1] ||
      signature[2] != kSignature[2] || signature[5] != kSignature[5]) {
    return ReadStatus::BadSignature;
  }
  const std::uint32_t version = signature[3];
  if (version > kFormatVersion) return ReadStatus::UnsupportedVersion;

  // Before version 2 there is no tab count: tabs follow up to the end of the file.
  std::uint64_t tabs = UINT64_MAX;
  if (version == kFormatVersion) {
    const auto count = in.U32();
    if (!count) return ReadStatus::Corrupt;
    tabs = *count;
  }
  NodeReader nodes(in, tree, ansi, version < kFormatVersion);
  std::uint64_t read = 0;
  for (; read < tabs && in.Left() > 0; ++read) {
    if (!nodes.ReadNode(tree.Root())) return ReadStatus::Corrupt;
  }
  // A file that ends before its counted tabs was cut short: what it holds stays in the tree,
  // but it is not a complete catalogue.
  if (version == kFormatVersion && read < tabs) return ReadStatus::Corrupt;
  return ReadStatus::Complete;
}

}  // namespace catalogue
