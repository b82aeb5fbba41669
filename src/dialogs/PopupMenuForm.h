#pragma once
// What every menu window shares. A menu is a borderless window of a fixed size whose entries
// are labels laid over its background: per entry a highlight bar (29 pixels high, lit while the
// entry is pointed at), a white text and optionally a picture (submenu arrow, radio mark or
// icon), with separators between groups. A menu is described by a table (MenuLayout); the
// forms of the menus are that table plus the few steps of their own showing.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Settings.h"
#include "app/Translation.h"
#include "ui/Bitmap.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace dialogs {

// What the empty part of an entry's bar reacts to (its text and pictures always light it).
enum class BarReaction { HoverAndClick, Hover, None };

enum class EntryPicture { None, Arrow, Mark, Icon };

using TextKey = std::string app::TranslationTexts::*;

struct EntryLayout {
  int barTop = 0;
  // The text the window is built with; the key's translated text replaces it at every showing.
  std::string caption;
  TextKey key = nullptr;
  BarReaction bar = BarReaction::HoverAndClick;
  EntryPicture picture = EntryPicture::None;
  // Arrows and icons: their top-left corner. Marks sit at left 14, centred on the bar.
  ui::Point pictureAt{};
  std::string pictureName;  // an icon's built-in picture
  std::string pictureControl;  // the picture's control name; "Image" + number when empty
  bool pictureClicks = true;
  // False where the entry runs from other controls (the apply picture of a size row).
  bool textClicks = true;
  std::optional<int> barLeft;  // where it differs from the menu's
  std::string textName;        // where it differs from "mnuText" + number
};

// An entry with its text; its bar answers as `bar` says.
inline EntryLayout TextEntry(int barTop, std::string caption, TextKey key,
                             BarReaction bar = BarReaction::HoverAndClick) {
  EntryLayout entry;
  entry.barTop = barTop;
  entry.caption = std::move(caption);
  entry.key = key;
  entry.bar = bar;
  return entry;
}

// An entry with a radio mark before its text.
inline EntryLayout MarkedEntry(int barTop, std::string caption, TextKey key) {
  EntryLayout entry = TextEntry(barTop, std::move(caption), key);
  entry.picture = EntryPicture::Mark;
  return entry;
}

struct SeparatorLayout {
  std::string name;
  int top = 0;
};

struct MenuLayout {
  std::string name;
  ui::Size client;
  int barLeft = 4;
  int barWidth = 0;
  int textLeft = 14;
  std::vector<EntryLayout> entries;
  std::vector<SeparatorLayout> separators;
  // The main menu lays everything on a panel `pnlMenu` of this size, which takes the colour.
  std::optional<ui::Size> panel;
};

// One entry as built: its controls and its action.
struct MenuEntry {
  ui::Label* mnuBar = nullptr;
  ui::Label* mnuText = nullptr;
  ui::Image* picture = nullptr;  // null when the entry has none
  // What a click on the entry does; its owner fills it, and an empty one does nothing.
  std::function<void()> OnClick;
};

// A built-in picture of the menus ("PopupMenu_imgDiv", "imgRB_Checked", …), decoded once.
ui::PictureRef MenuPicture(const std::string& name);

// The settings as start-up read them (the defaults before they are read).
const app::SettingsCache& CurrentSettings();

class PopupMenuForm : public ui::Form {
 public:
  // The window colour the menus are built with; every opening replaces it.
  static constexpr ui::Color kDesignColor = 0x373B3C;
  static constexpr int kBarHeight = 29;
  static constexpr int kSeparatorHeight = 7;
  static constexpr int kMarkLeft = 14;
  static constexpr int kMarkedTextLeft = 42;
  static constexpr int kBarLightenPercent = 20;
  static constexpr int kGreyedLightenPercent = 15;

  explicit PopupMenuForm(MenuLayout layout);

  const MenuLayout& Layout() const { return layout_; }
  int EntryCount() const { return static_cast<int>(entries_.size()); }
  // Entries are numbered from 1, as on the screen.
  MenuEntry& Entry(int number) { return entries_.at(static_cast<std::size_t>(number - 1)); }
  // The panel that holds the entries (`pnlMenu`), or the window itself.
  ui::Container& Surface() { return *surface_; }
  ui::Panel* MenuPanel() { return pnlMenu_; }

  // The menu colour on the window (or its panel), the bar colour on every bar and the greyed
  // colour on the greyed texts.
  virtual void SetMenuColor(ui::Color menuColor);
  ui::Color MenuColor() const { return menuColor_; }
  ui::Color BarColor() const;
  ui::Color GreyedColor() const;

  // A greyed entry's text nearly vanishes into the background; the entry still runs.
  void SetGreyed(int number, bool greyed);
  bool Greyed(int number) const;

  // Lights bar `number` and puts out every other; 0 puts out all. The highlight stays when the
  // pointer leaves the menu.
  void HighlightEntry(int number);
  int HighlightedEntry() const { return highlighted_; }
  // After the pointer lit an entry: the owner opens or hides submenus here.
  std::function<void(int number)> OnEntryHover;

  // Radio marks keep their state in the tag of their picture (1 set, 0 clear).
  void SetMark(int number, bool set);
  bool Marked(int number) const;

  // The entry as the pointer reaches it and as a click runs it.
  void EntryMouseMove(int number);
  void EntryClick(int number);

 protected:
  // Runs whenever the window becomes visible: captions from the translation table, then the
  // item font on the window and on every label. Forms with more to set extend it.
  virtual void FormShow();
  // Puts each text on the middle of its bar, for the font it has now.
  void CentreTexts();
  // Wires hover (and click) of a control that belongs to entry `number`.
  void WireToEntry(ui::Control& control, int number, bool clicks);

 private:
  void Build();
  void PaintGreyed(int number);

  MenuLayout layout_;
  ui::Container* surface_ = this;
  ui::Panel* pnlMenu_ = nullptr;
  std::vector<MenuEntry> entries_;
  std::vector<bool> greyed_;
  ui::Color menuColor_ = kDesignColor;
  int highlighted_ = 0;
};

}  // namespace dialogs
