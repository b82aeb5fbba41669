// The heartbeat: its steps in order, each on its own, the boxes of the failing ones, the date and
// layout it shows, and the panel's time and layout labels.
#include "panel/DateTimeTimer.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "ClockFixture.h"
#include "ui/Application.h"

namespace panel {
namespace {

using panel_test::ClockFixture;
using platform::headless::FakeLocale;

// Every step of the other indicators, recording its name when it runs; `failing` fails.
struct Recorder {
  // `ran` keeps every step called, in call order, including the failing one, whether it returned
  // false or threw.
  std::vector<std::string> ran;
  std::string failing;
  bool throws = false;

  // The lambda captures `this`, so the recorder must still exist whenever the timer calls the
  // step.
  std::function<bool()> Step(const std::string& name) {
    return [this, name] { return Done(name); };
  }
  // Every step succeeds except the one named in `failing`, which returns false or, when `throws`
  // is set, throws instead.
  bool Done(const std::string& name) {
    ran.push_back(name);
    if (name != failing) return true;
    if (throws) throw std::runtime_error(name);
    return false;
  }
  // KeyboardWindowLayout takes the layout's short text, so it cannot use Step and gets its own
  // lambda around Done.
  void Fill(DateTimeTimerSteps& steps) {
    steps.ScreenChange = Step("ScreenChange");
    steps.ScanWiFi = Step("ScanWiFi");
    steps.DrawPanelIcons = Step("DrawPanelIcons");
    steps.KeyboardWindowLayout = [this](const std::string&) { return Done("KeyboardWindowLayout"); };
    steps.UpdateBattery = Step("UpdateBattery");
    steps.WindowButtons = Step("WindowButtons");
    steps.HideHint = Step("HideHint");
    steps.VolumeSlider = Step("VolumeSlider");
    steps.Brightness = Step("Brightness");
  }
  // The full order in which one tick calls the steps when none is skipped.
  static std::vector<std::string> All() {
    return {"ScreenChange", "ScanWiFi",     "DrawPanelIcons", "KeyboardWindowLayout", "UpdateBattery", "WindowButtons",
            "HideHint",     "VolumeSlider", "Brightness"};
  }
};

// The texts of every box shown, in the order they appeared.
std::vector<std::string> BoxTexts(const platform::headless::FakeMessageBoxes& boxes) {
  std::vector<std::string> texts;
  for (const auto& box : boxes.shown) texts.push_back(box.text);
  return texts;
}

class DateTimeTimerTest : public ::testing::Test {
 protected:
  // The application title set here is the caption the failure boxes are expected to carry.
  DateTimeTimerTest() { ui::App().SetTitle("Tessaro"); }

