#include "screen/LauncherScreen.h"

#include "app/Globals.h"

namespace screen {

namespace {

IconViewPictures ViewPictures(const ScreenPictures& p) {
  IconViewPictures pictures;
  const ui::Image* frame[] = {p.imgIconview_Top_Left,    p.imgIconview_Top_Middle,    p.imgIconview_Top_Right,
                              p.imgIconview_Middle_Left, p.imgIconview_Middle_Middle, p.imgIconview_Middle_Right,
                              p.imgIconview_Bottom_Left, p.imgIconview_Bottom_Middle, p.imgIconview_Bottom_Right};
  for (int piece = 0; piece < IconViewPictures::kPieces; ++piece) pictures.frame[piece] = frame[piece]->Picture();
  pictures.selection = p.imgIconSelected->Picture();
  return pictures;
}

}  // namespace

LauncherScreen::LauncherScreen(ui::Form& form, ui::Image& background, ui::Image& imgError,
                               ui::Image& imgError64, panel::TopPanel& panel,
                               const std::unique_ptr<catalogue::Catalogue>& items,
                               std::function<void()> trimWorkingSet)
    : menus_(std::make_unique<ScreenMenus>()),
      pictures_(form),
      nodePictures_(*app::Sys().files, *app::Sys().codecs),
      context_{form, background, imgError, imgError64, panel, pictures_, scaled_, nodePictures_, menus_.get(), items,
               std::move(trimWorkingSet)},
      sidebar_(context_),
      iconView_(form.Add<IconView>(scaled_, ViewPictures(pictures_),
                                   [this](catalogue::Node item, bool sectioned, int size) {
                                     if (auto picture = NodePicture(context_, item, size, size, PictureFit::Proportional)) {
                                       return picture;
                                     }
                                     const ui::Image& error = sectioned ? context_.imgError64 : context_.imgError;
                                     return scaled_.Fitted(error.Picture(), size, size);
                                   })),
      slider_(form, *iconView_),
      interaction_(context_, sidebar_, *iconView_, slider_) {
  iconView_->SetBounds(0, 0, form.Width(), form.Height());
  Wire();
}

void LauncherScreen::SetMenus(std::unique_ptr<ScreenMenus> menus) {
  if (!menus) return;
  menus_ = std::move(menus);
  context_.menus = menus_.get();
}

void LauncherScreen::Wire() {
  auto& ia = interaction_;
  sidebar_.Events.OnClick = [&ia](ui::Control& sender) { ia.TabClick(&sender); };
  sidebar_.Events.OnMouseDown = [&ia](ui::Control& s, ui::MouseButton b, ui::ShiftState sh, int x, int y) {
    ia.TabMouseDown(s, b, sh, x, y);
  };
  sidebar_.Events.OnMouseMove = [&ia](ui::Control& s, ui::ShiftState sh, int x, int y) { ia.TabMouseMove(s, sh, x, y); };
  sidebar_.Events.OnMouseUp = [&ia](ui::Control& s, ui::MouseButton b, ui::ShiftState sh, int x, int y) {
    ia.TabMouseUp(s, b, sh, x, y);
  };
  // Moving off the tabs (onto the background, the sidebar or an arrow) puts the pointed tab back.
  auto leave = [this](ui::Control&, ui::ShiftState, int, int) { sidebar_.imgScroll_arrow_upMouseMove(); };
  auto backgroundDown = [&ia](ui::Control& s, ui::MouseButton b, ui::ShiftState sh, int x, int y) {
    ia.imgBackgroundMouseDown(s, b, sh, x, y);
  };
  ui::Image& background = context_.Background;
  background.OnClick = [&ia](ui::Control&) { ia.BackgroundClick(); };
  background.OnMouseDown = backgroundDown;
  background.OnMouseMove = leave;
  context_.form.OnMouseDown = backgroundDown;

  sidebar_.imgSidebar->OnMouseDown = [&ia](ui::Control& s, ui::MouseButton b, ui::ShiftState sh, int x, int y) {
    ia.imgSidebarMouseDown(s, b, sh, x, y);
  };
  sidebar_.imgSidebar->OnMouseMove = leave;
  sidebar_.imgScroll_arrow_up->OnClick = [this](ui::Control&) { sidebar_.imgScroll_arrow_upClick(); };
  sidebar_.imgScroll_arrow_up->OnMouseMove = leave;
  sidebar_.imgScroll_arrow_down->OnClick = [this](ui::Control&) { sidebar_.imgScroll_arrow_downClick(); };
  sidebar_.imgScroll_arrow_down->OnMouseMove = leave;

}

void LauncherScreen::DrawAtStartUp() {
  if (!app::Global().CatalogueReady) return;
  sidebar_.PlaceArrowsAndReset();
  sidebar_.DrawSidebar();
  sidebar_.DrawSidebarScroll();
}

void LauncherScreen::SelectFirstTab() {
  if (app::Global().CatalogueReady) interaction_.SelectTab(0);
}

void LauncherScreen::FormPaint() {
  const platform::ScreenSize screen = app::Sys().desktop->Size();
  app::GlobalState& global = app::Global();
  // Both sides count: a screen that only grew wider needs a new layout as well.
  if (screen.height == global.ScreenHeight && screen.width == global.ScreenWidth) return;
  global.ScreenHeight = screen.height;
  global.ScreenWidth = screen.width;
  ui::Form& form = context_.form;
  form.SetBounds(0, 0, screen.width, screen.height - 1);
  context_.Background.SetBounds(0, 0, form.Width(), form.Height());
  iconView_->SetBounds(0, 0, form.Width(), form.Height());
  context_.panel.DrawPanelIcons();
  slider_.DrawSlider(context_.panel.Height(), Cache().BigTopPanel);
  if (!global.CatalogueReady) return;
  sidebar_.DrawSidebar();
  interaction_.SelectTab(sidebar_.HoverTab);
  sidebar_.DrawSidebarScroll();
}

}  // namespace screen
