/*
 * Decodes the built-in sidebar and icon view pictures once, by name, into shared immutable bitmaps
 * that the screen parts draw from. Each picture is loaded on its own, so a missing or undecodable
 * one leaves only its own field null, and the painters skip it or size it as empty. SizeOf gives
 * such a null picture a zero size.
 */
#include "screen/ScreenPictures.h"

#include "EmbeddedPictures.h"

namespace screen {

namespace {

// One of our built-in pictures, decoded; none when it is missing or does not decode.
ui::PictureRef BuiltIn(platform::PictureCodecs& codecs, const std::string& name) {
  // Either step can fail: the bytes may not be embedded, or the decoder may reject them, and both
  // cases give null.
  if (const auto bytes = EmbeddedPicture(name)) {
    if (auto picture = codecs.Decode(*bytes)) return std::make_shared<const ui::Bitmap>(std::move(*picture));
  }
  return nullptr;
}

}  // namespace

ui::Size SizeOf(const ui::PictureRef& picture) {
  return picture ? ui::Size{picture->Width(), picture->Height()} : ui::Size{};
}

ScreenPictures::ScreenPictures(platform::PictureCodecs& codecs) {
  auto load = [&](const char* name) { return BuiltIn(codecs, name); };
  normal = {load("imgSidebar_item_normal_left"), load("imgSidebar_item_normal_middle"),
            load("imgSidebar_item_normal_right")};
  pointed = {load("imgSidebar_item_prelight_left"), load("imgSidebar_item_prelight_middle"),
             load("imgSidebar_item_prelight_right")};
  // The narrow end fills selected.right, while the wide end is kept apart in selectedRightWide and
  // the sidebar picks one per layout.
  selected = {load("imgSidebar_item_active_left"), load("imgSidebar_item_active_middle"), load("imgNarrow")};
  selectedRightWide = load("imgWide");
  sidebarGlass = load("imgSidebar_Normal");
  honeycomb = load("imgHoneycomb");
  arrowUp = load("imgScroll_arrow_up");
  arrowDown = load("imgScroll_arrow_down");
  // The names run row by row from top-left to bottom-right, so each index matches the frame piece
  // the loop fills.
  const char* frame[] = {"imgIconview_Top_Left",    "imgIconview_Top_Middle",    "imgIconview_Top_Right",
                         "imgIconview_Middle_Left", "imgIconview_Middle_Middle", "imgIconview_Middle_Right",
                         "imgIconview_Bottom_Left", "imgIconview_Bottom_Middle", "imgIconview_Bottom_Right"};
  for (int piece = 0; piece < IconViewPictures::kPieces; ++piece) iconView.frame[piece] = load(frame[piece]);
  iconView.selection = load("imgIconSelected");
}

}  // namespace screen
