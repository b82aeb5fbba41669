/*
 * Builds the main window's top strip and lays it out in one of two sizes, placing controls from
 * right to left using the settings cache and the indicator state. The constructor creates the
 * controls and wires their mouse events to Hooks, and an unset hook is skipped. After
 * construction, pictures, fonts and places change only in DrawPanelIcons, so a new setting or
 * indicator value shows after its next call. The colour, size and caption choices write the
 * setting, redraw, and then call the window button hooks. HintTexts gives one text source per
 * indicator name.
 */
#include "panel/TopPanel.h"

#include <algorithm>

#include "EmbeddedPictures.h"
#include "app/Globals.h"
#include "ui/Application.h"

namespace panel {

namespace {

// The settings as read at start-up, or the defaults while there are none.
const app::SettingsCache& Settings() {
  // A static default cache keeps the returned reference valid after the function returns.
  static const app::SettingsCache defaults;
  return app::Global().Config ? app::Global().Config->Cache() : defaults;
}

template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args) {
  // An unset hook is skipped, so the panel works before Hooks is filled.
  if (hook) hook(std::forward<Args>(args)...);
}

ui::Font PanelFont(const std::string& name, int size, bool bold) {
  ui::Font font;
  font.name = name;
  font.SetSize(size);
  // Every panel label uses the time colour; only the name, size and weight vary.
  font.color = TopPanel::kTimeColor;
  font.bold = bold;
  return font;
}

ui::Label* AddLabel(ui::Container& panel, const char* name) {
  auto* label = panel.Add<ui::Label>(name);
  label->SetTransparent(true);
  // Autosize makes the label's width follow its text and font, and the right-to-left layout reads
  // that width.
  label->SetAutoSize(true);
  return label;
}

}  // namespace

TopPanel::TopPanel(ui::Form& form) : form_(form) {
  // The controls must exist before Wire captures their pointers in the handlers.
  BuildControls();
  Wire();
}

void TopPanel::BuildControls() {
  container_ = form_.Add<ui::Panel>("TopPanel");
  container_->SetParentBackground(true);
  // The width stays 0 until the first DrawPanelIcons gives the real width.
  container_->SetBounds(0, 0, 0, kSmallHeight);
  ui::Panel& panel = *container_;
  // Back to front: the background, then the parts from left to right as they overlap.
  PanelTop = panel.Add<ui::Image>("PanelTop");
  PanelTop->SetStretch(true);
  PanelTop->SetBounds(0, 0, 0, kSmallHeight);
  imgSystem = panel.Add<ui::Image>("imgSystem");
  imgDivider1 = panel.Add<ui::Image>("imgDivider1");
  imgDivider2 = panel.Add<ui::Image>("imgDivider2");
  imgExit = panel.Add<ui::Image>("imgExit");
  lblTime = AddLabel(panel, "lblTime");
  imgEthernet = panel.Add<ui::Image>("imgEthernet");
  lblBateryStatus = AddLabel(panel, "lblBateryStatus");
  imgBatteryStatus = panel.Add<ui::Image>("imgBatteryStatus");
  imgBatterySet = panel.Add<ui::Image>("imgBatterySet");
  imgSound = panel.Add<ui::Image>("imgSound");
  lblKeyboardLayout = AddLabel(panel, "lblKeyboardLayout");
  imgTray = panel.Add<ui::Image>("imgTray");
  imgBrightness = panel.Add<ui::Image>("imgBrightness");
  // Until their own parts report, the indicators show a calm state: no network, a full
  // battery on no particular source, the loudest volume picture.
  SetPicture(*imgEthernet, "imgWiFi_0");
  SetPicture(*imgBrightness, "imgBrightness");
  SetPicture(*imgBatteryStatus, "imgBattery_100");
  SetPicture(*imgBatterySet, "imgSetNo");
  SetPicture(*imgTray, "imgTray");
}

ui::PictureRef TopPanel::BackgroundPicture(app::TTopPanelColorType color) {
  // Any colour other than BLACK and GRADIENT, including SEMITRANSPARENT, gets the transparent
  // picture.
  return Picture(color == app::TTopPanelColorType::BLACK      ? "imgBlack"
                 : color == app::TTopPanelColorType::GRADIENT ? "imgGradient"
                                                              : "imgTransparent");
}

