#pragma once
// One catalogue and one set of settings, written the same way by the native build and by the
// Windows program under Wine; both must produce the bytes kept in tests/common/golden.
#include <string>

#include "app/Settings.h"
#include "catalogue/Catalogue.h"

namespace samples {

// Tabs with Cyrillic, Latin, long and empty texts, a sub-section and characters outside every
// ANSI code page.
inline void FillCatalogue(catalogue::ItemTree& tree) {
  auto add = [&](catalogue::Node parent, const std::string& caption, const std::string& exec,
                 const std::string& icon) {
    const catalogue::Node node = tree.AddChild(parent);
    auto& data = *tree.GetNodeData(node);
    // As typed by the user: the long ones are cut to what each field takes.
    data.Caption.AssignTyped(caption);
    data.Exec.AssignTyped(exec);
    data.IconFile.AssignTyped(icon);
    data.SourceFolder = exec.empty() ? "" : "C:\\Programs";
    return node;
  };
  const auto favourites = add({}, "Избранное", "", "C:\\Tessaro\\Data\\Favorites.png");
  add(favourites, "Блокнот", "C:\\Windows\\notepad.exe", "C:\\Tessaro\\Data\\tmp_Блокнот.png");
  add(favourites, "", "", "");
  const auto games = add({}, "Games 日本 😀", "", "C:\\Tessaro\\Data\\Folder.png");
  const auto section = add(games, "Arcade", "", "none");
  add(section, std::string(60, 'x'), "\"C:\\Program Files\\Game\\game.exe\" -fullscreen",
      std::string(300, 'p'));
  add(games, "Ёлка", "D:\\Документы\\ёлка.txt", "");
}

// A few settings of every kind, written one after the other as the program writes them.
inline bool WriteSettings(app::Settings& settings) {
  return settings.WriteBigTopPanel(true) &&
         settings.WriteTopPanelColor(app::TTopPanelColorType::BLACK) &&
         settings.WriteItemIconSize(48) &&
         settings.WriteSidebarFont({"Calibri", 14, ui::Rgb(255, 255, 0)}) &&
         settings.WriteWallpaper("C:\\Обои\\日本.jpg") &&
         settings.WriteSidebarWidth(app::TSidebarWidth::Narrow, 1024, 600) &&
         settings.WriteClockAppletPosition(10, 20, 600, 1024) &&
         settings.WriteRunOnStartup({"C:\\Windows\\notepad.exe", "C:\\Программы\\Почта.exe"});
}

}  // namespace samples
