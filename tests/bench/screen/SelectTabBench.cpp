// Selecting a tab in the real Windows program under Wine: the program is started in its own
// folder on the benchmark's catalogue (LargestTab.h), then each tab is selected again and again;
// the rebuild (TabClick) and the paint it causes (the window updated at once) are timed apart;
// then one clock tick on the unchanged screen, with any paint it causes.
// The figures go to select-tab.txt beside the program. Not a pass/fail test: run.sh prints them.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "LargestTab.h"
#include "app/Program.h"
#include "app/TfrmMain.h"
#include "platform/win32/Win32Services.h"
#include "ui/Application.h"
#include "ui/win32/Win32Host.h"

namespace {

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct Figures {
  double median = 0;
  double worst = 0;
};

Figures Summarise(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.back()};
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ui::win32::Win32Host host(instance);
  ui::App().SetHost(&host);
  platform::win32::Win32ServiceViews views;
  platform::Services services = platform::win32::MakeServices(&views);
  const std::string exe = services.process->ExecutablePath();
  const std::string folder = exe.substr(0, exe.rfind('\\') + 1);
  if (!bench::WriteLargestTabFolder(*services.files, *services.codecs, folder)) return 1;

  app::Program program(std::move(services));
  if (!program.Claim("")) return 1;
  program.Start();
  app::TfrmMain& main = program.MainWindow();
  main.Show();
  for (int i = 0; i < 20; ++i) ui::App().ProcessMessages();

  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::string report;
  const struct {
    int tab;
    const char* name;
  } tabs[] = {{bench::kLargestTab, "largest tab (6 sections, 31 items)"},
              {bench::kFlatTab, "flat tab of 31 items"},
              {bench::kSmallTab, "tab of 1 item"}};
  constexpr int kRounds = 40;
  for (const auto& tab : tabs) {
    std::vector<double> builds, paints, totals;
    for (int round = 0; round < kRounds; ++round) {
      LARGE_INTEGER start, built, painted;
      QueryPerformanceCounter(&start);
      main.Screen->Interaction().SelectTab(tab.tab);
      QueryPerformanceCounter(&built);
      main.Peer().Update();
      GdiFlush();
      QueryPerformanceCounter(&painted);
      ui::App().FlushDestroyed();
      builds.push_back(Milliseconds(start, built, frequency));
      paints.push_back(Milliseconds(built, painted, frequency));
      totals.push_back(Milliseconds(start, painted, frequency));
    }
    const Figures build = Summarise(builds), paint = Summarise(paints), total = Summarise(totals);
    char line[256];
    std::snprintf(line, sizeof line,
                  "%-36s build %6.2f ms (worst %6.2f), paint %6.2f ms (worst %6.2f), together %6.2f ms "
                  "(worst %6.2f)\n",
                  tab.name, build.median, build.worst, paint.median, paint.worst, total.median, total.worst);
    report += line;
  }
  // The heartbeat on an unchanged screen: the tick itself and whatever it gives to paint.
  main.DateTime->tmrDateTimeTimer();
  main.Peer().Update();
  std::vector<double> ticks;
  for (int round = 0; round < 200; ++round) {
    LARGE_INTEGER start, done;
    QueryPerformanceCounter(&start);
    main.DateTime->tmrDateTimeTimer();
    main.Peer().Update();
    GdiFlush();
    QueryPerformanceCounter(&done);
    ticks.push_back(Milliseconds(start, done, frequency));
  }
  const Figures tick = Summarise(ticks);
  char line[256];
  std::snprintf(line, sizeof line, "%-36s %6.3f ms (worst %6.3f)\n", "clock tick, screen unchanged", tick.median,
                tick.worst);
  report += line;
  program.Services().files->WriteFileAtomic(folder + "select-tab.txt", report);
  return 0;
}
