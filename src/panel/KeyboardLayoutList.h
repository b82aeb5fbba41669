#pragma once
// The installed keyboard layouts as the main window keeps them (the hidden list `ListBox1`):
// each entry the layout's language name and its handle. The on-screen keyboard window makes
// its layout labels from it.
#include <string>
#include <vector>

#include "platform/Locale.h"

namespace panel {

struct KeyboardLayoutEntry {
  std::string name;  // full language name; empty when the system has none
  platform::KeyboardLayout layout = platform::KeyboardLayout::None;
  bool operator==(const KeyboardLayoutEntry&) const = default;
};

// At most this many layouts are listed.
inline constexpr int kMaxKeyboardLayouts = 40;

// Empties `list` and fills it with the installed layouts in the system's order.
void GetKLList(platform::Locale& locale, std::vector<KeyboardLayoutEntry>& list);

}  // namespace panel
