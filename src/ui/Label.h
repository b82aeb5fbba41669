#pragma once
// A text control: caption in a font, sized to its text when AutoSize is on, optionally wrapped
// at word boundaries, aligned horizontally and vertically, with or without a background.
// '&' is shown as it is: captions are user data (tab and item names), not menu accelerators.
#include <optional>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/Font.h"

namespace ui {

enum class Alignment { Left, Right, Center };
enum class TextLayout { Top, Center, Bottom };

// How a box of text is laid out: a label's caption, or a caption a widget draws itself.
struct TextBoxStyle {
  Font font;
  Alignment alignment = Alignment::Left;
  TextLayout layout = TextLayout::Top;
  bool wordWrap = false;
};

// The text broken into the lines it shows in a box `width` wide: at words when wrapping (as many
// words as fit; a word wider than the line stands alone), at line breaks always.
std::vector<std::string> TextBoxLines(const TextBoxStyle& style, std::string_view text, int width);
// Draws the text into `box` (canvas coordinates) as a label with that style would, without a
// background; what runs outside the box is cut.
void DrawTextBox(Canvas& canvas, const Rect& box, const TextBoxStyle& style, std::string_view text);

class Label : public Control {
 public:
  using Control::Control;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  TextLayout Layout() const { return layout_; }
  void SetLayout(TextLayout layout);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // Background colour when not transparent; nothing means the form's colour.
  void SetColor(std::optional<Color> color);

  // The caption broken into the lines it shows (at words when wrapping, at line breaks always).
  std::vector<std::string> Lines() const;
  void Paint(Canvas& canvas) override;

 private:
  void AdjustSize();
  TextBoxStyle Style() const { return {font_, alignment_, layout_, wordWrap_}; }

  std::string caption_;
  Font font_;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  Alignment alignment_ = Alignment::Left;
  TextLayout layout_ = TextLayout::Top;
  bool transparent_ = false;
  std::optional<Color> color_;
};

}  // namespace ui
