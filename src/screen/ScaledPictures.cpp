/*
 * Caches resampled copies of pictures, keyed by the source's address and the target size. Each
 * entry also holds the source, so that address cannot be reused while it is cached. The cache
 * counts pixels, and once it goes past the budget, Trim drops every copy that nobody else still
 * holds.
 */
#include "screen/ScaledPictures.h"

namespace screen {

ui::PictureRef ScaledPictures::Scaled(const ui::PictureRef& source, int width, int height) {
  if (!source || source->Empty() || width <= 0 || height <= 0) return source;
  // A picture already at the requested size is returned as it is, without a cache entry.
  if (source->Width() == width && source->Height() == height) return source;
  const auto key = std::make_tuple(source.get(), width, height);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second.scaled;
  auto scaled = std::make_shared<const ui::Bitmap>(ui::Resample(*source, width, height));
  pixels_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  entries_.emplace(key, Entry{source, scaled});
  // Trim frees only unused copies, so the count may stay above the budget.
  if (pixels_ > kPixelBudget) Trim();
  return scaled;
}

ui::Size FittedSize(ui::Size source, int width, int height) {
  const long long w = source.width, h = source.height;
  if (w <= 0 || h <= 0) return {};
  // For a 200×100 source in 64×64, 6400 is not more than 12800, so the result is {64, 32}. The
  // values are 64-bit so that the products cannot overflow.
  if (width * h > height * w) return {static_cast<int>(w * height / h), height};
  return {width, static_cast<int>(h * width / w)};
}

ui::PictureRef ScaledPictures::Fitted(const ui::PictureRef& source, int width, int height) {
  if (!source || source->Empty() || width <= 0 || height <= 0) return source;
  // The same fit as a proportional, stretched picture control makes.
  const ui::Size fitted = FittedSize({source->Width(), source->Height()}, width, height);
  return Scaled(source, fitted.width, fitted.height);
}

// This is a linear search over the entries. A picture that is not a cached copy is its own source.
ui::PictureRef ScaledPictures::SourceOf(const ui::PictureRef& picture) const {
  for (const auto& [key, entry] : entries_) {
    if (entry.scaled == picture) return entry.source;
  }
  return picture;
}

void ScaledPictures::Trim() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A use count of one means only the cache still holds this copy.
    if (it->second.scaled.use_count() == 1) {
      pixels_ -= static_cast<std::size_t>(it->second.scaled->Width()) * it->second.scaled->Height();
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace screen
