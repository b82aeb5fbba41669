/*
 * Lays out one catalogue tab as framed groups of icon items, paints them and turns pointer input
 * into events. ShowTab rebuilds everything: one frame per sub-section, or one for the whole tab,
 * each made of nine stretched pieces, with its items on a column grid. Frames, titles and item
 * homes are kept unscrolled and shifted by offset_ when painted or hit-tested, while an item's
 * picture rectangle is where it is drawn now. PartAt decides what lies under the pointer, and the
 * mouse handlers use it to select, drag and reorder items and to report through Events.
 */
#include "screen/IconView.h"

#include <algorithm>
#include <cstdlib>

#include "screen/ScreenPictures.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace screen {

namespace {

using Piece = IconViewPictures::Piece;

}  // namespace

// Nine painters, one for each frame piece index that PaintGroupPieces draws.
IconView::IconView(ScaledPictures& scaled, IconViewPictures pictures, PictureSource pictureOf)
    : ui::Control("IconView"),
      scaled_(scaled),
      pictures_(std::move(pictures)),
      pictureOf_(std::move(pictureOf)),
      piecePainters_{StretchedPicture(scaled), StretchedPicture(scaled), StretchedPicture(scaled),
                     StretchedPicture(scaled), StretchedPicture(scaled), StretchedPicture(scaled),
                     StretchedPicture(scaled), StretchedPicture(scaled), StretchedPicture(scaled)} {}

// --- Layout ---------------------------------------------------------------------------------

void IconView::Clear() {
  // Indices into items_ and groups_ end with the layout, so the pressed part, drag, bold item and
  // selection go with them.
  groups_.clear();
  items_.clear();
  stacking_.clear();
  offset_ = 0;
  selection_.reset();
  boldItem_ = -1;
  pressed_ = {};
  dragging_ = false;
}

void IconView::ShowTab(const catalogue::ItemTree& tree, catalogue::Node tab, const std::string& title,
                       const IconViewStyle& style) {
  // The view is painted anew as a whole, the old layout's area with it: one rectangle from the
  // leftmost frame edge to the right.
  int left = style.x0 - 57;
  // An earlier layout may start further left: an old x0 of 100 put its middle-left piece at 43,
  // while a new x0 of 120 alone would repaint only from 63.
  if (!groups_.empty()) left = std::min(left, groups_.front().pieces[Piece::MiddleLeft].left);
  InvalidateArea({left, 0, Width(), Height()});
  Clear();
  style_ = style;
  // The view lies over its whole parent: frames scrolled up go on under the panel.
  if (const ui::Container* parent = Parent()) SetBounds(0, 0, parent->Width(), parent->Height());
  viewWidth_ = Width();
  titleFont_ = style.itemFont;
  titleFont_.SetSize(style.itemFont.Size() + 2);
  titleFont_.bold = true;

  // Only the first child decides the form: a sub-section there makes every child its own frame,
  // otherwise the tab's children share one; a childless tab still gets an empty frame.
  const catalogue::Node first = tree.GetFirstChild(tab);
  const catalogue::TItemData* firstData = tree.GetNodeData(first);
  if (!first) {
    AddGroup(style.y0, tab, title);
  } else if (firstData && firstData->IsSubSection()) {
    int top = style.y0;
    for (catalogue::Node section = first; section; section = tree.GetNextSibling(section)) {
      const catalogue::TItemData* data = tree.GetNodeData(section);
      AddGroup(top, section, data ? data->Caption.str() : std::string("Error"));
      AddItems(tree, section, top, /*sectioned=*/true);
      // The next frame 8 pixels below this one's.
      top = groups_.back().pieces[Piece::BottomLeft].top + 25;
    }
  } else {
    AddGroup(style.y0, tab, title);
    AddItems(tree, tab, style.y0, /*sectioned=*/false);
  }
  // Stacking starts in layout order; Paint draws in this order and PartAt searches it backwards,
  // so the last entry is the topmost item.
  stacking_.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) stacking_[i] = static_cast<int>(i);
}

