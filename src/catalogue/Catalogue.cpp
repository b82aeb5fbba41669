#include "catalogue/Catalogue.h"

#include "catalogue/LegacyImport.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace catalogue {

namespace {

LoadStatus StatusOf(ReadStatus status) {
  switch (status) {
    case ReadStatus::Complete: return LoadStatus::Loaded;
    case ReadStatus::BadSignature: return LoadStatus::BadSignature;
    case ReadStatus::UnsupportedVersion: return LoadStatus::UnsupportedVersion;
    case ReadStatus::Corrupt: return LoadStatus::Corrupt;
  }
  return LoadStatus::Corrupt;
}

}  // namespace

Catalogue::Catalogue(platform::FileSystem& files, platform::PictureCodecs& codecs,
                     platform::AnsiCodePage& ansi, std::string programFolder)
    : files_(files), codecs_(codecs), ansi_(ansi), programFolder_(std::move(programFolder)) {}

std::string Catalogue::KeepAside(const std::string* bytes) {
  const std::string path = ItemsPath();
  for (int k = 0; k < kMaxKeptCopies; ++k) {
    const std::string copy = path + ".bad" + (k == 0 ? std::string() : std::to_string(k));
    if (files_.FileExists(copy)) {
      // A later load of the same broken file must not pile up copies of it.
      if (bytes && files_.ReadFile(copy) == *bytes) return copy;
      continue;
    }
    return files_.CopyFileIfAbsent(path, copy) ? copy : std::string();
  }
  return std::string();
}

LoadResult Catalogue::LoadFromFile() {
  const std::string path = ItemsPath();
  if (!files_.FileExists(path)) return {LoadStatus::Missing, {}};
  LoadResult result;
  const std::optional<std::string> bytes = files_.ReadFile(path);
  if (!bytes) {
    result.status = LoadStatus::CannotRead;
  } else {
    result.status = StatusOf(ReadItemsDat(*bytes, VST, ansi_));
    if (result.Loaded()) {
      mustKeepAside_ = false;
      return result;
    }
  }
  result.keptAs = KeepAside(bytes ? &*bytes : nullptr);
  mustKeepAside_ = result.keptAs.empty();
  return result;
}

bool Catalogue::SaveToFile() {
  if (mustKeepAside_) {
    if (KeepAside(nullptr).empty()) return false;
    mustKeepAside_ = false;
  }
  return files_.WriteFileAtomic(ItemsPath(), WriteItemsDat(VST));
}

LoadResult Catalogue::LoadTreeFromDAT() {
  LoadResult result = LoadFromFile();
  std::int32_t index = 0;
  for (Node node = VST.GetFirstChild(VST.Root()); node; node = VST.GetNext(node)) {
    VST.GetNodeData(node)->ImageIndex = ++index;
  }
  VST.FullCollapse();
  return result;
}

void Catalogue::LoadTreeFromIni() { catalogue::LoadTreeFromIni(VST, files_, ansi_, programFolder_); }

FirstTabResult Catalogue::CreateFirstTab(std::string_view favoritesName,
                                         const ui::PictureRef& favoritesPicture) {
  FirstTabResult result;
  const Node tab = VST.AddChild();
  TItemData& data = *VST.GetNodeData(tab);
  data.Caption = favoritesName;
  const std::string picturePath = programFolder_ + "Data\\Favorites.png";
  // Without a picture (no resource library) there is nothing to write; the tab then shows the
  // error picture like any tab whose picture file is missing.
  if (favoritesPicture && !favoritesPicture->Empty()) {
    if (auto png = codecs_.EncodePng(*favoritesPicture)) {
      result.pictureSaved = files_.WriteFileAtomic(picturePath, *png);
    }
  }
  data.IconFile = picturePath;
  result.catalogueSaved = SaveToFile();
  return result;
}

}  // namespace catalogue