void TopPanel::Wire() {
  PanelTop->OnClick = [this](ui::Control&) { PanelTopClick(); };
  PanelTop->OnDblClick = [this](ui::Control&) { PanelTopDblClick(); };
  PanelTop->OnMouseMove = [this](ui::Control&, ui::ShiftState, int, int) { PanelTopMouseMove(); };
  // The dividers take the panel's mouse-down as well.
  for (ui::Image* part : {PanelTop, imgDivider1, imgDivider2}) {
    // The point is translated into PanelTop's coordinates: a click at x 3 on a divider whose Left
    // is 40, with PanelTop at 0, arrives as 43.
    part->OnMouseDown = [this](ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y) {
      // The menu opens at the click relative to the panel, whichever part was hit.
      PanelTopMouseDown(button, shift, sender.Left() + x - PanelTop->Left(), sender.Top() + y - PanelTop->Top());
    };
  }
  // Any button on the system picture calls the hook; which button was pressed is not checked.
  imgSystem->OnMouseDown = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
    Call(Hooks.SystemButton);
  };
  // Moving onto the exit picture hides any hint left by a neighbouring indicator.
  imgExit->OnMouseMove = [this](ui::Control&, ui::ShiftState, int, int) { Call(Hooks.HideHint); };
  // Indicators with a hint show it under the pointer.
  for (ui::Control* indicator : std::initializer_list<ui::Control*>{
           lblKeyboardLayout, lblBateryStatus, imgBatteryStatus, imgBatterySet, imgEthernet, imgBrightness, imgSound,
           imgTray}) {
    // The sender and the pointer inside it are passed on, and HintTexts keys its sources by these
    // same control names.
    indicator->OnMouseMove = [this](ui::Control& sender, ui::ShiftState, int x, int y) {
      Call(Hooks.ShowHint, sender, x, y);
    };
  }
}

ui::PictureRef TopPanel::Picture(const std::string& name) {
  // Each name is decoded only once; a missing or undecodable picture is cached as null, so it is
  // never tried again.
  auto found = pictures_.find(name);
  if (found != pictures_.end()) return found->second;
  ui::PictureRef picture;
  if (const auto bytes = EmbeddedPicture(name)) {
    if (auto decoded = app::Sys().codecs->Decode(*bytes)) picture = std::make_shared<const ui::Bitmap>(std::move(*decoded));
  }
  pictures_[name] = picture;
  return picture;
}

void TopPanel::SetPicture(ui::Image& image, const std::string& name) {
  ui::PictureRef picture = Picture(name);
  // A picture control takes the size of its picture.
  const int width = picture ? picture->Width() : 0;
  const int height = picture ? picture->Height() : 0;
  // The picture is replaced only when it differs; the place is kept, and only the size follows the
  // picture.
  if (image.Picture() != picture) image.SetPicture(std::move(picture));
  image.SetBounds(image.Left(), image.Top(), width, height);
}

void TopPanel::Put(ui::Image& image, const std::string& picture, int left, int top) {
  SetPicture(image, picture);
  // Sizing comes first, so the place is set with the picture's own width and height.
  image.SetBounds(left, top, image.Width(), image.Height());
}

std::string TopPanel::SoundPicture(bool big) const {
  // Levels are clamped to 0..3: a soundLevel of 5 with big set gives "imgMin_Sound_3_Big", and -1
  // gives "imgMin_Sound_0".
  const int level = std::clamp(Indicators.soundLevel, 0, 3);
  return "imgMin_Sound_" + std::to_string(level) + (big ? "_Big" : "");
}

void TopPanel::DrawPanelIcons() {
  const app::SettingsCache& cache = Settings();
  ui::PictureRef background = BackgroundPicture(cache.TopPanelColor);
  // The background picture is swapped only when the colour setting changed.
  if (PanelTop->Picture() != background) PanelTop->SetPicture(std::move(background));
  // Each layout sets the place of every panel control, so switching sizes leaves nothing from the
  // other layout.
  if (cache.BigTopPanel) {
    DrawBigPanel(cache);
  } else {
    DrawSmallPanel(cache);
  }
}

