#pragma once
// The sidebar: one tab per first-level catalogue node down the left edge, below the top panel,
// as one control that owns its parts: the background (stretched glass or honeycomb tiles), the
// tabs (three background pieces, the tab's picture and its name) and the scroll arrows that
// shift the tabs when they do not fit. Two widths (wide with names, narrow without), three
// looks per tab (normal, pointed, selected). It lays the tabs out from the catalogue
// (`DrawSidebar`), paints what meets the clip, hit-tests a point to a tab and reports what the
// pointer does there as events.
//
// The control covers the main window's client area (the selected tab's end reaches into the
// icon view's margin); only its parts take the pointer.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ItemTree.h"
#include "screen/ScreenContext.h"
#include "screen/ScreenPictures.h"
#include "screen/StretchedPiece.h"
#include "ui/Control.h"

namespace screen {

enum class TabLook { Normal, Pointed, Selected };
enum class ShiftCaller { ArrowUp, ArrowDown, Wheel };

// What the pointer does on the sidebar. An empty handler does nothing.
struct SidebarEvents {
  // A click on a tab (any of its parts).
  std::function<void(int slot)> OnTabClick;
  // A press on a tab; `y` in the sidebar's coordinates, `screen` where it was.
  std::function<void(int slot, ui::MouseButton button, int y, ui::Point screen)> OnTabPress;
  // The pointer over a tab (or over the tab held since its press), at `y`.
  std::function<void(int slot, int y)> OnTabMove;
  std::function<void(int slot)> OnTabRelease;
  // A press on the sidebar's background outside the tabs, at a screen point.
  std::function<void(ui::MouseButton button, ui::Point screen)> OnBackgroundPress;
};

class Sidebar final : public ui::Control {
 public:
  // Widths of the selected tab's right end: pointing into the icon view when wide.
  static constexpr int kSelectedRightWide = 26;
  static constexpr int kRightPieceWidth = 8;
  // The right piece's width until a tab's look is first set.
  static constexpr int kFirstRightPieceWidth = 6;
  // Within this distance of a slot's top a dragged tab snaps to it.
  static constexpr int kSnapDistance = 20;

  // One tab as laid out. Rectangles are in the main window's coordinates, where the tab lies
  // now (moved by the arrows and the wheel, or following a drag).
  struct Tab {
    catalogue::Node node;  // handlers act on it, so two tabs of the same name stay apart
    std::string name;
    int slotTop = 0;  // its place as laid out: its home while dragging, before any shift
    int top = 0;      // where it lies now
    bool nameShown = false;  // the wide style shows names; shifting keeps to the layout
    bool visible = true;     // false while shifted under the panel
    TabLook look = TabLook::Normal;
    bool bold = false;  // the selected tab's name
    ui::Size nameSize;  // of the name in its font now
    int middleWidth = 0;
    int rightWidth = kFirstRightPieceWidth;
    int pictureLeft = 8;
    int height = 0;  // the sidebar's icon size and 2
    ui::PictureRef picture;  // read when the tab is first on screen
    bool pictureRead = false;
    ui::Rect LeftPiece() const;
    ui::Rect MiddlePiece() const;
    ui::Rect RightPiece() const;
    ui::Rect Picture() const;
  };

  explicit Sidebar(ScreenContext& context);

  SidebarEvents Events;

  // One slot per tab in catalogue order. It grows with the catalogue, so no tab is ever left
  // out, whatever the count.
  const std::vector<Tab>& Tabs() const { return tabs_; }
  int TabCount() const { return static_cast<int>(tabs_.size()); }
  int CurrentTab = 0;
  int HoverTab = 0;
  int PrevHoverTab = 0;
  // How far the arrows and the wheel have moved the tabs since the last layout.
  int TabShift = 0;

