#include "screen/Sidebar.h"

#include <algorithm>

#include "app/Globals.h"
#include "screen/SourcePicture.h"
#include "screen/StretchedPiece.h"

namespace screen {

Sidebar::Sidebar(ScreenContext& context) : ctx_(context) {
  ui::Form& form = ctx_.form;
  imgSidebar = form.Add<ui::Image>("imgSidebar");
  imgSidebar->SetStretch(true);
  imgSidebar->SetPicture(ctx_.pictures.imgSidebar_Normal->Picture());
  imgSidebar->SetBounds(0, panel::TopPanel::kSmallHeight, IconSize() + 16, 0);

  auto arrow = [&](const char* name) {
    ui::Image* image = AddSourcePicture(form, name);
    image->SetStretch(true);
    image->SetTransparent(true);
    return image;
  };
  imgScroll_arrow_up = arrow("imgScroll_arrow_up");
  imgScroll_arrow_down = arrow("imgScroll_arrow_down");

  lblTest = form.Add<ui::Label>("lblTest");
  lblTest->Hide();
}

int Sidebar::IconSize() { return Cache().SidebarIconSize; }

bool Sidebar::WideStyle() const { return SidebarView().Width == app::TSidebarWidth::Normal; }

void Sidebar::PlaceArrowsAndReset() {
  imgScroll_arrow_up->SetTop(ctx_.panel.Height());
  imgScroll_arrow_down->SetTop(imgSidebar->Height() + ctx_.panel.Height() - imgScroll_arrow_down->Height());
  CurrentTab = HoverTab = PrevHoverTab = 0;
}

ui::Image* Sidebar::AddPiece(int left, int top, int width, int height) {
  auto* piece = AddHidden<StretchedPiece>(ctx_.form, ctx_.scaled);
  piece->SetBounds(left, top, width, height);
  return piece;
}

void Sidebar::SetPiecePicture(ui::Image& piece, const ui::Image& source) { piece.SetPicture(source.Picture()); }

void Sidebar::MakeTab(catalogue::Node node, int slotNumber, int top) {
  const int S = IconSize();
  const catalogue::TItemData* data = ctx_.Tree()->GetNodeData(node);
  const std::string name = data ? data->Caption.str() : std::string("Error");
  TabSlot slot;
  slot.Node = node;
  slot.SlotTop = top;
  // Made in this order, each on top of the last: left piece, name, picture, middle, right.
  // The pieces get their pictures once their widths are final (second pass of DrawSidebar).
  slot.LeftPiece = AddPiece(4, top, 6, S + 2);

  slot.TabLabel = AddHidden<ui::Label>(ctx_.form);
  slot.TabLabel->SetTransparent(true);
  slot.TabLabel->SetFont(FontOf(Cache().SidebarFont, Cache().SidebarFont.Size));
  slot.TabLabel->SetCaption(name);
  lblTest->SetCaption(name);
  MaxCaptionWidth = std::max(MaxCaptionWidth, lblTest->Width());

  slot.TabIcon = AddHidden<ui::Image>(ctx_.form);
  slot.TabIcon->SetStretch(true);
  slot.TabIcon->SetBounds(8, top + 1, S, S);
  ui::PictureRef picture = NodePicture(ctx_, node, S, S, PictureFit::Stretch);
  slot.TabIcon->SetPicture(picture ? std::move(picture) : ctx_.imgError.Picture());
  slot.TabLabel->SetBounds(slot.TabIcon->Left() + slot.TabIcon->Width() + 7, top + LabelOffset(),
                           slot.TabLabel->Width(), slot.TabLabel->Height());

  slot.MiddlePiece = AddPiece(10, top, lblTest->Width(), S + 2);
  slot.RightPiece = AddPiece(10 + slot.MiddlePiece->Width(), top, 6, S + 2);
  // Picture and name above the pieces.
  slot.TabIcon->BringToFront();
  slot.TabLabel->BringToFront();

  for (ui::Control* control : slot.Controls()) {
    control->SetTag(slotNumber);
    control->SetHint(name);
    control->OnClick = Events.OnClick;
    control->OnMouseDown = Events.OnMouseDown;
    control->OnMouseMove = Events.OnMouseMove;
    control->OnMouseUp = Events.OnMouseUp;
  }
  TabSlots.push_back(slot);
}

void Sidebar::DrawSidebar() {
  ui::Form& form = ctx_.form;
  const int S = IconSize();
  const int panelHeight = ctx_.panel.Height();
  // The measuring label follows the sidebar font of the moment.
  lblTest->SetFont(FontOf(Cache().SidebarFont, Cache().SidebarFont.Size));
  lblTest->SetCaption("");
  MaxCaptionWidth = 0;
  imgSidebar->SetBounds(0, panelHeight, imgSidebar->Width(), form.Height() - panelHeight);

  for (const TabSlot& slot : TabSlots) {
    for (ui::Control* control : slot.Controls()) form.Destroy(control);
  }
  TabSlots.clear();
  TabShift = 0;

  // Tabs are S + 2 high with a 1-pixel gap; the first lies just under the panel.
  const bool big = Cache().BigTopPanel;
  const int start = big ? 44 : 46;
  int i = 0;
  if (const catalogue::ItemTree* tree = ctx_.Tree()) {
    for (catalogue::Node node = tree->GetFirstChild(tree->Root()); node; node = tree->GetNextSibling(node), ++i) {
      const int top = big ? start + i * (S + 2) + 19 + i : start + i * (S + 2) + i - 1;
      MakeTab(node, i, top);
    }
  }
  TabCount = i;

  // The width style and background of the orientation. A square screen counts as portrait,
  // as the look of the selected tab and the appearance menu's writers already have it.
  const bool wide = WideStyle();
  for (TabSlot& slot : TabSlots) {
    if (wide) {
      slot.MiddlePiece->SetWidth(slot.TabIcon->Width() + MaxCaptionWidth + 7);
      slot.TabIcon->SetLeft(8);
    } else {
      slot.MiddlePiece->SetWidth(S - 6);
      const int room = Landscape() ? S : S + 2;
      slot.TabIcon->SetLeft((room - slot.TabIcon->Width()) / 2 + 8);
    }
    slot.LabelShown = wide;
    slot.TabLabel->SetVisible(wide);
    slot.RightPiece->SetLeft(slot.LeftPiece->Left() + slot.LeftPiece->Width() + slot.MiddlePiece->Width());
    // The normal look; the right piece keeps its first width until the tab changes look.
    SetPiecePicture(*slot.LeftPiece, *ctx_.pictures.imgSidebar_item_normal_left);
    SetPiecePicture(*slot.MiddlePiece, *ctx_.pictures.imgSidebar_item_normal_middle);
    SetPiecePicture(*slot.RightPiece, *ctx_.pictures.imgSidebar_item_normal_right);
    for (ui::Control* control : {slot.LeftPiece, slot.MiddlePiece, slot.RightPiece, slot.TabIcon}) control->Show();
  }
  // Once for all tabs: both are the same for every tab. The background goes last so that the
  // honeycomb is tiled over the final width.
  if (wide) {
    DrawWideSidebar();
  } else {
    DrawNarrowSidebar();
  }
  if (SidebarView().Background == app::TSidebarBackground::Honeycomb) {
    DrawHoneycombSidebar();
  } else {
    DrawTransparentSidebar();
  }
}

void Sidebar::DrawWideSidebar() {
  const ScreenPictures& pictures = ctx_.pictures;
  pictures.imgSidebar_item_active_right->SetPicture(pictures.imgWide->Picture());
  const int middle = HasTab(0) ? TabSlots[0].MiddlePiece->Width() : IconSize() + MaxCaptionWidth + 7;
  imgSidebar->SetWidth(pictures.imgSidebar_item_normal_left->Width() +
                       pictures.imgSidebar_item_normal_right->Width() + middle + 6);
}

void Sidebar::DrawNarrowSidebar() {
  ctx_.pictures.imgSidebar_item_active_right->SetPicture(ctx_.pictures.imgNarrow->Picture());
  imgSidebar->SetWidth(IconSize() + 16);
}

void Sidebar::DrawTransparentSidebar() {
  imgSidebar->SetStretch(true);
  imgSidebar->SetPicture(ctx_.pictures.imgSidebar_Normal->Picture());
}

void Sidebar::DrawHoneycombSidebar() {
  imgSidebar->SetStretch(false);
  imgSidebar->ClearPicture();
  const ui::PictureRef& tile = ctx_.pictures.imgHoneycomb->Picture();
  if (!tile || tile->Empty()) return;
  ui::Canvas canvas = imgSidebar->DrawingCanvas();
  // Unscaled tiles from the top-left corner; the canvas cuts those at the edges.
  for (int y = 0; y < imgSidebar->Height(); y += tile->Height()) {
    for (int x = 0; x < imgSidebar->Width(); x += tile->Width()) canvas.DrawBitmap(*tile, x, y);
  }
}

void Sidebar::DrawSidebarScroll() {
  const int needed = (IconSize() + 2) * TabCount + imgScroll_arrow_up->Height() +
                     imgScroll_arrow_down->Height() + ctx_.panel.Height() - 4;
  imgScroll_arrow_up->Hide();
  imgScroll_arrow_down->Hide();
  if (needed < ctx_.Background.Height()) return;
  // The up arrow goes under the panel as it is now, also after the panel changed its size.
  imgScroll_arrow_up->SetBounds(0, ctx_.panel.Height(), imgSidebar->Width(), imgScroll_arrow_up->Height());
  imgScroll_arrow_up->BringToFront();
  imgScroll_arrow_down->SetBounds(0, ctx_.form.Height() - imgScroll_arrow_down->Height(), imgSidebar->Width(),
                                  imgScroll_arrow_down->Height());
  imgScroll_arrow_down->BringToFront();
  imgScroll_arrow_up->Show();
  imgScroll_arrow_down->Show();
}

void Sidebar::imgScroll_arrow_upClick() {
  ShiftTabs(-ctx_.pictures.imgSidebar_item_active_left->Height(), ShiftCaller::ArrowUp);
}

void Sidebar::imgScroll_arrow_downClick() {
  ShiftTabs(ctx_.pictures.imgSidebar_item_active_left->Height(), ShiftCaller::ArrowDown);
}

void Sidebar::SetTabVisible(TabSlot& slot, bool visible) {
  slot.LeftPiece->SetVisible(visible);
  slot.MiddlePiece->SetVisible(visible);
  slot.RightPiece->SetVisible(visible);
  slot.TabIcon->SetVisible(visible);
  // A name comes back only where the layout showed it (never in the narrow style).
  slot.TabLabel->SetVisible(visible && slot.LabelShown);
}

void Sidebar::ShiftTabs(int delta, ShiftCaller caller) {
  if (caller == ShiftCaller::Wheel) {
    ctx_.panel.PanelTop2Front();
    imgScroll_arrow_up->SetBounds(0, ctx_.panel.Height(), imgSidebar->Width(), imgScroll_arrow_up->Height());
    imgScroll_arrow_down->SetBounds(0, ctx_.form.Height() - imgScroll_arrow_down->Height(), imgSidebar->Width(),
                                    imgScroll_arrow_down->Height());
    imgScroll_arrow_up->BringToFront();
    imgScroll_arrow_down->BringToFront();
  }
  // A tab whose top has gone under the panel is hidden; one that comes back out is shown.
  const int limit = ctx_.panel.Height() - imgScroll_arrow_up->Height();
  TabShift += delta;
  for (TabSlot& slot : TabSlots) {
    for (ui::Control* control : slot.Controls()) control->SetTop(control->Top() + delta);
    if (caller != ShiftCaller::ArrowDown && slot.LeftPiece->Top() < limit) {
      SetTabVisible(slot, false);
      imgScroll_arrow_down->Show();
    }
    if (caller != ShiftCaller::ArrowUp && slot.LeftPiece->Top() > limit) {
      SetTabVisible(slot, true);
      imgScroll_arrow_up->Show();
      imgScroll_arrow_up->BringToFront();
    }
  }
}

bool Sidebar::SetTabLook(int slotNumber, TabLook look) {
  if (!HasTab(slotNumber)) return false;
  const TabSlot& slot = TabSlots[slotNumber];
  const ScreenPictures& p = ctx_.pictures;
  const ui::Image* left = p.imgSidebar_item_normal_left;
  const ui::Image* middle = p.imgSidebar_item_normal_middle;
  const ui::Image* right = p.imgSidebar_item_normal_right;
  int rightWidth = kRightPieceWidth;
  if (look == TabLook::Pointed) {
    left = p.imgSidebar_item_prelight_left;
    middle = p.imgSidebar_item_prelight_middle;
    right = p.imgSidebar_item_prelight_right;
  } else if (look == TabLook::Selected) {
    left = p.imgSidebar_item_active_left;
    middle = p.imgSidebar_item_active_middle;
    right = p.imgSidebar_item_active_right;
    if (WideStyle()) rightWidth = kSelectedRightWide;
  }
  slot.RightPiece->SetWidth(rightWidth);
  SetPiecePicture(*slot.LeftPiece, *left);
  SetPiecePicture(*slot.MiddlePiece, *middle);
  SetPiecePicture(*slot.RightPiece, *right);
  return true;
}

void Sidebar::PointAt(int slot) {
  HoverTab = slot;
  if (PrevHoverTab == HoverTab) return;
  SetTabLook(HoverTab, HoverTab == CurrentTab ? TabLook::Selected : TabLook::Pointed);
  // A previous slot that no longer holds a tab (the sidebar was rebuilt shorter) is passed over;
  // the pointed tab still becomes the one to restore next.
  SetTabLook(PrevHoverTab, PrevHoverTab == CurrentTab ? TabLook::Selected : TabLook::Normal);
  PrevHoverTab = HoverTab;
}

void Sidebar::imgScroll_arrow_upMouseMove() {
  if (!app::Global().CatalogueReady) return;
  ctx_.menus->HideHint();
  PrevHoverTab = HoverTab;
  SetTabLook(HoverTab, HoverTab == CurrentTab ? TabLook::Selected : TabLook::Normal);
}

int Sidebar::TabRightEdge(int slotNumber) const {
  const TabSlot& slot = TabSlots[slotNumber];
  return slot.LeftPiece->Left() + slot.LeftPiece->Width() + slot.MiddlePiece->Width() + slot.RightPiece->Width();
}

int Sidebar::LabelOffset() const { return (IconSize() + 2 - lblTest->Height()) / 2; }

void Sidebar::PlaceTab(int slotNumber, int top) {
  const TabSlot& slot = TabSlots[slotNumber];
  slot.LeftPiece->SetTop(top);
  slot.MiddlePiece->SetTop(top);
  slot.RightPiece->SetTop(top);
  slot.TabIcon->SetTop(top + 1);
  slot.TabLabel->SetTop(top + LabelOffset());
}

}  // namespace screen