  ClockFixture fx;
  DateTimeTimer& timer = *fx.timer;
  // These references point into `fx`, which is declared first and so is already built when they
  // are bound.
  FakeLocale& locale = *fx.Fakes().locale;
  platform::headless::FakeMessageBoxes& boxes = *fx.Fakes().messageBoxes;
};

// ---- Order ----

TEST_F(DateTimeTimerTest, RunsItsStepsInTheirOrderWithItsOwnWorkBetweenThem) {
  // SetDate fixes the times at 21:08 before the minute moves to 9. The `seen` rows then show where
  // the timer's own work falls. The panel layout text appears between steps 2 and 5. The clock's
  // layout text appears before step 7, which receives "США". The clock's time moves to 21:09
  // between steps 7 and 9.
  locale.active = FakeLocale::kEnglishUS;
  locale.now = {2026, 12, 12, 6, 21, 8, 0};
  fx.timer->SetDate();
  locale.now.minute = 9;
  std::vector<std::string> seen;
  // What each step finds already done tells where the own work ran.
  auto look = [&](const std::string& name) {
    seen.push_back(name + " panel=" + fx.lblKeyboardLayout->Caption() +
                   " clock=" + fx.clock->lblKeyboardLayout->Caption() + " time=" + fx.clock->lblTime->Caption());
    return true;
  };
  timer.Steps.ScreenChange = [&] { return look("1"); };
  timer.Steps.ScanWiFi = [&] { return look("2"); };
  timer.Steps.DrawPanelIcons = [&] { return look("5"); };
  timer.Steps.KeyboardWindowLayout = [&](const std::string& text) { return look("7 " + text); };
  timer.Steps.UpdateBattery = [&] { return look("9"); };
  timer.Steps.WindowButtons = [&] { return look("10"); };
  timer.Steps.HideHint = [&] { return look("11"); };
  timer.Steps.VolumeSlider = [&] { return look("12"); };
  timer.Steps.Brightness = [&] { return look("13"); };
  timer.tmrDateTimeTimer();
  EXPECT_EQ(seen, (std::vector<std::string>{"1 panel= clock= time=21:08", "2 panel= clock= time=21:08",
                                            "5 panel=США clock= time=21:08", "7 США panel=США clock=США time=21:08",
                                            "9 panel=США clock=США time=21:09", "10 panel=США clock=США time=21:09",
                                            "11 panel=США clock=США time=21:09", "12 panel=США clock=США time=21:09",
                                            "13 panel=США clock=США time=21:09"}));
}

// Steps that were never assigned are empty and are skipped without a box. The labels still get the
// layout and the fake locale's starting time.
TEST_F(DateTimeTimerTest, StepsNotBuiltYetAreSkipped) {
  locale.active = FakeLocale::kEnglishUS;
  timer.tmrDateTimeTimer();
  EXPECT_EQ(fx.lblKeyboardLayout->Caption(), "США");
  EXPECT_EQ(fx.lblTime->Caption(), "12.12.2026 Сб. 21:08");
  EXPECT_TRUE(boxes.shown.empty());
}

// ---- A failing step ----

struct FailureCase {
  std::string step;
  bool throws;
  std::optional<std::string> box;
};

class FailingStep : public DateTimeTimerTest, public ::testing::WithParamInterface<FailureCase> {};

// A step that returns false or throws ends only itself: every later step still runs and the labels
// are still updated. Only the DrawPanelIcons and Brightness rows expect a box. It is owned by the
// main window's native handle and captioned with the application title.
TEST_P(FailingStep, EndsOnlyThatStepAndShowsItsMessageIfItHasOne) {
  Recorder recorder;
  recorder.failing = GetParam().step;
  recorder.throws = GetParam().throws;
  recorder.Fill(timer.Steps);
  locale.active = FakeLocale::kEnglishUS;
  timer.tmrDateTimeTimer();
  EXPECT_EQ(recorder.ran, Recorder::All());
  // The own work went on around it.
  EXPECT_EQ(fx.lblKeyboardLayout->Caption(), "США");
  EXPECT_EQ(fx.clock->lblKeyboardLayout->Caption(), "США");
  EXPECT_EQ(fx.lblTime->Caption(), "12.12.2026 Сб. 21:08");
  if (GetParam().box) {
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, *GetParam().box);
    EXPECT_EQ(boxes.shown[0].caption, "Tessaro");
    EXPECT_EQ(boxes.shown[0].owner, platform::ToWindowHandle(fx.main.Peer().NativeHandle()));
  } else {
    EXPECT_TRUE(boxes.shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingStep,
    ::testing::Values(
        FailureCase{"ScreenChange", false, std::nullopt}, FailureCase{"ScreenChange", true, std::nullopt},
        FailureCase{"ScanWiFi", true, std::nullopt},
        FailureCase{"DrawPanelIcons", false, "ERROR: Procedure: DateTimeTimer. Function: DrawPanelIcons"},
        FailureCase{"DrawPanelIcons", true, "ERROR: Procedure: DateTimeTimer. Function: DrawPanelIcons"},
        FailureCase{"KeyboardWindowLayout", true, std::nullopt}, FailureCase{"UpdateBattery", true, std::nullopt},
        FailureCase{"WindowButtons", true, std::nullopt}, FailureCase{"HideHint", true, std::nullopt},
        FailureCase{"VolumeSlider", true, std::nullopt},
        FailureCase{"Brightness", false, "ERROR: Procedure: DateTimeTimer. Function: GetLCD_DCBrightnessLevel)"},
        FailureCase{"Brightness", true, "ERROR: Procedure: DateTimeTimer. Function: GetLCD_DCBrightnessLevel)"}));

// The first tick shows the English layout. On the second, the active language has no name, so the
// GetLocaleInfo box appears and both the label's caption and its hint are emptied. Every step
// still runs in both ticks.
TEST_F(DateTimeTimerTest, ALanguageWithoutANameShowsTheLocaleBoxAndNoAbbreviation) {
  Recorder recorder;
  recorder.Fill(timer.Steps);
  locale.active = FakeLocale::kEnglishUS;
  timer.tmrDateTimeTimer();
  locale.active = static_cast<platform::KeyboardLayout>(0x04420442);
  timer.tmrDateTimeTimer();
  EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"ERROR: Procedure: DateTimeTimer. Function: GetLocaleInfo"}));
  // Not the name of the layout before.
  EXPECT_EQ(fx.lblKeyboardLayout->Caption(), "");
  EXPECT_EQ(fx.lblKeyboardLayout->Hint(), "");
  EXPECT_EQ(recorder.ran.size(), 2 * Recorder::All().size());
}