// Builds the frame's top and middle rows around the title; the bottom row and the middle height
// come from SetGroupHeight, first set to one row and later grown by AddItems.
void IconView::AddGroup(int top, catalogue::Node node, const std::string& title) {
  const int x0 = style_.x0, W = viewWidth_;
  auto size = [&](Piece piece) { return SizeOf(pictures_.frame[piece]); };
  Group group;
  group.node = node;
  group.title = title;
  auto& p = group.pieces;
  p[Piece::TopLeft] = ui::Rect::FromBounds(x0 - 56, top, size(Piece::TopLeft).width, size(Piece::TopLeft).height);
  const int topMiddleLeft = p[Piece::TopLeft].right;
  // The top middle piece stretches so that it ends 70 pixels short of the view's right edge: for a
  // view 800 wide it ends at 730, where the top right piece begins.
  p[Piece::TopMiddle] = ui::Rect::FromBounds(topMiddleLeft, top, W - topMiddleLeft - 70, size(Piece::TopMiddle).height);
  p[Piece::TopRight] = ui::Rect::FromBounds(p[Piece::TopMiddle].right, top, size(Piece::TopRight).width,
                                            size(Piece::TopRight).height);
  const int titleLeft = x0 - 56;
  // The title box spans the same width as the top row, 10 pixels below the frame's top and 26
  // high.
  group.titleBox = ui::Rect::FromBounds(titleLeft, top + 10, W - titleLeft - 70, 26);
  const int middleTop = p[Piece::TopLeft].bottom;
  // The middle sides are 14 wide and start a pixel left of the top row; the middle piece ends 57
  // short of the view's right edge.
  p[Piece::MiddleLeft] = ui::Rect::FromBounds(x0 - 57, middleTop, 14, kOneRowHeight);
  const int middleMiddleLeft = p[Piece::MiddleLeft].right;
  p[Piece::MiddleMiddle] = ui::Rect::FromBounds(middleMiddleLeft, middleTop, W - middleMiddleLeft - 57, kOneRowHeight);
  p[Piece::MiddleRight] = ui::Rect::FromBounds(p[Piece::MiddleMiddle].right, middleTop, 14, kOneRowHeight);
  groups_.push_back(std::move(group));
  SetGroupHeight(groups_.back(), kOneRowHeight);
}

// Stretches the three middle pieces to the given height and rebuilds the bottom row directly under
// them, with the same right margin of 70 as the top row.
void IconView::SetGroupHeight(Group& group, int height) {
  auto& p = group.pieces;
  auto size = [&](Piece piece) { return SizeOf(pictures_.frame[piece]); };
  for (Piece piece : {Piece::MiddleLeft, Piece::MiddleMiddle, Piece::MiddleRight}) {
    p[piece].bottom = p[piece].top + height;
  }
  const int bottomTop = p[Piece::MiddleLeft].bottom;
  p[Piece::BottomLeft] = ui::Rect::FromBounds(style_.x0 - 56, bottomTop, size(Piece::BottomLeft).width,
                                              size(Piece::BottomLeft).height);
  const int bottomMiddleLeft = p[Piece::BottomLeft].right;
  p[Piece::BottomMiddle] = ui::Rect::FromBounds(bottomMiddleLeft, bottomTop, viewWidth_ - bottomMiddleLeft - 70,
                                                size(Piece::BottomMiddle).height);
  p[Piece::BottomRight] = ui::Rect::FromBounds(p[Piece::BottomMiddle].right, bottomTop,
                                               size(Piece::BottomRight).width, size(Piece::BottomRight).height);
}

