#pragma once
// Shared by the launcher screen's scenario tests: a catalogue written as items.dat before the
// program starts, the screen's parts of a running program, and the catalogue read back.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "app/TfrmMain.h"
#include "catalogue/ItemTree.h"
#include "catalogue/ItemsDat.h"
#include "platform/headless/Cp1251CodePage.h"
#include "screen/LauncherScreen.h"

namespace screen_test {

// A catalogue made in a test; written into the program folder before Start.
class CatalogueFile {
 public:
  catalogue::Node Tab(const std::string& caption, const std::string& iconFile = {}) {
    return Add(tree.Root(), caption, {}, iconFile);
  }
  catalogue::Node Section(catalogue::Node tab, const std::string& caption) {
    return Add(tab, caption, {}, "none");
  }
  catalogue::Node Item(catalogue::Node parent, const std::string& caption, const std::string& exec = {},
                       const std::string& iconFile = {}) {
    return Add(parent, caption, exec, iconFile);
  }
  // `count` items named prefix + 1, prefix + 2, …
  void Items(catalogue::Node parent, const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i) Item(parent, prefix + std::to_string(i));
  }
  void WriteTo(ProgramFixture& program) const { program.WriteFile("items.dat", catalogue::WriteItemsDat(tree)); }

  catalogue::ItemTree tree;

 private:
  catalogue::Node Add(catalogue::Node parent, const std::string& caption, const std::string& exec,
                      const std::string& iconFile) {
    const catalogue::Node node = tree.AddChild(parent);
    catalogue::TItemData& data = *tree.GetNodeData(node);
    data.Caption = caption;
    data.Exec = exec;
    data.IconFile = iconFile;
    return node;
  }
};

inline screen::Sidebar& SidebarOf(ProgramFixture& program) { return program.Main().Screen->GetSidebar(); }
inline screen::IconView& ViewOf(ProgramFixture& program) { return program.Main().Screen->GetIconView(); }
inline screen::TabAndIconInteraction& InteractionOf(ProgramFixture& program) {
  return program.Main().Screen->Interaction();
}
inline screen::ViewSlider& SliderOf(ProgramFixture& program) { return program.Main().Screen->Slider(); }

// The n-th item the view shows, in layout order.
inline catalogue::Node ItemOf(ProgramFixture& program, int n) { return ViewOf(program).Items().at(n); }
// The main window lies at the screen's corner: a rectangle of it is a screen rectangle.
inline ui::Point Centre(const ui::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
inline ui::Point PictureCentre(ProgramFixture& program, int n) {
  return Centre(ViewOf(program).PictureRect(ItemOf(program, n)));
}
inline ui::Point CaptionCentre(ProgramFixture& program, int n) {
  return Centre(ViewOf(program).CaptionRect(ItemOf(program, n)));
}

// Captions of a node's children, in tree order.
inline std::vector<std::string> ChildNames(const catalogue::ItemTree& tree, catalogue::Node parent) {
  std::vector<std::string> names;
  for (catalogue::Node node = tree.GetFirstChild(parent); node; node = tree.GetNextSibling(node)) {
    names.push_back(tree.GetNodeData(node)->Caption.str());
  }
  return names;
}
inline std::vector<std::string> TabNames(const catalogue::ItemTree& tree) { return ChildNames(tree, tree.Root()); }

// The program's items.dat as it is on disk now.
inline catalogue::ItemTree SavedCatalogue(ProgramFixture& program) {
  std::ifstream in(program.NativePath("items.dat"), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  catalogue::ItemTree tree;
  platform::headless::Cp1251CodePage ansi;
  catalogue::ReadItemsDat(bytes, tree, ansi);
  return tree;
}

// The tab names as the sidebar shows them, top to bottom.
inline std::vector<std::string> TabNamesOnScreen(screen::Sidebar& sidebar) {
  std::vector<const screen::Sidebar::Tab*> tabs;
  for (const auto& tab : sidebar.Tabs()) tabs.push_back(&tab);
  std::sort(tabs.begin(), tabs.end(), [](const auto* a, const auto* b) { return a->top < b->top; });
  std::vector<std::string> names;
  for (const auto* tab : tabs) names.push_back(tab->name);
  return names;
}

// Screen points of a tab: the middle of its background, of its picture and of its name.
inline ui::Point TabCentre(ProgramFixture& program, int slot) {
  return Centre(SidebarOf(program).Tabs().at(slot).MiddlePiece());
}
inline ui::Point TabPictureCentre(ProgramFixture& program, int slot) {
  return Centre(SidebarOf(program).Tabs().at(slot).Picture());
}
inline ui::Point TabNameCentre(ProgramFixture& program, int slot) { return Centre(SidebarOf(program).NameBox(slot)); }

}  // namespace screen_test