// ---- One box per failing step ----

TEST_F(DateTimeTimerTest, WhileAStepsBoxIsOpenTheTicksGoOnButThatStepShowsNoOther) {
  // The whileOpen hook runs three more ticks while the Brightness box is open. Each of them runs
  // every step, so WindowButtons is counted 1 + 3 = 4 times, and Brightness fails in each of them
  // without opening a second box.
  Recorder recorder;
  recorder.failing = "Brightness";
  recorder.Fill(timer.Steps);
  int nestedTicks = 0;
  boxes.whileOpen = [&](const std::string&) {
    for (int i = 0; i < 3; ++i, ++nestedTicks) timer.tmrDateTimeTimer();
  };
  timer.tmrDateTimeTimer();
  EXPECT_EQ(nestedTicks, 3);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.mostOpen, 1);
  EXPECT_EQ(std::count(recorder.ran.begin(), recorder.ran.end(), "WindowButtons"), 4);

  // Closed, and still failing: the user has been told.
  timer.tmrDateTimeTimer();
  // After the box closes, Brightness is still failing, but it has not worked in between, so no new
  // box is shown.
  timer.tmrDateTimeTimer();
  EXPECT_EQ(boxes.shown.size(), 1u);

  // Working again, then failing anew: a new box.
  recorder.failing.clear();
  // One tick in which Brightness succeeds clears its reported state, so the next failure shows a
  // second box.
  timer.tmrDateTimeTimer();
  boxes.whileOpen = nullptr;
  recorder.failing = "Brightness";
  timer.tmrDateTimeTimer();
  EXPECT_EQ(BoxTexts(boxes),
            (std::vector<std::string>{"ERROR: Procedure: DateTimeTimer. Function: GetLCD_DCBrightnessLevel)",
                                      "ERROR: Procedure: DateTimeTimer. Function: GetLCD_DCBrightnessLevel)"}));
}

// A tick nested in the DrawPanelIcons box's hook fails both steps. DrawPanelIcons adds no box of
// its own there, while Brightness opens its own, so two boxes are open at once. When the outer
// tick reaches Brightness it adds none, since that step has not worked in between.
TEST_F(DateTimeTimerTest, DifferentFailingStepsEachShowTheirOwnBox) {
  Recorder recorder;
  recorder.Fill(timer.Steps);
  timer.Steps.DrawPanelIcons = [] { return false; };
  timer.Steps.Brightness = [] { return false; };
  // The panel's box is open when the brightness fails in a tick that runs meanwhile.
  boxes.whileOpen = [&](const std::string& text) {
    if (text.ends_with("DrawPanelIcons")) timer.tmrDateTimeTimer();
  };
  timer.tmrDateTimeTimer();
  EXPECT_EQ(BoxTexts(boxes),
            (std::vector<std::string>{"ERROR: Procedure: DateTimeTimer. Function: DrawPanelIcons",
                                      "ERROR: Procedure: DateTimeTimer. Function: GetLCD_DCBrightnessLevel)"}));
  EXPECT_EQ(boxes.mostOpen, 2);
}