// Each control's place follows from those to its right, so the order below matters: a label's
// font is set before its width is used.
void TopPanel::DrawSmallPanel(const app::SettingsCache& cache) {
  const int S = cache.ItemFont.Size;
  const std::string& fontName = cache.ItemFont.Name;
  // The form's width, not the screen's, anchors the exit picture at the right edge.
  const int W = form_.Width();
  // The container is as wide as the wider of screen and form, while the background picture spans
  // only the screen width.
  container_->SetBounds(0, 0, std::max(app::Global().ScreenWidth, W), kSmallHeight);
  PanelTop->SetBounds(0, 0, app::Global().ScreenWidth, kSmallHeight);
  const int panelHeight = PanelTop->Height();
  // Puts self gap pixels left of x: with x at Left 1000, a self 80 wide and a gap of 6, the result
  // is 914.
  auto leftOf = [](const ui::Control& x, const ui::Control& self, int gap) { return x.Left() - self.Width() - gap; };

  Put(*imgSystem, "imgSystem_Little", 4, 2);
  Put(*imgDivider1, "imgDivider", imgSystem->Left() + imgSystem->Width() + 3, 6);
  SetPicture(*imgExit, "imgExit_Little");
  // The exit picture's width is read after its picture is set, so it sits 6 pixels from the right
  // edge.
  imgExit->SetBounds(W - imgExit->Width() - 6, 2, imgExit->Width(), imgExit->Height());

  lblTime->SetFont(PanelFont(fontName, S, true));
  lblTime->SetBounds(leftOf(*imgExit, *lblTime, 6), (panelHeight - lblTime->Height()) / 2, lblTime->Width(),
                     lblTime->Height());

  // With the wireless scan off, the Ethernet picture is hidden and the brightness picture closes
  // up to the time.
  const ui::Control* brightnessAnchor = lblTime;
  imgEthernet->SetVisible(cache.ScanWiFi);
  if (cache.ScanWiFi) {
    imgEthernet->SetBounds(leftOf(*lblTime, *imgEthernet, 4), 1, imgEthernet->Width(), imgEthernet->Height());
    brightnessAnchor = imgEthernet;
  }
  imgBrightness->SetBounds(leftOf(*brightnessAnchor, *imgBrightness, 4), 3, imgBrightness->Width(),
                           imgBrightness->Height());

  lblBateryStatus->SetFont(PanelFont(fontName, S - 1, false));
  // This label sits one pixel lower than the time and one pixel left of the brightness picture.
  lblBateryStatus->SetBounds(imgBrightness->Left() - lblBateryStatus->Width() - 1, lblTime->Top() + 1,
                             lblBateryStatus->Width(), lblBateryStatus->Height());
  imgBatteryStatus->SetBounds(lblBateryStatus->Left() - imgBatteryStatus->Width(), 1, imgBatteryStatus->Width(),
                              imgBatteryStatus->Height());
  // The power mark starts 4 pixels left of the battery picture's left edge, so the two overlap.
  imgBatterySet->SetBounds(imgBatteryStatus->Left() - 4, 3, imgBatterySet->Width(), imgBatterySet->Height());

  SetPicture(*imgSound, SoundPicture(false));
  // The sound picture's left edge is one battery width plus 7 pixels left of the battery picture's
  // left edge.
  imgSound->SetBounds(imgBatteryStatus->Left() - imgBatteryStatus->Width() - 7, 1, imgSound->Width(),
                      imgSound->Height());
  imgTray->SetBounds(leftOf(*imgSound, *imgTray, 4), 3, imgTray->Width(), imgTray->Height());

  lblKeyboardLayout->SetFont(PanelFont(fontName, S - 1, false));
  // This label sits two pixels lower than the time and 7 pixels left of the tray button.
  lblKeyboardLayout->SetBounds(leftOf(*imgTray, *lblKeyboardLayout, 7), lblTime->Top() + 2,
                               lblKeyboardLayout->Width(), lblKeyboardLayout->Height());
  SetPicture(*imgDivider2, "imgDivider");
  imgDivider2->SetBounds(leftOf(*lblKeyboardLayout, *imgDivider2, 4), 6, imgDivider2->Width(),
                         imgDivider2->Height());
}

