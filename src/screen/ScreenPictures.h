#pragma once
// The hidden source pictures of the sidebar and the icon view: the tab pieces in their three
// looks, the selected right ends of both widths, the sidebar backgrounds and the group frame
// pieces. Visible controls take their pictures from these.
#include "platform/PictureCodecs.h"
#include "ui/Form.h"
#include "ui/Image.h"

namespace screen {

class ScreenPictures {
 public:
  ScreenPictures(ui::Form& form, platform::PictureCodecs& codecs);

  ui::Image* imgSidebar_item_normal_left;
  ui::Image* imgSidebar_item_normal_middle;
  ui::Image* imgSidebar_item_normal_right;
  ui::Image* imgSidebar_item_prelight_left;
  ui::Image* imgSidebar_item_prelight_middle;
  ui::Image* imgSidebar_item_prelight_right;
  ui::Image* imgSidebar_item_active_left;
  ui::Image* imgSidebar_item_active_middle;
  // Takes the picture of imgWide or imgNarrow with the width style.
  ui::Image* imgSidebar_item_active_right;
  ui::Image* imgWide;
  ui::Image* imgNarrow;
  ui::Image* imgSidebar_Normal;
  ui::Image* imgHoneycomb;

  ui::Image* imgIconview_Top_Left;
  ui::Image* imgIconview_Top_Middle;
  ui::Image* imgIconview_Top_Right;
  ui::Image* imgIconview_Middle_Left;
  ui::Image* imgIconview_Middle_Middle;
  ui::Image* imgIconview_Middle_Right;
  ui::Image* imgIconview_Bottom_Left;
  ui::Image* imgIconview_Bottom_Middle;
  ui::Image* imgIconview_Bottom_Right;
  ui::Image* imgScroll_arrow_up;
  ui::Image* imgScroll_arrow_down;
  // Behind the pointed item.
  ui::Image* imgIconSelected;
};

}  // namespace screen
