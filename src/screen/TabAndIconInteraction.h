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

namespace screen {

class TabAndIconInteraction {
 public:
  // A press held this long or longer (a drag) starts nothing; so does a second click event
  // without a new press.
  static constexpr std::uint32_t kLaunchWindowMs = 250;

  TabAndIconInteraction(ScreenContext& context, Sidebar& sidebar, IconView& iconView);

  bool TabDragging = false;
  bool IconDragging = false;
  int PressX = 0;
  int PressY = 0;
  // Tick count (milliseconds, wrapping as the system's) at the last left press on an icon; the
  // launch replaces it with the time since that press.
  std::uint32_t LastPressTick = 0;

  // Selects the tab of `sender` (one of a tab's controls; anything else selects the first tab)
  // and builds its view.
  void TabClick(ui::Control* sender);
  // Selects the tab in `slot` as a click on its name would; the first tab when there is none.
  void SelectTab(int slot);
  void RunProgramm(ui::Control& sender);

  void TabMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void TabMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
  void TabMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void IconMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void IconMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
  void IconMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);

  void BackgroundClick();
  void imgBackgroundMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
  void imgSidebarMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);

 private:
  void DragTab(ui::Control& sender, int n, int y);
  void DragIcon(ui::Control& sender, int n, int x, int y);
  void SaveCatalogue();

  ScreenContext& ctx_;
  Sidebar& sidebar_;
  IconView& view_;
};

// `Exec` without the blanks and control characters around it.
std::string TrimExec(std::string_view exec);
// Everything up to and including the last "\" or ":"; empty for a bare file name.
std::string DirectoryPart(std::string_view path);

}  // namespace screen
