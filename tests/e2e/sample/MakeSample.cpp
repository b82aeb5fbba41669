// The sample catalogue of the end-to-end checks and screenshots, made fresh in a program folder:
// items.dat with flat and sectioned tabs, a long tab name and a tab of many items, and a picture
// for every tab and item under Data\. Also lists an items.dat as indented text, so a script can
// compare catalogues.
//
//   tessaro_sample make <folder> <folder as Windows sees it, ending in "\"> [program to launch]
//   tessaro_sample largest <folder> <folder as Windows sees it>   (the start-up benchmark's)
//   tessaro_sample huge <folder> <folder as Windows sees it>      (the same, first tab 8000 × 8000)
//   tessaro_sample many <folder>    (a first tab of 100 000 items)
//   tessaro_sample tabs <folder>    (200 000 tabs)
//   tessaro_sample older <folder>   (the older layout with 100 000 entries, to import)
//   tessaro_sample list <items.dat>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/ItemTree.h"
#include "catalogue/ItemsDat.h"
#include "platform/headless/Cp1251CodePage.h"
#include "platform/headless/PngJpegCodecs.h"
#include "ui/Canvas.h"

namespace {

using catalogue::Node;

enum class Glyph { Grid, Page, Disc, Bars, Ring, Dots, Window, Note };

struct Look {
  ui::Color colour;
  Glyph glyph;
};

ui::Color Mix(ui::Color a, ui::Color b, int percentOfB) {
  auto channel = [&](int x, int y) { return x + (y - x) * percentOfB / 100; };
  return ui::Rgb(channel(ui::RedOf(a), ui::RedOf(b)), channel(ui::GreenOf(a), ui::GreenOf(b)),
                 channel(ui::BlueOf(a), ui::BlueOf(b)));
}

// A rounded tile with a light top and a white sign, drawn four times larger and shrunk, so its
// edges come out smooth.
ui::Bitmap DrawIcon(const Look& look, int size) {
  constexpr int k = 256;
  ui::Bitmap big(k, k);
  ui::Canvas canvas(big, nullptr);
  const ui::Color white = ui::colors::White;
  const ui::Color dark = Mix(look.colour, ui::colors::Black, 35);
  canvas.FillRoundRect({12, 16, 244, 248}, 72, 72, dark);  // a shadow under the tile
  canvas.FillRoundRect({12, 8, 244, 240}, 72, 72, look.colour);
  const auto saved = canvas.Save();
  canvas.IntersectClip({0, 0, k, 112});
  canvas.FillRoundRect({12, 8, 244, 240}, 72, 72, Mix(look.colour, white, 22));
  canvas.Restore(saved);

  switch (look.glyph) {
    case Glyph::Grid:
      for (int i = 0; i < 4; ++i) {
        const int x = 68 + (i % 2) * 66, y = 64 + (i / 2) * 66;
        canvas.FillRoundRect({x, y, x + 54, y + 54}, 16, 16, white);
      }
      break;
    case Glyph::Page:
      canvas.FillRoundRect({72, 52, 184, 200}, 14, 14, white);
      for (int i = 0; i < 4; ++i) canvas.FillRect({92, 82 + i * 26, i == 3 ? 136 : 164, 94 + i * 26}, look.colour);
      break;
    case Glyph::Disc:
      canvas.FillEllipse({56, 52, 200, 196}, white);
      canvas.FillEllipse({106, 102, 150, 146}, look.colour);
      break;
    case Glyph::Bars:
      for (int i = 0; i < 4; ++i) canvas.FillRoundRect({64 + i * 34, 176 - i * 32, 88 + i * 34, 192}, 8, 8, white);
      break;
    case Glyph::Ring:
      canvas.FillEllipse({60, 56, 196, 192}, white);
      canvas.FillEllipse({92, 88, 164, 160}, look.colour);
      canvas.FillRect({120, 40, 136, 88}, white);
      break;
    case Glyph::Dots:
      for (int i = 0; i < 3; ++i) canvas.FillEllipse({60 + i * 48, 108, 96 + i * 48, 144}, white);
      break;
    case Glyph::Window:
      canvas.FillRoundRect({56, 64, 200, 188}, 16, 16, white);
      canvas.FillRect({68, 92, 188, 176}, Mix(look.colour, white, 55));
      break;
    case Glyph::Note:
      canvas.FillEllipse({68, 148, 124, 196}, white);
      canvas.FillRect({108, 60, 124, 172}, white);
      canvas.FillRoundRect({108, 56, 180, 84}, 10, 10, white);
      break;
  }
  return ui::Resample(big, size, size);
}

const ui::Color kPalette[] = {
    ui::Rgb(52, 120, 198), ui::Rgb(46, 160, 104), ui::Rgb(224, 122, 46), ui::Rgb(186, 64, 92),
    ui::Rgb(122, 84, 186), ui::Rgb(32, 150, 160), ui::Rgb(200, 160, 40), ui::Rgb(96, 110, 128),
};

class SampleWriter {
 public:
  SampleWriter(std::filesystem::path folder, std::string windowsFolder)
      : folder_(std::move(folder)), windowsFolder_(std::move(windowsFolder)) {
    std::filesystem::create_directories(folder_ / "Data");
  }

