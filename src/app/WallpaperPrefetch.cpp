/*
 * Runs one wallpaper decode on a worker thread and hands the result to the start-up caller that
 * asks for the same bytes or file. Start stores the bytes and file name in members the worker
 * reads, plus a future the worker fills. Take and TakeFile match against those members, then wait
 * on that future through Result. GuessWallpaper picks the bytes to prefetch before the settings
 * are otherwise read.
 */
#include "app/WallpaperPrefetch.h"

#include <system_error>

#include "app/Globals.h"

namespace app {

WallpaperPrefetch::~WallpaperPrefetch() {
  // The join keeps this object, whose bytes_ the worker reads, alive until the worker has
  // finished.
  if (worker_.joinable()) worker_.join();
}

void WallpaperPrefetch::Start(platform::PictureCodecs& codecs, std::string bytes, std::function<ui::Size()> fitTo,
                              std::string file) {
  std::promise<DecodedWallpaper> promise;
  result_ = promise.get_future();
  bytes_ = std::move(bytes);
  file_ = std::move(file);
  try {
    // The worker reads bytes_ directly, so bytes_ must stay unchanged until the future is ready.
    // Bytes that are no picture still set a value, with an empty picture and an empty fitted
    // bitmap.
    worker_ = std::thread([this, &codecs, fitTo = std::move(fitTo), promise = std::move(promise)]() mutable {
      try {
        DecodedWallpaper decoded;
        if (auto picture = codecs.Decode(bytes_)) {
          const ui::Size size = fitTo();
          decoded.fitted = ui::Resample(*picture, size.width, size.height);
          decoded.picture = std::make_shared<const ui::Bitmap>(std::move(*picture));
        }
        // Handed over at once: the thread's own ending can take a while on some systems.
        promise.set_value(std::move(decoded));
      } catch (...) {
        // An exception from decoding, fitTo or resampling reaches the caller when Result calls
        // result_.get().
        promise.set_exception(std::current_exception());
      }
    });
  } catch (const std::system_error&) {
    result_ = {};  // no thread to be had: the start-up step decodes the picture itself
  }
}

std::optional<DecodedWallpaper> WallpaperPrefetch::Take(std::string_view bytes) {
  // The future is invalid after a failed thread start or an earlier take, so a result is never
  // handed over twice.
  if (!result_.valid() || bytes != bytes_) return std::nullopt;
  return Result();
}

std::optional<DecodedWallpaper> WallpaperPrefetch::TakeFile(const std::string& file) {
  // An empty name never matches, so bytes of no file can only be taken through Take.
  if (!result_.valid() || file.empty() || file != file_) return std::nullopt;
  return Result();
}

std::optional<DecodedWallpaper> WallpaperPrefetch::Result() {
  // get() blocks until the worker has set its value, and leaves result_ invalid.
  DecodedWallpaper decoded = result_.get();
  // The worker is done with the bytes: a large wallpaper file is not held twice.
  if (!file_.empty()) std::string().swap(bytes_);
  return decoded;
}

std::optional<WallpaperGuess> GuessWallpaper() {
  const Settings settings(*Sys().files, *Sys().codePage, ExecutableFolder());
  const std::string wallpaper = settings.ReadWallpaper();
  if (!wallpaper.empty() && Sys().files->FileExists(wallpaper)) {
    // A named file that exists but cannot be read gives nothing, not the library's picture.
    platform::FileRead read = Sys().files->ReadFile(wallpaper, platform::kMaxPictureFileBytes);
    if (!read.Ok()) return std::nullopt;
    return WallpaperGuess{std::move(read.bytes), wallpaper};
  }
  const auto library = Sys().resources->Load("imageres.dll");
  auto bytes = library ? library->RawData("RC_wallpaper_green") : std::nullopt;
  if (!bytes) return std::nullopt;
  // The empty file name marks bytes that TakeFile never matches.
  return WallpaperGuess{std::move(*bytes), {}};
}

}  // namespace app