void IconView::AddItems(const catalogue::ItemTree& tree, catalogue::Node parent, int groupTop, bool sectioned) {
  // Whole columns only: a middle piece 650 wide holding columns 100 wide gives 6, and the 50 left
  // over stays empty.
  const int columns = groups_.back().pieces[Piece::MiddleMiddle].Width() / kColumnWidth;
  const int I = style_.iconSize;
  int column = 0, row = 0, lastRow = -1;
  for (catalogue::Node node = tree.GetFirstChild(parent); node; node = tree.GetNextSibling(node)) {
    const catalogue::TItemData* data = tree.GetNodeData(node);
    Item item;
    item.node = node;
    item.caption = data ? data->Caption.str() : std::string("Error");
    item.sectioned = sectioned;
    // Items begin 50 pixels under the group's top; the picture equals the home because Clear has
    // set the scroll offset to 0.
    item.home = ui::Rect::FromBounds(style_.x0 + kColumnWidth * column, groupTop + 50 + kRowHeight * row, I, I);
    item.picture = item.home;
    items_.push_back(std::move(item));
    lastRow = row;
    // With no whole column (a very narrow view) every item goes one column further right.
    if (++column == columns) {
      ++row;
      column = 0;
    }
  }
  // The frame ends 23 pixels under the last row's caption; an empty one keeps a row's height.
  SetGroupHeight(groups_.back(), lastRow < 0 ? kOneRowHeight : kOneRowHeight + kRowHeight * lastRow);
}

int IconView::LastFrameBottomTop() const {
  return groups_.empty() ? 0 : groups_.back().pieces[Piece::BottomLeft].top;
}

int IconView::LastFrameBottom() const {
  return groups_.empty() ? 0 : groups_.back().pieces[Piece::BottomLeft].bottom;
}

// Every picture goes back to its home shifted by the new offset, which also ends wherever a
// dragged picture had been moved.
void IconView::SetScrollOffset(int offset) {
  if (offset == offset_) return;
  offset_ = offset;
  for (Item& item : items_) item.picture = item.home.Offset(0, offset);
  // The selection goes with the view, hidden.
  selection_.reset();
  Invalidate();
}

// --- Queries ----------------------------------------------------------------------------------

std::vector<catalogue::Node> IconView::Items() const {
  std::vector<catalogue::Node> nodes;
  nodes.reserve(items_.size());
  for (const Item& item : items_) nodes.push_back(item.node);
  return nodes;
}

// Linear search by node; the first match wins, and -1 means the node is not in this layout.
int IconView::ItemIndex(catalogue::Node node) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].node == node) return static_cast<int>(i);
  }
  return -1;
}

ui::Rect IconView::PictureRect(catalogue::Node item) const {
  const int i = ItemIndex(item);
  return i < 0 ? ui::Rect{} : items_[i].picture;
}

ui::Rect IconView::CaptionRect(catalogue::Node item) const {
  const int i = ItemIndex(item);
  return i < 0 ? ui::Rect{} : CaptionFor(items_[i].picture);
}

std::string IconView::CaptionOf(catalogue::Node item) const {
  const int i = ItemIndex(item);
  return i < 0 ? std::string() : items_[i].caption;
}

std::optional<ui::Rect> IconView::SelectionRect() const { return selection_; }

catalogue::Node IconView::BoldItem() const { return boldItem_ >= 0 ? items_[boldItem_].node : catalogue::Node(); }

// Captions are 16 pixels narrower than the selection picture and centred 4 below the item's
// picture: a selection 96 wide and a picture 32 wide at x 100 give a caption 80 wide at x 77.
ui::Rect IconView::CaptionFor(const ui::Rect& picture) const {
  const int width = SizeOf(pictures_.selection).width - 16;
  return ui::Rect::FromBounds(picture.left - (width - picture.Width()) / 2 + 1, picture.bottom + 4, width,
                              kCaptionHeight);
}

ui::Rect IconView::ItemArea(const Item& item) const { return item.picture.Union(CaptionFor(item.picture)); }

