#pragma once
// The heartbeat of the main window (`tmrDateTime`, every 900 ms) and the date, time and keyboard
// layout it keeps up to date on the panel and on the floating clock.
//
// The main window owns one DateTimeTimer and
//   - fills `Steps` with the work of the other indicators (an empty step is skipped),
//   - calls tmrDateTimeTimer from the timer, SetDate once at start-up,
//   - attaches the panel's `lblTime` and `lblKeyboardLayout` once the panel has them, and the
//     floating clock once it is made (it comes after the main window).
//
// A tick runs every step in its fixed order, each on its own: a failure ends that step only.
// Four steps report their failure in a message box ("ERROR: Procedure: DateTimeTimer.
// Function: …"); the others keep quiet. A step whose box has been shown shows no further box
// until it has worked again: ticks go on while a box is open, and a failure that lasts would
// otherwise raise a new box every 900 milliseconds.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Locale.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace panel {

class TfrmClock;

// What the other indicators do at each tick, in the order they run. Each answers whether it did
// its work; false or an exception counts as a failure.
struct DateTimeTimerSteps {
  // 1. The screen changed its size: the main window, the panel and the sidebar follow it.
  std::function<bool()> ScreenChange;
  // 2. The wireless scan, when it is on.
  std::function<bool()> ScanWiFi;
  // (3, 4: the input language and its abbreviation, done here.)
  // 5. The panel layout. A failure is reported.
  std::function<bool()> DrawPanelIcons;
  // (6: the layout abbreviation on the floating clock, done here; a failure is reported.)
  // 7. The layout abbreviation for the on-screen keyboard window's label.
  std::function<bool(const std::string& abbreviation)> KeyboardWindowLayout;
  // (8: SetDate, done here.)
  // 9. The battery indicators.
  std::function<bool()> UpdateBattery;
  // 10. The window buttons, rebuilt when the count of task windows changed.
  std::function<bool()> WindowButtons;
  // 11. The hint window hidden.
  std::function<bool()> HideHint;
  // 12. The volume slider's gauge.
  std::function<bool()> VolumeSlider;
  // 13. The brightness level read from the display. A failure is reported.
  std::function<bool()> Brightness;
};

class DateTimeTimer {
 public:
  // The reported steps, in tick order.
  enum class Reported { GetLocaleInfo, DrawPanelIcons, FloatingClockLayout, Brightness };
  static constexpr std::string_view kErrorPrefix = "ERROR: Procedure: DateTimeTimer. Function: ";
  // The box text of a reported step.
  static std::string ErrorText(Reported step);

  // `mainWindow` owns the message boxes.
  explicit DateTimeTimer(ui::Form& mainWindow);
  DateTimeTimer(const DateTimeTimer&) = delete;
  DateTimeTimer& operator=(const DateTimeTimer&) = delete;

  DateTimeTimerSteps Steps;
  // Marks the current layout on the on-screen keyboard window after a switch from the panel.
  std::function<void()> RefreshKeyboardMarks;

  // The panel's labels (either may be null while the panel has none). Their texts are set at
  // once, and their handlers wired: `lblTime` click and mouse down, `lblKeyboardLayout` mouse
  // down (its double click, which opens the on-screen keyboard, is not wired here).
  void AttachPanelLabels(ui::Label* lblTime, ui::Label* lblKeyboardLayout);
  // The floating clock, made after the main window; its texts are set at once.
  void AttachFloatingClock(TfrmClock* clock);
  TfrmClock* FloatingClock() const { return clock_; }

  // One tick.
  void tmrDateTimeTimer();
  // The date and time on the panel and the time on the floating clock.
  void SetDate();

  // Panel handlers.
  // Left click on the time: the floating clock shown or hidden.
  void lblTimeClick();
  // Right button on the time: the system's date and time settings.
  void lblTimeMouseDown(ui::MouseButton button);
  // Any button on the layout: the previous layout for the launcher; the panel follows at the
  // next tick.
  void lblKeyboardLayoutMouseDown();

  // The current input language's full name (the panel layout label's hint) and abbreviation.
  const std::string& LayoutName() const { return layoutName_; }
  const std::string& LayoutAbbreviationText() const { return abbreviation_; }

 private:
  bool ReadInputLanguage();
  void ShowLayoutAbbreviation();
  bool CopyLayoutToFloatingClock();
  // Runs a step; an empty one is skipped and counts as done.
  template <class Step, class... Args>
  static bool Run(const Step& step, const Args&... args);
  void Report(Reported step, bool worked);

  ui::Form& mainWindow_;
  ui::Label* lblTime_ = nullptr;
  ui::Label* lblKeyboardLayout_ = nullptr;
  TfrmClock* clock_ = nullptr;

  // The layout whose name is known, so the name is asked again only when the layout changes.
  platform::KeyboardLayout namedLayout_ = platform::KeyboardLayout::None;
  bool haveName_ = false;
  std::string layoutName_;
  std::string abbreviation_;
  // The minute the texts were made for, and the day of the short date.
  platform::LocalTime shownMinute_{};
  bool haveShownMinute_ = false;
  platform::LocalTime dateOf_{};
  std::string shortDate_;
  std::string panelText_;
  std::string timeText_;
  // Per reported step: a box was shown and the step has not worked since.
  std::array<bool, 4> reported_{};
};

}  // namespace panel
