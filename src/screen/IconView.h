#pragma once
// The icon view right of the sidebar: one control over the catalogue that shows the selected
// tab's items as pictures with captions in a grid, inside one framed group (a tab whose items
// hang under it) or one group per section, stacked downwards. It lays out group frames and item
// rectangles from the nodes, paints what meets the clip, hit-tests a point to an item or a
// group, scrolls by one offset, lets an item's picture be dragged onto another item's place,
// and reports what the user asks for as events.
//
// The control covers the main window's client area; only its frames and items take the pointer,
// so presses elsewhere reach the wallpaper beneath.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ItemTree.h"
#include "screen/StretchedPiece.h"
#include "ui/Control.h"
#include "ui/Font.h"

namespace screen {

// Which release starts an item (`ProgrammRun`); any other word starts nothing.
enum class LaunchOn { Click, DoubleClick, Never };

// What the view is built with, besides the catalogue.
struct IconViewStyle {
  int x0 = 0;  // left of the first column of pictures
  int y0 = 0;  // top of the first frame
  int iconSize = 64;
  ui::Font itemFont;  // captions; group titles are bold and 2 points larger
  LaunchOn launchOn = LaunchOn::Click;
};

// The frame pieces, corner to corner, and the selection picture behind the pointed item.
struct IconViewPictures {
  enum Piece { TopLeft, TopMiddle, TopRight, MiddleLeft, MiddleMiddle, MiddleRight, BottomLeft, BottomMiddle,
               BottomRight, kPieces };
  std::array<ui::PictureRef, kPieces> frame;
  ui::PictureRef selection;
};

// What the user asks of the view. An empty handler does nothing.
struct IconViewEvents {
  // A left press on an item (the launch that may follow measures from it).
  std::function<void(catalogue::Node item)> OnItemPress;
  // A click or double click on an item's picture or caption, as `launchOn` says.
  std::function<void(catalogue::Node item)> OnLaunch;
  // A release on an item (after a press there, or of the right button over it).
  std::function<void(catalogue::Node item)> OnItemRelease;
  // The pointer is over an item (moving, or dragging it).
  std::function<void(catalogue::Node item)> OnPointItem;
  // A dragged item came within reach of another's place: the two trade places.
  std::function<void(catalogue::Node dragged, catalogue::Node other)> OnReorder;
  // The right button on an item or a group's frame, at a screen point.
  std::function<void(catalogue::Node item, ui::Point screen)> OnItemMenu;
  std::function<void(catalogue::Node group, ui::Point screen)> OnGroupMenu;
  // The pointer is over a group's frame, or pressed it.
  std::function<void(catalogue::Node group)> OnPointGroup;
  // A click on a group's frame.
  std::function<void()> OnGroupClick;
};

class IconView final : public ui::Control {
 public:
  static constexpr int kColumnWidth = 140;
  static constexpr int kRowHeight = 120;
  static constexpr int kOneRowHeight = 151;
  static constexpr int kCaptionHeight = 44;
  // Within this distance (both ways) of an item's place a dragged picture snaps to it.
  static constexpr int kSnapDistance = 30;

  // `pictureOf` gives an item's picture fitted to the icon size; asked once per item shown,
  // when the item is first painted. `sectioned` says which error picture fits.
  using PictureSource = std::function<ui::PictureRef(catalogue::Node item, bool sectioned, int size)>;

  IconView(ScaledPictures& scaled, IconViewPictures pictures, PictureSource pictureOf);

  IconViewEvents Events;

  // Lays the view out for `tab` of `tree`: its items in one frame titled `title`, or a frame per
  // section; a tab without children shows one empty frame. The view starts unscrolled, nothing
  // selected or dragged.
  void ShowTab(const catalogue::ItemTree& tree, catalogue::Node tab, const std::string& title,
               const IconViewStyle& style);
  // Moves every frame and item from its place by `offset` pixels (negative: upwards); the
  // selection goes with it, hidden.
  void SetScrollOffset(int offset);
  int ScrollOffset() const { return offset_; }
  // The top and the bottom of the last frame's bottom row as laid out: what the scroll extent
  // is made from.
  int LastFrameBottomTop() const;
  int LastFrameBottom() const;

