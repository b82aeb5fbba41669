// One heartbeat of the main window (`tmrDateTime`, every 900 ms) on a screen where nothing
// changed, with the steps built so far: the screen watch, the panel layout, the layout name and
// abbreviation, the floating clock, the date, the window-button count with six task windows and
// the hint. And the same when the minute turns, which remakes and repaints the two times.
#include <benchmark/benchmark.h>

#include "panel/ClockFixture.h"
#include "dialogs/TfrmHint.h"
#include "panel/TopPanel.h"
#include "screen/WindowButtons.h"

namespace {

class HeartbeatBench {
 public:
  HeartbeatBench() {
    for (int i = 1; i <= 6; ++i) fx.Fakes().windows->AddAppWindow("Document " + std::to_string(i));
    panel.DrawPanelIcons();
    buttons.ShowRunning(room, screen::WindowButtonLook::Of(app::Global().Config->Cache()));
    fx.clock->Show();
    panel::DateTimeTimerSteps& steps = fx.timer->Steps;
    steps.ScreenChange = [] {
      const platform::ScreenSize size = app::Sys().desktop->Size();
      return size.width == app::Global().ScreenWidth && size.height == app::Global().ScreenHeight;
    };
    steps.DrawPanelIcons = [this] {
      panel.DrawPanelIcons();
      return true;
    };
    steps.WindowButtons = [this] {
      if (buttons.CountTaskWindows() != buttons.WindowButtonCount()) {
        buttons.ShowRunning(room, screen::WindowButtonLook::Of(app::Global().Config->Cache()));
      }
      return true;
    };
    steps.HideHint = [this] {
      hint.Hide();
      return true;
    };
    fx.timer->tmrDateTimeTimer();
  }

  panel_test::ClockFixture fx;
  panel::TopPanel panel{fx.main};
  screen::PanelRoom room{4, 8, 600, false};
  screen::WindowButtons buttons{fx.main, *fx.Services().windows, [] {}, nullptr};
  dialogs::TfrmHint hint;
};

void BM_ClockTick_ScreenUnchanged(benchmark::State& state) {
  HeartbeatBench bench;
  for (auto _ : state) {
    bench.fx.timer->tmrDateTimeTimer();
    benchmark::DoNotOptimize(bench.fx.lblTime->Caption().data());
  }
  if (bench.buttons.WindowButtonCount() != 6) state.SkipWithError("window buttons were not built");
}
BENCHMARK(BM_ClockTick_ScreenUnchanged)->Unit(benchmark::kMicrosecond);

void BM_ClockTick_MinuteTurns(benchmark::State& state) {
  HeartbeatBench bench;
  platform::LocalTime& now = bench.fx.Fakes().locale->now;
  for (auto _ : state) {
    now.minute = (now.minute + 1) % 60;
    bench.fx.timer->tmrDateTimeTimer();
    benchmark::DoNotOptimize(bench.fx.lblTime->Caption().data());
  }
}
BENCHMARK(BM_ClockTick_MinuteTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
