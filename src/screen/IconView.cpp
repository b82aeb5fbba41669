#include "screen/IconView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Globals.h"
#include "screen/SourcePicture.h"
#include "screen/StretchedPiece.h"
#include "ui/Application.h"

namespace screen {

IconView::IconView(ScreenContext& context, Sidebar& sidebar) : ctx_(context), sidebar_(sidebar) {
  ui::Form& form = ctx_.form;
  imgIconSelected = AddSourcePicture(form, "imgIconSelected");
  imgIconSelected->SetStretch(true);
  imgIconSelected->SetTransparent(true);
  imgSlider = AddSourcePicture(form, "imgSlider");
  imgSlider->SetStretch(true);
  imgSlider->SetTransparent(true);
  imgSlider->Show();
  imgSliderThumb = AddSourcePicture(form, "imgSliderThumb");
  imgSliderThumb->SetStretch(true);
  imgSliderThumb->SetProportional(true);
  imgSliderThumb->Show();
  auto invisible = [&](const char* name) {
    auto* label = form.Add<ui::Label>(name);
    label->Hide();
    return label;
  };
  lblIconCounter = invisible("lblIconCounter");
  lblNode = invisible("lblNode");
  Label1 = invisible("Label1");
}

int IconView::X0() const {
  const int slot = sidebar_.HasTab(sidebar_.CurrentTab) ? sidebar_.CurrentTab : 0;
  return (sidebar_.HasTab(slot) ? sidebar_.TabRightEdge(slot) : 0) + 70;
}

int IconView::Y0() const { return Cache().BigTopPanel ? 56 : 40; }

ScrollTrack IconView::Track() const {
  return {imgSlider->Top(), imgSlider->Height(), imgSliderThumb->Height()};
}

std::string IconView::SelectedTabName() const {
  const int slot = sidebar_.CurrentTab;
  return sidebar_.HasTab(slot) ? sidebar_.TabSlots[slot].TabLabel->Caption() : lblNode->Caption();
}

void IconView::ClearView() {
  ui::Form& form = ctx_.form;
  // The view is painted anew as a whole: one area asked for up front keeps the window's update
  // region a single rectangle while hundreds of controls go and come inside it.
  int left = X0() - 57;
  if (!GroupSlots.empty()) left = std::min(left, GroupSlots.front().MiddleLeft->Left());
  form.InvalidateRect({left, 0, form.Width(), form.Height()});
  for (const GroupSlot& group : GroupSlots) {
    for (ui::Control* control : group.Controls()) form.Destroy(control);
  }
  for (const IconSlot& icon : IconSlots) {
    if (icon.Empty()) continue;
    form.Destroy(icon.IconImage);
    form.Destroy(icon.IconCaption);
  }
  GroupSlots.clear();
  IconSlots.clear();
  IconHome.clear();
  AppliedOffset = 0;
  boldIcon_ = -1;
}

GroupSlot IconView::MakeGroup(int number, int top, catalogue::Node node, const std::string& title) {
  ui::Form& form = ctx_.form;
  const ScreenPictures& p = ctx_.pictures;
  const int x0 = X0();
  const int W = form.Width();
  auto piece = [&](const ui::Image& source, int left, int pieceTop, int width, int height) -> ui::Image* {
    auto* image = AddHidden<StretchedPiece>(form, ctx_.scaled);
    image->SetPicture(source.Picture());
    image->SetBounds(left, pieceTop, width, height);
    return image;
  };

  GroupSlot group;
  group.Node = node;
  group.TopLeft = piece(*p.imgIconview_Top_Left, x0 - 56, top, p.imgIconview_Top_Left->Width(),
                        p.imgIconview_Top_Left->Height());
  const int topMiddleLeft = group.TopLeft->Left() + group.TopLeft->Width();
  group.TopMiddle = piece(*p.imgIconview_Top_Middle, topMiddleLeft, top, W - topMiddleLeft - 70,
                          p.imgIconview_Top_Middle->Height());
  group.TopRight = piece(*p.imgIconview_Top_Right, topMiddleLeft + group.TopMiddle->Width(), top,
                         p.imgIconview_Top_Right->Width(), p.imgIconview_Top_Right->Height());

  group.GroupTitle = AddHidden<ui::Label>(form);
  group.GroupTitle->SetAutoSize(false);
  group.GroupTitle->SetWordWrap(true);
  group.GroupTitle->SetAlignment(ui::Alignment::Center);
  group.GroupTitle->SetTransparent(true);
  ui::Font titleFont = FontOf(Cache().ItemFont, Cache().ItemFont.Size + 2);
  titleFont.bold = true;
  group.GroupTitle->SetFont(titleFont);
  const int titleLeft = x0 - 56;
  group.GroupTitle->SetBounds(titleLeft, top + 10, W - titleLeft - 70, 26);
  group.GroupTitle->SetCaption(title);

  const int middleTop = group.TopLeft->Top() + group.TopLeft->Height();
  group.MiddleLeft = piece(*p.imgIconview_Middle_Left, x0 - 57, middleTop, 14, kOneRowHeight);
  const int middleMiddleLeft = group.MiddleLeft->Left() + 14;
  group.MiddleMiddle = piece(*p.imgIconview_Middle_Middle, middleMiddleLeft, middleTop, W - middleMiddleLeft - 57,
                             kOneRowHeight);
  group.MiddleRight = piece(*p.imgIconview_Middle_Right, middleMiddleLeft + group.MiddleMiddle->Width(), middleTop,
                            14, kOneRowHeight);

  const int bottomTop = middleTop + kOneRowHeight;
  group.BottomLeft = piece(*p.imgIconview_Bottom_Left, x0 - 56, bottomTop, p.imgIconview_Bottom_Left->Width(),
                           p.imgIconview_Bottom_Left->Height());
  const int bottomMiddleLeft = group.BottomLeft->Left() + group.BottomLeft->Width();
  group.BottomMiddle = piece(*p.imgIconview_Bottom_Middle, bottomMiddleLeft, bottomTop, W - bottomMiddleLeft - 70,
                             p.imgIconview_Bottom_Middle->Height());
  group.BottomRight = piece(*p.imgIconview_Bottom_Right, bottomMiddleLeft + group.BottomMiddle->Width(), bottomTop,
                            p.imgIconview_Bottom_Right->Width(), p.imgIconview_Bottom_Right->Height());

  for (ui::Control* control : group.Controls()) {
    control->SetTag(number);
    control->SetHint(title);
    control->OnClick = [this](ui::Control& sender) { IconViewClick(sender); };
    control->OnMouseDown = [this](ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y) {
      IconViewMouseDown(sender, button, shift, x, y);
    };
    control->OnMouseMove = [this](ui::Control& sender, ui::ShiftState shift, int x, int y) {
      IconViewMouseMove(sender, shift, x, y);
    };
  }
  return group;
}

void IconView::SetGroupHeight(GroupSlot& group, int height) {
  for (ui::Image* piece : {group.MiddleLeft, group.MiddleMiddle, group.MiddleRight}) piece->SetHeight(height);
  const int bottomTop = group.MiddleLeft->Top() + height;
  for (ui::Image* piece : {group.BottomLeft, group.BottomMiddle, group.BottomRight}) piece->SetTop(bottomTop);
}

IconSlot IconView::MakeIcon(int n, catalogue::Node item, int groupTop, int column, int row, bool sectioned) {
  ui::Form& form = ctx_.form;
  const int I = Cache().ItemIconSize;
  const catalogue::TItemData* data = ctx_.Tree()->GetNodeData(item);
  const std::string caption = data ? data->Caption.str() : std::string("Error");

  IconSlot icon;
  icon.Node = item;
  icon.IconExec = data ? data->Exec.str() : std::string();
  icon.IconImage = AddHidden<ui::Image>(form);
  icon.IconImage->SetStretch(true);
  icon.IconImage->SetProportional(true);
  icon.IconImage->SetTransparent(true);
  icon.IconImage->SetBounds(X0() + kColumnWidth * column, groupTop + 50 + kRowHeight * row, I, I);
  const ui::Image& error = sectioned ? ctx_.imgError64 : ctx_.imgError;
  icon.IconImage->SetPicture(
      ctx_.scaled.Fitted(NodePicture(ctx_, item, error.Picture(), /*readUnloadedFile=*/false), I, I));

  icon.IconCaption = AddHidden<ui::Label>(form);
  icon.IconCaption->SetAutoSize(false);
  icon.IconCaption->SetWordWrap(true);
  icon.IconCaption->SetAlignment(ui::Alignment::Center);
  icon.IconCaption->SetTransparent(true);
  icon.IconCaption->SetFont(FontOf(Cache().ItemFont, Cache().ItemFont.Size));
  const int captionWidth = imgIconSelected->Width() - 16;
  icon.IconCaption->SetBounds(icon.IconImage->Left() - (captionWidth - I) / 2 + 1, icon.IconImage->Top() + I + 4,
                              captionWidth, kCaptionHeight);
  icon.IconCaption->SetCaption(caption);

  const std::string& run = Cache().ProgrammRun;
  for (ui::Control* control : {static_cast<ui::Control*>(icon.IconImage), static_cast<ui::Control*>(icon.IconCaption)}) {
    control->SetTag(n);
    control->SetHint(caption);
    control->OnMouseDown = Events.OnMouseDown;
    control->OnMouseMove = Events.OnMouseMove;
    control->OnMouseUp = Events.OnMouseUp;
    // Any other word wires neither: icons then start nothing.
    if (run == "OnClick") control->OnClick = Events.OnRun;
    if (run == "OnDblClick") control->OnDblClick = Events.OnRun;
  }
  return icon;
}

int IconView::GroupHeight(int groupTop, int lastShown) const {
  if (lastShown < 0) return kOneRowHeight;
  const ui::Label& caption = *IconSlots[lastShown].IconCaption;
  return caption.Top() - groupTop + 141 - Cache().ItemIconSize - caption.Height();
}

void IconView::SetScrollExtent(const GroupSlot& lastGroup) {
  const int built = lastGroup.BottomLeft->Top() + 390;
  // The thumb at the bottom must bring the last frame into the window, however long the tab.
  const int overflow = lastGroup.BottomLeft->Top() + lastGroup.BottomLeft->Height() + 8 - ctx_.form.Height();
  ScrollExtent = ReachableScrollExtent(Track(), built, overflow);
}

void IconView::BuildFlat(catalogue::Node tab, const std::string& title) {
  const catalogue::ItemTree& tree = *ctx_.Tree();
  const int top = Y0();
  GroupSlot group = MakeGroup(0, top, tab, title);
  imgIconSelected->BringToFront();
  const int columns = group.MiddleMiddle->Width() / kColumnWidth;
  int column = 0, row = 0, n = 0;
  for (catalogue::Node item = tree.GetFirstChild(tab); item; item = tree.GetNextSibling(item), ++n) {
    IconSlots.push_back(MakeIcon(n, item, top, column, row, /*sectioned=*/false));
    // With no whole column (a very narrow view) every icon goes one column further right.
    if (++column == columns) {
      ++row;
      column = 0;
    }
  }
  SetGroupHeight(group, GroupHeight(top, n - 1));
  SetScrollExtent(group);
  GroupSlots.push_back(group);
  group.GroupTitle->BringToFront();
  for (const IconSlot& icon : IconSlots) {
    icon.IconCaption->BringToFront();
    icon.IconImage->BringToFront();
  }
}

void IconView::BuildSectioned(catalogue::Node tab) {
  const catalogue::ItemTree& tree = *ctx_.Tree();
  int top = Y0();
  int n = 0;
  int number = 0;
  for (catalogue::Node section = tree.GetFirstChild(tab); section; section = tree.GetNextSibling(section), ++number) {
    const catalogue::TItemData* data = tree.GetNodeData(section);
    GroupSlot group = MakeGroup(number, top, section, data ? data->Caption.str() : std::string("Error"));
    imgIconSelected->BringToFront();
    const int columns = group.MiddleMiddle->Width() / kColumnWidth;
    int column = 0, row = 0, lastShown = -1;
    // A section without items still takes one (empty) cell and one icon number.
    if (!tree.GetFirstChild(section)) {
      IconSlots.emplace_back();
      ++n;
    }
    // Every item is shown, whatever its name, so none is out of reach.
    for (catalogue::Node item = tree.GetFirstChild(section); item; item = tree.GetNextSibling(item), ++n) {
      IconSlots.push_back(MakeIcon(n, item, top, column, row, /*sectioned=*/true));
      lastShown = n;
      if (++column == columns) {
        ++row;
        column = 0;
      }
    }
    SetGroupHeight(group, GroupHeight(top, lastShown));
    SetScrollExtent(group);
    // The next group 8 pixels below this one's frame.
    top = group.BottomLeft->Top() + 25;
    GroupSlots.push_back(group);
  }
  for (const GroupSlot& group : GroupSlots) group.GroupTitle->BringToFront();
  for (const IconSlot& icon : IconSlots) {
    if (icon.Empty()) continue;
    icon.IconCaption->BringToFront();
    icon.IconImage->BringToFront();
  }
}

void IconView::RecordHomes() {
  for (GroupSlot& group : GroupSlots) {
    const auto controls = group.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) group.HomeTop[i] = controls[i]->Top();
  }
  IconHome.assign(IconSlots.size(), IconHomeEntry{});
  for (std::size_t n = 0; n < IconSlots.size(); ++n) {
    const IconSlot& icon = IconSlots[n];
    if (icon.Empty()) continue;
    IconHome[n] = {icon.IconImage->Top(), icon.IconImage->Left(), icon.IconCaption->Top(), icon.IconCaption->Left()};
  }
  lblIconCounter->SetTag(static_cast<int>(IconSlots.size()) - 1);
}

