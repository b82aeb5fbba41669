// The catalogue at full size: 31 tabs, 6 sub-sections each, 31 items in each sub-section.
// Reading and writing items.dat, in memory and through the disk, and LoadTreeFromDAT with a
// picture file per node (which it no longer reads: the screen reads them as it shows them).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ItemsDat.h"
#include "platform/Unicode.h"
#include "platform/headless/DiskFileSystem.h"

namespace {

using catalogue::Node;

constexpr int kTabs = 31;
constexpr int kSections = 6;
constexpr int kItems = 31;

// A code page for the bench: its texts are written as UTF-16 or UTF-8, never ANSI.
class NoCodePage final : public platform::AnsiCodePage {
 public:
  std::string ToUtf8(std::string_view ansi) override { return std::string(ansi); }
  std::optional<std::string> FromUtf8(std::string_view utf8) override { return std::string(utf8); }
};

// Pictures as raw pixels behind a small header, so that the load measures reading files and
// making pictures rather than one codec's speed.
class RawCodecs final : public platform::PictureCodecs {
 public:
  static std::string File(int side) {
    std::string bytes = "RAW" + std::string(1, static_cast<char>(side));
    bytes.append(static_cast<std::size_t>(side) * side * 4, '\x7F');
    return bytes;
  }
  std::optional<ui::Bitmap> Decode(std::string_view bytes) override {
    if (bytes.size() < 4 || bytes.substr(0, 3) != "RAW") return std::nullopt;
    const int side = static_cast<unsigned char>(bytes[3]);
    if (bytes.size() != 4 + static_cast<std::size_t>(side) * side * 4) return std::nullopt;
    ui::Bitmap picture(side, side);
    std::memcpy(picture.Pixels().data(), bytes.data() + 4, bytes.size() - 4);
    return picture;
  }
  std::optional<std::string> EncodePng(const ui::Bitmap&) override { return std::nullopt; }
  std::optional<std::string> EncodeJpeg(const ui::Bitmap&, int) override { return std::nullopt; }
};

// Fills a catalogue the way a user would: Cyrillic names, program paths, one picture per node.
void Fill(catalogue::ItemTree& tree, const std::string& pictureFolder) {
  int picture = 0;
  auto set = [&](Node node, std::string caption, std::string exec, bool section) {
    catalogue::TItemData& data = *tree.GetNodeData(node);
    data.Caption = caption;
    data.Exec = exec;
    data.IconFile = section ? std::string("none") : pictureFolder + "tmp_" + std::to_string(picture++) + ".png";
  };
  for (int t = 0; t < kTabs; ++t) {
    const Node tab = tree.AddChild();
    set(tab, "Вкладка " + std::to_string(t), "", false);
    tree.GetNodeData(tab)->SourceFolder = "C:\\Tessaro\\MainMenu\\Вкладка " + std::to_string(t);
    for (int s = 0; s < kSections; ++s) {
      const Node section = tree.AddChild(tab);
      set(section, "Раздел " + std::to_string(s), "", true);
      for (int i = 0; i < kItems; ++i) {
        set(tree.AddChild(section), "Программа номер " + std::to_string(i),
            "C:\\Program Files\\Приложение " + std::to_string(i) + "\\program.exe", false);
      }
    }
  }
}

void BM_WriteItemsDat(benchmark::State& state) {
  catalogue::ItemTree tree;
  Fill(tree, "C:\\Tessaro\\Data\\");
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string file = catalogue::WriteItemsDat(tree);
    bytes = file.size();
    benchmark::DoNotOptimize(file);
  }
  state.counters["nodes"] = static_cast<double>(tree.TotalCount());
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteItemsDat)->Unit(benchmark::kMillisecond);

void BM_ReadItemsDat(benchmark::State& state) {
  catalogue::ItemTree tree;
  Fill(tree, "C:\\Tessaro\\Data\\");
  const std::string file = catalogue::WriteItemsDat(tree);
  NoCodePage ansi;
  catalogue::ItemTree back;
  for (auto _ : state) {
    if (catalogue::ReadItemsDat(file, back, ansi) != catalogue::ReadStatus::Complete) {
      state.SkipWithError("read failed");
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadItemsDat)->Unit(benchmark::kMillisecond);

// The first load after start: a new tree, so every node and text is allocated. BM_ReadItemsDat
// reloads into the same tree, as every later load does. Freeing the tree is not timed.
void BM_ReadItemsDatIntoNewTree(benchmark::State& state) {
  catalogue::ItemTree tree;
  Fill(tree, "C:\\Tessaro\\Data\\");
  const std::string file = catalogue::WriteItemsDat(tree);
  NoCodePage ansi;
  for (auto _ : state) {
    auto back = std::make_unique<catalogue::ItemTree>();
    if (catalogue::ReadItemsDat(file, *back, ansi) != catalogue::ReadStatus::Complete) {
      state.SkipWithError("read failed");
    }
    state.PauseTiming();
    back.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadItemsDatIntoNewTree)->Unit(benchmark::kMillisecond);

// Through the disk: SaveToFile writes a temporary file, flushes it to the disk and renames it.
void BM_SaveToFile(benchmark::State& state) {
  TempFolder folder;
  platform::headless::DiskFileSystem disk;
  RawCodecs codecs;
  NoCodePage ansi;
  catalogue::Catalogue cat(disk, codecs, ansi, folder.Path());
  Fill(cat.VST, folder.Path());
  for (auto _ : state) {
    if (!cat.SaveToFile()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state) {
  TempFolder folder;
  platform::headless::DiskFileSystem disk;
  RawCodecs codecs;
  NoCodePage ansi;
  catalogue::Catalogue cat(disk, codecs, ansi, folder.Path());
  Fill(cat.VST, folder.Path());
  cat.SaveToFile();
  for (auto _ : state) {
    if (!cat.LoadFromFile().Loaded()) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

// LoadTreeFromDAT with a 48 × 48 picture file for every tab and item, as at start-up and after
// every edit that changes pictures.
void BM_LoadTreeFromDAT(benchmark::State& state) {
  TempFolder folder;
  platform::headless::DiskFileSystem disk;
  RawCodecs codecs;
  NoCodePage ansi;
  catalogue::Catalogue cat(disk, codecs, ansi, folder.Path());
  Fill(cat.VST, folder.Path());
  cat.SaveToFile();
  const std::string picture = RawCodecs::File(48);
  for (Node n = cat.VST.GetFirstChild(cat.VST.Root()); n; n = cat.VST.GetNext(n)) {
    const catalogue::TItemData& data = *cat.VST.GetNodeData(n);
    if (!data.IsSubSection()) disk.WriteFileAtomic(data.IconFile, picture);
  }
  for (auto _ : state) {
    if (!cat.LoadTreeFromDAT().Loaded()) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadTreeFromDAT)->Unit(benchmark::kMillisecond);

}  // namespace
