#include "panel/KeyboardLayoutList.h"

namespace panel {

void GetKLList(platform::Locale& locale, std::vector<KeyboardLayoutEntry>& list) {
  list.clear();
  for (const platform::KeyboardLayout layout : locale.InstalledLayouts(kMaxKeyboardLayouts)) {
    // The language is the handle's lower word.
    list.push_back({locale.LanguageName(platform::LanguageOf(layout)).value_or(std::string()), layout});
  }
}

}  // namespace panel
