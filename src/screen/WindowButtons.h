#pragma once
// The window buttons: one glow button in the top panel for each open task window of the other
// programs, between the panel's two dividers. A press minimises the window or brings it back;
// pointing at a button shows the window's title in the hint window.
//
// The main window owns one WindowButtons (made after its controls, destroyed before them), whose
// buttons are children of the top panel's row, above the panel's own parts, and:
//   - calls ShowRunning(PanelRoom::Between(imgDivider1, imgDivider2, BigTopPanel),
//     WindowButtonLook::Of(settings)) whenever the panel has been laid out anew for another
//     size or caption setting, and when the heartbeat finds that the task windows changed
//     (CountTaskWindows() != WindowButtonCount(), or the stricter TaskWindowsChanged());
//   - calls HideAll and ShowAll where the panel hides and shows the buttons.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"
#include "platform/TopLevelWindows.h"
#include "ui/Form.h"
#include "ui/GlowButton.h"

namespace screen {

// What the system says of a window, for the task-window test.
using WindowFactsOf = std::function<std::optional<platform::WindowFacts>(platform::WindowHandle)>;

// A window that stands in a row of task buttons: a window that is not a child, is shown, is
// neither a tool window nor an MDI child, is not `ownWindow` (this program's main window), has
// no parent, and, if it has an owner, is marked as an application window and its owner is not
// such a window itself. Owner chains are followed at most 16 deep.
bool IsTaskWindow(platform::WindowHandle window, platform::WindowHandle ownWindow,
                  const WindowFactsOf& factsOf);

// Where the buttons go: the places of the panel's two dividers and the panel's size.
struct PanelRoom {
  int divider1Left = 0;
  int divider1Width = 0;
  int divider2Left = 0;
  bool bigPanel = false;

  // The room between the panel's dividers as they lie now.
  static PanelRoom Between(const ui::Control& imgDivider1, const ui::Control& imgDivider2,
                           bool bigPanel) {
    return {imgDivider1.Left(), imgDivider1.Width(), imgDivider2.Left(), bigPanel};
  }
  // The first button's left: 3 pixels right of the first divider.
  int FirstLeft() const { return divider1Left + divider1Width + 3; }
  // Room A for the row: from FirstLeft to 3 pixels short of the second divider.
  int Room() const { return divider2Left - (divider1Left + divider1Width) - 6; }
};

// The look the settings choose: captions on the buttons, and the item font.
struct WindowButtonLook {
  bool captions = false;
  std::string fontName = "Calibri";
  int fontSize = 12;  // points; the captions are 3 points smaller

  // `ButtonCaptions` and the item font of the settings.
  static WindowButtonLook Of(const app::SettingsCache& cache) {
    return {cache.ButtonCaptions, cache.ItemFont.Name, cache.ItemFont.Size};
  }
};

struct WindowButtonGeometry {
  int top = 0;
  int width = 0;
  int height = 0;
  int glyphSize = 0;
  bool caption = false;
  bool operator==(const WindowButtonGeometry&) const = default;
};

// The buttons' place and size for `count` task windows in `room` pixels. Small panel: top 2,
// height 21, 16-pixel glyphs, 100 wide with captions and 28 without; big panel: top 6, 50 × 40,
// 32-pixel glyphs, never a caption. A row that would not fit ((width + 2) · count ≥ room)
// takes room div count − 2 for each button instead, and at least 1.
WindowButtonGeometry WindowButtonSize(int room, int count, bool captions, bool bigPanel);

// The caption of a captioned button: the title's first 8 characters and "...".
std::string WindowButtonCaption(std::string_view title);

class WindowButtons {
 public:
  using HintHandler = std::function<void(ui::Control& button, int x, int y)>;

  // The table starts with room for this many buttons and grows when more windows are open.
  static constexpr int kInitialSlots = 81;

  // `row`: where the buttons go, on the main window, whose own window is left out of the row.
  // `trimWorkingSet` runs at the start of every build. `showHint` is the buttons' move handler
  // (ShowProgrammHint).
  WindowButtons(ui::Container& row, platform::TopLevelWindows& windows,
                std::function<void()> trimWorkingSet, HintHandler showHint);
  ~WindowButtons();
  WindowButtons(const WindowButtons&) = delete;
  WindowButtons& operator=(const WindowButtons&) = delete;

  // Rebuilds the row from the task windows open now, in z-order from the top.
  void ShowRunning(const PanelRoom& room, const WindowButtonLook& look);
  // The task windows open now.
  int CountTaskWindows();
  // True when the open task windows are not those of the last build (even if as many).
  bool TaskWindowsChanged();

  // Buttons of the last build.
  int WindowButtonCount() const { return static_cast<int>(slots_.size()); }
  ui::GlowButton* Button(int slot) const { return slots_.at(static_cast<std::size_t>(slot)).button; }
  platform::WindowHandle WindowOf(int slot) const { return slots_.at(static_cast<std::size_t>(slot)).window; }

  // The press handler of every button: minimise its window, or, when minimised, bring it back
  // (switching to it first with the right button).
  void RunButtonMouseDown(ui::Control& sender, ui::MouseButton button);

  void ShowAll();
  void HideAll();

 private:
  struct Slot {
    ui::GlowButton* button = nullptr;  // owned by the main window
    platform::WindowHandle window = platform::WindowHandle::None;
  };

  std::vector<platform::WindowHandle> TaskWindows();
  void DestroyButtons();

  ui::Container& row_;
  platform::TopLevelWindows& windows_;
  std::function<void()> trimWorkingSet_;
  HintHandler showHint_;
  std::vector<Slot> slots_;
};

}  // namespace screen