  Node Tab(const std::string& caption) { return Add(tree.Root(), caption, {}, true); }
  Node Section(Node tab, const std::string& caption) {
    const Node node = tree.AddChild(tab);
    catalogue::TItemData& data = *tree.GetNodeData(node);
    data.Caption = caption;
    data.IconFile = "none";
    return node;
  }
  Node Item(Node parent, const std::string& caption, const std::string& exec = {}) {
    return Add(parent, caption, exec, false);
  }
  void Items(Node parent, const std::vector<std::string>& captions) {
    for (const auto& caption : captions) Item(parent, caption);
  }
  bool Save() {
    std::ofstream out(folder_ / "items.dat", std::ios::binary);
    out << catalogue::WriteItemsDat(tree);
    return static_cast<bool>(out);
  }

  catalogue::ItemTree tree;

 private:
  Node Add(Node parent, const std::string& caption, const std::string& exec, bool tab) {
    const Node node = tree.AddChild(parent);
    catalogue::TItemData& data = *tree.GetNodeData(node);
    data.Caption = caption;
    data.Exec = exec;
    const int n = pictures_++;
    const Look look{kPalette[(n * 3) % 8], static_cast<Glyph>(n % 8)};
    const std::string name = "sample_" + std::to_string(n) + ".png";
    const auto png = codecs_.EncodePng(DrawIcon(look, tab ? 48 : 64));
    if (png) std::ofstream(folder_ / "Data" / name, std::ios::binary) << *png;
    data.IconFile = windowsFolder_ + "Data\\" + name;
    return node;
  }

  std::filesystem::path folder_;
  std::string windowsFolder_;
  platform::headless::PngJpegCodecs codecs_;
  int pictures_ = 0;
};

int Make(const std::filesystem::path& folder, const std::string& windowsFolder, const std::string& launch) {
  SampleWriter sample(folder, windowsFolder);
  // A flat tab first: the one selected at start, with the program the launch check clicks.
  const Node favourites = sample.Tab("Избранное");
  sample.Item(favourites, "Marker", launch);
  sample.Items(favourites, {"Текстовый редактор", "Калькулятор", "Браузер", "Почта", "Проводник",
                            "Командная строка"});
  // Sections, one of them still empty.
  const Node media = sample.Tab("Мультимедиа");
  sample.Items(sample.Section(media, "Музыка"), {"Проигрыватель", "Радио", "Запись звука"});
  sample.Items(sample.Section(media, "Видео"), {"Кино", "Камера", "Монтаж", "Субтитры", "Конвертер", "Трансляция"});
  sample.Items(sample.Section(media, "Фото"), {"Просмотр", "Редактор фото"});
  sample.Section(media, "Новое");
  // A long name makes the wide sidebar wider.
  sample.Items(sample.Tab("Разработка программ"), {"Редактор кода", "Отладчик", "Терминал"});
  // More items than one screen holds.
  const Node games = sample.Tab("Игры");
  for (int i = 1; i <= 36; ++i) sample.Item(games, "Игра " + std::to_string(i));
  sample.Items(sample.Tab("Офис"), {"Документы", "Таблицы", "Презентации", "Заметки"});
  sample.Items(sample.Tab("Сеть"), {"Почта", "Чат", "Удалённый стол"});
  sample.Items(sample.Tab("Система"), {"Параметры", "Диспетчер задач", "Диски"});
  sample.Tab("Пустая");
  return sample.Save() ? 0 : 1;
}

// The largest catalogue the screen was laid out for: a favourites tab of 31 items and 30 tabs of
// 6 sections of 31 items each (5 822 nodes), a picture file for every tab and item (5 642).
// With `hugeFirstTab` the first tab's 31 items have pictures of 8000 × 8000 instead.
int Largest(const std::filesystem::path& folder, const std::string& windowsFolder, bool hugeFirstTab) {
  SampleWriter sample(folder, windowsFolder);
  const Node favourites = sample.Tab("Избранное");
  for (int i = 1; i <= 31; ++i) sample.Item(favourites, "Программа " + std::to_string(i));
  if (hugeFirstTab) {
    // One soft gradient, written once and copied: each item still has a file of its own.
    constexpr int side = 8000;
    ui::Bitmap huge(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) huge.At(x, y) = ui::MakeArgb(255, x * 255 / side, y * 255 / side, 128);
    }
    platform::headless::PngJpegCodecs codecs;
    const auto png = codecs.EncodePng(huge);
    if (!png) return 1;
    std::ofstream(folder / "Data" / "huge_1.png", std::ios::binary) << *png;
    int i = 1;
    for (Node item = sample.tree.GetFirstChild(favourites); item; item = sample.tree.GetNextSibling(item), ++i) {
      const std::string name = "huge_" + std::to_string(i) + ".png";
      if (i > 1) std::filesystem::copy_file(folder / "Data" / "huge_1.png", folder / "Data" / name);
      sample.tree.GetNodeData(item)->IconFile = windowsFolder + "Data\\" + name;
    }
  }
  for (int t = 1; t <= 30; ++t) {
    const Node tab = sample.Tab("Вкладка " + std::to_string(t));
    for (int s = 1; s <= 6; ++s) {
      const Node section = sample.Section(tab, "Раздел " + std::to_string(s));
      for (int i = 1; i <= 31; ++i) sample.Item(section, "Программа " + std::to_string(i));
    }
  }
  return sample.Save() ? 0 : 1;
}

