#pragma once
// The two "Вид" submenus that change the look of the launcher screen: `TPopupMenu31` (sidebar:
// background, width, font, tab icon size) and `TPopupMenu41` (wallpaper, item font, item icon
// size). Both end in a size row: a caption, a number box, and an apply picture and label that
// appear once the number has been changed.
#include "dialogs/NumberEdit.h"
#include "dialogs/PopupMenuForm.h"

namespace dialogs {

class AppearanceMenu : public PopupMenuForm {
 public:
  static constexpr int kEditWidth = 29;
  static constexpr int kEditHeight = 21;

  // The number box of the size row, `edtSidebarIconSize` or `edtItemIconSize`.
  NumberEdit* SizeEdit() { return edit_; }
  ui::Image* imgApply = nullptr;
  ui::Label* lblApply = nullptr;
  int SizeRow() const { return sizeRow_; }
  int FontRow() const { return fontRow_; }

  // The number box takes the bar colour.
  void SetMenuColor(ui::Color menuColor) override;

 protected:
  AppearanceMenu(MenuLayout layout, int fontRow, int sizeRow, const std::string& editName);

  void FormShow() override;
  // The font the font row names and the icon size the box shows.
  virtual const app::FontSetting& RowFont() const = 0;
  virtual int IconSize() const = 0;

 private:
  void LayOutSizeRow();

  int fontRow_;
  int sizeRow_;
  NumberEdit* edit_ = nullptr;
};

class TPopupMenu31 final : public AppearanceMenu {
 public:
  TPopupMenu31();
  NumberEdit* edtSidebarIconSize = nullptr;

 protected:
  // Also marks the background and width of the sidebar of the current orientation.
  void FormShow() override;
  const app::FontSetting& RowFont() const override;
  int IconSize() const override;
};

class TPopupMenu41 final : public AppearanceMenu {
 public:
  TPopupMenu41();
  NumberEdit* edtItemIconSize = nullptr;

 protected:
  const app::FontSetting& RowFont() const override;
  int IconSize() const override;
};

// The font row's text: `Font`, then the font's name and size in brackets, then " ... ".
std::string FontEntryText(const std::string& fontWord, const app::FontSetting& font);

}  // namespace dialogs