void IconView::ShowView() {
  for (const GroupSlot& group : GroupSlots) {
    for (ui::Control* control : group.Controls()) control->Show();
  }
  for (const IconSlot& icon : IconSlots) {
    if (icon.Empty()) continue;
    icon.IconImage->Show();
    icon.IconCaption->Show();
  }
}

void IconView::BuildIconView() {
  ClearView();
  catalogue::ItemTree* tree = ctx_.Tree();
  const bool selected = sidebar_.HasTab(sidebar_.CurrentTab);
  const catalogue::Node tab = selected ? sidebar_.TabSlots[sidebar_.CurrentTab].Node : catalogue::Node();
  if (tree) tree->SetFocusedNode(tab);
  if (!tree || !tree->GetFirstChild(tab)) {
    CreateFirstItemview();
    return;
  }
  const catalogue::TItemData* first = tree->GetNodeData(tree->GetFirstChild(tab));
  if (first && first->IsSubSection()) {
    BuildSectioned(tab);
  } else {
    BuildFlat(tab, SelectedTabName());
  }
  RecordHomes();
  ShowView();
}

void IconView::CreateFirstItemview() {
  const bool selected = sidebar_.HasTab(sidebar_.CurrentTab);
  const catalogue::Node tab = selected ? sidebar_.TabSlots[sidebar_.CurrentTab].Node : catalogue::Node();
  GroupSlot group = MakeGroup(0, Y0(), tab, SelectedTabName());
  // Above the middle row, as in every other view; beneath it the title would show dimmed.
  group.GroupTitle->BringToFront();
  SetScrollExtent(group);
  const auto controls = group.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) group.HomeTop[i] = controls[i]->Top();
  GroupSlots.push_back(group);
  ShowView();
}

