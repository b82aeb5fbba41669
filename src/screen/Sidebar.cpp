/*
 * Lays the tabs out from the catalogue's first level, then paints, scrolls and hit-tests them from
 * that layout. DrawSidebar rebuilds tabs_ and the background and must run before
 * DrawSidebarScroll, which sizes the arrows from the tab count; later calls index tabs_ by slot,
 * so a slot means something only until the next layout. Changes of look, weight and place
 * invalidate both the old and the new area. Paint and PartAt walk the same parts in opposite
 * orders, so the part drawn on top is the one hit, and pressed_ ties a left-button press to the
 * moves, release and click that follow.
 */
#include "screen/Sidebar.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/TextEngine.h"

namespace screen {

// The arguments serve as left, top, width and height: the left piece spans x 4 to 10, the middle
// starts at 10, and the right piece starts where the middle ends.
ui::Rect Sidebar::Tab::LeftPiece() const { return ui::Rect::FromBounds(4, top, 6, height); }
ui::Rect Sidebar::Tab::MiddlePiece() const { return ui::Rect::FromBounds(10, top, middleWidth, height); }
ui::Rect Sidebar::Tab::RightPiece() const { return ui::Rect::FromBounds(10 + middleWidth, top, rightWidth, height); }
// A square as high as the tab less 2, one pixel below the top: with an icon size of 32 the tab is
// 34 high and the picture 32 × 32.
ui::Rect Sidebar::Tab::Picture() const { return ui::Rect::FromBounds(pictureLeft, top + 1, height - 2, height - 2); }

Sidebar::Sidebar(ScreenContext& context)
    : ui::Control("Sidebar"),
      ctx_(context),
      piecePainters_{StretchedPicture(context.scaled), StretchedPicture(context.scaled),
                     StretchedPicture(context.scaled)} {
  // A zero-high placeholder as wide as the narrow style; DrawSidebar sets the real extent.
  background_ = ui::Rect::FromBounds(0, panel::TopPanel::kSmallHeight, IconSize() + 16, 0);
}

int Sidebar::IconSize() const { return ctx_.Cache().SidebarIconSize; }

bool Sidebar::WideStyle() const { return ctx_.SidebarView().Width == app::TSidebarWidth::Normal; }

// Slot 0 counts as selected, pointed and last pointed.
void Sidebar::PlaceArrowsAndReset() { CurrentTab = HoverTab = PrevHoverTab = 0; }

ui::Size Sidebar::MeasureName(const std::string& name, const ui::Font& font) const {
  // Without a host there is no text engine, so every name measures zero.
  if (!ui::App().HasHost()) return {};
  // As a label sized to its text: each line measured, an empty one as a blank.
  ui::Size size;
  for (const std::string& line : ui::TextBoxLines({font}, name, 0)) {
    const ui::Size measured = ui::App().GetHost().Text().Measure(font, line.empty() ? std::string_view(" ") : line);
    size.width = std::max(size.width, measured.width);
    size.height += measured.height;
  }
  return size;
}

ui::Font Sidebar::NameFont(const Tab& tab) const {
  ui::Font font = FontOf(ctx_.Cache().SidebarFont, ctx_.Cache().SidebarFont.Size);
  font.bold = tab.bold;
  return font;
}

void Sidebar::SetTabBold(int slot, bool bold) {
  // A missing slot or an unchanged weight costs no measurement and no repaint.
  if (!HasTab(slot) || tabs_[slot].bold == bold) return;
  Tab& tab = tabs_[slot];
  // The box is invalidated at its old size and again at its new size, since bold text can be
  // wider.
  InvalidateArea(NameBox(slot));
  tab.bold = bold;
  // Measured once per change of font, not at every paint or pointer move.
  tab.nameSize = MeasureName(tab.name, NameFont(tab));
  InvalidateArea(NameBox(slot));
}

ui::Rect Sidebar::NameBox(int slot) const {
  const Tab& tab = tabs_[slot];
  // The name starts after the picture at 8, S wide, and a 7-pixel gap, so at 47 for S = 32.
  return ui::Rect::FromBounds(8 + IconSize() + 7, tab.top + LabelOffset(), tab.nameSize.width, tab.nameSize.height);
}

// Centres one line in the S + 2 tab: S = 32 and a 16-pixel line give (34 − 16)/2 = 9.
int Sidebar::LabelOffset() const { return (IconSize() + 2 - lineHeight_) / 2; }

void Sidebar::DrawSidebar() {
  ui::Form* form = OwnerForm();
  if (!form) return;
  SetBounds(0, 0, form->Width(), form->Height());
  Invalidate();
  const int S = IconSize();
  const int panelHeight = ctx_.panel.Height();
  const ui::Font font = FontOf(ctx_.Cache().SidebarFont, ctx_.Cache().SidebarFont.Size);
  // An empty name measures as one blank line, which gives the sidebar font's line height.
  lineHeight_ = MeasureName("", font).height;
  maxCaptionWidth_ = 0;
  // The width kept here is replaced further down, once the tab widths are known.
  background_ = ui::Rect::FromBounds(0, panelHeight, background_.Width(), form->Height() - panelHeight);
  // Old slots, raised tabs, the press and the shift all refer to the previous layout, so they are
  // dropped with it.
  tabs_.clear();
  raised_.clear();
  pressed_ = {};
  TabShift = 0;

  // Tabs are S + 2 high with a 1-pixel gap; the first lies just under the panel.
  const bool big = ctx_.Cache().BigTopPanel;
  const int start = big ? 44 : 46;
  const bool wide = WideStyle();
  if (const catalogue::ItemTree* tree = ctx_.Tree()) {
    int i = 0;
    for (catalogue::Node node = tree->GetFirstChild(tree->Root()); node; node = tree->GetNextSibling(node), ++i) {
      const catalogue::TItemData* data = tree->GetNodeData(node);
      Tab tab;
      tab.node = node;
      // A node without data still gets a tab, named Error.
      tab.name = data ? data->Caption.str() : std::string("Error");
      tab.height = S + 2;
      // Tabs step S + 3 apart. With S = 32 the tops are 45, 80, 115 under the small panel and 63,
      // 98, 133 under the big one.
      tab.slotTop = tab.top = big ? start + i * (S + 2) + 19 + i : start + i * (S + 2) + i - 1;
      tab.nameSize = MeasureName(tab.name, font);
      maxCaptionWidth_ = std::max(maxCaptionWidth_, tab.nameSize.width);
      tabs_.push_back(std::move(tab));
      // The pictures of the tabs on screen are read now; the others when they are first shown.
      if (tabs_.back().top < form->Height()) TabPicture(i);
    }
  }

  // The width style and background of the orientation. A square screen counts as portrait,
  // as the look of the selected tab and the appearance menu's writers already have it.
  for (Tab& tab : tabs_) {
    if (wide) {
      // Every wide tab gets the same middle width, fitting the widest name: S = 32 and a widest
      // name 80 wide give 119.
      tab.middleWidth = S + maxCaptionWidth_ + 7;
      tab.pictureLeft = 8;
    } else {
      tab.middleWidth = S - 6;
      // Narrow tabs put the picture at 8 in landscape and at 9 in portrait, where the room is S +
      // 2.
      const int room = ctx_.Landscape() ? S : S + 2;
      tab.pictureLeft = (room - S) / 2 + 8;
    }
    tab.nameShown = wide;
  }
  const ScreenPictures& p = ctx_.pictures;
  // The selected tab's end follows the width style of this layout.
  wideLayout_ = wide;
  if (wide) {
    const int middle = HasTab(0) ? tabs_[0].middleWidth : S + maxCaptionWidth_ + 7;
    // The wide background spans the left and right piece pictures, the middle and 6 more; tab 0's
    // middle stands for all, since every wide tab has the same one.
    background_.right = background_.left + SizeOf(p.normal.left).width + SizeOf(p.normal.right).width + middle + 6;
  } else {
    // The narrow background is S + 16 wide, the width the constructor starts from.
    background_.right = background_.left + S + 16;
  }
  honeycomb_ = ctx_.SidebarView().Background == app::TSidebarBackground::Honeycomb;
}

const ui::PictureRef& Sidebar::TabPicture(int slot) {
  Tab& tab = tabs_[slot];
  // The flag is set before reading, so a missing file is looked for once per layout, not at every
  // paint.
  if (!tab.pictureRead) {
    tab.pictureRead = true;
    tab.picture = NodePicture(ctx_, tab.node, IconSize(), IconSize(), PictureFit::Stretch);
    // The error picture itself can be null when the resource library is absent; PaintTab checks
    // for that.
    if (!tab.picture) tab.picture = ctx_.errorPictures.flat;
  }
  // The reference points into tabs_, so it holds only until the next layout.
  return tab.picture;
}

void Sidebar::DrawSidebarScroll() {
  const ScreenPictures& p = ctx_.pictures;
  const int upHeight = SizeOf(p.arrowUp).height, downHeight = SizeOf(p.arrowDown).height;
  // The room the tabs and both arrows need: S = 32, 10 tabs, 16-pixel arrows and a 40-pixel panel
  // give 340 + 32 + 36 = 408.
  const int needed = (IconSize() + 2) * TabCount() + upHeight + downHeight + ctx_.panel.Height() - 4;
  // The old arrow areas are invalidated before the arrows are hidden, so their pixels get
  // repainted.
  InvalidateArea(arrowUp_);
  InvalidateArea(arrowDown_);
  arrowUpShown_ = arrowDownShown_ = false;
  // A layout puts the arrows back above every tab.
  raised_.clear();
  // When the tabs fit within the wallpaper's height, which is the client height, the arrows stay
  // hidden.
  if (needed < ctx_.Background.Height()) return;
  // The up arrow goes under the panel as it is now, also after the panel changed its size.
  arrowUp_ = ui::Rect::FromBounds(0, ctx_.panel.Height(), background_.Width(), upHeight);
  arrowDown_ = ui::Rect::FromBounds(0, ctx_.form.Height() - downHeight, background_.Width(), downHeight);
  arrowUpShown_ = arrowDownShown_ = true;
  InvalidateArea(arrowUp_);
  InvalidateArea(arrowDown_);
}

void Sidebar::imgScroll_arrow_upClick() {
  // Each click shifts the tabs by one selected-piece height; the up arrow's shift is negative.
  ShiftTabs(-SizeOf(ctx_.pictures.selected.left).height, ShiftCaller::ArrowUp);
}

void Sidebar::imgScroll_arrow_downClick() {
  ShiftTabs(SizeOf(ctx_.pictures.selected.left).height, ShiftCaller::ArrowDown);
}

void Sidebar::ShiftTabs(int delta, ShiftCaller caller) {
  const ScreenPictures& p = ctx_.pictures;
  if (caller == ShiftCaller::Wheel) {
    // For the wheel, the arrows are placed anew under the current panel and the raised order is
    // dropped.
    const int upHeight = SizeOf(p.arrowUp).height, downHeight = SizeOf(p.arrowDown).height;
    arrowUp_ = ui::Rect::FromBounds(0, ctx_.panel.Height(), background_.Width(), upHeight);
    arrowDown_ = ui::Rect::FromBounds(0, ctx_.form.Height() - downHeight, background_.Width(), downHeight);
    raised_.clear();
  }
  // A tab whose top has gone under the panel is hidden; one that comes back out is shown.
  const int limit = ctx_.panel.Height() - SizeOf(p.arrowUp).height;
  TabShift += delta;
  Invalidate();
  for (Tab& tab : tabs_) {
    tab.top += delta;
    // Down-arrow clicks never hide a tab and up-arrow clicks never show one; the wheel does both.
    if (caller != ShiftCaller::ArrowDown && tab.top < limit) {
      tab.visible = false;
      arrowDownShown_ = true;
    }
    if (caller != ShiftCaller::ArrowUp && tab.top > limit) {
      tab.visible = true;
      arrowUpShown_ = true;
      raised_.clear();
    }
  }
}

std::array<ui::PictureRef, 3> Sidebar::LookPictures(TabLook look) const {
  const ScreenPictures& p = ctx_.pictures;
  switch (look) {
    case TabLook::Pointed: return {p.pointed.left, p.pointed.middle, p.pointed.right};
    case TabLook::Selected:
      return {p.selected.left, p.selected.middle, wideLayout_ ? p.selectedRightWide : p.selected.right};
    default: return {p.normal.left, p.normal.middle, p.normal.right};
  }
}

bool Sidebar::SetTabLook(int slot, TabLook look) {
  if (!HasTab(slot)) return false;
  // The tab is invalidated before and after the change, since the right piece's width can change
  // with the look.
  InvalidateTab(slot);
  Tab& tab = tabs_[slot];
  tab.look = look;
  // Only a selected tab in the wide style gets the 26-pixel end; every other tab gets 8.
  tab.rightWidth = look == TabLook::Selected && WideStyle() ? kSelectedRightWide : kRightPieceWidth;
  InvalidateTab(slot);
  return true;
}

void Sidebar::PointAt(int slot) {
  HoverTab = slot;
  // Pointing at the same slot again needs no repaint.
  if (PrevHoverTab == HoverTab) return;
  // The selected tab keeps its selected look while pointed.
  SetTabLook(HoverTab, HoverTab == CurrentTab ? TabLook::Selected : TabLook::Pointed);
  // A previous slot that no longer holds a tab (the sidebar was rebuilt shorter) is passed over;
  // the pointed tab still becomes the one to restore next.
  SetTabLook(PrevHoverTab, PrevHoverTab == CurrentTab ? TabLook::Selected : TabLook::Normal);
  PrevHoverTab = HoverTab;
}

void Sidebar::imgScroll_arrow_upMouseMove() {
  // Before the catalogue is ready, leaving the tabs changes nothing.
  if (!ctx_.state.CatalogueReady) return;
  ctx_.menus->HideHint();
  PrevHoverTab = HoverTab;
  // The pointed tab goes back to its selected or normal look.
  SetTabLook(HoverTab, HoverTab == CurrentTab ? TabLook::Selected : TabLook::Normal);
}

void Sidebar::PlaceTab(int slot, int top) {
  // An unchanged top costs no repaint; otherwise both the old and the new place are invalidated.
  if (tabs_[slot].top == top) return;
  InvalidateTab(slot);
  tabs_[slot].top = top;
  InvalidateTab(slot);
}

// Only the homes change; the tabs' current tops move through PlaceTab.
void Sidebar::SwapSlotTops(int a, int b) { std::swap(tabs_[a].slotTop, tabs_[b].slotTop); }

void Sidebar::RaiseTab(int slot) {
  // Erasing before appending keeps each slot listed once, and the last raised paints on top and is
  // hit first.
  raised_.erase(std::remove(raised_.begin(), raised_.end(), slot), raised_.end());
  raised_.push_back(slot);
}

// --- Painting and hit-testing -------------------------------------------------------------

void Sidebar::InvalidateTab(int slot) {
  const Tab& tab = tabs_[slot];
  // The span from the left to the right piece covers the middle between them; the name box is
  // included even when names are hidden.
  InvalidateArea(tab.LeftPiece().Union(tab.RightPiece()).Union(tab.Picture()).Union(NameBox(slot)));
}

void Sidebar::PaintBackground(ui::Canvas& canvas) {
  // Skipped when the repaint does not reach the background.
  if (background_.Intersect(canvas.ClipRect()).Empty()) return;
  const ScreenPictures& p = ctx_.pictures;
  const ui::Canvas::State saved = canvas.Save();
  canvas.IntersectClip(background_);
  if (honeycomb_) {
    // Unscaled tiles from the top-left corner; the clip cuts those at the edges.
    const ui::PictureRef& tile = p.honeycomb;
    // An empty tile would never advance the loops, so it is skipped.
    if (tile && !tile->Empty()) {
      for (int y = 0; y < background_.Height(); y += tile->Height()) {
        for (int x = 0; x < background_.Width(); x += tile->Width()) {
          canvas.DrawBitmap(*tile, background_.left + x, background_.top + y);
        }
      }
    }
  } else if (const ui::PictureRef& glass = p.sidebarGlass) {
    // The stretched glass comes from the shared cache, scaled once for each background size.
    canvas.DrawBitmap(*ctx_.scaled.Scaled(glass, background_.Width(), background_.Height()), background_.left,
                      background_.top);
  }
  canvas.Restore(saved);
}

void Sidebar::PaintTab(ui::Canvas& canvas, int slot) {
  const Tab& tab = tabs_[slot];
  if (!tab.visible) return;
  const auto pictures = LookPictures(tab.look);
  const ui::Rect pieces[] = {tab.LeftPiece(), tab.MiddlePiece(), tab.RightPiece()};
  for (int piece = 0; piece < 3; ++piece) {
    if (pieces[piece].Intersect(canvas.ClipRect()).Empty()) continue;
    const ui::Canvas::State saved = canvas.Save();
    canvas.IntersectClip(pieces[piece]);
    // Each piece has its own painter in piecePainters_ and is clipped to its own rectangle.
    piecePainters_[piece].Paint(canvas, pictures[piece], pieces[piece]);
    canvas.Restore(saved);
  }
  const ui::Rect picture = tab.Picture();
  // S is taken from the picture rectangle, the tab height less 2.
  const int S = picture.Width();
  // TabPicture may read the file here, for tabs that were off screen at layout time.
  if (!picture.Intersect(canvas.ClipRect()).Empty() && TabPicture(slot) && !tab.picture->Empty()) {
    const ui::Canvas::State saved = canvas.Save();
    canvas.IntersectClip(picture);
    canvas.DrawBitmap(*ctx_.scaled.Scaled(tab.picture, S, S), picture.left, picture.top);
    canvas.Restore(saved);
  }
  const ui::Rect name = NameBox(slot);
  // The name is drawn in the tab's current font, bold as SetTabBold left it.
  if (tab.nameShown && !name.Intersect(canvas.ClipRect()).Empty()) ui::DrawTextBox(canvas, name, {NameFont(tab)}, tab.name);
}

void Sidebar::Paint(ui::Canvas& canvas) {
  // The background, the tabs in their order, the arrows, then a tab being dragged.
  PaintBackground(canvas);
  for (int slot = 0; slot < TabCount(); ++slot) {
    // Raised tabs are skipped here and painted last, in the order they were raised.
    if (std::find(raised_.begin(), raised_.end(), slot) == raised_.end()) PaintTab(canvas, slot);
  }
  const ScreenPictures& p = ctx_.pictures;
  for (const auto& [shown, area, source] : {std::tuple{arrowUpShown_, arrowUp_, p.arrowUp},
                                            std::tuple{arrowDownShown_, arrowDown_, p.arrowDown}}) {
    // Hidden, missing or empty arrows, and arrows outside the clip, are skipped.
    if (!shown || !source || source->Empty() || area.Intersect(canvas.ClipRect()).Empty()) continue;
    const ui::Canvas::State saved = canvas.Save();
    canvas.IntersectClip(area);
    // Each arrow is stretched to its area, which is as wide as the background.
    canvas.DrawBitmap(*ctx_.scaled.Scaled(source, area.Width(), area.Height()), area.left, area.top);
    canvas.Restore(saved);
  }
  for (int slot : raised_) PaintTab(canvas, slot);
}

int Sidebar::TabAt(ui::Point at) const {
  const Part part = PartAt(at);
  return part.kind == PartKind::Tab ? part.slot : -1;
}

Sidebar::Part Sidebar::PartAt(ui::Point at) const {
  auto onTab = [&](int slot) {
    const Tab& tab = tabs_[slot];
    if (!tab.visible) return false;
    if (tab.LeftPiece().Contains(at) || tab.MiddlePiece().Contains(at) || tab.RightPiece().Contains(at) ||
        tab.Picture().Contains(at)) {
      return true;
    }
    return tab.nameShown && NameBox(slot).Contains(at);
  };
  // Raised tabs are tested first, starting from the last raised, the one painted on top.
  for (auto it = raised_.rbegin(); it != raised_.rend(); ++it) {
    if (onTab(*it)) return {PartKind::Tab, *it};
  }
  // The arrows come next, since they paint above ordinary tabs.
  if (arrowDownShown_ && arrowDown_.Contains(at)) return {PartKind::ArrowDown};
  if (arrowUpShown_ && arrowUp_.Contains(at)) return {PartKind::ArrowUp};
  // Ordinary tabs are tested from the last slot back, since later slots paint over earlier ones.
  for (int slot = TabCount() - 1; slot >= 0; --slot) {
    if (onTab(slot)) return {PartKind::Tab, slot};
  }
  // The background is tested after every tab, since the tabs lie over it.
  if (background_.Contains(at)) return {PartKind::Background};
  return {};
}

bool Sidebar::HitTest(ui::Point local) const { return PartAt(local).kind != PartKind::None; }

// --- Pointer ----------------------------------------------------------------------------------

void Sidebar::MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
  const Part part = PartAt({x, y});
  // Only a left-button press is kept, for the moves, release and click that follow.
  if (button == ui::MouseButton::Left) pressed_ = part;
  if (part.kind == PartKind::Tab) {
    // The handlers get the screen point from ToScreen as well as y in the sidebar's coordinates.
    if (Events.OnTabPress) Events.OnTabPress(part.slot, button, y, ToScreen({x, y}));
  } else if (part.kind == PartKind::Background) {
    if (Events.OnBackgroundPress) Events.OnBackgroundPress(button, ToScreen({x, y}));
  }
  ui::Control::MouseDown(button, shift, x, y);
}