// ---- Date ----

struct WeekdayCase {
  // A day of December 2026 and the weekday number the fake locale reports for it.
  int day;        // of December 2026
  int dayOfWeek;  // 0 = Sunday
  std::string panel;
};

class WeekdayText : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayText, ComesFromTheTableWithSundayFirst) {
  // A table that changes Sunday alone.
  ClockFixture fx(1024, 600, "", "[DaysOfWeek]\r\nSunday=Sun\r\n");
  platform::headless::FakeLocale& locale = *fx.Fakes().locale;
  locale.now = {2026, 12, GetParam().day, GetParam().dayOfWeek, 9, 5, 0};
  fx.timer->SetDate();
  EXPECT_EQ(fx.lblTime->Caption(), GetParam().panel);
  EXPECT_EQ(fx.clock->lblTime->Caption(), "09:05");
}

INSTANTIATE_TEST_SUITE_P(
    Week, WeekdayText,
    ::testing::Values(WeekdayCase{13, 0, "13.12.2026 Sun. 09:05"}, WeekdayCase{14, 1, "14.12.2026 Пн. 09:05"},
                      WeekdayCase{15, 2, "15.12.2026 Вт. 09:05"}, WeekdayCase{16, 3, "16.12.2026 Ср. 09:05"},
                      WeekdayCase{17, 4, "17.12.2026 Чт. 09:05"}, WeekdayCase{18, 5, "18.12.2026 Пт. 09:05"},
                      WeekdayCase{19, 6, "19.12.2026 Сб. 09:05"}));

// Each tick builds the date and weekday afresh, so passing midnight changes the day, the weekday
// and both times.
TEST_F(DateTimeTimerTest, TheDateTurnsAtMidnight) {
  locale.now = {2026, 12, 12, 6, 23, 59, 0};
  timer.tmrDateTimeTimer();
  EXPECT_EQ(fx.lblTime->Caption(), "12.12.2026 Сб. 23:59");
  locale.now = {2026, 12, 13, 0, 0, 0, 0};
  timer.tmrDateTimeTimer();
  EXPECT_EQ(fx.lblTime->Caption(), "13.12.2026 Вс. 00:00");
  EXPECT_EQ(fx.clock->lblTime->Caption(), "00:00");
}

// ---- Layout ----

struct ForegroundCase {
  // nullopt means the launcher itself holds the input, so its own active layout is used. None
  // means no window holds the input, which also falls back to the own layout.
  std::optional<platform::KeyboardLayout> foreground;  // nothing: this program has the input
  platform::KeyboardLayout own;
  std::string abbreviation;
  std::string hint;
};

class ForegroundLayout : public DateTimeTimerTest, public ::testing::WithParamInterface<ForegroundCase> {};

