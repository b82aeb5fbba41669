/*
 * Lays out and paints text for labels and for widgets that draw their own captions. TextBoxLines
 * splits text into display lines, DrawTextBox measures and places them, and Label feeds its
 * caption and style to both. Setters that change the text's size re-run AdjustSize, which, with
 * AutoSize on, resizes the label to the measured lines. Without a host every line measures 0 by 0.
 */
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
  // The panel sets its labels' fonts at every heartbeat: the same font repaints nothing.
  if (font == font_) return;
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

namespace {

Size MeasureLine(const Font& font, std::string_view text) {
  if (!App().HasHost()) return {};
  // An empty line still takes the height of a line (and the width of a blank).
  return App().GetHost().Text().Measure(font, text.empty() ? std::string_view(" ") : text);
}

}  // namespace

std::vector<std::string> TextBoxLines(const TextBoxStyle& style, std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (true) {
    // A break is '\r', '\n' or the pair "\r\n", which counts once; text ending in a break yields a
    // last empty line, and empty text yields one empty line.
    const std::size_t end = rest.find_first_of("\r\n");
    std::string_view paragraph = rest.substr(0, end);
    if (!style.wordWrap) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      std::size_t pos = 0;
      do {
        const std::size_t space = paragraph.find(' ', pos);
        const std::string_view word =
            paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // A word moves to a new line only when the line already holds something, so an over-wide
        // word stands alone. Example: font height 8 in the headless metric (4 pixels a character),
        // width 30: "ab cd" is 20 wide and fits; "ab cd ef" is 32, so "ab cd" is kept and "ef"
        // starts the next line.
        if (!line.empty() && MeasureLine(style.font, candidate).width > width) {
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
    // Skips both characters of "\r\n" so the pair does not make an empty line.
    const std::size_t skip = rest.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    rest.remove_prefix(end + skip);
  }
  return lines;
}

void DrawTextBox(Canvas& canvas, const Rect& box, const TextBoxStyle& style, std::string_view text) {
  const auto lines = TextBoxLines(style, text, box.Width());
  int textHeight = 0;
  std::vector<Size> sizes;
  for (const auto& line : lines) {
    sizes.push_back(MeasureLine(style.font, line));
    textHeight += sizes.back().height;
  }
  // The clip is saved and restored so the caller's clip is unchanged after drawing.
  const Canvas::State saved = canvas.Save();
  canvas.IntersectClip(box);
  // Text taller than the box gives a negative centre or bottom offset; it then starts above the
  // box and the clip cuts it.
  int y = box.top + (style.layout == TextLayout::Top      ? 0
                     : style.layout == TextLayout::Center ? (box.Height() - textHeight) / 2
                                                          : box.Height() - textHeight);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int x = box.left + (style.alignment == Alignment::Left     ? 0
                              : style.alignment == Alignment::Center ? (box.Width() - sizes[i].width) / 2
                                                                     : box.Width() - sizes[i].width);
    canvas.DrawText(x, y, style.font, lines[i]);
    y += sizes[i].height;
  }
  canvas.Restore(saved);
}

std::vector<std::string> Label::Lines() const { return TextBoxLines(Style(), caption_, Width()); }

void Label::AdjustSize() {
  // Height is the sum of the line heights and, unless wrapping, width is the widest line; wrapped
  // lines are broken at the current width, so the label grows only downward.
  if (!autoSize_) return;
  const auto lines = Lines();
  int width = 0, height = 0;
  for (const auto& line : lines) {
    const Size size = MeasureLine(font_, line);
    width = std::max(width, size.width);
    height += size.height;
  }
  // A wrapping label keeps its width and grows downwards.
  SetBounds(Left(), Top(), wordWrap_ ? Width() : width, height);
}

void Label::Paint(Canvas& canvas) {
  if (!transparent_) {
    Form* form = OwnerForm();
    // Background falls back from the label's own colour to its form's colour to white, and is
    // resolved through the host so system colours work.
    const Color background = color_ ? *color_ : form ? form->BackgroundColor() : colors::White;
    canvas.FillRect({0, 0, Width(), Height()}, App().GetHost().ResolveColor(background));
  }
  DrawTextBox(canvas, {0, 0, Width(), Height()}, Style(), caption_);
}

}  // namespace ui
