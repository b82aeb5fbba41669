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

TabAndIconInteraction::TabAndIconInteraction(ScreenContext& context, Sidebar& sidebar, IconView& iconView,
                                             ViewSlider& slider)
    : ctx_(context), sidebar_(sidebar), view_(iconView), slider_(slider) {
  WireIconView();
}

void TabAndIconInteraction::WireIconView() {
  IconViewEvents& events = view_.Events;
  events.OnItemPress = [this](catalogue::Node) {
    LastPressTick = static_cast<std::uint32_t>(ui::App().GetHost().Now());
  };
  events.OnLaunch = [this](catalogue::Node item) { RunProgramm(item); };
  events.OnItemRelease = [this](catalogue::Node) { SaveCatalogue(); };
  events.OnPointItem = [this](catalogue::Node item) {
    const catalogue::ItemTree* tree = ctx_.Tree();
    PointedItem = tree && tree->GetNodeData(item) ? item : catalogue::Node();
  };
  events.OnReorder = [this](catalogue::Node dragged, catalogue::Node other) {
    if (catalogue::ItemTree* tree = ctx_.Tree()) ExchangeNodes(*tree, dragged, other);
  };
  events.OnItemMenu = [this](catalogue::Node item, ui::Point at) {
    ctx_.menus->OpenItemMenu(at, view_.CaptionOf(item));
  };
  events.OnGroupMenu = [this](catalogue::Node, ui::Point at) { ctx_.menus->OpenGroupMenu(at); };
  events.OnPointGroup = [this](catalogue::Node group) {
    if (!app::Global().CatalogueReady) return;
    ctx_.menus->HideHint();
    sidebar_.imgScroll_arrow_upMouseMove();
    if (catalogue::ItemTree* tree = ctx_.Tree()) tree->SetFocusedNode(group);
  };
  events.OnGroupClick = [this] { ctx_.menus->HideForms(); };
}

void TabAndIconInteraction::BuildIconView() {
  catalogue::ItemTree* tree = ctx_.Tree();
  const bool selected = sidebar_.HasTab(sidebar_.CurrentTab);
  const catalogue::Node tab = selected ? sidebar_.TabSlots[sidebar_.CurrentTab].Node : catalogue::Node();
  const app::SettingsCache& cache = Cache();
  IconViewStyle style;
  // The view starts 70 pixels right of the selected tab (of the first when none is).
  const int slot = selected ? sidebar_.CurrentTab : 0;
  style.x0 = (sidebar_.HasTab(slot) ? sidebar_.TabRightEdge(slot) : 0) + 70;
  style.y0 = cache.BigTopPanel ? 56 : 40;
  style.iconSize = cache.ItemIconSize;
  style.itemFont = FontOf(cache.ItemFont, cache.ItemFont.Size);
  style.launchOn = cache.ProgrammRun == "OnClick"      ? LaunchOn::Click
                   : cache.ProgrammRun == "OnDblClick" ? LaunchOn::DoubleClick
                                                       : LaunchOn::Never;
  const std::string title = selected ? sidebar_.TabSlots[sidebar_.CurrentTab].TabLabel->Caption() : std::string();
  if (tree) tree->SetFocusedNode(tab);
  static const catalogue::ItemTree kNoCatalogue;
  view_.ShowTab(tree ? *tree : kNoCatalogue, tab, title, style);
  slider_.ViewRebuilt();
}

// --- Tabs ---------------------------------------------------------------------------------

void TabAndIconInteraction::TabClick(ui::Control* sender) {
  ctx_.menus->HideForms();
  // A selection ends any drag: the view is laid out anew.
  TabDragging = false;

  // Not a tab's control: the first tab.
  const int n = sender && IsPictureOrLabel(*sender) ? sender->Tag() : 0;

  if (sidebar_.SetTabLook(sidebar_.CurrentTab, TabLook::Normal)) {
    SetBold(*sidebar_.TabSlots[sidebar_.CurrentTab].TabLabel, false);
  }
  if (sidebar_.SetTabLook(n, TabLook::Selected)) SetBold(*sidebar_.TabSlots[n].TabLabel, true);
  sidebar_.CurrentTab = n;

  BuildIconView();

  const catalogue::ItemTree* tree = ctx_.Tree();
  const bool hasChildren = sidebar_.HasTab(n) && tree && tree->GetFirstChild(sidebar_.TabSlots[n].Node);
  if (hasChildren && ctx_.trimWorkingSet) ctx_.trimWorkingSet();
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

void TabAndIconInteraction::RunProgramm(catalogue::Node item) {
  ctx_.menus->HideItemMenu();
  const catalogue::ItemTree* tree = ctx_.Tree();
  const catalogue::TItemData* data = tree ? tree->GetNodeData(item) : nullptr;
  if (!data) return;
  const std::string file = TrimExec(data->Exec.str());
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
