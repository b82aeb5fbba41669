#pragma once
// What presses, moves, clicks and releases on the launcher screen do: selecting a tab, starting
// the program, document or folder behind an icon, reordering tabs and icons by dragging them
// (the catalogue follows at once and is saved at every release), and where the menus open.
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/IconView.h"
#include "screen/ScreenContext.h"
#include "screen/Sidebar.h"
#include "screen/ViewSlider.h"

namespace screen {

class TabAndIconInteraction {
 public:
  // A press held this long or longer (a drag) starts nothing; so does a second click event
  // without a new press.
  static constexpr std::uint32_t kLaunchWindowMs = 250;

  TabAndIconInteraction(ScreenContext& context, Sidebar& sidebar, IconView& iconView, ViewSlider& slider);

  bool TabDragging = false;
  // Where in the held tab the press was, from its top.
  int PressY = 0;
  // The item last pointed at, for the item menu's actions.
  catalogue::Node PointedItem;
  // Tick count (milliseconds, wrapping as the system's) at the last left press on an icon; the
  // launch replaces it with the time since that press.
  std::uint32_t LastPressTick = 0;

  // Selects the tab in `slot` (the first one when there is no such tab) and builds its view.
  void TabClick(int slot);
  void SelectTab(int slot) { TabClick(slot); }
  // Starts the program, document or folder of an item whose press came less than a quarter
  // second before.
  void RunProgramm(catalogue::Node item);

  void TabMouseDown(int slot, ui::MouseButton button, int y, ui::Point screen);
  void TabMouseMove(int slot, int y);
  void TabMouseUp(int slot);

  void BackgroundClick();
  void imgBackgroundMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void imgSidebarMouseDown(ui::MouseButton button, ui::Point screen);

 private:
  void WireSidebar();
  void WireIconView();
  // The selected tab's view laid out anew.
  void BuildIconView();
  void DragTab(int n, int y);
  // Saves the catalogue after a drag changed its order since the last save.
  void SaveCatalogue();

  ScreenContext& ctx_;
  Sidebar& sidebar_;
  IconView& view_;
  ViewSlider& slider_;
  bool orderChanged_ = false;
};

// `Exec` without the blanks and control characters around it.
std::string TrimExec(std::string_view exec);
// Everything up to and including the last "\" or ":"; empty for a bare file name.
std::string DirectoryPart(std::string_view path);

}  // namespace screen