void IconView::MoveTo(int offset) {
  AppliedOffset = offset;
  for (const GroupSlot& group : GroupSlots) {
    const auto controls = group.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) controls[i]->SetTop(group.HomeTop[i] + offset);
  }
  for (std::size_t n = 0; n < IconSlots.size(); ++n) {
    const IconSlot& icon = IconSlots[n];
    if (icon.Empty()) continue;
    icon.IconCaption->SetTop(IconHome[n].CaptionTop + offset);
    icon.IconImage->SetTop(IconHome[n].PictureTop + offset);
  }
}

void IconView::MoveIcons(int a, int b) {
  // What is waiting is painted first; the move itself is one change, painted once after it.
  ui::App().ProcessMessages();
  MoveTo(a * b);
}

void IconView::FollowThumb(bool asMoveIcons) {
  const ScrollTrack track = Track();
  const int p = ThumbPercent(track, imgSliderThumb->Top());
  const int u = ScrollUnit(track, ScrollExtent);
  if (asMoveIcons) {
    MoveIcons(p, u);
  } else {
    MoveTo(p * u);
  }
  imgIconSelected->SetTop(SelectionTop + p * u);
  imgIconSelected->Hide();
}

void IconView::DrawSlider() {
  const int W = ctx_.form.Width();
  const int left = W - static_cast<int>(std::lround(imgSlider->Width() * 1.5));
  const int top = Cache().BigTopPanel ? 60 : 42;
  imgSlider->SetBounds(left, top, imgSlider->Width(), ctx_.form.Height() - ctx_.panel.Height() - 40);
  imgSliderThumb->SetBounds(left + 2, top, imgSliderThumb->Width(), imgSliderThumb->Height());
}

