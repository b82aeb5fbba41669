#include "catalogue/LegacyImport.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "app/IniFile.h"

namespace catalogue {

namespace {

class LegacyReader {
 public:
  LegacyReader(ItemTree& tree, platform::FileSystem& files, platform::AnsiCodePage& codePage)
      : tree_(tree), files_(files), codePage_(codePage) {}

  // A missing file reads as empty; so does one refused or unreadable, which is counted.
  app::IniFile Ini(const std::string& path) {
    std::optional<app::IniFile> file = app::IniFile::Load(files_, codePage_, path);
    if (!file) {
      ++unreadable_;
      return {};
    }
    return std::move(*file);
  }
  int Unreadable() const { return unreadable_; }

  // The items of `node` listed by keys "1" … "n" of the folder's Itemview.ini, n being the
  // number of entries in its section, whatever they are called. The section is indexed once,
  // so the import is linear in the entries that are there; n never exceeds them.
  void ReadItems(Node node, const std::string& folder) {
    const app::IniFile list = Ini(folder + "\\Itemview.ini");
    const std::size_t count = list.SectionEntries("Items").size();
    const std::unordered_map<std::string, std::string> names = list.SectionValues("Items");
    // A folder without any item file needs no look-up per entry (each is a file system call).
    const bool hasItemFiles = HasItemFiles(folder);
    for (std::size_t k = 1; k <= count; ++k) {
      const Node item = tree_.AddChild(node);
      TItemData& data = *tree_.GetNodeData(item);
      const auto name = names.find(std::to_string(k));
      data.Caption.AssignTyped(name == names.end() ? std::string_view() : std::string_view(name->second));
      if (!hasItemFiles) continue;
      const app::IniFile itemFile = Ini(folder + "\\" + data.Caption.str() + ".item");
      data.Exec = itemFile.ReadString("Item", "Exec", "");
      data.IconFile = itemFile.ReadString("Item", "Icon", "");
    }
  }

  // True when the folder holds a file whose name ends in ".item" (in any letter case).
  bool HasItemFiles(const std::string& folder) {
    for (const platform::DirectoryEntry& entry : files_.ListFolder(folder)) {
      const std::string& name = entry.name;
      if (entry.isDirectory || name.size() < 5) continue;
      std::string extension = name.substr(name.size() - 5);
      for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
      if (extension == ".item") return true;
    }
    return false;
  }

  void ReadTab(const std::string& mainMenu, std::string_view name) {
    const Node tab = tree_.AddChild();
    TItemData& data = *tree_.GetNodeData(tab);
    data.Caption.AssignTyped(name);
    // Paths are built from the name as stored (cut to a caption's length), and kept whole.
    const std::string folder = mainMenu + data.Caption.str();
    data.SourceFolder = folder;
    data.IconFile = Ini(folder + "\\itemview.ini").ReadString("SidebarItem", "Icon", "");

    const std::string groupsPath = folder + "\\groups.ini";
    if (!files_.FileExists(groupsPath)) {
      ReadItems(tab, folder);
      return;
    }
    for (const app::IniEntry& entry : Ini(groupsPath).SectionEntries("Items")) {
      const Node section = tree_.AddChild(tab);
      TItemData& sectionData = *tree_.GetNodeData(section);
      sectionData.Caption.AssignTyped(entry.value);
      const std::string sectionFolder = folder + "\\" + sectionData.Caption.str();
      sectionData.SourceFolder = sectionFolder;
      sectionData.IconFile = kSubSectionMarker;
      ReadItems(section, sectionFolder);
    }
  }

 private:
  ItemTree& tree_;
  platform::FileSystem& files_;
  platform::AnsiCodePage& codePage_;
  int unreadable_ = 0;
};

}  // namespace

int LoadTreeFromIni(ItemTree& tree, platform::FileSystem& files, platform::AnsiCodePage& codePage,
                    const std::string& programFolder) {
  LegacyReader reader(tree, files, codePage);
  const std::string mainMenu = programFolder + "MainMenu\\";
  for (const app::IniEntry& entry : reader.Ini(mainMenu + "Sidebar.ini").SectionEntries("Items")) {
    reader.ReadTab(mainMenu, entry.value);
  }
  return reader.Unreadable();
}

}  // namespace catalogue
