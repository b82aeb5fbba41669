#pragma once
// The hint window: a small black rounded tooltip of one line, shown under the pointer for the
// window buttons, the top-panel indicators and the slider knobs. It lives from start-up to the
// end; whoever shows it hides it again.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/Settings.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace dialogs {

// A window button's hint: the title's first 100 characters, and "..." when it is longer than
// 99 characters.
std::string ProgrammHintText(std::string_view title);

class TfrmHint final : public ui::Form {
 public:
  // Corners of the window region, and of the outline painted at every paint.
  static constexpr ui::Size kRegionCorners{6, 6};
  static constexpr int kOutlineCorner = 8;
  static constexpr ui::Color kOutline = ui::Rgb(128, 128, 128);

  TfrmHint();

  ui::Label* lblHint = nullptr;

  // The text for the controls named `controlName`: the top panel registers its indicators and
  // the sliders their knobs. A source answering nothing means no hint now (say, because the
  // indicator's own window is open).
  using TextSource = std::function<std::optional<std::string>()>;
  void SetHintText(const std::string& controlName, TextSource source);
  // What the hint says for `control`: the registered text for its name, else its own hint (a
  // window button's title) cut as ProgrammHintText says.
  std::optional<std::string> TextFor(const ui::Control& control) const;

  // Fills, places and shows the window for `control`, the pointer at (x, y) in the control:
  // the item font of the settings, the main window as the area to stay in. Does nothing when
  // the control has no text now; an empty text hides the window.
  void ShowProgrammHint(ui::Control& control, int x, int y);
  // The same with everything given: the pointer in screen coordinates, the main window's
  // bounds on the screen and the item font.
  void ShowProgrammHint(const std::string& text, ui::Point pointer, const ui::Rect& mainWindow,
                        const app::FontSetting& itemFont);

 private:
  // Runs at every paint, so the window may change its size freely between paints.
  void SetHintSize(ui::Canvas& canvas);

  std::map<std::string, TextSource> texts_;
};

}  // namespace dialogs
