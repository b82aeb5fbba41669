#include "ui/Label.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/TextEngine.h"

namespace ui {

void Label::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  AdjustSize();
  Invalidate();
}

void Label::SetFont(const Font& font) {
  font_ = font;
  AdjustSize();
  Invalidate();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void Label::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  AdjustSize();
  Invalidate();
}

void Label::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void Label::SetLayout(TextLayout layout) {
  layout_ = layout;
  Invalidate();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Label::SetColor(std::optional<Color> color) {
  color_ = color;
  Invalidate();
}

Size Label::Measure(std::string_view text) const {
  if (!App().HasHost()) return {};
  // An empty line still takes the height of a line (and the width of a blank).
  return App().GetHost().Text().Measure(font_, text.empty() ? std::string_view(" ") : text);
}

std::vector<std::string> Label::Lines() const {
  std::vector<std::string> lines;
  std::string_view rest = caption_;
  while (true) {
    const std::size_t end = rest.find_first_of("\r\n");
    std::string_view paragraph = rest.substr(0, end);
    if (!wordWrap_) {
      lines.emplace_back(paragraph);
    } else {
      // Greedy fill: as many words as fit; a word wider than the line stands alone.
      std::string line;
      std::size_t pos = 0;
      do {
        const std::size_t space = paragraph.find(' ', pos);
        const std::string_view word =
            paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && Measure(candidate).width > Width()) {
          lines.push_back(line);
          line = std::string(word);
        } else {
          line = std::move(candidate);
        }
        pos = space == std::string_view::npos ? paragraph.size() : space + 1;
      } while (pos < paragraph.size());
      lines.push_back(line);
    }
    if (end == std::string_view::npos) break;
    const std::size_t skip = rest.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    rest.remove_prefix(end + skip);
  }
  return lines;
}

void Label::AdjustSize() {
  if (!autoSize_) return;
  const auto lines = Lines();
  int width = 0, height = 0;
  for (const auto& line : lines) {
    const Size size = Measure(line);
    width = std::max(width, size.width);
    height += size.height;
  }
  // A wrapping label keeps its width and grows downwards.
  SetBounds(Left(), Top(), wordWrap_ ? Width() : width, height);
}

void Label::Paint(Canvas& canvas) {
  if (!transparent_) {
    Form* form = OwnerForm();
    const Color background = color_ ? *color_ : form ? form->BackgroundColor() : colors::White;
    canvas.FillRect({0, 0, Width(), Height()}, App().GetHost().ResolveColor(background));
  }
  const auto lines = Lines();
  int textHeight = 0;
  std::vector<Size> sizes;
  for (const auto& line : lines) {
    sizes.push_back(Measure(line));
    textHeight += sizes.back().height;
  }
  int y = layout_ == TextLayout::Top ? 0
        : layout_ == TextLayout::Center ? (Height() - textHeight) / 2
                                         : Height() - textHeight;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int x = alignment_ == Alignment::Left ? 0
                : alignment_ == Alignment::Center ? (Width() - sizes[i].width) / 2
                                                  : Width() - sizes[i].width;
    canvas.DrawText(x, y, font_, lines[i]);
    y += sizes[i].height;
  }
}

}  // namespace ui
