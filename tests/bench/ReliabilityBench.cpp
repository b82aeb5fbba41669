// Start-up work that must grow with what is there, not with what a file claims: the older
// layout with 100 000 entries, a tab of 100 000 items, and the refusal of an items.dat of 2 GiB
// (its size is learnt, nothing of it is read).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ItemsDat.h"
#include "catalogue/LegacyImport.h"
#include "platform/headless/DiskFileSystem.h"

namespace {

constexpr int kEntries = 100000;

// Passes bytes through unchanged both ways, so FromUtf8 never fails and no conversion cost enters
// the timings.
class AsciiCodePage final : public platform::AnsiCodePage {
 public:
  std::string ToUtf8(std::string_view ansi) override { return std::string(ansi); }
  std::optional<std::string> FromUtf8(std::string_view utf8) override { return std::string(utf8); }
};

// Every decode and encode gives nothing, so a load spends no time on pictures.
class NoCodecs final : public platform::PictureCodecs {
 public:
  std::optional<ui::Bitmap> Decode(std::string_view) override { return std::nullopt; }
  std::optional<std::string> EncodePng(const ui::Bitmap&) override { return std::nullopt; }
  std::optional<std::string> EncodeJpeg(const ui::Bitmap&, int) override { return std::nullopt; }
};

// The parent folders are made first, since the INI files sit two levels down in a fresh temporary
// folder.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void BM_LegacyImport(benchmark::State& state) {
  TempFolder folder;
  // Sidebar.ini names the one tab "Tab", whose item list is read from the Itemview.ini written
  // below.
  Write(std::filesystem::path(folder.Native()) / "MainMenu" / "Sidebar.ini", "[Items]\r\n1=Tab\r\n");
  std::string list = "[Items]\r\n";
  // Short names keep the list within the 1 MiB an INI file may take.
  const int entries = static_cast<int>(state.range(0));
  // Each entry is "k=a\r\n": for 100 000 entries that is 488 895 digits plus 400 000 other bytes,
  // plus the 9-byte header, 888 904 bytes in all.
  for (int k = 1; k <= entries; ++k) list += std::to_string(k) + "=a\r\n";
  Write(std::filesystem::path(folder.Native()) / "MainMenu" / "Tab" / "Itemview.ini", list);
  platform::headless::DiskFileSystem disk;
  AsciiCodePage ansi;
  for (auto _ : state) {
    // A new tree on each pass, so every import starts empty.
    catalogue::ItemTree tree;
    catalogue::LoadTreeFromIni(tree, disk, ansi, folder.Path());
    // One node per entry plus the tab: 25 001 for Arg(25000).
    if (tree.TotalCount() != static_cast<std::size_t>(entries) + 1) state.SkipWithError("not imported");
  }
}
BENCHMARK(BM_LegacyImport)->Arg(25000)->Arg(kEntries)->Unit(benchmark::kMillisecond);

void BM_LoadOfOneTab(benchmark::State& state) {
  TempFolder folder;
  catalogue::ItemTree tree;
  const catalogue::Node tab = tree.AddChild();
  tree.GetNodeData(tab)->Caption = "Tab";
  for (int k = 0; k < state.range(0); ++k) {
    auto& data = *tree.GetNodeData(tree.AddChild(tab));
    data.Caption = "Item " + std::to_string(k);
    data.Exec = "C:\\Programs\\item" + std::to_string(k) + ".exe";
  }
  Write(std::filesystem::path(folder.Native()) / "items.dat", catalogue::WriteItemsDat(tree));
  platform::headless::DiskFileSystem disk;
  NoCodecs codecs;
  AsciiCodePage ansi;
  for (auto _ : state) {
    // The catalogue is made inside the loop, so its construction is timed along with the load.
    catalogue::Catalogue catalogue(disk, codecs, ansi, folder.Path());
    benchmark::DoNotOptimize(catalogue.LoadTreeFromDAT().status);
  }
}
BENCHMARK(BM_LoadOfOneTab)->Arg(25000)->Arg(kEntries)->Unit(benchmark::kMillisecond);

void BM_RefusalOfA2GiBCatalogue(benchmark::State& state) {
  TempFolder folder;
  const std::string native = folder.Native() + "/items.dat";
  std::ofstream(native, std::ios::binary) << "x";
  // 2 << 30 is 2 147 483 648 bytes; the file grows without anything being written into it.
  std::filesystem::resize_file(native, std::uintmax_t{2} << 30);  // sparse
  platform::headless::DiskFileSystem disk;
  NoCodecs codecs;
  AsciiCodePage ansi;
  for (auto _ : state) {
    catalogue::Catalogue catalogue(disk, codecs, ansi, folder.Path());
    // The status is kept from the optimiser so the call is not dropped; a refusal is expected in
    // microseconds.
    benchmark::DoNotOptimize(catalogue.LoadFromFile().status);
  }
}
BENCHMARK(BM_RefusalOfA2GiBCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
