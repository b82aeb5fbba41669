#pragma once
// The icon view right of the sidebar: the selected tab's items as pictures with captions in a
// grid, inside one framed group (a tab whose items hang under it) or one group per section,
// stacked downwards. Rebuilt from the catalogue at every tab selection; scrolled with the slider
// at the right edge.
#include <array>
#include <string>
#include <vector>

#include "catalogue/ItemTree.h"
#include "screen/ScreenContext.h"
#include "screen/ScrollModel.h"
#include "screen/Sidebar.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace screen {

// The handlers every icon's picture and caption get; the icon interaction supplies them.
struct IconEvents {
  ui::Control::NotifyEvent OnRun;  // wired to the click or the double click by `ProgrammRun`
  ui::Control::MouseEvent OnMouseDown;
  ui::Control::MouseMoveEvent OnMouseMove;
  ui::Control::MouseEvent OnMouseUp;
};

struct GroupSlot {
  ui::Image* TopLeft = nullptr;
  ui::Image* TopMiddle = nullptr;
  ui::Image* TopRight = nullptr;
  ui::Image* MiddleLeft = nullptr;
  ui::Image* MiddleMiddle = nullptr;
  ui::Image* MiddleRight = nullptr;
  ui::Image* BottomLeft = nullptr;
  ui::Image* BottomMiddle = nullptr;
  ui::Image* BottomRight = nullptr;
  ui::Label* GroupTitle = nullptr;
  // Tops as built, in the order of Controls(); scrolling moves relative to these.
  std::array<int, 10> HomeTop{};
  // The tab (a flat or empty view) or the section the group shows.
  catalogue::Node Node;

  std::array<ui::Control*, 10> Controls() const {
    return {TopLeft, TopMiddle, TopRight, MiddleLeft, MiddleMiddle, MiddleRight,
            BottomLeft, BottomMiddle, BottomRight, GroupTitle};
  }
};

struct IconSlot {
  ui::Image* IconImage = nullptr;
  ui::Label* IconCaption = nullptr;
  std::string IconExec;
  // The item's catalogue node: launching, pointing and dragging act on it.
  catalogue::Node Node;

  // A section without items takes an icon number but shows nothing.
  bool Empty() const { return IconImage == nullptr; }
};

struct IconHomeEntry {
  int PictureTop = 0;
  int PictureLeft = 0;
  int CaptionTop = 0;
  int CaptionLeft = 0;
};

class IconView {
 public:
  static constexpr int kColumnWidth = 140;
  static constexpr int kRowHeight = 120;
  static constexpr int kOneRowHeight = 151;
  static constexpr int kCaptionHeight = 44;
  // Within this distance (both ways) of an icon's home a dragged picture snaps to it.
  static constexpr int kSnapDistance = 30;

  IconView(ScreenContext& context, Sidebar& sidebar);

  ui::Image* imgIconSelected;
  ui::Image* imgSlider;
  ui::Image* imgSliderThumb;
  // Invisible: the last icon number (count − 1).
  ui::Label* lblIconCounter;
  // Invisible: the group last pointed at, or the tab's name after a selection.
  ui::Label* lblNode;
  // Invisible: the item last pointed at, or "nil".
  ui::Label* Label1;

  // The tables grow with the tab, so no item or section is ever left out.
  std::vector<GroupSlot> GroupSlots;
  std::vector<IconSlot> IconSlots;
  std::vector<IconHomeEntry> IconHome;
  int ScrollExtent = 0;
  // Home top of the selection picture when it was last placed.
  int SelectionTop = 0;
  // The offset the view was last moved by (0 after a build).
  int AppliedOffset = 0;
  // The item last pointed at, for the item menu's actions.
  catalogue::Node PointedItem;
  bool SliderDragging = false;

  IconEvents Events;

  void BuildIconView();
  void CreateFirstItemview();
  void MoveIcons(int a, int b);
  void DrawSlider();
  void imgSliderMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void imgSliderThumbMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void imgSliderThumbMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
  void imgSliderThumbMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void IconViewClick(ui::Control& sender);
  void IconViewMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void IconViewMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);

  // The selection picture behind icon n, shown; caption n bold and every other regular.
  void PlaceSelection(int n);
  // Icon n's picture and caption at the home of `home`, moved by the applied offset.
  void PlaceIcon(int n, const IconHomeEntry& home);
  bool HasIcon(int n) const { return n >= 0 && n < static_cast<int>(IconSlots.size()) && !IconSlots[n].Empty(); }

  ScrollTrack Track() const;
  int X0() const;
  int Y0() const;

 private:
  GroupSlot MakeGroup(int number, int top, catalogue::Node node, const std::string& title);
  void SetGroupHeight(GroupSlot& group, int height);
  IconSlot MakeIcon(int n, catalogue::Node item, int groupTop, int column, int row, bool sectioned);
  int GroupHeight(int groupTop, int lastShown) const;
  void BuildFlat(catalogue::Node tab, const std::string& title);
  void BuildSectioned(catalogue::Node tab);
  void SetScrollExtent(const GroupSlot& lastGroup);
  void RecordHomes();
  void ClearView();
  // Everything is made hidden and shown at the end, in one go.
  void ShowView();
  // Puts every group piece and icon at its home moved by `offset`.
  void MoveTo(int offset);
  // The view follows the thumb; the selection picture goes with it, hidden.
  void FollowThumb(bool asMoveIcons);
  void FocusGroup(ui::Control& sender);
  std::string SelectedTabName() const;

  ScreenContext& ctx_;
  Sidebar& sidebar_;
  int sliderPressY_ = 0;
  int boldIcon_ = -1;
};

}  // namespace screen