  // Start-up: nothing selected or pointed yet.
  void PlaceArrowsAndReset();
  void DrawSidebar();
  void DrawSidebarScroll();
  void imgScroll_arrow_upClick();
  void imgScroll_arrow_downClick();
  void ShiftTabs(int delta, ShiftCaller caller);
  // False, and nothing changes, for a slot without a tab.
  bool SetTabLook(int slot, TabLook look);
  // The pointer moved over the tab in `slot`: it lights, the one lit before goes back.
  void PointAt(int slot);
  // The pointer left the tabs (background, sidebar, arrows): the pointed tab goes back.
  void imgScroll_arrow_upMouseMove();

  bool HasTab(int slot) const { return slot >= 0 && slot < TabCount(); }
  // Left piece + middle + right piece: where the icon view starts.
  int TabRightEdge(int slot) const { return tabs_[slot].RightPiece().right; }
  // Distance from a tab's top to its name's top.
  int LabelOffset() const;
  // Puts a tab at `top`: pieces there, picture one lower, name centred.
  void PlaceTab(int slot, int top);
  // Where a tab lies now: its home moved by the shift.
  int ShownTop(int slot) const { return tabs_[slot].slotTop + TabShift; }
  // Keeps a dragged tab above the others and the arrows until the next layout.
  void RaiseTab(int slot);
  // Two tabs trade their places as laid out (a drag moved one onto the other's).
  void SwapSlotTops(int a, int b);
  void SetTabBold(int slot, bool bold);
  // The width style of the orientation in use.
  bool WideStyle() const;
  int IconSize() const;

  // The background under the tabs, and the arrows while they show.
  const ui::Rect& BackgroundRect() const { return background_; }
  // Honeycomb tiles rather than stretched glass.
  bool HoneycombBackground() const { return honeycomb_; }
  std::optional<ui::Rect> ArrowUpRect() const { return arrowUpShown_ ? std::optional(arrowUp_) : std::nullopt; }
  std::optional<ui::Rect> ArrowDownRect() const {
    return arrowDownShown_ ? std::optional(arrowDown_) : std::nullopt;
  }
  // The three pictures of a look as this layout shows them: left, middle and right piece.
  std::array<ui::PictureRef, 3> LookPictures(TabLook look) const;
  // A tab's picture at the size it shows, read now if it was not yet; the error picture where
  // its file is missing or no picture.
  const ui::PictureRef& TabPicture(int slot);
  // The tab whose parts lie at a point, or −1.
  int TabAt(ui::Point at) const;
  // The box of a tab's name in the font it shows in now.
  ui::Rect NameBox(int slot) const;

  // --- Control ---
  bool HitTest(ui::Point local) const override;
  void Paint(ui::Canvas& canvas) override;
  void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
  void MouseMove(ui::ShiftState shift, int x, int y) override;
  void MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
  void ClickAt(ui::Point local) override;

 private:
  enum class PartKind { None, Background, ArrowUp, ArrowDown, Tab };
  struct Part {
    PartKind kind = PartKind::None;
    int slot = -1;
    bool operator==(const Part&) const = default;
  };
  ui::Font NameFont(const Tab& tab) const;
  ui::Size MeasureName(const std::string& name, const ui::Font& font) const;
  Part PartAt(ui::Point at) const;
  void PaintTab(ui::Canvas& canvas, int slot);
  void PaintBackground(ui::Canvas& canvas);
  void InvalidateTab(int slot);

  ScreenContext& ctx_;
  std::vector<Tab> tabs_;
  int maxCaptionWidth_ = 0;
  int lineHeight_ = 0;  // of a name in the sidebar font
  ui::Rect background_;
  bool honeycomb_ = false;
  bool wideLayout_ = false;
  ui::Rect arrowUp_, arrowDown_;
  bool arrowUpShown_ = false, arrowDownShown_ = false;
  std::vector<int> raised_;
  // What the left button went down on.
  Part pressed_;
  std::array<StretchedPicture, 3> piecePainters_;
};

}  // namespace screen