// Two rows on the right: the time on top, under it the percentage, battery, power mark,
// wireless, brightness, tray button and layout; the big volume picture spans both rows.
void TopPanel::DrawBigPanel(const app::SettingsCache& cache) {
  const int S = cache.ItemFont.Size;
  const std::string& fontName = cache.ItemFont.Name;
  const int W = form_.Width();
  container_->SetBounds(0, 0, std::max(app::Global().ScreenWidth, W), kBigHeight);
  PanelTop->SetBounds(0, 0, app::Global().ScreenWidth, kBigHeight);
  const int panelHeight = PanelTop->Height();

  Put(*imgSystem, "imgSystem_Big", 7, 6);
  Put(*imgDivider1, "imgDivider_Big", imgSystem->Left() + imgSystem->Width() + 5, 10);
  SetPicture(*imgExit, "imgExit_Big");
  imgExit->SetBounds(W - imgExit->Width() - 6, 4, imgExit->Width(), imgExit->Height());

  // The big time is two sizes larger than the item font; the other labels are one size smaller.
  lblTime->SetFont(PanelFont(fontName, S + 2, true));
  lblTime->SetBounds(imgExit->Left() - lblTime->Width() - 6, 2, lblTime->Width(), lblTime->Height());

  // With the time at top 2 and 20 high, a 60-pixel panel and a 22-pixel battery, batteryTop is 22
  // + (60 - 2 - 20 - 22) / 2 = 30.
  const int batteryHeight = imgBatteryStatus->Height();
  // The battery row is centred in the space under the time as it stands before the time moves up.
  const int batteryTop =
      lblTime->Top() + lblTime->Height() + (panelHeight - lblTime->Top() - lblTime->Height() - batteryHeight) / 2;
  lblBateryStatus->SetFont(PanelFont(fontName, S - 1, false));
  // The percentage's right edge ends 2 pixels past the time's right edge, measured with its new
  // font.
  const int percentLeft = lblTime->Left() + lblTime->Width() - lblBateryStatus->Width() + 2;
  // The time moves so that it and one Ethernet-picture height below it are centred together in the
  // panel.
  lblTime->SetTop((panelHeight - lblTime->Height() - imgEthernet->Height()) / 2);
  lblBateryStatus->SetBounds(percentLeft, batteryTop + (batteryHeight - lblBateryStatus->Height()) / 2,
                             lblBateryStatus->Width(), lblBateryStatus->Height());
  imgBatteryStatus->SetBounds(percentLeft - imgBatteryStatus->Width(), batteryTop, imgBatteryStatus->Width(),
                              batteryHeight);
  imgBatterySet->SetBounds(imgBatteryStatus->Left() - 4, batteryTop + 2, imgBatterySet->Width(),
                           imgBatterySet->Height());

  // Row pictures are centred on the battery's height, so pictures of different heights share one
  // middle line.
  const int rowTop = batteryTop + (batteryHeight - imgEthernet->Height()) / 2;
  int brightnessRight = imgBatterySet->Left();
  imgEthernet->SetVisible(cache.ScanWiFi);
  if (cache.ScanWiFi) {
    imgEthernet->SetBounds(imgBatterySet->Left() - imgEthernet->Width() - 4, rowTop - 2, imgEthernet->Width(),
                           imgEthernet->Height());
    brightnessRight = imgEthernet->Left();
  }
  imgBrightness->SetBounds(brightnessRight - imgBrightness->Width() - 4, rowTop, imgBrightness->Width(),
                           imgBrightness->Height());
  imgTray->SetBounds(imgBrightness->Left() - imgTray->Width() - 6, imgBrightness->Top(), imgTray->Width(),
                     imgTray->Height());

  lblKeyboardLayout->SetFont(PanelFont(fontName, S - 1, false));
  lblKeyboardLayout->SetBounds(imgTray->Left() - lblKeyboardLayout->Width() - 6, lblBateryStatus->Top(),
                               lblKeyboardLayout->Width(), lblKeyboardLayout->Height());

  SetPicture(*imgSound, SoundPicture(true));
  // The big volume picture sits left of whichever is further left, the layout label or the time.
  imgSound->SetBounds(std::min(lblKeyboardLayout->Left(), lblTime->Left()) - imgSound->Width() - 6, 2,
                      imgSound->Width(), imgSound->Height());
  SetPicture(*imgDivider2, "imgDivider_Big");
  imgDivider2->SetBounds(imgSound->Left() - imgDivider2->Width() - 4, 10, imgDivider2->Width(),
                         imgDivider2->Height());
}

void TopPanel::PanelTopClick() { Call(Hooks.HideForms); }

void TopPanel::PanelTopMouseMove() { Call(Hooks.HideHint); }

void TopPanel::PanelTopDblClick() { ChooseSize(!Settings().BigTopPanel); }