void IconView::imgSliderMouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int y) {
  ctx_.panel.PanelTop2Front();
  imgSliderThumb->SetLeft(imgSlider->Left() + 2);
  imgSliderThumb->SetTop(ClampThumbTop(Track(), imgSlider->Top() + y));
  FollowThumb(/*asMoveIcons=*/true);
}

void IconView::imgSliderThumbMouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int y) {
  // Only the left button drags: it alone holds the pointer until its release.
  if (button != ui::MouseButton::Left) return;
  SliderDragging = true;
  sliderPressY_ = y;
}

void IconView::imgSliderThumbMouseMove(ui::Control&, ui::ShiftState, int, int y) {
  ui::App().ProcessMessages();
  if (!SliderDragging) return;
  ctx_.panel.PanelTop2Front();
  imgSliderThumb->SetLeft(imgSlider->Left() + 2);
  imgSliderThumb->SetTop(ClampThumbTop(Track(), imgSliderThumb->Top() + y - sliderPressY_));
  FollowThumb(/*asMoveIcons=*/false);
}

void IconView::imgSliderThumbMouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
  SliderDragging = false;
}

void IconView::FocusGroup(ui::Control& sender) {
  const int number = sender.Tag();
  catalogue::ItemTree* tree = ctx_.Tree();
  if (!tree || number < 0 || number >= static_cast<int>(GroupSlots.size())) return;
  tree->SetFocusedNode(GroupSlots[number].Node);
}

