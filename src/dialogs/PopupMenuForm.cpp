/*
 * Builds menu windows from a MenuLayout table and keeps their looks in step. The constructor sets
 * the window's style, font and size, then Build adds the controls for each entry, back to front,
 * and wires their hover and clicks to EntryMouseMove and EntryClick. SetMenuColor stores the
 * colour that BarColor and GreyedColor derive from, then repaints the bars and the greyed texts.
 * At every showing, FormShow reapplies the translated captions and the item font, then centres the
 * texts on their bars again. Decoded pictures are shared through one cache that all menus use.
 */
#include "dialogs/PopupMenuForm.h"

#include <map>

#include "EmbeddedPictures.h"
#include "app/Globals.h"

namespace dialogs {

namespace {

constexpr ui::Size kArrowSize{22, 22};
constexpr ui::Size kMarkSize{15, 15};
constexpr ui::Size kIconSize{22, 22};

// Depth first, so labels inside nested containers such as pnlMenu are reached too.
template <class Visit>
void ForEachLabel(ui::Container& container, Visit visit) {
  for (const auto& child : container.Children()) {
    if (auto* label = dynamic_cast<ui::Label*>(child.get())) visit(*label);
    if (ui::Container* inner = child->AsContainer()) ForEachLabel(*inner, visit);
  }
}

}  // namespace

ui::PictureRef MenuPicture(const std::string& name) {
  // Decoded at first use and shared by every menu from then on.
  static std::map<std::string, ui::PictureRef> decoded;
  const auto found = decoded.find(name);
  if (found != decoded.end()) return found->second;
  // A name with no embedded bytes, or one that fails to decode, is cached as an empty reference,
  // so it is not tried again.
  ui::PictureRef picture;
  if (const auto bytes = EmbeddedPicture(name)) {
    if (auto bitmap = app::Sys().codecs->Decode(*bytes)) {
      picture = std::make_shared<const ui::Bitmap>(std::move(*bitmap));
    }
  }
  decoded.emplace(name, picture);
  return picture;
}

const app::SettingsCache& CurrentSettings() {
  static const app::SettingsCache defaults;
  const app::GlobalState& global = app::Global();
  // Before a configuration exists this returns a static default cache, which stays valid for the
  // whole run.
  return global.Config ? global.Config->Cache() : defaults;
}

// Build reads layout_, because the parameter has already been moved into it.
PopupMenuForm::PopupMenuForm(MenuLayout layout) : ui::Form(layout.name), layout_(std::move(layout)) {
  SetBorderStyle(ui::BorderStyle::None);
  SetColor(kDesignColor);
  ui::Font& font = GetFont();
  font.name = "Calibri";
  font.height = 17;
  font.color = ui::colors::White;
  SetBounds(0, 0, layout_.client.width, layout_.client.height);
  Build();
  OnShow = [this](ui::Form&) { FormShow(); };
}

void PopupMenuForm::Build() {
  // The surface switches to the panel before anything is added, so every entry control lands on
  // the panel.
  if (layout_.panel) {
    pnlMenu_ = Add<ui::Panel>("pnlMenu");
    pnlMenu_->SetBounds(0, 0, layout_.panel->width, layout_.panel->height);
    pnlMenu_->SetColor(kDesignColor);
    surface_ = pnlMenu_;
  }
  ui::Container& surface = *surface_;
  // A copy of the window font (Calibri 17, white) becomes every label's starting font.
  const ui::Font textFont = GetFont();

  // Back to front: bars, separators, texts, pictures.
  for (std::size_t i = 0; i < layout_.entries.size(); ++i) {
    const EntryLayout& layoutEntry = layout_.entries[i];
    MenuEntry entry;
    entry.mnuBar = surface.Add<ui::Label>("mnuBar" + std::to_string(i + 1));
    entry.mnuBar->SetAutoSize(false);
    entry.mnuBar->SetTransparent(true);
    entry.mnuBar->SetFont(textFont);
    // An entry without its own barLeft takes the menu's; for the main menu that is 4.
    entry.mnuBar->SetBounds(layoutEntry.barLeft.value_or(layout_.barLeft), layoutEntry.barTop, layout_.barWidth, kBarHeight);
    entries_.push_back(std::move(entry));
  }
  for (const SeparatorLayout& separator : layout_.separators) {
    auto* image = surface.Add<ui::Image>(separator.name);
    image->SetStretch(true);
    image->SetPicture(MenuPicture("PopupMenu_imgDiv"));
    // A pixel wider than the bars on each side.
    image->SetBounds(layout_.barLeft - 1, separator.top, layout_.barWidth + 2, kSeparatorHeight);
  }
  for (std::size_t i = 0; i < layout_.entries.size(); ++i) {
    const EntryLayout& layoutEntry = layout_.entries[i];
    const int number = static_cast<int>(i + 1);
    auto* text = surface.Add<ui::Label>(layoutEntry.textName.empty() ? "mnuText" + std::to_string(number) : layoutEntry.textName);
    text->SetTransparent(true);
    text->SetFont(textFont);
    text->SetCaption(layoutEntry.caption);
    // A marked entry's text starts at 42, leaving room for the mark at 14.
    const int left = layoutEntry.picture == EntryPicture::Mark ? kMarkedTextLeft : layout_.textLeft;
    text->SetBounds(left, layoutEntry.barTop, text->Width(), text->Height());
    entries_[i].mnuText = text;
  }
  for (std::size_t i = 0; i < layout_.entries.size(); ++i) {
    const EntryLayout& layoutEntry = layout_.entries[i];
    // Entries without a picture keep a null picture, which SetMark and Marked check for.
    if (layoutEntry.picture == EntryPicture::None) continue;
    const int number = static_cast<int>(i + 1);
    auto* image = surface.Add<ui::Image>(layoutEntry.pictureControl.empty() ? "Image" + std::to_string(number)
                                                                     : layoutEntry.pictureControl);
    switch (layoutEntry.picture) {
      case EntryPicture::Arrow:
        image->SetPicture(MenuPicture("PopupMenu_imgArrow"));
        image->SetBounds(layoutEntry.pictureAt.x, layoutEntry.pictureAt.y, kArrowSize.width, kArrowSize.height);
        break;
      case EntryPicture::Mark:
        image->SetPicture(MenuPicture("imgRB_Unchecked"));
        // The mark sits (29 - 15) / 2 = 7 pixels below the top of its bar.
        image->SetBounds(kMarkLeft, layoutEntry.barTop + (kBarHeight - kMarkSize.height) / 2, kMarkSize.width,
                         kMarkSize.height);
        break;
      case EntryPicture::Icon:
        image->SetPicture(MenuPicture(layoutEntry.pictureName));
        image->SetBounds(layoutEntry.pictureAt.x, layoutEntry.pictureAt.y, kIconSize.width, kIconSize.height);
        break;
      case EntryPicture::None:
        break;
    }
    entries_[i].picture = image;
  }

  // Sized only now, when every entry exists; every entry starts out not greyed.
  greyed_.assign(entries_.size(), false);
  for (std::size_t i = 0; i < layout_.entries.size(); ++i) {
    const EntryLayout& layoutEntry = layout_.entries[i];
    const int number = static_cast<int>(i + 1);
    MenuEntry& entry = entries_[i];
    // A bar set to None is not wired at all, so only the entry's text and picture light that
    // entry.
    if (layoutEntry.bar != BarReaction::None) WireToEntry(*entry.mnuBar, number, layoutEntry.bar == BarReaction::HoverAndClick);
    WireToEntry(*entry.mnuText, number, layoutEntry.textClicks);
    if (entry.picture) WireToEntry(*entry.picture, number, layoutEntry.pictureClicks);
  }
  // This first centring uses the build-time font; FormShow repeats it for the item font.
  CentreTexts();
}

void PopupMenuForm::WireToEntry(ui::Control& control, int number, bool clicks) {
  control.OnMouseMove = [this, number](ui::Control&, ui::ShiftState, int, int) { EntryMouseMove(number); };
  if (clicks) control.OnClick = [this, number](ui::Control&) { EntryClick(number); };
}

void PopupMenuForm::EntryMouseMove(int number) {
  HighlightEntry(number);
  if (auto handler = OnEntryHover) handler(number);
}

// Entry uses at(), so a number outside 1..EntryCount throws instead of running anything.
void PopupMenuForm::EntryClick(int number) {
  // A copy: the action may hide, close or free this window.
  if (auto action = Entry(number).OnClick) action();
}

ui::Color PopupMenuForm::BarColor() const { return app::LightenColor(menuColor_, kBarLightenPercent); }

ui::Color PopupMenuForm::GreyedColor() const { return app::LightenColor(menuColor_, kGreyedLightenPercent); }

// The colour is stored first because BarColor and PaintGreyed read menuColor_.
void PopupMenuForm::SetMenuColor(ui::Color menuColor) {
  menuColor_ = menuColor;
  if (pnlMenu_) {
    pnlMenu_->SetColor(menuColor);
  } else {
    SetColor(menuColor);
  }
  const ui::Color bar = BarColor();
  for (MenuEntry& entry : entries_) entry.mnuBar->SetColor(bar);
  // The greyed colour is derived from the menu colour, so greyed texts have to be repainted here.
  for (int number = 1; number <= EntryCount(); ++number) PaintGreyed(number);
}

void PopupMenuForm::SetGreyed(int number, bool greyed) {
  greyed_.at(static_cast<std::size_t>(number - 1)) = greyed;
  PaintGreyed(number);
}

bool PopupMenuForm::Greyed(int number) const { return greyed_.at(static_cast<std::size_t>(number - 1)); }

void PopupMenuForm::PaintGreyed(int number) {
  ui::Label& text = *Entry(number).mnuText;
  ui::Font font = text.GetFont();
  font.color = Greyed(number) ? GreyedColor() : ui::colors::White;
  // Only a font that actually changed is set on the label.
  if (font != text.GetFont()) text.SetFont(font);
}

void PopupMenuForm::HighlightEntry(int number) {
  highlighted_ = number;
  for (int k = 1; k <= EntryCount(); ++k) {
    ui::Label& bar = *Entry(k).mnuBar;
    // HighlightEntry(3) makes bar 3 opaque, so its bar colour shows, and clears all the others;
    // with 0 no k matches, so every bar goes transparent.
    const bool transparent = k != number;
    if (bar.Transparent() != transparent) bar.SetTransparent(transparent);
  }
}

void PopupMenuForm::SetMark(int number, bool set) {
  ui::Image* mark = Entry(number).picture;
  if (!mark) return;
  // The tag mirrors the picture, and Marked reads the tag.
  mark->SetPicture(MenuPicture(set ? "imgRB_Checked" : "imgRB_Unchecked"));
  mark->SetTag(set ? 1 : 0);
}

bool PopupMenuForm::Marked(int number) const {
  const ui::Image* mark = entries_.at(static_cast<std::size_t>(number - 1)).picture;
  return mark && mark->Tag() == 1;
}

void PopupMenuForm::FormShow() {
  const app::TranslationTexts& texts = app::Global().Texts;
  for (std::size_t i = 0; i < layout_.entries.size(); ++i) {
    // Entries with a null key keep the caption they were built with.
    if (const TextKey key = layout_.entries[i].key) entries_[i].mnuText->SetCaption(texts.*key);
  }
  // Name and size only: every label keeps its colour (white, or the greyed one).
  const app::FontSetting& item = CurrentSettings().ItemFont;
  GetFont().name = item.Name;
  GetFont().SetSize(item.Size);
  ForEachLabel(*this, [&](ui::Label& label) {
    ui::Font font = label.GetFont();
    font.name = item.Name;
    font.SetSize(item.Size);
    if (font != label.GetFont()) label.SetFont(font);
  });
  CentreTexts();
}

void PopupMenuForm::CentreTexts() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    ui::Label& text = *entries_[i].mnuText;
    // Example: a text 19 pixels high is set 5 pixels below the top of its bar.
    text.SetTop(layout_.entries[i].barTop + (kBarHeight - text.Height()) / 2);
  }
}

}  // namespace dialogs
