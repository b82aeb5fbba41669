#pragma once
// Hidden picture controls of the main window: each holds one of our built-in pictures and serves
// as the source of a look (tab pieces, frames, panel backgrounds).
#include <string>

#include "platform/PictureCodecs.h"
#include "ui/Control.h"
#include "ui/Image.h"

namespace screen {

// Adds a hidden picture control named `name` to `owner`, holding the built-in picture of the
// same name, decoded once. A picture that is missing or does not decode leaves it empty.
ui::Image* AddSourcePicture(ui::Container& owner, const std::string& name, platform::PictureCodecs& codecs);

}  // namespace screen
