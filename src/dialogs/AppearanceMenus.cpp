/*
 * Builds the two appearance submenus from layout tables and runs their shared size row. The
 * constructor adds the number box, apply picture and label, and each showing refreshes the
 * translated captions, the font row's text and the stored icon size, then lays the row out after
 * its caption again. Subclasses supply the font and size from the current settings and the 1-based
 * numbers of their font and size rows, which must match their table's entry order.
 */
#include "dialogs/AppearanceMenus.h"

#include "app/Globals.h"

namespace dialogs {

namespace {

using T = app::TranslationTexts;

// The size row lights from its bar; only its apply picture and label run it.
EntryLayout SizeRow(int barTop, TextKey key, std::string textName = {}) {
  EntryLayout entry = TextEntry(barTop, "Размер значка", key, BarReaction::Hover);
  entry.textClicks = false;
  entry.textName = std::move(textName);
  return entry;
}

// Entries 1 and 2 are the background, 3 and 4 the width, 5 the font and 6 the size row, the rows
// TPopupMenu31 passes at construction; the two dividers sit between the groups.
MenuLayout Menu31() {
  EntryLayout wide = MarkedEntry(81, "Широкая", &T::Menu31_Text3);
  wide.barLeft = 3;
  EntryLayout size = SizeRow(187, &T::Menu31_Text6, "mnuText7");
  size.barLeft = 3;
  return {"TPopupMenu31", {331, 220}, 4, 322, 14,
          {MarkedEntry(4, "Прозрачный", &T::Menu31_Text1), MarkedEntry(37, "Соты", &T::Menu31_Text2), wide,
           MarkedEntry(114, "Узкая", &T::Menu31_Text4), TextEntry(153, "Шрифт...", &T::Menu31_Text5), size},
          {{"imgDiv1", 70}, {"imgDiv2", 145}}, std::nullopt};
}

MenuLayout Menu41() {
  return {"TPopupMenu41", {332, 111}, 6, 320, 16,
          {TextEntry(4, "Обои...", &T::Menu41_Text1), TextEntry(46, "Шрифт...", &T::Menu41_Text2, BarReaction::Hover),
           SizeRow(77, &T::Menu41_Text3)},
          {{"imgDiv1", 37}}, std::nullopt};
}

}  // namespace

// Example: word "Font", name "X", size 10 give "Font (X, 10) ... ", ending in a blank.
std::string FontEntryText(const std::string& fontWord, const app::FontSetting& font) {
  return fontWord + " (" + font.Name + ", " + std::to_string(font.Size) + ") ... ";
}

AppearanceMenu::AppearanceMenu(MenuLayout layout, int fontRow, int sizeRow, const std::string& editName)
    : PopupMenuForm(std::move(layout)), fontRow_(fontRow), sizeRow_(sizeRow) {
  ui::Container& surface = Surface();
  // Created first: LayOutSizeRow, run once all three controls exist, places each one after the one
  // before it.
  edit_ = surface.Add<NumberEdit>(editName);
  ui::Font font = GetFont();
  font.SetSize(font.Size() - 3);
  edit_->SetFont(font);
  edit_->SetColor(BarColor());
  edit_->SetBounds(0, 0, kEditWidth, kEditHeight);
  edit_->OnChange = [this](NumberEdit&) {
    imgApply->Show();
    lblApply->Show();
  };
  imgApply = surface.Add<ui::Image>("imgApply");
  imgApply->SetPicture(MenuPicture("PopupMenu_imgApply"));
  imgApply->SetBounds(0, 0, 20, 20);
  imgApply->Hide();
  lblApply = surface.Add<ui::Label>("lblApply");
  lblApply->SetTransparent(true);
  lblApply->SetFont(GetFont());
  lblApply->SetCaption("Применить");
  lblApply->Hide();
  WireToEntry(*imgApply, sizeRow_, true);
  WireToEntry(*lblApply, sizeRow_, true);
  LayOutSizeRow();
  // The number box is the only thing here that types.
  OnKeyDown = [this](ui::Form&, int& key, ui::ShiftState shift) {
    // A key the box handles is zeroed so the form does nothing more with it; other keys pass on
    // unchanged.
    if (edit_->KeyDown(key, shift)) key = 0;
  };
}

void AppearanceMenu::SetMenuColor(ui::Color menuColor) {
  // Base first, so BarColor already gives the new colour when the box takes it.
  PopupMenuForm::SetMenuColor(menuColor);
  edit_->SetColor(BarColor());
}

void AppearanceMenu::FormShow() {
  PopupMenuForm::FormShow();
  const app::TranslationTexts& texts = app::Global().Texts;
  // Captions are set from the current texts at every showing, so a changed translation appears at
  // the next opening.
  lblApply->SetCaption(texts.Apply);
  Entry(fontRow_).mnuText->SetCaption(FontEntryText(texts.Font, RowFont()));
  // Three points smaller than the row's caption, white on the bar colour.
  ui::Font font = Entry(sizeRow_).mnuText->GetFont();
  font.SetSize(font.Size() - 3);
  font.color = ui::colors::White;
  edit_->SetFont(font);
  // Reset to the stored size with the apply controls hidden: a number typed but not applied is
  // dropped when the menu shows again.
  edit_->SetText(std::to_string(IconSize()));
  edit_->SetFocused(false);
  imgApply->Hide();
  lblApply->Hide();
  LayOutSizeRow();
}

void AppearanceMenu::LayOutSizeRow() {
  // sizeRow_ is 1-based; at() throws if it lies beyond the table.
  const int barTop = Layout().entries.at(static_cast<std::size_t>(sizeRow_ - 1)).barTop;
  const ui::Label& caption = *Entry(sizeRow_).mnuText;
  const auto middle = [&](int height) { return barTop + (kBarHeight - height) / 2; };
  // Caption at left 10, width 100: box at 118 (8 after it), the 20-pixel picture at 161 (14 after
  // the 29-pixel box), label at 185 (4 after the picture); each centred in the bar.
  edit_->SetBounds(caption.Left() + caption.Width() + 8, middle(kEditHeight), kEditWidth, kEditHeight);
  imgApply->SetBounds(edit_->Left() + edit_->Width() + 14, middle(imgApply->Height()), imgApply->Width(),
                      imgApply->Height());
  lblApply->SetBounds(imgApply->Left() + imgApply->Width() + 4, middle(lblApply->Height()), lblApply->Width(),
                      lblApply->Height());
}

TPopupMenu31::TPopupMenu31() : AppearanceMenu(Menu31(), 5, 6, "edtSidebarIconSize") {
  edtSidebarIconSize = SizeEdit();
}

void TPopupMenu31::FormShow() {
  AppearanceMenu::FormShow();
  const app::GlobalState& global = app::Global();
  const app::OrientationSettings& view =
      app::SidebarStyleView(CurrentSettings(), global.ScreenWidth, global.ScreenHeight);
  // Any background but honeycomb marks entry 1, so exactly one of entries 1 and 2 is set; the
  // width pair 3 and 4 works the same way.
  const bool honeycomb = view.Background == app::TSidebarBackground::Honeycomb;
  const bool narrow = view.Width == app::TSidebarWidth::Narrow;
  SetMark(1, !honeycomb);
  SetMark(2, honeycomb);
  SetMark(3, !narrow);
  SetMark(4, narrow);
}

const app::FontSetting& TPopupMenu31::RowFont() const { return CurrentSettings().SidebarFont; }

int TPopupMenu31::IconSize() const { return CurrentSettings().SidebarIconSize; }

TPopupMenu41::TPopupMenu41() : AppearanceMenu(Menu41(), 2, 3, "edtItemIconSize") { edtItemIconSize = SizeEdit(); }

const app::FontSetting& TPopupMenu41::RowFont() const { return CurrentSettings().ItemFont; }

int TPopupMenu41::IconSize() const { return CurrentSettings().ItemIconSize; }

}  // namespace dialogs
