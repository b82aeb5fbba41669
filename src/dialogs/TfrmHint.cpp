#include "dialogs/TfrmHint.h"

#include <algorithm>

#include "app/Globals.h"
#include "platform/Unicode.h"
#include "ui/Application.h"

namespace dialogs {

namespace {

constexpr std::size_t kHintChars = 100;
// Label inset: 8 pixels on each side, 4 above and below.
constexpr int kSideInset = 8;
constexpr int kExtraHeight = 8;
// Below and right of the pointer.
constexpr int kBelowPointer = 14;
constexpr int kRightOfPointer = 8;

}  // namespace

std::string ProgrammHintText(std::string_view title) {
  if (platform::CharCount(title) <= kHintChars - 1) return std::string(title);
  return std::string(platform::TruncateChars(title, kHintChars)) + "...";
}

TfrmHint::TfrmHint() : ui::Form("TfrmHint") {
  SetBorderStyle(ui::BorderStyle::None);
  SetColor(ui::colors::Black);
  // A tooltip never takes the input from the window the pointer is over.
  SetNoActivate(true);
  SetRoundedCorners(kRegionCorners);
  SetBounds(0, 0, 420, 26);
  lblHint = Add<ui::Label>("lblHint");
  ui::Font font;
  font.name = "Calibri";
  font.height = 16;
  font.color = ui::colors::White;
  lblHint->SetFont(font);
  lblHint->SetTransparent(true);
  lblHint->SetBounds(8, 3, lblHint->Width(), lblHint->Height());
  OnPaint = [this](ui::Form&, ui::Canvas& canvas) { SetHintSize(canvas); };
}

void TfrmHint::SetHintSize(ui::Canvas& canvas) {
  // The region follows the size by itself (the host cuts it at every resize); the outline is
  // drawn here at the size of this paint.
  canvas.FrameRoundRect({0, 0, Width(), Height()}, kOutlineCorner, kOutlineCorner, kOutline);
}

void TfrmHint::SetHintText(const std::string& controlName, TextSource source) {
  texts_[controlName] = std::move(source);
}

std::optional<std::string> TfrmHint::TextFor(const ui::Control& control) const {
  const auto it = texts_.find(control.Name());
  if (it != texts_.end()) return it->second ? it->second() : std::nullopt;
  return ProgrammHintText(control.Hint());
}

void TfrmHint::ShowProgrammHint(ui::Control& control, int x, int y) {
  const std::optional<std::string> text = TextFor(control);
  if (!text) return;
  ui::Form* form = control.OwnerForm();
  if (!form) return;
  const ui::Point origin = control.FormOrigin();
  const ui::Point pointer{form->Left() + origin.x + x, form->Top() + origin.y + y};
  ui::Form* main = ui::App().MainForm();
  const ui::Rect area = (main ? main : form)->BoundsRect();
  const app::GlobalState& global = app::Global();
  const app::FontSetting font = global.Config ? global.Config->Cache().ItemFont : app::FontSetting{};
  ShowProgrammHint(*text, pointer, area, font);
}

void TfrmHint::ShowProgrammHint(const std::string& text, ui::Point pointer,
                                const ui::Rect& mainWindow, const app::FontSetting& itemFont) {
  if (text.empty()) {
    Hide();
    return;
  }
  // Text and font first, then the size, then the place: the right-edge rule needs the width
  // of this hint, not of the one before.
  ui::Font font = lblHint->GetFont();
  font.name = itemFont.Name;
  font.SetSize(itemFont.Size);
  lblHint->SetFont(font);
  lblHint->SetCaption(text);
  const int width = lblHint->Width() + 2 * kSideInset;
  const int height = lblHint->Height() + kExtraHeight;
  lblHint->SetBounds(kSideInset, (height - lblHint->Height()) / 2 - 2, lblHint->Width(),
                     lblHint->Height());

  // Right of the pointer while the whole window fits inside the main window; otherwise against
  // its right edge (and never past its left one).
  const int right = mainWindow.right;
  int left = pointer.x + kRightOfPointer;
  if (left + width > right) left = std::max(right - width, mainWindow.left);
  SetBounds(left, pointer.y + kBelowPointer, width, height);
  Show();
  Invalidate();
}

}  // namespace dialogs
