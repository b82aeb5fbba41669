#pragma once
// The wallpaper, decoded and fitted to the screen on a worker thread from the moment this copy
// of the program knows it is the only one: otherwise the start would spend its longest part on
// this one picture while everything else waits. The start-up step still decides which picture
// it shows; it takes the prefetched one only when its bytes are the very bytes decoded here, or,
// for a wallpaper file, when it is the very file read here (so that the file is read once).
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/PictureCodecs.h"
#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace app {

struct DecodedWallpaper {
  ui::PictureRef picture;  // empty when the bytes are no picture
  ui::Bitmap fitted;       // the picture scaled to the size asked for
};

class WallpaperPrefetch {
 public:
  WallpaperPrefetch() = default;
  WallpaperPrefetch(const WallpaperPrefetch&) = delete;
  WallpaperPrefetch& operator=(const WallpaperPrefetch&) = delete;
  ~WallpaperPrefetch();  // waits for the worker

  // Begins decoding `bytes` with `codecs` and scaling the picture to the size `fitTo` gives,
  // which is asked for on the worker once the picture is decoded. `file`: the file the bytes
  // were read from, empty for bytes of no file.
  void Start(platform::PictureCodecs& codecs, std::string bytes, std::function<ui::Size()> fitTo,
             std::string file = {});
  // The picture of exactly these bytes, once the worker is done with it; nothing when other
  // bytes (or none) were prefetched. Hands the result over once.
  std::optional<DecodedWallpaper> Take(std::string_view bytes);
  // The picture of the file of this name, when the prefetched bytes were read from it; nothing
  // otherwise. Hands the result over once and lets go of the bytes.
  std::optional<DecodedWallpaper> TakeFile(const std::string& file);

 private:
  std::optional<DecodedWallpaper> Result();

  std::string bytes_;
  std::string file_;
  std::future<DecodedWallpaper> result_;
  std::thread worker_;
};

struct WallpaperGuess {
  std::string bytes;
  std::string file;  // the file they were read from; empty for the library's picture
};

// The bytes the start-up step will show, as far as they can be known before it runs: the file
// the `Wallpaper` setting names when it exists (nothing when it is beyond the picture limit or
// cannot be read: the start-up step finds that out and says so), else the library's green
// wallpaper.
std::optional<WallpaperGuess> GuessWallpaper();

}  // namespace app
