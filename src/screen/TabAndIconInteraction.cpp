#include "screen/TabAndIconInteraction.h"

#include <cstdlib>

#include "screen/NodeExchange.h"
#include "ui/Application.h"

namespace screen {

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
  WireSidebar();
  WireIconView();
}

void TabAndIconInteraction::WireSidebar() {
  SidebarEvents& events = sidebar_.Events;
  events.OnTabClick = [this](int slot) { TabClick(slot); };
  events.OnTabPress = [this](int slot, ui::MouseButton button, int y, ui::Point at) {
    TabMouseDown(slot, button, y, at);
  };
  events.OnTabMove = [this](int slot, int y) { TabMouseMove(slot, y); };
  events.OnTabRelease = [this](int slot) { TabMouseUp(slot); };
  events.OnBackgroundPress = [this](ui::MouseButton button, ui::Point at) { imgSidebarMouseDown(button, at); };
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
    if (catalogue::ItemTree* tree = ctx_.Tree()) {
      ExchangeNodes(*tree, dragged, other);
      orderChanged_ = true;
    }
  };
  events.OnItemMenu = [this](catalogue::Node item, ui::Point at) {
    ctx_.menus->OpenItemMenu(at, view_.CaptionOf(item));
  };
  events.OnGroupMenu = [this](catalogue::Node, ui::Point at) { ctx_.menus->OpenGroupMenu(at); };
  events.OnPointGroup = [this](catalogue::Node group) {
    if (!ctx_.state.CatalogueReady) return;
    ctx_.menus->HideHint();
    sidebar_.imgScroll_arrow_upMouseMove();
    if (catalogue::ItemTree* tree = ctx_.Tree()) tree->SetFocusedNode(group);
  };
  events.OnGroupClick = [this] { ctx_.menus->HideForms(); };
}

void TabAndIconInteraction::BuildIconView() {
  catalogue::ItemTree* tree = ctx_.Tree();
  const bool selected = sidebar_.HasTab(sidebar_.CurrentTab);
  const catalogue::Node tab = selected ? sidebar_.Tabs()[sidebar_.CurrentTab].node : catalogue::Node();
  const app::SettingsCache& cache = ctx_.Cache();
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
  const std::string title = selected ? sidebar_.Tabs()[sidebar_.CurrentTab].name : std::string();
  if (tree) tree->SetFocusedNode(tab);
  static const catalogue::ItemTree kNoCatalogue;
  view_.ShowTab(tree ? *tree : kNoCatalogue, tab, title, style);
  slider_.ViewRebuilt();
}

// --- Tabs ---------------------------------------------------------------------------------

void TabAndIconInteraction::TabClick(int slot) {
  ctx_.menus->HideForms();
  // A selection ends any drag: the view is laid out anew.
  TabDragging = false;
  const int n = sidebar_.HasTab(slot) ? slot : 0;
  if (sidebar_.SetTabLook(sidebar_.CurrentTab, TabLook::Normal)) sidebar_.SetTabBold(sidebar_.CurrentTab, false);
  if (sidebar_.SetTabLook(n, TabLook::Selected)) sidebar_.SetTabBold(n, true);
  sidebar_.CurrentTab = n;

  BuildIconView();

  const catalogue::ItemTree* tree = ctx_.Tree();
  const bool hasChildren = sidebar_.HasTab(n) && tree && tree->GetFirstChild(sidebar_.Tabs()[n].node);
  if (hasChildren && ctx_.trimWorkingSet) ctx_.trimWorkingSet();
}

void TabAndIconInteraction::TabMouseDown(int slot, ui::MouseButton button, int y, ui::Point at) {
  if (button == ui::MouseButton::Right) {
    ctx_.menus->OpenTabMenu(at);
  } else if (button == ui::MouseButton::Left) {
    TabDragging = true;
    PressY = y - sidebar_.Tabs()[slot].top;
  }
}

void TabAndIconInteraction::TabMouseMove(int n, int y) {
  if (catalogue::ItemTree* tree = ctx_.Tree()) tree->SetFocusedNode(sidebar_.Tabs()[n].node);
  if (TabDragging) DragTab(n, y);
  sidebar_.PointAt(n);
}

void TabAndIconInteraction::DragTab(int n, int y) {
  sidebar_.RaiseTab(n);
  // The tab's top keeps the press where it was within the tab, so the tab follows the pointer
  // without creeping.
  int top = y - PressY;
  sidebar_.PlaceTab(n, top);

  catalogue::ItemTree* tree = ctx_.Tree();
  for (int k = 0; k < sidebar_.TabCount(); ++k) {
    // Slot tops are where the tabs lie once shifted by the arrows or the wheel.
    if (std::abs(top - sidebar_.ShownTop(k)) >= Sidebar::kSnapDistance) continue;
    top = sidebar_.ShownTop(k);
    sidebar_.SwapSlotTops(k, n);
    sidebar_.PlaceTab(k, sidebar_.ShownTop(k));
    sidebar_.PlaceTab(n, top);
    // The two nodes trade places, so the catalogue shows the order on the screen, also after
    // a fast move that skipped a tab.
    if (k != n && tree) {
      ExchangeNodes(*tree, sidebar_.Tabs()[n].node, sidebar_.Tabs()[k].node);
      orderChanged_ = true;
    }
  }
}

void TabAndIconInteraction::TabMouseUp(int n) {
  TabDragging = false;
  sidebar_.PlaceTab(n, sidebar_.ShownTop(n));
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
  platform::Shell& shell = *ctx_.services.shell;
  // The shell opens programs, documents, folders and shortcuts; what it refuses (a program with
  // arguments after it) is run as a command line.
  if (shell.Open(file, "", DirectoryPart(file), platform::ShowCommand::Show) <= 32) {
    shell.RunCommandLine(file, "", platform::ShowCommand::Show);
  }
}

void TabAndIconInteraction::SaveCatalogue() {
  // A release that moved nothing writes nothing: the file stays exactly as it was read.
  if (!orderChanged_ || !ctx_.items) return;
  // What waits is handled first, as after any long action; nothing of the sender is used after.
  ui::App().ProcessMessages();
  // The save is crash-safe; a failure leaves the old file, is logged by the catalogue and is
  // tried again at the next release, as no error box is shown for a launcher action.
  if (ctx_.items->SaveToFile()) orderChanged_ = false;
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

void TabAndIconInteraction::imgSidebarMouseDown(ui::MouseButton button, ui::Point at) {
  if (button == ui::MouseButton::Right) ctx_.menus->OpenSidebarMenu(at);
}

}  // namespace screen