// The foreground layout drives the panel's short text, the clock's short text and the full name in
// the hint, which LayoutName also returns.
TEST_P(ForegroundLayout, IsTheOneShownAndNamedInTheHint) {
  locale.foreground = GetParam().foreground;
  locale.active = GetParam().own;
  timer.tmrDateTimeTimer();
  EXPECT_EQ(fx.lblKeyboardLayout->Caption(), GetParam().abbreviation);
  EXPECT_EQ(fx.clock->lblKeyboardLayout->Caption(), GetParam().abbreviation);
  EXPECT_EQ(fx.lblKeyboardLayout->Hint(), GetParam().hint);
  EXPECT_EQ(timer.LayoutName(), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForegroundLayout,
    ::testing::Values(ForegroundCase{std::nullopt, FakeLocale::kRussian, "Рус", "Русский"},
                      ForegroundCase{FakeLocale::kEnglishUS, FakeLocale::kRussian, "США", "Английский (США)"},
                      // With no window holding the input, the launcher's own layout.
                      ForegroundCase{platform::KeyboardLayout::None, FakeLocale::kEnglishUS, "США", "Английский (США)"},
                      // The language is the lower word; the upper word of US-Dvorak is no language.
                      ForegroundCase{static_cast<platform::KeyboardLayout>(0xF0020409), FakeLocale::kRussian, "США",
                                     "Английский (США)"}));

// A right press and release on the panel's layout label asks the locale once to activate the
// previous layout and calls RefreshKeyboardMarks once. The caption stays "Рус" until the next tick
// reads the layout again and shows "США" on both labels.
TEST_F(DateTimeTimerTest, PressingThePanelLayoutSwitchesToThePreviousLayoutAndTheTextFollowsAtTheNextTick) {
  int marks = 0;
  timer.RefreshKeyboardMarks = [&] { ++marks; };
  timer.tmrDateTimeTimer();
  ASSERT_EQ(fx.lblKeyboardLayout->Caption(), "Рус");
  fx.Host().Press(ClockFixture::CentreOf(*fx.lblKeyboardLayout), ui::MouseButton::Right);
  fx.Host().Release(ClockFixture::CentreOf(*fx.lblKeyboardLayout), ui::MouseButton::Right);
  EXPECT_EQ(locale.done, (std::vector<FakeLocale::Done>{{FakeLocale::Action::ActivatePrevious}}));
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(fx.lblKeyboardLayout->Caption(), "Рус");
  timer.tmrDateTimeTimer();
  EXPECT_EQ(fx.lblKeyboardLayout->Caption(), "США");
  EXPECT_EQ(fx.clock->lblKeyboardLayout->Caption(), "США");
}

// ---- Panel time ----

TEST_F(DateTimeTimerTest, ARightClickOnThePanelTimeOpensTheDateAndTimeSettingsAndLeavesTheClock) {
  // ClickAt first advances the clock by 1000 ms so the click is not taken as a double click. A
  // right click opens the date and time control panel through rundll32 with a plain show command,
  // and leaves the floating clock hidden.
  fx.ClickAt(ClockFixture::CentreOf(*fx.lblTime), ui::MouseButton::Right);
  EXPECT_EQ(fx.Fakes().shell->opened,
            (std::vector<platform::headless::FakeShell::OpenRequest>{
                {"rundll32.exe", "shell32.dll,Control_RunDLL timedate.cpl,@4", "", platform::ShowCommand::Show}}));
  EXPECT_FALSE(fx.clock->Visible());
}

// Each left click flips the floating clock's visibility, and nothing is opened in the shell.
TEST_F(DateTimeTimerTest, ALeftClickOnThePanelTimeTogglesTheClockAndOpensNothing) {
  fx.ClickAt(ClockFixture::CentreOf(*fx.lblTime));
  EXPECT_TRUE(fx.clock->Visible());
  fx.ClickAt(ClockFixture::CentreOf(*fx.lblTime));
  EXPECT_FALSE(fx.clock->Visible());
  EXPECT_TRUE(fx.Fakes().shell->opened.empty());
}

// ---- Cheap ticks ----

TEST_F(DateTimeTimerTest, ATickThatChangesNothingRepaintsNothingAndAsksNoName) {
  // The first tick and the two TakeInvalid calls clear any pending repaint, so the checks below
  // see only what later ticks ask for.
  fx.clock->Show();
  timer.tmrDateTimeTimer();
  ClockFixture::TakeInvalid(fx.main);
  ClockFixture::TakeInvalid(*fx.clock);
  const int names = locale.languageNameCalls;

  // Only the second changes: neither form asks for a repaint, and the language name is not
  // requested again while the layout stays the same.
  locale.now.second = 40;
  timer.tmrDateTimeTimer();
  EXPECT_TRUE(ClockFixture::TakeInvalid(fx.main).Empty());
  EXPECT_TRUE(ClockFixture::TakeInvalid(*fx.clock).Empty());
  EXPECT_EQ(locale.languageNameCalls, names);

  // A new minute repaints the two times and nothing else.
  locale.now.minute = 9;
  timer.tmrDateTimeTimer();
  EXPECT_EQ(ClockFixture::TakeInvalid(fx.main), fx.lblTime->BoundsRect());
  EXPECT_EQ(ClockFixture::TakeInvalid(*fx.clock), fx.clock->lblTime->BoundsRect());
}

}  // namespace
}  // namespace panel
