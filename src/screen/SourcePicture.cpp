/*
 * Adds a hidden picture control for a built-in picture; when the bytes exist and decode, the
 * control takes that picture and its size.
 */
#include "screen/SourcePicture.h"

#include "EmbeddedPictures.h"

namespace screen {

ui::Image* AddSourcePicture(ui::Container& owner, const std::string& name, platform::PictureCodecs& codecs) {
  auto* image = owner.Add<ui::Image>(name);
  image->Hide();
  if (const auto bytes = EmbeddedPicture(name)) {
    if (auto picture = codecs.Decode(*bytes)) {
      image->SetBounds(0, 0, picture->Width(), picture->Height());
      image->SetPicture(std::move(*picture));
    }
  }
  return image;
}

}  // namespace screen
