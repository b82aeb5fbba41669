#include "app/TfrmMain.h"

#include "EmbeddedPictures.h"
#include "app/Globals.h"
#include "app/MainWindowMenus.h"
#include "app/StartupPrograms.h"
#include "dialogs/MenuWindows.h"
#include "dialogs/TfrmHint.h"
#include "platform/Log.h"
#include "ui/Application.h"

#include <utility>

namespace app {

namespace {

std::optional<ui::Bitmap> DecodePicture(std::optional<std::string_view> bytes) {
  if (!bytes) return std::nullopt;
  return Sys().codecs->Decode(*bytes);
}

// A raw-data resource of the library as a picture; none when it is missing or unreadable.
ui::PictureRef LoadResourcePicture(platform::ResourceLibrary& library, const char* name) {
  const auto bytes = library.RawData(name);
  if (auto picture = DecodePicture(bytes ? std::optional<std::string_view>(*bytes) : std::nullopt)) {
    return std::make_shared<const ui::Bitmap>(std::move(*picture));
  }
  return nullptr;
}

}  // namespace

TfrmMain::TfrmMain(WallpaperPrefetch& wallpaper) : ui::Form("TfrmMain"), wallpaper_(wallpaper) {
  SetBorderStyle(ui::BorderStyle::None);
  SetColor(ui::Rgb(101, 157, 60));
  GetFont().name = "Calibri";
  GetFont().height = 15;
  GetFont().color = ui::colors::White;
  SetCaption("Tessaro");
  BuildControls();
  OnShow = [this](ui::Form&) { FormShow(); };
  OnClose = [this](ui::Form&, ui::CloseAction& action) { FormClose(action); };
  // A new screen size is noticed when the window is resized or at the heartbeat, and the
  // screen is laid out anew; painting only paints.
  OnResize = [this](ui::Form&) { Screen->FollowScreenSize(); };
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

ui::Rect TfrmMain::BoundsOn(platform::ScreenSize screen) {
  return ui::Rect::FromBounds(0, 0, screen.width, screen.height - 1);
}

void TfrmMain::BuildControls() {
  Background = Add<ui::Image>("Background");
  Background->SetStretch(true);

  Panel = std::make_unique<panel::TopPanel>(*this);
  Screen = std::make_unique<screen::LauncherScreen>(Global(), Sys(), *this, *Background, ErrorPictures, *Panel, Items,
                                                    [this] { TrimWorkingSet(); });
  // The window buttons lie in the panel's row, made by the heartbeat once the panel is laid out.
  Buttons = std::make_unique<screen::WindowButtons>(
      Panel->WindowButtonRow(), *Sys().windows, [this] { TrimWorkingSet(); }, [this](ui::Control& button, int x, int y) {
        if (hint_) hint_->ShowProgrammHint(button, x, y);
      });
  DateTime = std::make_unique<panel::DateTimeTimer>(*this);
  Notice = Add<screen::NoticeLine>();
  WirePanel();
  WireHeartbeat();
}

void TfrmMain::WirePanel() {
  panel::TopPanelHooks& hooks = Panel->Hooks;
  hooks.HideForms = [this] {
    if (menus_) menus_->HideForms();
  };
  hooks.HideHint = [this] {
    if (hint_) hint_->Hide();
  };
  hooks.ShowHint = [this](ui::Control& control, int x, int y) {
    if (hint_) hint_->ShowProgrammHint(control, x, y);
  };
  hooks.OpenPanelMenu = [this](ui::Point at) {
    if (menus_) menus_->OpenPanelMenu(at);
  };
  hooks.SystemButton = [this] {
    if (menus_) menus_->imgSystemMouseDown(Panel->Height());
  };
  hooks.HideWindowButtons = [this] { Buttons->HideAll(); };
  hooks.ShowWindowButtons = [this] { Buttons->ShowAll(); };
  hooks.RebuildWindowButtons = [this] { BuildWindowButtons(); };
  hooks.RedrawScreen = [this] { RedrawAfterPanelChange(); };
}

void TfrmMain::WireHeartbeat() {
  panel::DateTimeTimerSteps& steps = DateTime->Steps;
  steps.ScreenChange = [this] {
    Screen->FollowScreenSize();
    return true;
  };
  steps.DrawPanelIcons = [this] {
    Panel->DrawPanelIcons();
    return true;
  };
  steps.WindowButtons = [this] {
    if (Buttons->TaskWindowsChanged()) BuildWindowButtons();
    return true;
  };
  steps.HideHint = [this] {
    if (hint_) hint_->Hide();
    return true;
  };
  tmrDateTime.OnTimer = [this](ui::Timer&) {
    DateTime->tmrDateTimeTimer();
    Notice->Heartbeat();
  };
}

void TfrmMain::BuildWindowButtons() {
  const SettingsCache& cache = Global().Config->Cache();
  Buttons->ShowRunning(screen::PanelRoom::Between(*Panel->imgDivider1, *Panel->imgDivider2, cache.BigTopPanel),
                       screen::WindowButtonLook::Of(cache));
}

void TfrmMain::RedrawAfterPanelChange() {
  Screen->Slider().DrawSlider(Panel->Height(), Global().Config->Cache().BigTopPanel);
  if (Global().CatalogueReady) {
    // A sidebar that fails to draw still ends with the pointed tab selected again.
    ui::App().Guard([this] { Screen->GetSidebar().DrawSidebar(); });
    Screen->Interaction().SelectTab(Screen->GetSidebar().HoverTab);
  }
  Screen->GetSidebar().DrawSidebarScroll();
}

void TfrmMain::AttachWindows(dialogs::TfrmHint& hint, panel::TfrmClock& clock, dialogs::MenuWindows& menus) {
  hint_ = &hint;
  menus_ = &menus;
  Screen->SetMenus(std::make_unique<MainWindowMenus>(menus, hint, *Screen));
  for (auto& [name, source] : Panel->HintTexts()) hint.SetHintText(name, std::move(source));
  DateTime->AttachFloatingClock(&clock);
  WireMenuActions(menus);
}

void TfrmMain::DetachWindows() {
  Screen->SetMenus(std::make_unique<screen::ScreenMenus>());
  DateTime->AttachFloatingClock(nullptr);
  hint_ = nullptr;
  menus_ = nullptr;
}

void TfrmMain::WireMenuActions(dialogs::MenuWindows& menus) {
  using dialogs::MenuId;
  dialogs::MenuWindows* owner = &menus;
  auto hide = [owner](MenuId menu) {
    if (dialogs::PopupMenuForm* form = owner->Find(menu)) form->Hide();
  };
  // One mark set in a group of entries of the panel's look menu.
  auto mark = [owner](int first, int last, int chosen) {
    if (dialogs::PopupMenuForm* form = owner->Find(MenuId::PopupMenu21)) {
      for (int entry = first; entry <= last; ++entry) form->SetMark(entry, entry == chosen);
    }
  };
  menus.SetAction(MenuId::PopupMenu2, 1, [hide] {
    panel::TopPanel::RunTaskManager();
    hide(MenuId::PopupMenu2);
  });
  const TTopPanelColorType colours[] = {TTopPanelColorType::BLACK, TTopPanelColorType::GRADIENT,
                                        TTopPanelColorType::SEMITRANSPARENT};
  for (int entry = 1; entry <= 3; ++entry) {
    menus.SetAction(MenuId::PopupMenu21, entry, [this, hide, mark, entry, colour = colours[entry - 1]] {
      hide(MenuId::PopupMenu2);
      hide(MenuId::PopupMenu21);
      mark(1, 3, entry);
      if (entry != 1) ui::App().ProcessMessages();
      Panel->ChooseColor(colour);
    });
  }
  for (int entry = 4; entry <= 5; ++entry) {
    menus.SetAction(MenuId::PopupMenu21, entry, [this, mark, entry] {
      mark(4, 5, entry);
      Panel->ChooseSize(entry == 4);
    });
  }
  for (int entry = 6; entry <= 7; ++entry) {
    menus.SetAction(MenuId::PopupMenu21, entry, [this, mark, entry] {
      mark(6, 7, entry);
      Panel->ChooseCaptions(entry == 6);
    });
  }
}

void TfrmMain::FormCreate() {
  // Failures that nobody handles go to the log only (Guard writes them); the window still shows.
  ui::App().SetExceptionHandler([] {});
  // Every step runs: one that fails (a bad value, a Data that is no folder, a step that threw)
  // costs what it sets up and nothing after it, so the screen shows whatever could be read.
  using Step = bool (TfrmMain::*)();
  static constexpr std::pair<const char*, Step> kSteps[] = {
      {"PlaceOnScreen", &TfrmMain::PlaceOnScreen},
      {"LoadResourcePictures", &TfrmMain::LoadResourcePictures},
      {"ReadTexts", &TfrmMain::ReadTexts},
      {"EnsureDataFolder", &TfrmMain::EnsureDataFolder},
      {"EnsureCatalogue", &TfrmMain::EnsureCatalogue},
      {"LoadCatalogue", &TfrmMain::LoadCatalogue},
      {"ReadKeyboardLayouts", &TfrmMain::ReadKeyboardLayouts},
      {"ReadSettings", &TfrmMain::ReadSettings},
      {"ShowDate", &TfrmMain::ShowDate},
      {"DrawPanelAndSlider", &TfrmMain::DrawPanelAndSlider},
      {"DrawSidebarAtStartUp", &TfrmMain::DrawSidebarAtStartUp},
  };
  for (const auto& entry : kSteps) {
    bool done = false;
    ui::App().Guard([&] { done = (this->*entry.second)(); });
    if (done) continue;
    platform::Log::Write(std::string("Start-up step failed: ") + entry.first);
    // Every later step works on the settings and the catalogue this one makes.
    if (entry.second == &TfrmMain::PlaceOnScreen) break;
  }
  // The clock keeps the panel's labels up to date even after a step that threw.
  if (!labelsAttached_) ShowDate();
  // The built-in picture is decoded only when no wallpaper took its place.
  if (!Background->HasPicture()) ShowBuiltInBackground();
  // The sidebar read its tab pictures while it was drawn.
  if (startupTrouble_ || Screen->CataloguePictures().Refused() > 0) startupNotice_ = Global().Texts.StartupNotice;
}

bool TfrmMain::PlaceOnScreen() {
  const platform::ScreenSize screen = Sys().desktop->Size();
  Global().ScreenWidth = screen.width;
  Global().ScreenHeight = screen.height;
  const ui::Rect bounds = BoundsOn(screen);
  SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  Background->SetBounds(0, 0, Width(), Height());
  Global().ProgramFolder = ExecutableFolder();
  Global().Config = std::make_unique<Settings>(*Sys().files, *Sys().codePage, Global().ProgramFolder);
  Items = std::make_unique<catalogue::Catalogue>(*Sys().files, *Sys().codecs, *Sys().codePage,
                                                 Global().ProgramFolder);
  Global().CatalogueReady = true;
  return true;
}

bool TfrmMain::LoadResourcePictures() {
  // Loaded by its bare name, so the copy in the program folder is found first.
  ResourceLibrary = Sys().resources->Load("imageres.dll");
  if (!ResourceLibrary) return true;
  ErrorPictures.flat = LoadResourcePicture(*ResourceLibrary, "RC_error");
  ErrorPictures.sectioned = LoadResourcePicture(*ResourceLibrary, "RC_error64");
  FolderPicture = LoadResourcePicture(*ResourceLibrary, "RC_folder");
  FavoritesPicture = LoadResourcePicture(*ResourceLibrary, "RC_favorite");
  return true;
}

bool TfrmMain::ReadTexts() {
  bool unreadable = false;
  Global().Texts = LoadTranslation(*Sys().files, *Sys().codePage, Global().ProgramFolder, &unreadable);
  if (unreadable) startupTrouble_ = true;
  return true;
}

bool TfrmMain::EnsureDataFolder() {
  const std::string data = ProgramFile("Data");
  if (Sys().files->DirectoryExists(data)) return true;
  // A file in its place (or a folder that cannot be made) costs only the pictures kept there.
  if (!Sys().files->CreateFolder(data)) {
    platform::Log::Write("Cannot make the folder " + data + ": the pictures kept there are missing");
    startupTrouble_ = true;
    return false;
  }
  // Written only with a new Data folder; without the library there is no picture to write.
  if (!FolderPicture || FolderPicture->Empty()) return true;
  const auto png = Sys().codecs->EncodePng(*FolderPicture);
  return png && Sys().files->WriteFileAtomic(ProgramFile("Data\\Folder.png"), *png);
}

bool TfrmMain::EnsureCatalogue() {
  if (Sys().files->FileExists(ProgramFile("items.dat"))) return true;
  // First run: the older folder layout when there is one, else the favourites tab.
  Global().CatalogueReady = false;
  if (Sys().files->DirectoryExists(ProgramFile("MainMenu\\"))) {
    if (Items->LoadTreeFromIni() > 0) startupTrouble_ = true;
  } else {
    Items->CreateFirstTab(Global().Texts.Favorites, FavoritesPicture);
  }
  Global().CatalogueReady = true;
  return true;
}

bool TfrmMain::LoadCatalogue() {
  const catalogue::LoadResult result = Items->LoadTreeFromDAT();
  if (result.Failed()) startupTrouble_ = true;
  return true;
}

bool TfrmMain::ReadKeyboardLayouts() {
  panel::GetKLList(*Sys().locale, ListBox1);
  return true;
}

bool TfrmMain::ShowDate() {
  // Attaching shows the date and the layout at once.
  DateTime->AttachPanelLabels(Panel->lblTime, Panel->lblKeyboardLayout);
  labelsAttached_ = true;
  return true;
}

bool TfrmMain::ReadSettings() {
  const SettingsReadResult result = Global().Config->ReadAtStartup();
  const SettingsCache& cache = Global().Config->Cache();
  // A value that failed to convert left it and the keys after it at their defaults; the values
  // are applied all the same, and the steps after this one run.
  if (!result.Complete() || result.fileUnreadable) startupTrouble_ = true;
  LoadWallpaper();
  if (cache.Hotkeys) tmrHotkey.SetEnabled(*cache.Hotkeys);
  tmrWiFi.SetInterval(WiFiTimerIntervalMs(cache.Interval));
  return result.Complete();
}

bool TfrmMain::LoadWallpaper() {
  // The worker may still be decoding the wallpaper: the window is made meanwhile.
  HandleNeeded();
  const std::string& wallpaper = Global().Config->Cache().Wallpaper;
  if (!wallpaper.empty() && Sys().files->FileExists(wallpaper)) {
    ResourceLibrary.reset();
    // The worker has read this very file already: it is not read a second time.
    if (auto decoded = wallpaper_.TakeFile(wallpaper)) {
      if (decoded->picture) Background->SetPicture(std::move(decoded->picture), std::move(decoded->fitted));
      return true;
    }
    // A picture that cannot be loaded leaves the built-in one; one beyond the picture limit is
    // not read at all.
    const platform::FileRead read = platform::ReadFileLogged(*Sys().files, wallpaper, platform::kMaxPictureFileBytes);
    if (read.result == platform::FileRead::Result::TooLarge || read.result == platform::FileRead::Result::CannotRead) {
      startupTrouble_ = true;
    }
    if (read.Ok()) ShowWallpaper(read.bytes);
    return true;
  }
  // The library's green wallpaper, or the built-in picture when it has none; both are JPEG
  // files already, so the copy in Data is their own bytes rather than a second encoding.
  std::optional<std::string> jpeg;
  if (ResourceLibrary) {
    jpeg = ResourceLibrary->RawData("RC_wallpaper_green");
    ResourceLibrary.reset();
  }
  if (!jpeg || !ShowWallpaper(*jpeg)) {
    jpeg = std::string(*EmbeddedPicture("Background"));
    ShowWallpaper(*jpeg);
  }
  // Rewritten at every start; an identical file is left alone, which comes to the same.
  const std::string copy = ProgramFile("Data\\wallpaper_green.jpg");
  // Only a file of the same size is read to compare.
  if (Sys().files->ReadFile(copy, jpeg->size()).bytes == *jpeg) return true;
  if (Sys().files->WriteFileAtomic(copy, *jpeg)) return true;
  platform::Log::Write("Cannot write " + copy);
  return true;
}

bool TfrmMain::ShowWallpaper(std::string_view bytes) {
  if (auto decoded = wallpaper_.Take(bytes)) {
    if (!decoded->picture) return false;
    Background->SetPicture(std::move(decoded->picture), std::move(decoded->fitted));
    return true;
  }
  auto picture = Sys().codecs->Decode(bytes);
  if (picture) Background->SetPicture(std::move(*picture));
  return picture.has_value();
}

void TfrmMain::ShowBuiltInBackground() {
  if (auto picture = DecodePicture(EmbeddedPicture("Background"))) Background->SetPicture(std::move(*picture));
}

bool TfrmMain::DrawPanelAndSlider() {
  Panel->DrawPanelIcons();
  Screen->Slider().DrawSlider(Panel->Height(), Global().Config->Cache().BigTopPanel);
  return true;
}

bool TfrmMain::DrawSidebarAtStartUp() {
  Screen->DrawAtStartUp();
  return true;
}

void TfrmMain::FormShow() {
  // The hot-key poll follows the user's setting: only an explicit "False" keeps it off.
  tmrHotkey.SetInterval(300);
  tmrHotkey.SetEnabled(Global().Config->Cache().Hotkeys != false);
  tmrDateTime.SetInterval(900);
  tmrDateTime.SetEnabled(true);
  ui::App().Guard([this] { Screen->SelectFirstTab(); });
  Panel->DrawPanelIcons();
  // Told once, small, at the foot of the screen beside the sidebar.
  if (!startupNotice_.empty()) {
    Notice->ShowNotice(startupNotice_, Screen->GetSidebar().BackgroundRect().right, Width(), Height());
  }
  RunOnStartup();
  // Every node expanded: nothing shows it, but the catalogue's next save records it.
  if (Global().CatalogueReady) Items->VST.FullExpand();
}

void TfrmMain::RunOnStartup() {
  for (const IniEntry& line : Global().Config->ReadRunOnStartup()) {
    // Messages are handled between programs, so a long list does not freeze the window.
    ui::App().ProcessMessages();
    if (const auto reason = UnrunnableReason(line.value)) {
      platform::Log::Write("Start-up program " + line.key + " skipped: " + std::string(*reason));
      continue;
    }
    ui::App().Guard([&] {
      if (Sys().shell->Open(line.value, "", "", platform::ShowCommand::Show) <= 32) {
        Sys().shell->RunCommandLine(line.value, "", platform::ShowCommand::Show);
      }
    });
  }
}

void TfrmMain::TrimWorkingSet() {
  if (!Sys().process->TrimWorkingSet()) ui::App().ProcessMessages();
}

void TfrmMain::FormClose(ui::CloseAction&) {
  // The wireless library's log is of no use once we are gone.
  Sys().files->RemoveFile(ProgramFile("WIFIMAN-LOG.txt"));
}

}  // namespace app
