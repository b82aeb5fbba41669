#include "screen/ScreenPictures.h"

#include "screen/SourcePicture.h"

namespace screen {

ScreenPictures::ScreenPictures(ui::Form& form, platform::PictureCodecs& codecs)
    : imgSidebar_item_normal_left(AddSourcePicture(form, "imgSidebar_item_normal_left", codecs)),
      imgSidebar_item_normal_middle(AddSourcePicture(form, "imgSidebar_item_normal_middle", codecs)),
      imgSidebar_item_normal_right(AddSourcePicture(form, "imgSidebar_item_normal_right", codecs)),
      imgSidebar_item_prelight_left(AddSourcePicture(form, "imgSidebar_item_prelight_left", codecs)),
      imgSidebar_item_prelight_middle(AddSourcePicture(form, "imgSidebar_item_prelight_middle", codecs)),
      imgSidebar_item_prelight_right(AddSourcePicture(form, "imgSidebar_item_prelight_right", codecs)),
      imgSidebar_item_active_left(AddSourcePicture(form, "imgSidebar_item_active_left", codecs)),
      imgSidebar_item_active_middle(AddSourcePicture(form, "imgSidebar_item_active_middle", codecs)),
      imgSidebar_item_active_right(AddSourcePicture(form, "imgSidebar_item_active_right", codecs)),
      imgWide(AddSourcePicture(form, "imgWide", codecs)),
      imgNarrow(AddSourcePicture(form, "imgNarrow", codecs)),
      imgSidebar_Normal(AddSourcePicture(form, "imgSidebar_Normal", codecs)),
      imgHoneycomb(AddSourcePicture(form, "imgHoneycomb", codecs)),
      imgIconview_Top_Left(AddSourcePicture(form, "imgIconview_Top_Left", codecs)),
      imgIconview_Top_Middle(AddSourcePicture(form, "imgIconview_Top_Middle", codecs)),
      imgIconview_Top_Right(AddSourcePicture(form, "imgIconview_Top_Right", codecs)),
      imgIconview_Middle_Left(AddSourcePicture(form, "imgIconview_Middle_Left", codecs)),
      imgIconview_Middle_Middle(AddSourcePicture(form, "imgIconview_Middle_Middle", codecs)),
      imgIconview_Middle_Right(AddSourcePicture(form, "imgIconview_Middle_Right", codecs)),
      imgIconview_Bottom_Left(AddSourcePicture(form, "imgIconview_Bottom_Left", codecs)),
      imgIconview_Bottom_Middle(AddSourcePicture(form, "imgIconview_Bottom_Middle", codecs)),
      imgIconview_Bottom_Right(AddSourcePicture(form, "imgIconview_Bottom_Right", codecs)),
      imgScroll_arrow_up(AddSourcePicture(form, "imgScroll_arrow_up", codecs)),
      imgScroll_arrow_down(AddSourcePicture(form, "imgScroll_arrow_down", codecs)),
      imgIconSelected(AddSourcePicture(form, "imgIconSelected", codecs)) {}

}  // namespace screen
