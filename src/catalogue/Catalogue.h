#pragma once
// The catalogue of the program folder: the tree `VST` and the file items.dat. The nodes'
// pictures are read by the screen when it first shows them. The main window owns one and calls these routines from its start-up and its
// editing actions.
//
// An items.dat that exists but cannot be read in full is never lost: its bytes are kept aside as
// items.dat.bad (then items.dat.bad1, .bad2, …; never overwriting an earlier copy) as soon as the
// load fails, and saving is refused until such a copy exists.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ItemTree.h"
#include "catalogue/ItemsDat.h"
#include "platform/AnsiCodePage.h"
#include "platform/FileSystem.h"
#include "platform/PictureCodecs.h"
#include "ui/Bitmap.h"

namespace catalogue {

enum class LoadStatus {
  Loaded,
  Missing,     // no items.dat: the tree keeps its content
  CannotRead,  // items.dat exists but could not be read at all: the tree keeps its content
  BadSignature,
  UnsupportedVersion,
  Corrupt,     // the tree holds the nodes read before the fault
};

struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  // After a failed load of an existing file: the name of the copy that holds its bytes, or
  // empty when no copy could be made (then SaveToFile refuses until one can).
  std::string keptAs;
  bool Loaded() const { return status == LoadStatus::Loaded; }
};

struct FirstTabResult {
  bool catalogueSaved = false;  // items.dat written
  bool pictureSaved = false;    // Data\Favorites.png written
};

class Catalogue {
 public:
  // `programFolder` ends in a separator, as `ProgramFolder` does.
  Catalogue(platform::FileSystem& files, platform::PictureCodecs& codecs, platform::AnsiCodePage& ansi,
            std::string programFolder);

  ItemTree VST;

  const std::string& ProgramFolder() const { return programFolder_; }
  std::string ItemsPath() const { return programFolder_ + "items.dat"; }

  // Replaces the tree by items.dat. A missing or unopenable file leaves the tree as it was.
  LoadResult LoadFromFile();
  // Writes the whole tree to items.dat atomically. False when nothing was written: the write
  // failed (the old file stays), or an unreadable earlier file could not be kept aside yet.
  bool SaveToFile();

  // LoadFromFile, then every node's ImageIndex renumbered in pre-order (node k has k + 1, as the
  // place of its picture) and every node collapsed. No picture is read here.
  LoadResult LoadTreeFromDAT();

  // The first catalogue: one favourites tab named `favoritesName` whose picture
  // `favoritesPicture` is written as Data\Favorites.png, then items.dat.
  FirstTabResult CreateFirstTab(std::string_view favoritesName, const ui::PictureRef& favoritesPicture);

  // Adds the tabs of the older layout under MainMenu\ (see LegacyImport.h); writes nothing.
  void LoadTreeFromIni();

  // How many copies items.dat.bad, .bad1, … may pile up before keeping aside gives up.
  static constexpr int kMaxKeptCopies = 100;

 private:
  // Keeps the unreadable items.dat aside unless an identical copy is kept already.
  std::string KeepAside(const std::string* bytes);

  platform::FileSystem& files_;
  platform::PictureCodecs& codecs_;
  platform::AnsiCodePage& ansi_;
  std::string programFolder_;
  bool mustKeepAside_ = false;
};

}  // namespace catalogue
