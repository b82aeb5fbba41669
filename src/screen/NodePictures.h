#pragma once
// The pictures of catalogue nodes as the screen shows them, read when first needed: a tab's
// picture when its tab is laid out, an item's when it is first painted. Each file is decoded
// once for each size it is shown at (a large one reduced while it decodes) and kept only at
// that size; the source is let go at once.
// What is kept is bounded by bytes, the least recently used going first (a picture the screen
// still shows stays alive with the screen). A file that cannot be read or decoded is
// remembered as such until Forget.
#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/FileSystem.h"
#include "platform/PictureCodecs.h"
#include "screen/ScaledPictures.h"
#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace screen {

// How a picture is made to fit its place: stretched over it (tabs), or inside it keeping its
// proportions (items).
enum class PictureFit { Stretch, Proportional };

class NodePictures {
 public:
  static constexpr std::size_t kByteBudget = std::size_t{16} << 20;
  // Pictures up to twice this a side are decoded whole before they are scaled.
  static constexpr int kExactSide = 1024;

  NodePictures(platform::FileSystem& files, platform::PictureCodecs& codecs) : files_(files), codecs_(codecs) {}

  // The picture of `file` made to fit width × height; null when there is no such picture (the
  // caller shows its error picture).
  ui::PictureRef Shown(const std::string& file, int width, int height, PictureFit fit);
  // Every picture read afresh from now on (the catalogue was reloaded).
  void Forget();

  std::size_t Bytes() const { return bytes_; }
  // How many files were decoded: each file once per size, however often it is shown.
  int Decodes() const { return decodes_; }
  // Picture files that exist but were refused (beyond the picture limit) or could not be read;
  // missing files and pictures that do not decode are not counted: the error picture is their
  // look.
  int Refused() const { return refused_; }

 private:
  using Key = std::tuple<std::string, int, int, PictureFit>;
  struct Entry {
    ui::PictureRef picture;
    std::list<const Key*>::iterator use;  // its place in the recency list
  };
  ui::PictureRef Make(const std::string& file, int width, int height, PictureFit fit);
  void Trim();

  platform::FileSystem& files_;
  platform::PictureCodecs& codecs_;
  std::map<Key, Entry> entries_;
  std::list<const Key*> recency_;  // most recently used first
  std::size_t bytes_ = 0;
  int decodes_ = 0;
  int refused_ = 0;
};

}  // namespace screen
