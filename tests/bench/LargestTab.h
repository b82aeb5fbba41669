#pragma once
// The program folder of the tab-selection benchmarks (native and under Wine): a small tab first,
// then the largest tab the screen was laid out for, six sections holding 31 items, and a flat
// tab of 31 items; every item has a picture file of its own (128 × 128), as after a user has
// added programs with their icons.
#include <algorithm>
#include <string>

#include "catalogue/ItemTree.h"
#include "catalogue/ItemsDat.h"
#include "platform/FileSystem.h"
#include "platform/PictureCodecs.h"
#include "ui/Bitmap.h"

namespace bench {

inline constexpr int kSmallTab = 0;
inline constexpr int kLargestTab = 1;
inline constexpr int kFlatTab = 2;

// A picture that differs per item: a diagonal blend of two colours with a soft edge.
inline ui::Bitmap ItemPicture(int n) {
  constexpr int side = 128;
  ui::Bitmap picture(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int edge = std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y));
      const int alpha = edge >= 8 ? 255 : edge * 32;
      picture.At(x, y) = ui::MakeArgb(alpha, (n * 37 + x) & 0xFF, (n * 91 + y) & 0xFF, (x + y + n * 13) & 0xFF);
    }
  }
  return picture;
}

// Writes items.dat and Data\bench_<n>.png into `folder` (the program folder, ending in "\").
inline bool WriteLargestTabFolder(platform::FileSystem& files, platform::PictureCodecs& codecs,
                                  const std::string& folder) {
  files.CreateFolder(folder + "Data");
  catalogue::ItemTree tree;
  int pictures = 0;
  // Numbered names appended to a prefix (a literal + temporary trips a false GCC warning).
  auto numbered = [](std::string prefix, int n) { return prefix.append(std::to_string(n)); };
  auto add = [&](catalogue::Node parent, const std::string& caption, bool section) {
    const catalogue::Node node = tree.AddChild(parent);
    catalogue::TItemData& data = *tree.GetNodeData(node);
    data.Caption = caption;
    if (section) {
      data.IconFile = "none";
      return node;
    }
    const std::string path = folder + "Data\\bench_" + std::to_string(pictures).append(".png");
    if (const auto png = codecs.EncodePng(ItemPicture(pictures))) files.WriteFileAtomic(path, *png);
    ++pictures;
    data.IconFile = path;
    data.Exec = numbered("C:\\Program Files\\Программа ", pictures).append("\\program.exe");
    return node;
  };
  add(add(tree.Root(), "Маленькая", false), "Одна программа", false);
  const catalogue::Node largest = add(tree.Root(), "Самая большая", false);
  int item = 0;
  for (int s = 0; s < 6; ++s) {
    const catalogue::Node section = add(largest, numbered("Раздел ", s + 1), true);
    for (int i = 0; i < (s == 0 ? 6 : 5); ++i) add(section, numbered("Программа номер ", ++item), false);
  }
  const catalogue::Node flat = add(tree.Root(), "Без разделов", false);
  for (int i = 1; i <= 31; ++i) add(flat, numbered("Программа ", i), false);
  return files.WriteFileAtomic(folder + "items.dat", catalogue::WriteItemsDat(tree));
}

}  // namespace bench