// A first tab of 100 000 items (no picture files: each shows the error picture), or with
// `asTabs` 200 000 empty tabs.
int ManyItems(const std::filesystem::path& folder, bool asTabs) {
  catalogue::ItemTree tree;
  const Node tab = tree.AddChild(tree.Root());
  tree.GetNodeData(tab)->Caption = "Много";
  for (int i = 1; i <= (asTabs ? 200000 : 100000); ++i) {
    catalogue::TItemData& data = *tree.GetNodeData(tree.AddChild(asTabs ? tree.Root() : tab));
    data.Caption = "Программа " + std::to_string(i);
    if (!asTabs) data.Exec = "C:\\Programs\\program" + std::to_string(i) + ".exe";
  }
  std::ofstream out(folder / "items.dat", std::ios::binary);
  out << catalogue::WriteItemsDat(tree);
  return out ? 0 : 1;
}

// The older folder layout with one tab of 100 000 entries, and no items.dat: the first start
// imports it.
int OlderLayout(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "MainMenu" / "Tab");
  std::ofstream(folder / "MainMenu" / "Sidebar.ini", std::ios::binary) << "[Items]\r\n1=Tab\r\n";
  std::string list = "[Items]\r\n";
  // Short names keep the list within the 1 MiB an INI file may take.
  for (int k = 1; k <= 100000; ++k) list += std::to_string(k) + "=a\r\n";
  std::ofstream out(folder / "MainMenu" / "Tab" / "Itemview.ini", std::ios::binary);
  out << list;
  return out ? 0 : 1;
}

int List(const std::filesystem::path& itemsDat) {
  std::ifstream in(itemsDat, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  catalogue::ItemTree tree;
  platform::headless::Cp1251CodePage ansi;
  if (catalogue::ReadItemsDat(bytes, tree, ansi) != catalogue::ReadStatus::Complete) return 1;
  for (Node node = tree.GetFirstChild(tree.Root()); node; node = tree.GetNext(node)) {
    std::printf("%s%s\n", std::string(2 * tree.GetNodeLevel(node), ' ').c_str(),
                tree.GetNodeData(node)->Caption.str().c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 3 && args[0] == "make") return Make(args[1], args[2], args.size() > 3 ? args[3] : "");
  if (args.size() == 3 && args[0] == "largest") return Largest(args[1], args[2], false);
  if (args.size() == 3 && args[0] == "huge") return Largest(args[1], args[2], true);
  if (args.size() == 2 && args[0] == "many") return ManyItems(args[1], false);
  if (args.size() == 2 && args[0] == "tabs") return ManyItems(args[1], true);
  if (args.size() == 2 && args[0] == "older") return OlderLayout(args[1]);
  if (args.size() == 2 && args[0] == "list") return List(args[1]);
  std::fprintf(stderr,
               "usage: tessaro_sample make FOLDER WINDOWS-FOLDER [PROGRAM] | largest FOLDER WINDOWS-FOLDER"
               " | huge FOLDER WINDOWS-FOLDER | many FOLDER | tabs FOLDER | older FOLDER | list ITEMS.DAT\n");
  return 2;
}
