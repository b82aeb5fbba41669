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
  int PressY = 0;
  // The item last pointed at, for the item menu's actions.
  catalogue::Node PointedItem;
  // Tick count (milliseconds, wrapping as the system's) at the last left press on an icon; the
  // launch replaces it with the time since that press.
  std::uint32_t LastPressTick = 0;

  // Selects the tab of `sender` (one of a tab's controls; anything else selects the first tab)
  // and builds its view.
  void TabClick(ui::Control* sender);
  // Selects the tab in `slot` as a click on its name would; the first tab when there is none.
  void SelectTab(int slot);
  // Starts the program, document or folder of an item whose press came less than a quarter
  // second before.
  void RunProgramm(catalogue::Node item);

  void TabMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void TabMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
  void TabMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);

  void BackgroundClick();
  void imgBackgroundMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void imgSidebarMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);

 private:
  void WireIconView();
  // The selected tab's view laid out anew.
  void BuildIconView();
  void DragTab(ui::Control& sender, int n, int y);
  void SaveCatalogue();

  ScreenContext& ctx_;
  Sidebar& sidebar_;
  IconView& view_;
  ViewSlider& slider_;
};

// `Exec` without the blanks and control characters around it.
std::string TrimExec(std::string_view exec);
// Everything up to and including the last "\" or ":"; empty for a bare file name.
std::string DirectoryPart(std::string_view path);

}  // namespace screen