void TopPanel::PanelTopMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
  // Only the right button acts: with Alt held it cycles the colour, otherwise it opens the panel
  // menu at the panel-relative point.
  if (button != ui::MouseButton::Right) return;
  if (shift & ui::ssAlt) {
    CycleColor();
  } else {
    Call(Hooks.OpenPanelMenu, ui::Point{x, y});
  }
}

void TopPanel::CycleColor() {
  using Color = app::TTopPanelColorType;
  // The colours cycle SEMITRANSPARENT, BLACK, GRADIENT and back; a value outside these three
  // changes nothing.
  switch (Settings().TopPanelColor) {
    case Color::SEMITRANSPARENT: ChooseColor(Color::BLACK); break;
    case Color::BLACK: ChooseColor(Color::GRADIENT); break;
    case Color::GRADIENT: ChooseColor(Color::SEMITRANSPARENT); break;
  }
}

void TopPanel::ChooseColor(app::TTopPanelColorType color) {
  // Without settings nothing can be stored, so the choice is dropped.
  if (!app::Global().Config) return;
  // The writer changes the cache first; a failed write keeps the new colour on the screen.
  app::Global().Config->WriteTopPanelColor(color);
  // The panel is redrawn with the new colour before the window buttons are shown again.
  DrawPanelIcons();
  Call(Hooks.ShowWindowButtons);
}

void TopPanel::ChooseSize(bool big) {
  if (!app::Global().Config) return;
  app::Global().Config->WriteBigTopPanel(big);
  // The window buttons are hidden before the redraw and rebuilt only after it; the screen is
  // redrawn last.
  Call(Hooks.HideWindowButtons);
  DrawPanelIcons();
  Call(Hooks.RebuildWindowButtons);
  Call(Hooks.RedrawScreen);
}

void TopPanel::ChooseCaptions(bool captions) {
  if (!app::Global().Config) return;
  // Button captions follow the same order as the size: write, hide, redraw, rebuild, then redraw
  // the screen.
  app::Global().Config->WriteButtonCaptions(captions);
  Call(Hooks.HideWindowButtons);
  DrawPanelIcons();
  Call(Hooks.RebuildWindowButtons);
  Call(Hooks.RedrawScreen);
}

void TopPanel::RunTaskManager() {
  app::Sys().shell->Open("taskmgr.exe", "", "", platform::ShowCommand::Restore);
}

std::vector<std::pair<std::string, TopPanel::HintSource>> TopPanel::HintTexts() {
  const app::TranslationTexts& texts = app::Global().Texts;
  // The window is looked up at each asking: it may be made after the hints are registered.
  using Window = std::function<bool()> TopPanelHooks::*;
  // Returns a source that yields nothing while Visible is true for the given hook; otherwise it
  // yields the wrapped text.
  auto unless = [this](Window window, std::function<std::string()> text) -> HintSource {
    return [this, window, text = std::move(text)]() -> std::optional<std::string> {
      if (Visible(Hooks.*window)) return std::nullopt;
      return text();
    };
  };
  // The texts and the state are captured by reference, so each hint shows the values current when
  // it is asked.
  const IndicatorState& state = Indicators;
  // One source serves the percentage label, the battery picture and the power mark.
  HintSource battery = unless(&TopPanelHooks::InfoWindowVisible, [&texts, &state] { return texts.BatteryLife + ": " + state.batteryLife; });
  // A network called Home at quality 70 hints "Home: 70%", while the brightness hint carries no
  // percent sign.
  return {
      {"lblKeyboardLayout", unless(&TopPanelHooks::InfoWindowVisible, [this] { return lblKeyboardLayout->Hint(); })},
      {"lblBateryStatus", battery},
      {"imgBatteryStatus", battery},
      {"imgBatterySet", battery},
      {"imgEthernet", unless(&TopPanelHooks::InfoWindowVisible,
                             [&state] { return state.networkName + ": " + std::to_string(state.networkQuality) + "%"; })},
      {"imgBrightness",
       unless(&TopPanelHooks::InfoWindowVisible, [&texts, &state] { return texts.Brightness + ": " + std::to_string(state.brightness); })},
      {"imgSound", unless(&TopPanelHooks::SoundSliderVisible,
                          [&texts, &state] { return texts.Speakers + ": " + std::to_string(state.volume) + "%"; })},
      {"imgTray", unless(&TopPanelHooks::TrayWindowVisible, [&texts] { return texts.TrayIcons; })},
  };
}

}  // namespace panel
