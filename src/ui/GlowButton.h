#pragma once
// A push button with a glyph picture and an optional caption, drawn as a face with a soft
// two-part gradient (upper half and its "mirror", the lower half) inside a one-pixel border with
// rounded corners. It takes a different colour scheme when the pointer is over it (hot), while it
// is pressed (down) and when it is latched down (checked). Outside its rounded face it paints
// nothing, so whatever lies beneath shows through.
#include <optional>
#include <string>

#include "ui/Bitmap.h"
#include "ui/Control.h"
#include "ui/Font.h"

namespace ui {

class GlowButton : public Control {
 public:
  // One face: the upper half runs from `from` to `to`, the lower half from `mirrorFrom` to
  // `mirrorTo`, top to bottom.
  struct Face {
    Color from = Rgb(250, 250, 250);
    Color to = Rgb(232, 232, 232);
    Color mirrorFrom = Rgb(220, 220, 220);
    Color mirrorTo = Rgb(236, 236, 236);
    bool operator==(const Face&) const = default;
  };
  // A border of no colour is not drawn.
  struct Scheme {
    Face normal;
    Face hot{Rgb(255, 244, 214), Rgb(255, 230, 170), Rgb(255, 214, 130), Rgb(255, 236, 180)};
    Face down{Rgb(250, 206, 140), Rgb(246, 184, 100), Rgb(240, 160, 70), Rgb(248, 196, 120)};
    Face checked{Rgb(252, 222, 170), Rgb(250, 204, 130), Rgb(246, 186, 96), Rgb(250, 212, 146)};
    std::optional<Color> border = Rgb(160, 160, 160);
    std::optional<Color> borderHot = Rgb(200, 160, 80);
    std::optional<Color> borderDown = Rgb(160, 110, 40);
    std::optional<Color> borderChecked = Rgb(160, 110, 40);
    bool operator==(const Scheme&) const = default;
  };
  enum class Look { Normal, Hot, Down, Checked };

  // Space between the border and the content, and between the glyph and the caption.
  static constexpr int kPadding = 4;
  static constexpr int kSpacing = 4;

  using Control::Control;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  const PictureRef& Glyph() const { return glyph_; }
  void SetGlyph(PictureRef glyph);
  void SetGlyph(Bitmap glyph) { SetGlyph(std::make_shared<const Bitmap>(std::move(glyph))); }
  const Scheme& Colors() const { return scheme_; }
  void SetColors(const Scheme& scheme);

  // Latched down (a toggle's "on").
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  // The pointer is over the button.
  bool Hot() const { return hot_; }
  // A left press is held on the button.
  bool Down() const { return down_; }
  // Lets go of a held press: the button looks released, and the release that follows is only
  // a release.
  void ReleaseDown();

  // Pressed (held and pointed) before latched, latched before pointed.
  Look CurrentLook() const;
  // Where the glyph and the caption land for the current size, caption and look.
  Rect GlyphRect() const;
  Rect CaptionRect() const;

  void Paint(Canvas& canvas) override;
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void SetVisible(bool visible) override;

 private:
  const Face& FaceFor(Look look) const;
  const std::optional<Color>& BorderFor(Look look) const;
  // Content is pushed one pixel right and down while pressed.
  int PressShift() const { return CurrentLook() == Look::Down ? 1 : 0; }

  std::string caption_;
  Font font_;
  PictureRef glyph_;
  Scheme scheme_;
  bool checked_ = false;
  bool hot_ = false;
  bool down_ = false;
};

}  // namespace ui