IconView::Part IconView::PartAt(ui::Point at) const {
  // Top first: items in stacking order (each picture above its caption), the titles, the
  // selection picture, then the frames.
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    const Item& item = items_[*it];
    if (item.picture.Contains(at)) return {PartKind::Picture, *it};
    if (CaptionFor(item.picture).Contains(at)) return {PartKind::Caption, *it};
  }
  // Titles come before the selection and the frame pieces; a frame part's index names a group, not
  // an item.
  for (int g = static_cast<int>(groups_.size()) - 1; g >= 0; --g) {
    if (groups_[g].titleBox.Offset(0, offset_).Contains(at)) return {PartKind::Frame, g};
  }
  if (selection_ && selection_->Contains(at)) return {PartKind::Selection, -1};
  for (int g = static_cast<int>(groups_.size()) - 1; g >= 0; --g) {
    for (const ui::Rect& piece : groups_[g].pieces) {
      if (piece.Offset(0, offset_).Contains(at)) return {PartKind::Frame, g};
    }
  }
  return {};
}

catalogue::Node IconView::NodeAt(ui::Point at) const {
  const Part part = PartAt(at);
  switch (part.kind) {
    case PartKind::Picture:
    case PartKind::Caption: return items_[part.index].node;
    // A frame, its title included, stands for its section node, or for the tab's node when the tab
    // has no sections.
    case PartKind::Frame: return groups_[part.index].node;
    default: return {};
  }
}

bool IconView::HitTest(ui::Point local) const { return PartAt(local).kind != PartKind::None; }

// --- Painting ---------------------------------------------------------------------------------

const ui::PictureRef& IconView::PictureOf(Item& item) {
  // Asked once per item even when the answer is empty, so a missing picture is not requested
  // again.
  if (!item.pictureAsked) {
    item.pictureAsked = true;
    if (pictureOf_) item.fitted = pictureOf_(item.node, item.sectioned, style_.iconSize);
  }
  return item.fitted;
}

void IconView::PaintGroupPieces(ui::Canvas& canvas, const Group& group) {
  for (int piece = 0; piece < IconViewPictures::kPieces; ++piece) {
    const ui::Rect area = group.pieces[piece].Offset(0, offset_);
    // Pieces off the clip are skipped; each drawn one is clipped to its own rectangle so a
    // stretched picture cannot spill onto its neighbours.
    if (area.Intersect(canvas.ClipRect()).Empty()) continue;
    const ui::Canvas::State saved = canvas.Save();
    canvas.IntersectClip(area);
    piecePainters_[piece].Paint(canvas, pictures_.frame[piece], area);
    canvas.Restore(saved);
  }
}

void IconView::PaintItem(ui::Canvas& canvas, Item& item) {
  if (ItemArea(item).Intersect(canvas.ClipRect()).Empty()) return;
  ui::TextBoxStyle caption{style_.itemFont, ui::Alignment::Center, ui::TextLayout::Top, true};
  // Bold only for the item the selection sits on, compared by address with the bold index's entry.
  caption.font.bold = boldItem_ >= 0 && &items_[boldItem_] == &item;
  ui::DrawTextBox(canvas, CaptionFor(item.picture), caption, item.caption);

  const ui::PictureRef& picture = PictureOf(item);
  if (!picture || picture->Empty()) return;
  const ui::Rect box = item.picture;
  const ui::Rect dest = ui::FitPicture(SizeOf(picture), {box.Width(), box.Height()}, true, true, false);
  if (dest.Empty()) return;
  const ui::Canvas::State saved = canvas.Save();
  canvas.IntersectClip(box);
  // A picture that already fits at its own size is drawn as it is; other sizes go through scaled_.
  if (dest.Width() == picture->Width() && dest.Height() == picture->Height()) {
    canvas.DrawBitmap(*picture, box.left + dest.left, box.top + dest.top);
  } else {
    canvas.DrawBitmap(*scaled_.Scaled(picture, dest.Width(), dest.Height()), box.left + dest.left, box.top + dest.top);
  }
  canvas.Restore(saved);
}

