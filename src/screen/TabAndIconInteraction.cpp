#include "screen/TabAndIconInteraction.h"

#include <cstdlib>

#include "app/Globals.h"
#include "screen/NodeExchange.h"
#include "ui/Application.h"

namespace screen {

namespace {

bool IsPictureOrLabel(const ui::Control& control) {
  return dynamic_cast<const ui::Image*>(&control) || dynamic_cast<const ui::Label*>(&control);
}

void SetBold(ui::Label& label, bool bold) {
  ui::Font font = label.GetFont();
  if (font.bold == bold) return;
  font.bold = bold;
  label.SetFont(font);
}

}  // namespace

std::string TrimExec(std::string_view exec) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!exec.empty() && blank(exec.front())) exec.remove_prefix(1);
  while (!exec.empty() && blank(exec.back())) exec.remove_suffix(1);
  return std::string(exec);
}

std::string DirectoryPart(std::string_view path) {
  const std::size_t end = path.find_last_of("\\:");
  return end == std::string_view::npos ? std::string() : std::string(path.substr(0, end + 1));
}

TabAndIconInteraction::TabAndIconInteraction(ScreenContext& context, Sidebar& sidebar, IconView& iconView)
    : ctx_(context), sidebar_(sidebar), view_(iconView) {}

// --- Tabs ---------------------------------------------------------------------------------

void TabAndIconInteraction::TabClick(ui::Control* sender) {
  ctx_.menus->HideForms();
  // A selection ends any drag: the view's icons are made anew.
  TabDragging = false;
  IconDragging = false;
  view_.imgIconSelected->Hide();

  int n = 0;
  std::string name;
  if (sender && IsPictureOrLabel(*sender)) {
    name = sender->Hint();
    n = sender->Tag();
  } else if (sidebar_.HasTab(0)) {
    // Not a tab's control: the first tab, all of it.
    name = sidebar_.TabSlots[0].TabLabel->Caption();
  }
  view_.lblNode->SetCaption(name);

  if (sidebar_.SetTabLook(sidebar_.CurrentTab, TabLook::Normal)) {
    SetBold(*sidebar_.TabSlots[sidebar_.CurrentTab].TabLabel, false);
  }
  if (sidebar_.SetTabLook(n, TabLook::Selected)) SetBold(*sidebar_.TabSlots[n].TabLabel, true);
  sidebar_.CurrentTab = n;

  view_.BuildIconView();

  const catalogue::ItemTree* tree = ctx_.Tree();
  const bool hasChildren = sidebar_.HasTab(n) && tree && tree->GetFirstChild(sidebar_.TabSlots[n].Node);
  if (!hasChildren) return;
  if (ctx_.trimWorkingSet) ctx_.trimWorkingSet();
  view_.imgSliderThumb->SetTop(view_.imgSlider->Top());
  ctx_.panel.PanelTop2Front();
}

void TabAndIconInteraction::SelectTab(int slot) {
  TabClick(sidebar_.HasTab(slot) ? sidebar_.TabSlots[slot].TabLabel : nullptr);
}

void TabAndIconInteraction::TabMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState, int x,
                                         int y) {
  if (button == ui::MouseButton::Right) {
    ctx_.menus->OpenTabMenu(ScreenPoint(sender, x, y));
  } else if (button == ui::MouseButton::Left) {
    TabDragging = true;
    PressY = y;
  }
}

void TabAndIconInteraction::TabMouseMove(ui::Control& sender, ui::ShiftState, int, int y) {
  const int n = sender.Tag();
  if (!sidebar_.HasTab(n)) return;
  if (catalogue::ItemTree* tree = ctx_.Tree()) tree->SetFocusedNode(sidebar_.TabSlots[n].Node);
  if (TabDragging) DragTab(sender, n, y);
  sidebar_.PointAt(n);
}

void TabAndIconInteraction::DragTab(ui::Control& sender, int n, int y) {
  TabSlot& dragged = sidebar_.TabSlots[n];
  for (ui::Control* control : dragged.Controls()) control->BringToFront();
  // The tab's own top, whichever of its controls is held (the picture lies one pixel lower,
  // the name is centred), so the tab follows the pointer without creeping.
  int top = &sender == dragged.TabLabel  ? sender.Top() - sidebar_.LabelOffset()
            : &sender == dragged.TabIcon ? sender.Top() - 1
                                         : sender.Top();
  top += y - PressY;
  sidebar_.PlaceTab(n, top);

  catalogue::ItemTree* tree = ctx_.Tree();
  for (int k = 0; k < sidebar_.TabCount; ++k) {
    // Slot tops are where the tabs lie once shifted by the arrows or the wheel.
    if (std::abs(top - sidebar_.ShownTop(k)) >= Sidebar::kSnapDistance) continue;
    top = sidebar_.ShownTop(k);
    std::swap(sidebar_.TabSlots[k].SlotTop, dragged.SlotTop);
    sidebar_.PlaceTab(k, sidebar_.ShownTop(k));
    sidebar_.PlaceTab(n, top);
    // The two nodes trade places, so the catalogue shows the order on the screen, also after
    // a fast move that skipped a tab.
    if (k != n && tree) ExchangeNodes(*tree, dragged.Node, sidebar_.TabSlots[k].Node);
  }
}

void TabAndIconInteraction::TabMouseUp(ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int) {
  TabDragging = false;
  const int n = sender.Tag();
  if (sidebar_.HasTab(n)) sidebar_.PlaceTab(n, sidebar_.ShownTop(n));
  // Every release saves, moved or not.
  SaveCatalogue();
}