void Sidebar::MouseMove(ui::ShiftState shift, int x, int y) {
  // While the left button is held, the moves belong to what it went down on.
  const bool held = (shift & ui::ssLeft) != 0 && pressed_.kind != PartKind::None;
  const Part part = held ? pressed_ : PartAt({x, y});
  if (part.kind == PartKind::Tab) {
    // HasTab keeps a slot that holds no tab from reaching the handler.
    if (HasTab(part.slot) && Events.OnTabMove) Events.OnTabMove(part.slot, y);
  } else if (part.kind != PartKind::None) {
    // Off the tabs, onto the background or an arrow: the pointed tab goes back.
    imgScroll_arrow_upMouseMove();
  }
  ui::Control::MouseMove(shift, x, y);
}

void Sidebar::MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
  // A left release goes to the pressed part, which is then cleared; other buttons use the point.
  const Part part = button == ui::MouseButton::Left ? pressed_ : PartAt({x, y});
  if (button == ui::MouseButton::Left) pressed_ = {};
  if (part.kind == PartKind::Tab && HasTab(part.slot) && Events.OnTabRelease) Events.OnTabRelease(part.slot);
  ui::Control::MouseUp(button, shift, x, y);
}

void Sidebar::ClickAt(ui::Point local) {
  const Part part = PartAt(local);
  // A click counts only on the same part, both kind and slot, that the left button went down on.
  if (part != pressed_) return;
  switch (part.kind) {
    case PartKind::Tab:
      if (Events.OnTabClick) Events.OnTabClick(part.slot);
      break;
    case PartKind::ArrowUp: imgScroll_arrow_upClick(); break;
    case PartKind::ArrowDown: imgScroll_arrow_downClick(); break;
    default: break;
  }
}

}  // namespace screen
