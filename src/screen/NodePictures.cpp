#include "screen/NodePictures.h"

#include <algorithm>

#include "platform/Log.h"

namespace screen {

namespace {

std::size_t BytesOf(const ui::PictureRef& picture) {
  return picture ? static_cast<std::size_t>(picture->Width()) * picture->Height() * sizeof(ui::Argb) : 0;
}

}  // namespace

ui::PictureRef NodePictures::Shown(const std::string& file, int width, int height, PictureFit fit) {
  if (file.empty() || width <= 0 || height <= 0) return nullptr;
  Key key{file, width, height, fit};
  if (auto found = entries_.find(key); found != entries_.end()) {
    recency_.splice(recency_.begin(), recency_, found->second.use);
    return found->second.picture;
  }
  ui::PictureRef picture = Make(file, width, height, fit);
  auto [it, added] = entries_.emplace(std::move(key), Entry{picture, {}});
  recency_.push_front(&it->first);
  it->second.use = recency_.begin();
  bytes_ += BytesOf(picture);
  if (bytes_ > kByteBudget) Trim();
  return picture;
}

ui::PictureRef NodePictures::Make(const std::string& file, int width, int height, PictureFit fit) {
  const platform::FileRead read = platform::ReadFileLogged(files_, file, platform::kMaxPictureFileBytes);
  if (read.result == platform::FileRead::Result::TooLarge || read.result == platform::FileRead::Result::CannotRead) {
    ++refused_;
  }
  if (!read.Ok()) return nullptr;
  const std::string& bytes = read.bytes;
  ++decodes_;
  // A picture of more than twice kExactSide a side is reduced as it is decoded, so none costs
  // more than a few megabytes on the way; smaller ones are scaled from the whole picture, as
  // they always were.
  std::optional<ui::Bitmap> decoded =
      codecs_.DecodeForDisplay(bytes, {std::max(width, kExactSide), std::max(height, kExactSide)});
  if (!decoded || decoded->Empty()) {
    platform::Log::Write("picture not shown, it does not decode: " + file);
    return nullptr;
  }
  const ui::Size size = fit == PictureFit::Stretch
                            ? ui::Size{width, height}
                            : FittedSize({decoded->Width(), decoded->Height()}, width, height);
  if (size.width <= 0 || size.height <= 0) return nullptr;
  if (size.width == decoded->Width() && size.height == decoded->Height()) {
    return std::make_shared<const ui::Bitmap>(std::move(*decoded));
  }
  return std::make_shared<const ui::Bitmap>(ui::Resample(*decoded, size.width, size.height));
}

void NodePictures::Forget() {
  entries_.clear();
  recency_.clear();
  bytes_ = 0;
}

void NodePictures::Trim() {
  // Least recently used first, down to three quarters of the budget, so that trimming is rare.
  while (bytes_ > kByteBudget / 4 * 3 && !recency_.empty()) {
    const auto found = entries_.find(*recency_.back());
    bytes_ -= BytesOf(found->second.picture);
    recency_.pop_back();
    entries_.erase(found);
  }
}

}  // namespace screen
