#pragma once
// A small box for a whole number, as the icon-size rows of the appearance menus use it: digits
// only, centred, no bevel, in a colour of its own. It takes the keys its window hands it while
// it has the focus (a press on it gives it the focus).
#include <functional>
#include <string>

#include "ui/Control.h"
#include "ui/Font.h"

namespace dialogs {

class NumberEdit final : public ui::Control {
 public:
  // Enough for any icon size; longer numbers would only overflow whoever reads them.
  static constexpr std::size_t kMaxDigits = 4;
  // Virtual-key codes it reacts to.
  static constexpr int kBackspace = 0x08;
  static constexpr int kDelete = 0x2E;

  using Control::Control;

  const std::string& Text() const { return text_; }
  // Sets the text as it is, without calling OnChange (the window fills it when it opens).
  void SetText(std::string text);
  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  ui::Color GetColor() const { return color_; }
  void SetColor(ui::Color color);
  bool Focused() const { return focused_; }
  void SetFocused(bool focused);

  // A key pressed while the window is active: digits (main row or keypad, without Shift) are
  // added, Backspace and Delete take the last digit away. True when the key was used.
  bool KeyDown(int key, ui::ShiftState shift);

  // The text changed by typing.
  std::function<void(NumberEdit&)> OnChange;

  void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
  void Paint(ui::Canvas& canvas) override;

 private:
  void Changed();

  std::string text_;
  ui::Font font_;
  ui::Color color_ = ui::colors::White;
  bool focused_ = false;
};

}  // namespace dialogs
