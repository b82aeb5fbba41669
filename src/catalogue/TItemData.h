#pragma once
// The record of every catalogue node. Texts are UTF-8 and keep every character. Each text field
// has a capacity in characters: the most the user may type into it (AssignTyped cuts there,
// never inside a character). What a file holds is kept whole, so that a catalogue is written
// back as it was read: a path cut short would name another file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Unicode.h"

namespace catalogue {

// A text whose typed form holds at most MaxChars characters. Plain assignment keeps every
// character (a file's text); AssignTyped cuts what the user typed to the capacity.
template <std::size_t MaxChars>
class LimitedText {
 public:
  static constexpr std::size_t kMaxChars = MaxChars;

  LimitedText() = default;
  LimitedText(std::string_view text) : text_(text) {}
  LimitedText(const char* text) : LimitedText(std::string_view(text)) {}
  LimitedText(const std::string& text) : LimitedText(std::string_view(text)) {}

  LimitedText& operator=(std::string_view text) {
    text_.assign(text);
    return *this;
  }
  // What the user typed, cut to the capacity.
  void AssignTyped(std::string_view text) { text_.assign(platform::TruncateChars(text, MaxChars)); }
  LimitedText& operator=(const char* text) { return *this = std::string_view(text); }
  LimitedText& operator=(const std::string& text) { return *this = std::string_view(text); }

  // Empties the text; its buffer stays for the next assignment.
  void clear() { text_.clear(); }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }
  bool empty() const { return text_.empty(); }

  friend bool operator==(const LimitedText& a, const LimitedText& b) { return a.text_ == b.text_; }
  friend bool operator==(const LimitedText& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const LimitedText& a, const char* b) { return a.text_ == b; }
  friend bool operator==(const LimitedText& a, const std::string& b) { return a.text_ == b; }

 private:
  std::string text_;
};

inline constexpr std::size_t kCaptionChars = 50;
inline constexpr std::size_t kPathChars = 255;

// `IconFile` of a sub-section: a level-1 node grouping items rather than starting anything.
inline constexpr std::string_view kSubSectionMarker = "none";

struct TItemData {
  LimitedText<kCaptionChars> Caption;
  LimitedText<kPathChars> Exec;
  LimitedText<kPathChars> IconFile;
  LimitedText<kPathChars> SourceFolder;
  // 1-based place of the node in pre-order as of the last catalogue load (where its picture
  // stood); 0 until the next load.
  std::int32_t ImageIndex = 0;

  bool IsSubSection() const { return IconFile == kSubSectionMarker; }
  // Back to the empty record, every field; the texts keep their buffers.
  void Clear() {
    Caption.clear();
    Exec.clear();
    IconFile.clear();
    SourceFolder.clear();
    ImageIndex = 0;
  }
  bool operator==(const TItemData&) const = default;
};

}  // namespace catalogue
