/*
 * Runs the main window's tick: the injected and built-in steps run in a fixed order, each under
 * its own exception guard. Four of the steps feed Report, which opens at most one message box per
 * failure until that step works again. ReadInputLanguage fills the cached layout name, and
 * ShowLayoutAbbreviation derives the abbreviation from it; the floating clock and keyboard window
 * steps then copy the result. SetDate rebuilds the time texts only when the minute changes, and
 * the attach calls reset that check.
 */
#include "panel/DateTimeTimer.h"

#include "app/Globals.h"
#include "panel/ClockTexts.h"
#include "panel/TfrmClock.h"
#include "ui/Application.h"

namespace panel {

namespace {

// Whether `action` worked; an exception is a failure like any other.
template <class Action>
bool Attempt(const Action& action) {
  // An exception of any type becomes false, so a single step can never end the tick.
  try {
    return action();
  } catch (...) {
    return false;
  }
}

bool SameMinute(const platform::LocalTime& a, const platform::LocalTime& b) {
  return a.minute == b.minute && a.hour == b.hour && a.day == b.day && a.month == b.month && a.year == b.year &&
         a.dayOfWeek == b.dayOfWeek;
}

// Only the date is compared here, so the locale is asked for the short date once per day.
bool SameDay(const platform::LocalTime& a, const platform::LocalTime& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

}  // namespace

std::string DateTimeTimer::ErrorText(Reported step) {
  static constexpr std::array<std::string_view, 4> functions{
      "GetLocaleInfo", "DrawPanelIcons", "frmClock.lblKeyboardLayout",
      // The closing parenthesis belongs to the message as users know it.
      "GetLCD_DCBrightnessLevel)"};
  // The enum's order indexes the table: Reported::Brightness is 3 and gives the prefix followed by
  // "GetLCD_DCBrightnessLevel)".
  return std::string(kErrorPrefix) + std::string(functions[static_cast<std::size_t>(step)]);
}

DateTimeTimer::DateTimeTimer(ui::Form& mainWindow) : mainWindow_(mainWindow) {}

template <class Step, class... Args>
bool DateTimeTimer::Run(const Step& step, const Args&... args) {
  // An unset step counts as done, so a step the main window never filled is never reported.
  if (!step) return true;
  return Attempt([&] { return step(args...); });
}

void DateTimeTimer::AttachPanelLabels(ui::Label* lblTime, ui::Label* lblKeyboardLayout) {
  lblTime_ = lblTime;
  lblKeyboardLayout_ = lblKeyboardLayout;
  if (lblTime_) {
    lblTime_->OnClick = [this](ui::Control&) { lblTimeClick(); };
    lblTime_->OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int) {
      lblTimeMouseDown(button);
    };
  }
  if (lblKeyboardLayout_) {
    lblKeyboardLayout_->OnMouseDown = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
      lblKeyboardLayoutMouseDown();
    };
    lblKeyboardLayout_->SetHint(layoutName_);
    lblKeyboardLayout_->SetCaption(abbreviation_);
  }
  // Forgetting the shown minute makes SetDate fill the new label now, instead of waiting for the
  // next minute.
  haveShownMinute_ = false;
  SetDate();
}

void DateTimeTimer::AttachFloatingClock(TfrmClock* clock) {
  clock_ = clock;
  CopyLayoutToFloatingClock();
  haveShownMinute_ = false;
  SetDate();
}

void DateTimeTimer::tmrDateTimeTimer() {
  Run(Steps.ScreenChange);
  Run(Steps.ScanWiFi);
  // This runs before the abbreviation, the floating clock copy and the keyboard window step,
  // because each of those reads the name or abbreviation it leaves.
  Report(Reported::GetLocaleInfo, Attempt([this] { return ReadInputLanguage(); }));
  // A failure of the abbreviation or of SetDate is swallowed without a box.
  Attempt([this] {
    ShowLayoutAbbreviation();
    return true;
  });
  Report(Reported::DrawPanelIcons, Run(Steps.DrawPanelIcons));
  Report(Reported::FloatingClockLayout, Attempt([this] { return CopyLayoutToFloatingClock(); }));
  Run(Steps.KeyboardWindowLayout, abbreviation_);
  Attempt([this] {
    SetDate();
    return true;
  });
  Run(Steps.UpdateBattery);
  Run(Steps.WindowButtons);
  Run(Steps.HideHint);
  Run(Steps.VolumeSlider);
  Report(Reported::Brightness, Run(Steps.Brightness));
}