void IconView::Paint(ui::Canvas& canvas) {
  // Frames, the selection behind the pointed item, the titles above the frames, then the items.
  for (const Group& group : groups_) PaintGroupPieces(canvas, group);
  if (selection_ && pictures_.selection) {
    const ui::Canvas::State saved = canvas.Save();
    canvas.IntersectClip(*selection_);
    canvas.DrawBitmap(*pictures_.selection, selection_->left, selection_->top);
    canvas.Restore(saved);
  }
  const ui::TextBoxStyle title{titleFont_, ui::Alignment::Center, ui::TextLayout::Top, true};
  for (const Group& group : groups_) {
    const ui::Rect box = group.titleBox.Offset(0, offset_);
    if (!box.Intersect(canvas.ClipRect()).Empty()) ui::DrawTextBox(canvas, box, title, group.title);
  }
  for (int index : stacking_) PaintItem(canvas, items_[index]);
}

// --- Pointer ----------------------------------------------------------------------------------

void IconView::MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
  const ui::Point at{x, y};
  const Part part = PartAt(at);
  if (button == ui::MouseButton::Left) pressed_ = part;
  if (part.kind == PartKind::Picture || part.kind == PartKind::Caption) {
    const Item& item = items_[part.index];
    if (button == ui::MouseButton::Right) {
      if (Events.OnItemMenu) Events.OnItemMenu(item.node, ToScreen(at));
    } else if (button == ui::MouseButton::Left) {
      dragging_ = true;
      // The grip is where the pointer sits inside the picture, so DragTo keeps that point under
      // the pointer.
      grip_ = {x - item.picture.left, y - item.picture.top};
      if (Events.OnItemPress) Events.OnItemPress(item.node);
    }
  } else if (part.kind == PartKind::Frame) {
    const catalogue::Node group = groups_[part.index].node;
    // A press on a frame points at its group whatever the button, and the right button also asks
    // for the group's menu.
    if (Events.OnPointGroup) Events.OnPointGroup(group);
    if (button == ui::MouseButton::Right && Events.OnGroupMenu) Events.OnGroupMenu(group, ToScreen(at));
  }
  ui::Control::MouseDown(button, shift, x, y);
}

void IconView::MouseMove(ui::ShiftState shift, int x, int y) {
  // While the left button is held, the moves belong to what it went down on.
  const bool held = (shift & ui::ssLeft) != 0 && pressed_.kind != PartKind::None;
  PointAt(held ? pressed_ : PartAt({x, y}), {x, y});
  ui::Control::MouseMove(shift, x, y);
}

// Pointing at an item raises it while a drag runs and moves the selection and bold caption onto
// it; pointing at a frame only reports the group.
void IconView::PointAt(const Part& part, ui::Point at) {
  if (part.kind == PartKind::Frame) {
    if (Events.OnPointGroup) Events.OnPointGroup(groups_[part.index].node);
    return;
  }
  if (part.kind != PartKind::Picture && part.kind != PartKind::Caption) return;
  const catalogue::Node node = items_[part.index].node;
  if (Events.OnPointItem) Events.OnPointItem(node);
  // The handler may have changed the view (a new layout has no such item any more).
  if (part.index >= static_cast<int>(items_.size()) || items_[part.index].node != node) return;
  if (dragging_) {
    Raise(part.index);
    // Only the picture drags; its caption follows.
    if (part.kind == PartKind::Picture) DragTo(part.index, at);
  }
  PlaceSelection(part.index);
}

