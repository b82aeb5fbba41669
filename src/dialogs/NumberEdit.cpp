/*
 * Keeps a short string of digits, edited by keys handed to it while it has the focus, and draws it
 * centred with a caret after it. Each setter repaints only on a real change. Typing goes through
 * Changed, which repaints and then calls OnChange, while SetText stays silent.
 */
#include "dialogs/NumberEdit.h"

#include "ui/Application.h"

namespace dialogs {

void NumberEdit::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void NumberEdit::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Invalidate();
}

void NumberEdit::SetColor(ui::Color color) {
  if (color == color_) return;
  color_ = color;
  Invalidate();
}

void NumberEdit::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  Invalidate();
}

bool NumberEdit::KeyDown(int key, ui::ShiftState shift) {
  if (!focused_) return false;
  if (key == kBackspace || key == kDelete) {
    // Backspace on an empty box still reports the key as used.
    if (text_.empty()) return true;
    text_.pop_back();
    Changed();
    return true;
  }
  if (shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl)) return false;
  char digit = 0;
  if (key >= '0' && key <= '9') digit = static_cast<char>(key);
  // Keypad codes map onto digits: 0x63 gives '0' + 3 = '3'.
  if (key >= 0x60 && key <= 0x69) digit = static_cast<char>('0' + key - 0x60);  // keypad
  if (!digit) return false;
  // A full box swallows the digit: with "1234", a 5 leaves the text as it is and OnChange is not
  // called.
  if (text_.size() >= kMaxDigits) return true;
  text_.push_back(digit);
  Changed();
  return true;
}

void NumberEdit::Changed() {
  Invalidate();
  if (auto handler = OnChange) handler(*this);
}

void NumberEdit::MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
  SetFocused(true);
  Control::MouseDown(button, shift, x, y);
}

void NumberEdit::Paint(ui::Canvas& canvas) {
  canvas.FillRect({0, 0, Width(), Height()}, color_);
  // An empty text is measured as a space, so there is a height to centre on and to size the caret
  // from.
  const ui::Size size = canvas.MeasureText(font_, text_.empty() ? std::string_view(" ") : std::string_view(text_));
  const int width = text_.empty() ? 0 : size.width;
  // Example: a box 40 wide and text 20 wide give x = 10, and the caret is drawn at 30.
  const int x = (Width() - width) / 2;
  const int y = (Height() - size.height) / 2;
  if (!text_.empty()) canvas.DrawText(x, y, font_, text_);
  // The caret after the last digit while the box has the focus.
  if (focused_) canvas.FillRect(ui::Rect::FromBounds(x + width, y + 1, 1, size.height - 2), font_.color);
}

}  // namespace dialogs
