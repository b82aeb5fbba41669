// Selecting a tab on the headless host: the whole program started on a 1024 × 600 screen, then
// TabClick (hide, rebuild the view from the catalogue) and a paint of the whole window, as the
// window paints once after a selection. Compare with a frame of 16.7 ms. Pictures are scaled
// once per size and kept (ScaledPictures); the cold case scales them all again.
#include <benchmark/benchmark.h>

#include "LargestTab.h"
#include "ProgramFixture.h"
#include "platform/headless/DiskFileSystem.h"

namespace {

// `cold`: every selection as the first one after a catalogue load, nothing scaled yet.
void SelectAndPaint(benchmark::State& state, int tab, bool cold = false) {
  ProgramFixture program(1024, 600);
  platform::headless::DiskFileSystem disk;
  if (!bench::WriteLargestTabFolder(disk, program.Codecs(), program.Folder())) {
    state.SkipWithError("could not write the program folder");
    return;
  }
  if (!program.Start()) {
    state.SkipWithError("the program did not start");
    return;
  }
  auto& screen = *program.Main().Screen;
  ui::Bitmap frame;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      screen.Scaled() = screen::ScaledPictures();
      state.ResumeTiming();
    }
    screen.Interaction().SelectTab(tab);
    frame = program.Host().Capture(program.Main());
    benchmark::DoNotOptimize(frame);
  }
  state.counters["icons"] = static_cast<double>(screen.GetIconView().Items().size());
  state.counters["groups"] = static_cast<double>(screen.GetIconView().Groups().size());
}

// Six sections, 31 items, each with its own picture.
void BM_SelectLargestTab(benchmark::State& state) { SelectAndPaint(state, bench::kLargestTab); }
BENCHMARK(BM_SelectLargestTab)->Unit(benchmark::kMillisecond);

void BM_SelectLargestTabCold(benchmark::State& state) { SelectAndPaint(state, bench::kLargestTab, true); }
BENCHMARK(BM_SelectLargestTabCold)->Unit(benchmark::kMillisecond);

void BM_SelectFlatTabOf31(benchmark::State& state) { SelectAndPaint(state, bench::kFlatTab); }
BENCHMARK(BM_SelectFlatTabOf31)->Unit(benchmark::kMillisecond);

// The floor: a tab of one item, most of the cost being the paint of the whole window.
void BM_SelectSmallTab(benchmark::State& state) { SelectAndPaint(state, bench::kSmallTab); }
BENCHMARK(BM_SelectSmallTab)->Unit(benchmark::kMillisecond);

}  // namespace