// Moves the picture so the grip stays under the pointer; any item whose scrolled home is under
// kSnapDistance away on both axes then trades places with it, the dragged item's own home
// included, which snaps it back without a reorder.
void IconView::DragTo(int index, ui::Point at) {
  MoveItem(index, ui::Rect::FromBounds(at.x - grip_.x, at.y - grip_.y, style_.iconSize, style_.iconSize));
  for (int k = 0; k < static_cast<int>(items_.size()); ++k) {
    const ui::Rect& picture = items_[index].picture;
    const ui::Rect place = items_[k].home.Offset(0, offset_);
    if (std::abs(picture.top - place.top) >= kSnapDistance || std::abs(picture.left - place.left) >= kSnapDistance) {
      continue;
    }
    // Reported before the exchange: the dragged node first, then the node whose place it takes.
    if (k != index && Events.OnReorder) Events.OnReorder(items_[index].node, items_[k].node);
    // The dragged item takes k's place, item k the dragged one's, and their places are
    // exchanged, so that scrolling keeps every caption under its picture.
    const ui::Rect draggedHome = items_[index].home;
    MoveItem(index, items_[k].home.Offset(0, offset_));
    MoveItem(k, draggedHome.Offset(0, offset_));
    std::swap(items_[index].home, items_[k].home);
  }
}

void IconView::MoveItem(int index, const ui::Rect& picture) {
  Item& item = items_[index];
  // An unchanged place costs no repaint; otherwise both the old and the new area are invalidated,
  // captions included.
  if (item.picture == picture) return;
  InvalidateArea(ItemArea(item));
  item.picture = picture;
  InvalidateArea(ItemArea(item));
}

void IconView::Raise(int index) {
  auto it = std::find(stacking_.begin(), stacking_.end(), index);
  if (it == stacking_.end() || it + 1 == stacking_.end()) return;
  stacking_.erase(it);
  stacking_.push_back(index);
  InvalidateArea(ItemArea(items_[index]));
}

void IconView::PlaceSelection(int index) {
  const ui::Rect& picture = items_[index].picture;
  const ui::Size size = SizeOf(pictures_.selection);
  // Centred on the picture and 12 pixels above it: a selection 96 wide over a picture 32 wide at x
  // 100 starts at x 69.
  const ui::Rect place =
      ui::Rect::FromBounds(picture.left - (size.width - picture.Width()) / 2 + 1, picture.top - 12, size.width, size.height);
  if (selection_ != place) {
    if (selection_) InvalidateArea(*selection_);
    selection_ = place;
    InvalidateArea(place);
  }
  if (boldItem_ == index) return;
  if (boldItem_ >= 0) InvalidateArea(CaptionFor(items_[boldItem_].picture));
  boldItem_ = index;
  InvalidateArea(CaptionFor(picture));
}

void IconView::MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
  // A left release belongs to what the left button went down on, wherever the pointer now is;
  // other buttons use the part under the pointer.
  const Part part = button == ui::MouseButton::Left ? pressed_ : PartAt({x, y});
  if (button == ui::MouseButton::Left) pressed_ = {};
  if (part.kind == PartKind::Picture || part.kind == PartKind::Caption) {
    dragging_ = false;
    const catalogue::Node node = items_[part.index].node;
    if (part.kind == PartKind::Picture) {
      // Only a released picture returns to its home, which after an exchange in DragTo is the
      // place it took.
      MoveItem(part.index, items_[part.index].home.Offset(0, offset_));
      PlaceSelection(part.index);
    }
    if (Events.OnItemRelease) Events.OnItemRelease(node);
  }
  ui::Control::MouseUp(button, shift, x, y);
}

void IconView::ClickAt(ui::Point local) {
  const Part part = PartAt(local);
  // A click is a release over what was pressed (the dragged picture goes with the pointer).
  if (part != pressed_) return;
  if (part.kind == PartKind::Frame) {
    if (Events.OnGroupClick) Events.OnGroupClick();
  } else if ((part.kind == PartKind::Picture || part.kind == PartKind::Caption) && style_.launchOn == LaunchOn::Click) {
    dragging_ = false;
    if (Events.OnLaunch) Events.OnLaunch(items_[part.index].node);
  }
}

void IconView::DblClickAt(ui::Point local) {
  const Part part = PartAt(local);
  if ((part.kind == PartKind::Picture || part.kind == PartKind::Caption) && style_.launchOn == LaunchOn::DoubleClick) {
    dragging_ = false;
    if (Events.OnLaunch) Events.OnLaunch(items_[part.index].node);
  }
}

}  // namespace screen
