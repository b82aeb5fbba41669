#pragma once
// The top panel: the strip across the top of the main window with the system button, the two
// dividers around the window buttons and the indicators running leftwards from the exit button.
// Its parts, and the window buttons' row, are children of one windowed container, which stacks
// above the sidebar and the icon view by the structure of the window. The panel lays itself out
// (`DrawPanelIcons`) and handles its own mouse input: a double click toggles its size, Alt with the right button cycles its colour, the
// right button alone opens its menu. What the rest of the main window does for it comes in
// through `Hooks`.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Settings.h"
#include "ui/Bitmap.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace panel {

// What the panel asks of the main window around it. An empty hook does nothing.
struct TopPanelHooks {
  // Closes the main menu and hides every menu window.
  std::function<void()> HideForms;
  std::function<void()> HideHint;
  // Shows the hint window for an indicator, the pointer at (x, y) in it.
  std::function<void(ui::Control& control, int x, int y)> ShowHint;
  // The panel menu, at the click relative to the panel.
  std::function<void(ui::Point clickInPanel)> OpenPanelMenu;
  // The system button: opens or closes the main menu under the panel.
  std::function<void()> SystemButton;
  // The window buttons: hidden, shown and repainted, rebuilt for the panel as it lies now.
  std::function<void()> HideWindowButtons;
  std::function<void()> ShowWindowButtons;
  std::function<void()> RebuildWindowButtons;
  // After a change of size or captions: the slider, and with a catalogue the sidebar redrawn
  // with the pointed tab selected again, then the scroll arrows.
  std::function<void()> RedrawScreen;
  // The windows whose being open suppresses some indicator hints.
  std::function<bool()> InfoWindowVisible;
  std::function<bool()> SoundSliderVisible;
  std::function<bool()> TrayWindowVisible;
};

// What the indicators know, as their own parts report it; the hints and pictures read it.
struct IndicatorState {
  std::string batteryLife;  // remaining battery time, as text
  std::string networkName;
  int networkQuality = 0;  // percent
  int brightness = 0;
  int volume = 0;      // percent
  int soundLevel = 3;  // 0 to 3: which volume picture
};

class TopPanel {
 public:
  // Small and big panel heights.
  static constexpr int kSmallHeight = 24;
  static constexpr int kBigHeight = 50;
  // The time's colour (red, green and blue 223).
  static constexpr ui::Color kTimeColor = ui::Rgb(223, 223, 223);

  explicit TopPanel(ui::Form& form);

  TopPanelHooks Hooks;
  IndicatorState Indicators;

  // The panel background, stretched over the panel.
  ui::Image* PanelTop = nullptr;
  ui::Image* imgSystem = nullptr;
  ui::Image* imgDivider1 = nullptr;
  ui::Image* imgDivider2 = nullptr;
  ui::Image* imgExit = nullptr;
  ui::Label* lblTime = nullptr;
  ui::Image* imgEthernet = nullptr;
  ui::Image* imgBrightness = nullptr;
  ui::Label* lblBateryStatus = nullptr;
  ui::Image* imgBatteryStatus = nullptr;
  ui::Image* imgBatterySet = nullptr;
  ui::Image* imgSound = nullptr;
  ui::Image* imgTray = nullptr;
  ui::Label* lblKeyboardLayout = nullptr;

  // Lays the panel out for the current `TopPanelColor`, `BigTopPanel` and `ScanWiFi`.
  void DrawPanelIcons();

  int Height() const { return PanelTop->Height(); }
  // Where the window buttons go: above the panel's own parts.
  ui::Container& WindowButtonRow() { return *container_; }
  // The background picture of a panel colour.
  ui::PictureRef BackgroundPicture(app::TTopPanelColorType color);

  // --- The panel's mouse handlers ---
  void PanelTopClick();
  void PanelTopMouseMove();
  void PanelTopDblClick();
  void PanelTopMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);

  // --- What the panel's menu entries and handlers change ---
  // The next colour: SEMITRANSPARENT → BLACK → GRADIENT → SEMITRANSPARENT, laid out and written.
  void CycleColor();
  // Colour, size and captions set, laid out, the buttons rebuilt and the setting written.
  void ChooseColor(app::TTopPanelColorType color);
  void ChooseSize(bool big);
  void ChooseCaptions(bool captions);
  // Panel menu entry 1: the system's task manager.
  static void RunTaskManager();

  // The hint texts of the indicators, by control name; a source answers nothing while the
  // window the indicator opens is visible.
  using HintSource = std::function<std::optional<std::string>()>;
  std::vector<std::pair<std::string, HintSource>> HintTexts();

 private:
  void BuildControls();
  void Wire();
  ui::PictureRef Picture(const std::string& name);
  // Gives `image` the picture (and its size) and puts it at (left, top).
  void Put(ui::Image& image, const std::string& picture, int left, int top);
  void SetPicture(ui::Image& image, const std::string& picture);
  void DrawSmallPanel(const app::SettingsCache& cache);
  void DrawBigPanel(const app::SettingsCache& cache);
  std::string SoundPicture(bool big) const;
  static bool Visible(const std::function<bool()>& window) { return window && window(); }

  ui::Form& form_;
  ui::Panel* container_ = nullptr;  // owned by the form; owns the parts
  std::map<std::string, ui::PictureRef> pictures_;
};

}  // namespace panel
