// Selecting a tab on the headless host: the whole program started on a 1024 × 600 screen, then
// TabClick (hide, rebuild the view from the catalogue) and a paint of the whole window, as the
// window paints once after a selection. Compare with a frame of 16.7 ms. Pictures are scaled
// once per size and kept (ScaledPictures); the cold case scales them all again.
#include <benchmark/benchmark.h>

#include "LargestTab.h"
#include "ProgramFixture.h"
#include "catalogue/ItemsDat.h"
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
      screen.CataloguePictures().Forget();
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

// The whole start on the headless host up to the first complete paint, with a first tab of
// `items` items (no picture files: each shows the error picture): the view lays out every item
// but paints and reads only those on screen.
void BM_StartToFirstPaintWithATabOf(benchmark::State& state) {
  catalogue::ItemTree tree;
  const catalogue::Node tab = tree.AddChild();
  tree.GetNodeData(tab)->Caption = "Tab";
  for (int k = 0; k < state.range(0); ++k) {
    catalogue::TItemData& data = *tree.GetNodeData(tree.AddChild(tab));
    data.Caption = "Item " + std::to_string(k);
    data.Exec = "C:\\Programs\\item" + std::to_string(k) + ".exe";
  }
  const std::string bytes = catalogue::WriteItemsDat(tree);
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<ProgramFixture>(1024, 600);
    program->WriteFile("items.dat", bytes);
    state.ResumeTiming();
    if (!program->Start()) state.SkipWithError("the program did not start");
    benchmark::DoNotOptimize(program->Host().Capture(program->Main()));
    state.PauseTiming();
    program.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstPaintWithATabOf)->Arg(1)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor: a tab of one item, most of the cost being the paint of the whole window.
void BM_SelectSmallTab(benchmark::State& state) { SelectAndPaint(state, bench::kSmallTab); }
BENCHMARK(BM_SelectSmallTab)->Unit(benchmark::kMillisecond);

}  // namespace