void IconView::IconViewClick(ui::Control&) { ctx_.menus->HideForms(); }

void IconView::IconViewMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState, int x, int y) {
  FocusGroup(sender);
  if (button == ui::MouseButton::Right) ctx_.menus->OpenGroupMenu(ScreenPoint(sender, x, y));
}

void IconView::IconViewMouseMove(ui::Control& sender, ui::ShiftState, int, int) {
  if (!app::Global().CatalogueReady) return;
  ctx_.menus->HideHint();
  sidebar_.imgScroll_arrow_upMouseMove();
  lblNode->SetCaption(sender.Hint());
  FocusGroup(sender);
}

void IconView::PlaceIcon(int n, const IconHomeEntry& home) {
  const IconSlot& icon = IconSlots[n];
  icon.IconImage->SetBounds(home.PictureLeft, home.PictureTop + AppliedOffset, icon.IconImage->Width(),
                            icon.IconImage->Height());
  icon.IconCaption->SetBounds(home.CaptionLeft, home.CaptionTop + AppliedOffset, icon.IconCaption->Width(),
                              icon.IconCaption->Height());
}

void IconView::PlaceSelection(int n) {
  if (!HasIcon(n)) return;
  const ui::Image& picture = *IconSlots[n].IconImage;
  const int top = picture.Top() - 12;
  const int left = picture.Left() - (imgIconSelected->Width() - picture.Width()) / 2 + 1;
  imgIconSelected->SetBounds(left, top, imgIconSelected->Width(), imgIconSelected->Height());
  imgIconSelected->Show();
  SelectionTop = top - AppliedOffset;
  if (boldIcon_ == n) return;
  auto setBold = [&](int icon, bool bold) {
    if (!HasIcon(icon)) return;
    ui::Font font = IconSlots[icon].IconCaption->GetFont();
    font.bold = bold;
    IconSlots[icon].IconCaption->SetFont(font);
  };
  setBold(boldIcon_, false);
  setBold(n, true);
  boldIcon_ = n;
}

}  // namespace screen