void DateTimeTimer::Report(Reported step, bool worked) {
  bool& reported = reported_[static_cast<std::size_t>(step)];
  // Success clears the flag, so a later failure opens a box again.
  if (worked) {
    reported = false;
    return;
  }
  if (reported) return;
  // Set before the box opens: the ticks that run while it is open must not open another.
  reported = true;
  // The box is guarded too, so a failure to show it cannot escape the tick.
  Attempt([&] {
    app::Sys().messageBoxes->Show(platform::ToWindowHandle(mainWindow_.Peer().NativeHandle()), ErrorText(step),
                                  ui::App().Title());
    return true;
  });
}

bool DateTimeTimer::ReadInputLanguage() {
  platform::Locale& locale = *app::Sys().locale;
  platform::KeyboardLayout layout = locale.ForegroundLayout();
  // With no window holding the input, the launcher's own layout is the one in use.
  if (layout == platform::KeyboardLayout::None) layout = locale.ActiveLayout();
  // A failed lookup leaves haveName_ false, so the same layout is asked again at the next tick.
  if (!haveName_ || layout != namedLayout_) {
    // Asked once per layout; a layout the system cannot name shows no name rather than the
    // name of the one before.
    namedLayout_ = layout;
    const auto name = locale.LanguageName(platform::LanguageOf(layout));
    haveName_ = name.has_value();
    layoutName_ = name.value_or(std::string());
  }
  if (lblKeyboardLayout_ && lblKeyboardLayout_->Hint() != layoutName_) lblKeyboardLayout_->SetHint(layoutName_);
  // This answer feeds the GetLocaleInfo report, so a layout without a name opens the box once.
  return haveName_;
}

void DateTimeTimer::ShowLayoutAbbreviation() {
  abbreviation_ = LayoutAbbreviation(layoutName_);
  // Labels repaint only when their text changes.
  if (lblKeyboardLayout_) lblKeyboardLayout_->SetCaption(abbreviation_);
}

bool DateTimeTimer::CopyLayoutToFloatingClock() {
  // With no floating clock there is nothing to copy, and that counts as success.
  if (!clock_) return true;
  // The panel label's caption is preferred; without a panel label, the cached abbreviation is
  // used.
  clock_->lblKeyboardLayout->SetCaption(lblKeyboardLayout_ ? lblKeyboardLayout_->Caption() : abbreviation_);
  return true;
}

void DateTimeTimer::SetDate() {
  // One reading for both texts, so they never disagree across a minute's turn.
  const platform::LocalTime now = app::Sys().locale->Now();
  if (haveShownMinute_ && SameMinute(now, shownMinute_)) return;
  // An empty short date forces the first read; after that, it is read again only when the day
  // changes.
  if (shortDate_.empty() || !SameDay(now, dateOf_)) {
    shortDate_ = app::Sys().locale->ShortDate(now);
    dateOf_ = now;
  }
  const auto weekdays = WeekdayTexts(app::Global().Texts);
  // A dayOfWeek outside 0 to 6 falls back to Sunday's text instead of indexing out of range.
  const std::size_t day = now.dayOfWeek >= 0 && now.dayOfWeek < 7 ? static_cast<std::size_t>(now.dayOfWeek) : 0;
  panelText_ = PanelTimeText(shortDate_, weekdays[day], now);
  timeText_ = TimeText(now);
  shownMinute_ = now;
  haveShownMinute_ = true;
  if (lblTime_) lblTime_->SetCaption(panelText_);
  if (clock_) clock_->lblTime->SetCaption(timeText_);
}

void DateTimeTimer::lblTimeClick() {
  if (clock_) clock_->Toggle();
}

void DateTimeTimer::lblTimeMouseDown(ui::MouseButton button) {
  // Only the right button opens the settings; the left button is handled by lblTimeClick.
  if (button != ui::MouseButton::Right) return;
  app::Sys().shell->Open("rundll32.exe", "shell32.dll,Control_RunDLL timedate.cpl,@4", "",
                         platform::ShowCommand::Show);
}

void DateTimeTimer::lblKeyboardLayoutMouseDown() {
  app::Sys().locale->ActivatePreviousLayout();
  if (RefreshKeyboardMarks) RefreshKeyboardMarks();
}

}  // namespace panel
