#pragma once
// The sidebar: one tab per first-level catalogue node down the left edge, below the top panel.
// Each tab is five controls of the main window (three background pieces, the tab's picture and
// its name), rebuilt as a whole from the catalogue by DrawSidebar. Two widths (wide with names,
// narrow without), two backgrounds (stretched glass or honeycomb tiles), three looks (normal,
// pointed, selected), and scroll arrows that shift the tabs when they do not fit.
#include <array>
#include <vector>

#include "catalogue/ItemTree.h"
#include "screen/ScreenContext.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace screen {

enum class TabLook { Normal, Pointed, Selected };
enum class ShiftCaller { ArrowUp, ArrowDown, Wheel };

// The handlers every control of a tab gets; the tab interaction supplies them.
struct TabEvents {
  ui::Control::NotifyEvent OnClick;
  ui::Control::MouseEvent OnMouseDown;
  ui::Control::MouseMoveEvent OnMouseMove;
  ui::Control::MouseEvent OnMouseUp;
};

struct TabSlot {
  ui::Image* LeftPiece = nullptr;
  ui::Image* MiddlePiece = nullptr;
  ui::Image* RightPiece = nullptr;
  ui::Image* TabIcon = nullptr;
  ui::Label* TabLabel = nullptr;
  // Top of the tab as laid out: its home while dragging.
  int SlotTop = 0;
  // The tab's catalogue node. Handlers act on it, so two tabs of the same name stay apart.
  catalogue::Node Node;
  // Whether the layout shows the name (wide style only); shifting keeps to it.
  bool LabelShown = false;

  // Back to front, as they are stacked.
  std::array<ui::Control*, 5> Controls() const {
    return {LeftPiece, MiddlePiece, RightPiece, TabIcon, TabLabel};
  }
};

class Sidebar {
 public:
  // Widths of the selected tab's right end: pointing into the icon view when wide.
  static constexpr int kSelectedRightWide = 26;
  static constexpr int kRightPieceWidth = 8;
  // Within this distance of a slot's top a dragged tab snaps to it.
  static constexpr int kSnapDistance = 20;

  explicit Sidebar(ScreenContext& context);

  ui::Image* imgSidebar;
  ui::Image* imgScroll_arrow_up;
  ui::Image* imgScroll_arrow_down;
  // Invisible: measures each tab name in the sidebar font.
  ui::Label* lblTest;

  // One slot per tab in catalogue order. It grows with the catalogue, so no tab is ever left
  // out, whatever the count.
  std::vector<TabSlot> TabSlots;
  int TabCount = 0;
  int MaxCaptionWidth = 0;
  int CurrentTab = 0;
  int HoverTab = 0;
  int PrevHoverTab = 0;
  // How far the arrows and the wheel have moved the tabs since the last layout.
  int TabShift = 0;

  TabEvents Events;

  // Start-up: the up arrow under the top panel, the down arrow at the sidebar's bottom, and
  // nothing selected or pointed yet.
  void PlaceArrowsAndReset();
  void DrawSidebar();
  void DrawSidebarScroll();
  void DrawWideSidebar();
  void DrawNarrowSidebar();
  void DrawTransparentSidebar();
  void DrawHoneycombSidebar();
  void imgScroll_arrow_upClick();
  void imgScroll_arrow_downClick();
  void ShiftTabs(int delta, ShiftCaller caller);
  // False, and nothing changes, for a slot without a tab.
  bool SetTabLook(int slot, TabLook look);
  // The pointer moved over the tab in `slot`: it lights, the one lit before goes back.
  void PointAt(int slot);
  // The pointer left the tabs (background, sidebar, arrows): the pointed tab goes back.
  void imgScroll_arrow_upMouseMove();

  bool HasTab(int slot) const { return slot >= 0 && slot < TabCount; }
  // Left piece + middle + right piece: where the icon view starts.
  int TabRightEdge(int slot) const;
  // Distance from a tab's top to its name's top.
  int LabelOffset() const;
  // Puts the five controls of a tab at `top`: pieces there, picture one lower, name centred.
  void PlaceTab(int slot, int top);
  // Where a tab lies now: its home moved by the shift.
  int ShownTop(int slot) const { return TabSlots[slot].SlotTop + TabShift; }
  // The width style of the orientation in use.
  bool WideStyle() const;
  static int IconSize();

 private:
  ui::Image* AddPiece(int left, int top, int width, int height);
  void SetPiecePicture(ui::Image& piece, const ui::Image& source);
  void MakeTab(catalogue::Node node, int slot, int top);
  void SetTabVisible(TabSlot& slot, bool visible);

  ScreenContext& ctx_;
};

}  // namespace screen
