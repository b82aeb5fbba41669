#pragma once
// The built-in pictures of the sidebar and the icon view, decoded once at start-up: the tab
// pieces in their three looks, the selected tab's right end for both widths, the sidebar
// backgrounds and arrows, the group frame pieces and the selection behind the pointed item.
#include <array>
#include <string>

#include "platform/PictureCodecs.h"
#include "screen/IconView.h"
#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace screen {

// The left, middle and right piece of a tab in one look.
struct TabPieces {
  ui::PictureRef left, middle, right;
};

struct ScreenPictures {
  explicit ScreenPictures(platform::PictureCodecs& codecs);

  TabPieces normal, pointed, selected;  // `selected.right` is the narrow end
  ui::PictureRef selectedRightWide;     // the wide style's end, pointing into the icon view
  ui::PictureRef sidebarGlass;          // stretched over the sidebar
  ui::PictureRef honeycomb;             // tiled over it
  ui::PictureRef arrowUp, arrowDown;
  IconViewPictures iconView;
};

// The size of a picture; nothing for none.
ui::Size SizeOf(const ui::PictureRef& picture);

}  // namespace screen
