#include "catalogue/Catalogue.h"

#include "catalogue/LegacyImport.h"
#include "platform/Log.h"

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

std::string Catalogue::KeepAside(const platform::FileRead& read) {
  const std::string path = ItemsPath();
  const std::optional<platform::FileStamp> stamp = files_.Stamp(path);
  if (!stamp) {
    platform::Log::Write("Cannot keep aside " + path + ": its size is unknown");
    return {};
  }
  std::uint64_t kept = 0;
  for (int k = 0; k < kMaxKeptCopies; ++k) {
    const std::string copy = path + ".bad" + (k == 0 ? std::string() : std::to_string(k));
    if (const std::optional<platform::FileStamp> copyStamp = files_.Stamp(copy)) {
      kept += copyStamp->size;
      // A later load of the same broken file must not pile up copies of it. Only a copy of
      // the same size is read to compare; a file that could not be read is compared by its
      // size and last-write time (the copy keeps that time).
      if (copyStamp->size != stamp->size) continue;
      const bool same = read.Ok() ? files_.ReadFile(copy, stamp->size).bytes == read.bytes
                                  : copyStamp->modified == stamp->modified;
      if (same) return copy;
      continue;
    }
    if (files_.FileExists(copy) || files_.DirectoryExists(copy)) continue;
    if (kept + stamp->size > kMaxKeptBytes) {
      platform::Log::Write("Not kept aside: " + path + " (the copies already take " + std::to_string(kept) +
                           " bytes of at most " + std::to_string(kMaxKeptBytes) + ")");
      return {};
    }
    if (!files_.CopyFileIfAbsent(path, copy)) {
      platform::Log::Write("Cannot keep aside " + path + " as " + copy);
      return {};
    }
    platform::Log::Write("Kept aside: " + path + " as " + copy);
    return copy;
  }
  platform::Log::Write("Not kept aside: " + path + " (" + std::to_string(kMaxKeptCopies) + " copies exist)");
  return {};
}

LoadResult Catalogue::LoadFromFile() {
  const std::string path = ItemsPath();
  const platform::FileRead read = platform::ReadFileLogged(files_, path, kMaxFileBytes);
  LoadResult result;
  switch (read.result) {
    case platform::FileRead::Result::Missing:
      guard_ = Guard::None;
      return result;
    case platform::FileRead::Result::TooLarge:
      // Not copied: a copy would take as much disk again, at every start. Nothing replaces it.
      result.status = LoadStatus::TooLarge;
      guard_ = Guard::NeverReplace;
      return result;
    case platform::FileRead::Result::CannotRead:
      result.status = LoadStatus::CannotRead;
      break;
    case platform::FileRead::Result::Read:
      result.status = StatusOf(ReadItemsDat(read.bytes, VST, ansi_));
      if (result.Loaded()) {
        guard_ = Guard::None;
        return result;
      }
      platform::Log::Write("Cannot take " + path + " whole: it is damaged or of another format");
      break;
  }
  result.keptAs = KeepAside(read);
  guard_ = result.keptAs.empty() ? Guard::KeepAsideFirst : Guard::None;
  return result;
}

bool Catalogue::SaveToFile() {
  const std::string path = ItemsPath();
  if (guard_ == Guard::NeverReplace) {
    // Until the user takes the file away.
    if (files_.Stamp(path) || files_.FileExists(path)) {
      platform::Log::Write("Not saved: " + path + " is beyond the size the program reads and is left as it is");
      return false;
    }
    guard_ = Guard::None;
  }
  if (guard_ == Guard::KeepAsideFirst) {
    const platform::FileRead read = files_.ReadFile(path, kMaxFileBytes);
    if (read.result == platform::FileRead::Result::TooLarge) {
      guard_ = Guard::NeverReplace;
      platform::Log::Write("Not saved: " + path + " is beyond the size the program reads and is left as it is");
      return false;
    }
    if (read.result != platform::FileRead::Result::Missing && KeepAside(read).empty()) {
      platform::Log::Write("Not saved: " + path + " could not be read and could not be kept aside");
      return false;
    }
    guard_ = Guard::None;
  }
  if (!files_.WriteFileAtomic(path, WriteItemsDat(VST))) {
    platform::Log::Write("Not saved: writing " + path + " was refused (read-only, or the disk refused it)");
    return false;
  }
  return true;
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

int Catalogue::LoadTreeFromIni() { return catalogue::LoadTreeFromIni(VST, files_, ansi_, programFolder_); }

FirstTabResult Catalogue::CreateFirstTab(std::string_view favoritesName,
                                         const ui::PictureRef& favoritesPicture) {
  FirstTabResult result;
  const Node tab = VST.AddChild();
  TItemData& data = *VST.GetNodeData(tab);
  // The translated name becomes a caption as if typed: cut to what a caption takes.
  data.Caption.AssignTyped(favoritesName);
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