  // --- What the view shows, in the main window's coordinates ---
  struct Group {
    catalogue::Node node;  // the section, or the tab of a flat or empty view
    std::string title;
    std::array<ui::Rect, IconViewPictures::kPieces> pieces;  // unscrolled
    ui::Rect titleBox;                                       // unscrolled
  };
  const std::vector<Group>& Groups() const { return groups_; }
  // The items shown, in layout order (sections' items one after the other).
  std::vector<catalogue::Node> Items() const;
  // Where an item's picture and caption are now (scrolled, or following a drag); empty for a
  // node the view does not show.
  ui::Rect PictureRect(catalogue::Node item) const;
  ui::Rect CaptionRect(catalogue::Node item) const;
  std::string CaptionOf(catalogue::Node item) const;
  // The item or group at a point; no node elsewhere.
  catalogue::Node NodeAt(ui::Point at) const;
  // The selection picture's place while it shows.
  std::optional<ui::Rect> SelectionRect() const;
  // The item whose caption is bold (the last pointed), if any.
  catalogue::Node BoldItem() const;
  bool Dragging() const { return dragging_; }
  // Ends a drag without a release (a new selection under the held press).
  void CancelDrag() { dragging_ = false; }

  // --- Control ---
  bool HitTest(ui::Point local) const override;
  void Paint(ui::Canvas& canvas) override;
  void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
  void MouseMove(ui::ShiftState shift, int x, int y) override;
  void MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
  void ClickAt(ui::Point local) override;
  void DblClickAt(ui::Point local) override;

 private:
  struct Item {
    catalogue::Node node;
    std::string caption;
    bool sectioned = false;
    ui::Rect home;     // the picture's place, unscrolled
    ui::Rect picture;  // where the picture is now
    ui::PictureRef fitted;
    bool pictureAsked = false;
  };
  enum class PartKind { None, Frame, Selection, Picture, Caption };
  struct Part {
    PartKind kind = PartKind::None;
    int index = -1;  // group or item
    bool operator==(const Part&) const = default;
  };

  void Clear();
  void AddGroup(int top, catalogue::Node node, const std::string& title);
  void SetGroupHeight(Group& group, int height);
  void AddItems(const catalogue::ItemTree& tree, catalogue::Node parent, int groupTop, bool sectioned);
  ui::Rect CaptionFor(const ui::Rect& picture) const;
  ui::Rect ItemArea(const Item& item) const;
  Part PartAt(ui::Point at) const;
  int ItemIndex(catalogue::Node node) const;
  void PointAt(const Part& part, ui::Point at);
  void DragTo(int index, ui::Point at);
  void PlaceSelection(int index);
  void MoveItem(int index, const ui::Rect& picture);
  void Raise(int index);
  const ui::PictureRef& PictureOf(Item& item);
  void PaintGroupPieces(ui::Canvas& canvas, const Group& group);
  void PaintItem(ui::Canvas& canvas, Item& item);

  ScaledPictures& scaled_;
  IconViewPictures pictures_;
  PictureSource pictureOf_;
  std::array<StretchedPicture, IconViewPictures::kPieces> piecePainters_;
  IconViewStyle style_;
  ui::Font titleFont_;
  int viewWidth_ = 0;

  std::vector<Group> groups_;
  std::vector<Item> items_;
  // Items in stacking order, bottom first: a dragged item stays on top of the others.
  std::vector<int> stacking_;
  int offset_ = 0;
  std::optional<ui::Rect> selection_;
  int boldItem_ = -1;
  // The part the left button went down on, and where within a dragged picture.
  Part pressed_;
  bool dragging_ = false;
  ui::Point grip_;
};

}  // namespace screen
