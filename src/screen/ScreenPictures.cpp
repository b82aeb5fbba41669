#include "screen/ScreenPictures.h"

#include "screen/SourcePicture.h"

namespace screen {

ScreenPictures::ScreenPictures(ui::Form& form)
    : imgSidebar_item_normal_left(AddSourcePicture(form, "imgSidebar_item_normal_left")),
      imgSidebar_item_normal_middle(AddSourcePicture(form, "imgSidebar_item_normal_middle")),
      imgSidebar_item_normal_right(AddSourcePicture(form, "imgSidebar_item_normal_right")),
      imgSidebar_item_prelight_left(AddSourcePicture(form, "imgSidebar_item_prelight_left")),
      imgSidebar_item_prelight_middle(AddSourcePicture(form, "imgSidebar_item_prelight_middle")),
      imgSidebar_item_prelight_right(AddSourcePicture(form, "imgSidebar_item_prelight_right")),
      imgSidebar_item_active_left(AddSourcePicture(form, "imgSidebar_item_active_left")),
      imgSidebar_item_active_middle(AddSourcePicture(form, "imgSidebar_item_active_middle")),
      imgSidebar_item_active_right(AddSourcePicture(form, "imgSidebar_item_active_right")),
      imgWide(AddSourcePicture(form, "imgWide")),
      imgNarrow(AddSourcePicture(form, "imgNarrow")),
      imgSidebar_Normal(AddSourcePicture(form, "imgSidebar_Normal")),
      imgHoneycomb(AddSourcePicture(form, "imgHoneycomb")),
      imgIconview_Top_Left(AddSourcePicture(form, "imgIconview_Top_Left")),
      imgIconview_Top_Middle(AddSourcePicture(form, "imgIconview_Top_Middle")),
      imgIconview_Top_Right(AddSourcePicture(form, "imgIconview_Top_Right")),
      imgIconview_Middle_Left(AddSourcePicture(form, "imgIconview_Middle_Left")),
      imgIconview_Middle_Middle(AddSourcePicture(form, "imgIconview_Middle_Middle")),
      imgIconview_Middle_Right(AddSourcePicture(form, "imgIconview_Middle_Right")),
      imgIconview_Bottom_Left(AddSourcePicture(form, "imgIconview_Bottom_Left")),
      imgIconview_Bottom_Middle(AddSourcePicture(form, "imgIconview_Bottom_Middle")),
      imgIconview_Bottom_Right(AddSourcePicture(form, "imgIconview_Bottom_Right")),
      imgScroll_arrow_up(AddSourcePicture(form, "imgScroll_arrow_up")),
      imgScroll_arrow_down(AddSourcePicture(form, "imgScroll_arrow_down")),
      imgIconSelected(AddSourcePicture(form, "imgIconSelected")) {}

}  // namespace screen