// --- Icons --------------------------------------------------------------------------------

void TabAndIconInteraction::RunProgramm(ui::Control& sender) {
  IconDragging = false;
  ctx_.menus->HideItemMenu();
  const int n = sender.Tag();
  if (!view_.HasIcon(n)) return;
  const std::string file = TrimExec(view_.IconSlots[n].IconExec);
  if (file.empty()) return;
  const std::uint32_t elapsed = static_cast<std::uint32_t>(ui::App().GetHost().Now()) - LastPressTick;
  LastPressTick = elapsed;
  if (elapsed >= kLaunchWindowMs) return;
  platform::Shell& shell = *app::Sys().shell;
  // The shell opens programs, documents, folders and shortcuts; what it refuses (a program with
  // arguments after it) is run as a command line.
  if (shell.Open(file, "", DirectoryPart(file), platform::ShowCommand::Show) <= 32) {
    shell.RunCommandLine(file, "", platform::ShowCommand::Show);
  }
}

void TabAndIconInteraction::IconMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState, int x,
                                          int y) {
  if (button == ui::MouseButton::Right) {
    ctx_.menus->OpenItemMenu(ScreenPoint(sender, x, y), sender.Hint());
  } else if (button == ui::MouseButton::Left) {
    IconDragging = true;
    LastPressTick = static_cast<std::uint32_t>(ui::App().GetHost().Now());
    PressX = x;
    PressY = y;
  }
}

void TabAndIconInteraction::IconMouseMove(ui::Control& sender, ui::ShiftState, int x, int y) {
  const int n = sender.Tag();
  if (!view_.HasIcon(n)) return;
  // The pointed item, for the item menu's actions: its node, and its name in Label1.
  const IconSlot& icon = view_.IconSlots[n];
  const catalogue::ItemTree* tree = ctx_.Tree();
  const catalogue::TItemData* data = tree ? tree->GetNodeData(icon.Node) : nullptr;
  view_.PointedItem = data ? icon.Node : catalogue::Node();
  view_.Label1->SetCaption(data ? data->Caption.str() : std::string("nil"));

  if (IconDragging) {
    icon.IconCaption->BringToFront();
    icon.IconImage->BringToFront();
    // Only the picture drags; its caption follows.
    if (&sender == icon.IconImage) DragIcon(sender, n, x, y);
  }
  view_.PlaceSelection(n);
}

void TabAndIconInteraction::DragIcon(ui::Control& sender, int n, int x, int y) {
  const IconSlot& icon = view_.IconSlots[n];
  ui::Image& picture = *icon.IconImage;
  ui::Label& caption = *icon.IconCaption;
  picture.SetBounds(picture.Left() + x - PressX, picture.Top() + y - PressY, picture.Width(), picture.Height());
  caption.SetBounds(picture.Left() - (caption.Width() - picture.Width()) / 2 + 1,
                    picture.Top() + picture.Height() + 4, caption.Width(), caption.Height());

  catalogue::ItemTree* tree = ctx_.Tree();
  const int offset = view_.AppliedOffset;
  for (int k = 0; k < static_cast<int>(view_.IconSlots.size()); ++k) {
    if (view_.IconSlots[k].Empty()) continue;
    // Homes are where the icons lie when the view is not scrolled.
    const IconHomeEntry& home = view_.IconHome[k];
    if (std::abs(picture.Top() - (home.PictureTop + offset)) >= IconView::kSnapDistance ||
        std::abs(picture.Left() - home.PictureLeft) >= IconView::kSnapDistance) {
      continue;
    }
    if (k != n && tree) ExchangeNodes(*tree, icon.Node, view_.IconSlots[k].Node);
    // The dragged icon takes k's home, icon k the dragged one's, and the homes are exchanged
    // so that scrolling keeps every caption under its picture.
    const IconHomeEntry draggedHome = view_.IconHome[n];
    view_.PlaceIcon(n, view_.IconHome[k]);
    view_.PlaceIcon(k, draggedHome);
    std::swap(view_.IconHome[n], view_.IconHome[k]);
  }
}

void TabAndIconInteraction::IconMouseUp(ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int) {
  IconDragging = false;
  const int n = sender.Tag();
  if (view_.HasIcon(n) && &sender == view_.IconSlots[n].IconImage) {
    view_.PlaceIcon(n, view_.IconHome[n]);
    view_.PlaceSelection(n);
  }
  SaveCatalogue();
}

void TabAndIconInteraction::SaveCatalogue() {
  // What waits is handled first, as after any long action; nothing of the sender is used after.
  ui::App().ProcessMessages();
  // The save is crash-safe; a failure leaves the old file and is not reported, as no error
  // box is shown for a launcher action.
  if (ctx_.items) ctx_.items->SaveToFile();
}

// --- Background and sidebar ------------------------------------------------------------------

void TabAndIconInteraction::BackgroundClick() {
  ctx_.menus->ClearMenuFormOpen();
  ctx_.menus->HideForms();
}

void TabAndIconInteraction::imgBackgroundMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState,
                                                   int x, int y) {
  if (button == ui::MouseButton::Right) ctx_.menus->OpenBackgroundMenu(ScreenPoint(sender, x, y));
}

void TabAndIconInteraction::imgSidebarMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState,
                                                int x, int y) {
  if (button == ui::MouseButton::Right) ctx_.menus->OpenSidebarMenu(ScreenPoint(sender, x, y));
}

}  // namespace screen
