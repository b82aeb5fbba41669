/*
 * Holds the layout table of each context menu and the few showing steps that depend on settings or
 * texts. Each MenuN builds the entry list the form turns into bars, numbered from 1 in table
 * order; the kView constants and the entry numbers MenuWindows greys rely on that order.
 * TPopupMenu21 sets its radio marks from the current settings and TPopupMenu5 recomposes its
 * favourites entry, both after the base showing.
 */
#include "dialogs/ContextMenus.h"

#include "app/Globals.h"

namespace dialogs {

namespace {

using T = app::TranslationTexts;
constexpr BarReaction kHover = BarReaction::Hover;

// "Вид": lights from its bar, opens its submenu on hover; the arrow at its right end.
EntryLayout View(int barTop, TextKey key, ui::Point arrow) {
  // The bar reacts to hover only unless the caller changes it, as Menu2 does; each menu gives its
  // own arrow point.
  EntryLayout entry = TextEntry(barTop, "Вид", key, kHover);
  entry.picture = EntryPicture::Arrow;
  entry.pictureAt = arrow;
  return entry;
}

// An invisible label for the name of the pointed item, in the menu's font but white.
ui::Label* AddSender(PopupMenuForm& form) {
  auto* label = form.Add<ui::Label>("lblSender");
  label->SetFont(form.GetFont());
  // Placed at x 16, top 0, keeping the size the label already has; it stays hidden, and
  // MenuWindows turns its font white at each opening.
  label->SetBounds(16, 0, label->Width(), label->Height());
  label->Hide();
  return label;
}

// The fifth entry shares the sidebar menu's new-tab text key; "Вид" is entry 6, the number
// TPopupMenu1::kView holds.
MenuLayout Menu1() {
  return {"TPopupMenu1", {239, 219}, 4, 231, 14,
          {TextEntry(7, "Свойства...", &T::Menu1_Text1), TextEntry(41, "Удалить", &T::Menu1_Text2),
           TextEntry(78, "Переместить вверх", &T::Menu1_Text3), TextEntry(112, "Переместить вниз", &T::Menu1_Text4),
           TextEntry(152, "Создать закладку...", &T::Menu3_Text2),
           // No key of its own: the built-in text stays.
           View(187, nullptr, {214, 191})},
          {{"imgDiv1", 69}, {"imgDiv2", 145}}, std::nullopt};
}

MenuLayout Menu2() {
  return {"TPopupMenu2", {242, 78}, 4, 233, 14,
          {TextEntry(4, "Запустить диспетчер задач", &T::Menu2_Text2),
           // Its click hides the menu, so its bar answers clicks too.
           [] {
             EntryLayout view = View(45, &T::Menu2_Text1, {215, 49});
             view.bar = BarReaction::HoverAndClick;
             return view;
           }()},
          {{"imgDiv1", 37}}, std::nullopt};
}

// Dividers at 101 and 176 fall between the bars at 69 and 110 and at 142 and 186, splitting the
// three mark groups.
MenuLayout Menu21() {
  return {"TPopupMenu21", {222, 251}, 4, 214, 14,
          {MarkedEntry(4, "Черный сплошной", &T::Menu21_Text1), MarkedEntry(39, "Черный градиент", &T::Menu21_Text2),
           MarkedEntry(69, "Прозрачный", &T::Menu21_Text3), MarkedEntry(110, "Широкая", &T::Menu21_Text4),
           MarkedEntry(142, "Узкая", &T::Menu21_Text5), MarkedEntry(186, "Кнопки с надписями", &T::Menu21_Text6),
           MarkedEntry(218, "Кнопки без надписей", &T::Menu21_Text7)},
          {{"imgDiv1", 101}, {"imgDiv2", 176}}, std::nullopt};
}

// "Вид" is entry 2 here and in Menu4, as kView of TPopupMenu3 and TPopupMenu4 says.
MenuLayout Menu3() {
  return {"TPopupMenu3", {240, 80}, 3, 233, 13,
          {TextEntry(4, "Создать закладку...", &T::Menu3_Text2), View(46, &T::Menu3_Text1, {214, 50})},
          {{"imgDiv1", 37}}, std::nullopt};
}

MenuLayout Menu4() {
  return {"TPopupMenu4", {243, 80}, 6, 233, 16,
          {TextEntry(6, "Добавить подраздел...", &T::Menu4_Text2), View(45, &T::Menu4_Text1, {216, 49})},
          {{"imgDiv1", 37}}, std::nullopt};
}

MenuLayout Menu5() {
  // Only the last entry moves its bar, to left 5.
  EntryLayout moveDown = TextEntry(146, "Переместить вниз", &T::Menu5_Text5, kHover);
  moveDown.barLeft = 5;
  return {"TPopupMenu5", {244, 180}, 6, 233, 16,
          {TextEntry(4, "Свойства...", &T::Menu5_Text1),
           // Composed at every showing (FormShow).
           TextEntry(38, "Добавить в избранное", nullptr, kHover), TextEntry(69, "Удалить", &T::Menu5_Text3),
           TextEntry(115, "Переместить вверх", &T::Menu5_Text4, kHover), moveDown},
          {{"imgDiv1", 102}}, std::nullopt};
}

MenuLayout Menu6() {
  return {"TPopupMenu6", {237, 196}, 2, 229, 13,
          {TextEntry(5, "Свойства...", &T::Menu6_Text1), TextEntry(40, "Удалить", &T::Menu6_Text2),
           // The window says "Новая ссылка"; the translated default with dots replaces it.
           TextEntry(87, "Новая ссылка", &T::Menu6_Text3), TextEntry(129, "Переместить вверх", &T::Menu6_Text4),
           TextEntry(163, "Переместить вниз", &T::Menu6_Text5)},
          {{"imgDiv1", 75}, {"imgDiv2", 118}}, std::nullopt};
}

}  // namespace

std::string AddToFavoritesText(const app::TranslationTexts& texts) {
  // With AddTo "Add to" and Favorites "Favourites" the result is: Add to "Favourites".
  return texts.AddTo + " \"" + texts.Favorites + "\"";
}

TPopupMenu1::TPopupMenu1() : PopupMenuForm(Menu1()) {}

TPopupMenu2::TPopupMenu2() : PopupMenuForm(Menu2()) {}

TPopupMenu21::TPopupMenu21() : PopupMenuForm(Menu21()) {}

void TPopupMenu21::FormShow() {
  // Base showing first, then the marks, so they reflect the settings at this opening.
  PopupMenuForm::FormShow();
  const app::SettingsCache& settings = CurrentSettings();
  using Color = app::TTopPanelColorType;
  // Each of the width and caption groups gets exactly one mark from a boolean pair; a panel colour
  // other than these three would leave entries 1 to 3 all unmarked.
  SetMark(1, settings.TopPanelColor == Color::BLACK);
  SetMark(2, settings.TopPanelColor == Color::GRADIENT);
  SetMark(3, settings.TopPanelColor == Color::SEMITRANSPARENT);
  SetMark(4, settings.BigTopPanel);
  SetMark(5, !settings.BigTopPanel);
  SetMark(6, settings.ButtonCaptions);
  SetMark(7, !settings.ButtonCaptions);
}

TPopupMenu3::TPopupMenu3() : PopupMenuForm(Menu3()) {}

TPopupMenu4::TPopupMenu4() : PopupMenuForm(Menu4()) {}

// Only the two menus opened on a node get the hidden name label.
TPopupMenu5::TPopupMenu5() : PopupMenuForm(Menu5()) { lblSender = AddSender(*this); }

void TPopupMenu5::FormShow() {
  PopupMenuForm::FormShow();
  // Set after the base showing so the composed text is what stays on entry 2.
  Entry(2).mnuText->SetCaption(AddToFavoritesText(app::Global().Texts));
}

TPopupMenu6::TPopupMenu6() : PopupMenuForm(Menu6()) { lblSender = AddSender(*this); }

}  // namespace dialogs
