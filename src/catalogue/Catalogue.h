#pragma once
// The catalogue of the program folder: the tree `VST` and the file items.dat. The nodes'
// pictures are read by the screen when it first shows them. The main window owns one and calls these routines from its start-up and its
// editing actions.
//
// An items.dat that exists but cannot be read in full is never lost: its bytes are kept aside as
// items.dat.bad (then items.dat.bad1, .bad2, …; never overwriting an earlier copy) as soon as the
// load fails, and saving is refused until such a copy exists. The same file is kept aside once:
// an earlier copy of the same bytes (or, for a file that cannot be read, of the same size and
// last-write time) counts. The copies together never take more than kMaxKeptBytes of disk.
// An items.dat beyond kMaxFileBytes is neither read nor copied: it stays where it is and
// saving is refused for as long as it is there.
#include <cstddef>
#include <cstdint>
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
  TooLarge,    // items.dat is beyond kMaxFileBytes: refused unread, the tree keeps its content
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
  // The file was there and its catalogue could not be taken whole.
  bool Failed() const { return status != LoadStatus::Loaded && status != LoadStatus::Missing; }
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
  // The number of its files that exist but could not be read.
  int LoadTreeFromIni();

  // The largest items.dat that is read; a larger one is refused unread.
  static constexpr std::uint64_t kMaxFileBytes = platform::kMaxCatalogueFileBytes;
  // How many copies items.dat.bad, .bad1, … may pile up before keeping aside gives up.
  static constexpr int kMaxKeptCopies = 100;
  // What all the copies together may take: a copy that would go beyond it is not made (and
  // saving stays refused). Two copies of the largest readable file.
  static constexpr std::uint64_t kMaxKeptBytes = 2 * kMaxFileBytes;

 private:
  enum class Guard {
    None,
    KeepAsideFirst,  // an unreadable file is there and could not be kept aside yet
    NeverReplace,    // a file beyond the limit is there: it is not ours to overwrite
  };
  // Keeps the unreadable items.dat aside unless the same file is kept already; `read` is what
  // reading it gave. The copy's name, or empty when none could be made.
  std::string KeepAside(const platform::FileRead& read);

  platform::FileSystem& files_;
  platform::PictureCodecs& codecs_;
  platform::AnsiCodePage& ansi_;
  std::string programFolder_;
  Guard guard_ = Guard::None;
};

}  // namespace catalogue
