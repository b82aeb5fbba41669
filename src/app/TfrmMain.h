#pragma once
// The main window: one borderless window over the whole screen (less its last pixel row). It
// owns the catalogue, the screen's controls, the hidden source pictures and the three timers,
// and runs the start-up sequence when it is made.
#include <memory>
#include <string>
#include <vector>

#include "app/WallpaperPrefetch.h"
#include "catalogue/Catalogue.h"
#include "panel/DateTimeTimer.h"
#include "panel/KeyboardLayoutList.h"
#include "panel/TfrmClock.h"
#include "panel/TopPanel.h"
#include "platform/Desktop.h"
#include "platform/ResourceLibrary.h"
#include "screen/LauncherScreen.h"
#include "screen/NoticeLine.h"
#include "screen/WindowButtons.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Timer.h"

namespace dialogs {
class MenuWindows;
class TfrmHint;
}  // namespace dialogs

namespace app {

class TfrmMain final : public ui::Form {
 public:
  // `wallpaper`: the wallpaper as far as it was decoded before the window was made.
  explicit TfrmMain(WallpaperPrefetch& wallpaper);
  ~TfrmMain() override;

  // Where the window lies on a screen of this size: all of it but the last pixel row, so that
  // the system still sees a window that is not full-screen.
  static ui::Rect BoundsOn(platform::ScreenSize screen);

  // Pictures filled from the resource library at start-up (empty without it).
  screen::ErrorPictures ErrorPictures;
  ui::PictureRef FolderPicture;     // written as Data\Folder.png with a new Data folder
  ui::PictureRef FavoritesPicture;  // the first catalogue's favourites tab
  // The wallpaper, stretched over the client area.
  ui::Image* Background = nullptr;

  // The catalogue: the tree, its pictures and items.dat.
  std::unique_ptr<catalogue::Catalogue> Items;

  // The top panel, and the sidebar with the icon view below it.
  std::unique_ptr<panel::TopPanel> Panel;
  std::unique_ptr<screen::LauncherScreen> Screen;
  // One button per task window of the other programs, between the panel's dividers.
  std::unique_ptr<screen::WindowButtons> Buttons;
  // The start-up notice at the foot of the screen, shown at the first showing when there is one.
  screen::NoticeLine* Notice = nullptr;
  // The heartbeat: date, time and layout, and the indicators' steps.
  std::unique_ptr<panel::DateTimeTimer> DateTime;
  // The installed keyboard layouts, read at start-up.
  std::vector<panel::KeyboardLayoutEntry> ListBox1;

  ui::Timer tmrDateTime{"tmrDateTime", 900};
  ui::Timer tmrWiFi{"tmrWiFi", 3000};
  ui::Timer tmrHotkey{"tmrHotkey", 300};

  // The windows made after this one: the hint, the floating clock and the menus. Until they
  // are attached the panel and the screen open nothing; detached before they go.
  void AttachWindows(dialogs::TfrmHint& hint, panel::TfrmClock& clock, dialogs::MenuWindows& menus);
  void DetachWindows();
  // The window buttons built anew for the panel as it lies now.
  void BuildWindowButtons();

  // Opens every program of the start-up list, one after the other; an entry the system cannot
  // run (empty, longer than a command line can be, a device name) is skipped and logged.
  void RunOnStartup();

  // The one notice for the user after a start-up that found a file it could not read, refused
  // (beyond its size limit), set aside, or a setting that did not convert: the translated
  // `StartupNotice` text, to be shown once and small. Empty after a clean start-up; the
  // details are in the developer's log.
  const std::string& StartupNotice() const { return startupNotice_; }
  // Asks the system to trim the working set; on failure lets waiting messages through instead.
  void TrimWorkingSet();

 private:
  void BuildControls();
  void WirePanel();
  void WireHeartbeat();
  void WireMenuActions(dialogs::MenuWindows& menus);
  // After a panel size or caption change: the slider, the sidebar with the pointed tab, the arrows.
  void RedrawAfterPanelChange();
  // The start-up sequence. Every step runs, whatever the ones before it gave: a step returns
  // false when it failed, which costs only what it would have set up (it logs why).
  void FormCreate();
  bool PlaceOnScreen();
  bool LoadResourcePictures();
  bool ReadTexts();
  bool EnsureDataFolder();
  bool EnsureCatalogue();
  bool LoadCatalogue();
  bool ReadKeyboardLayouts();
  bool ReadSettings();
  bool ShowDate();
  bool LoadWallpaper();
  // Shows these picture bytes as the wallpaper; false when they are no picture.
  bool ShowWallpaper(std::string_view bytes);
  void ShowBuiltInBackground();
  bool DrawPanelAndSlider();
  bool DrawSidebarAtStartUp();

  void FormShow();
  void FormClose(ui::CloseAction& action);

  WallpaperPrefetch& wallpaper_;
  std::unique_ptr<platform::ResourceLibrary> ResourceLibrary;
  dialogs::TfrmHint* hint_ = nullptr;
  dialogs::MenuWindows* menus_ = nullptr;
  bool labelsAttached_ = false;
  // Something was unreadable, refused or set aside during the start-up.
  bool startupTrouble_ = false;
  std::string startupNotice_;
};

}  // namespace app
