/*
 * Builds the launcher screen's parts in the order their members are declared: the menus, the
 * picture stores and the shared context that holds references to all of them, then the sidebar and
 * the icon view added to the form, and last the slider and the interaction, which take those
 * controls. Wire then sends the background's and the form's pointer events to the interaction. The
 * main window calls DrawAtStartUp, SelectFirstTab and FollowScreenSize, and each of them draws the
 * catalogue parts only once the catalogue is ready.
 */
#include "screen/LauncherScreen.h"


namespace screen {

LauncherScreen::LauncherScreen(app::GlobalState& state, platform::Services& services, ui::Form& form,
                               ui::Image& background, const ErrorPictures& errorPictures,
                               panel::TopPanel& panel, const std::unique_ptr<catalogue::Catalogue>& items,
                               std::function<void()> trimWorkingSet)
    : menus_(std::make_unique<ScreenMenus>()),
      pictures_(*services.codecs),
      nodePictures_(*services.files, *services.codecs),
      context_{state,        services,        form,   background, errorPictures, panel, pictures_, scaled_,
               nodePictures_, menus_.get(), items, std::move(trimWorkingSet)},
      sidebar_(form.Add<Sidebar>(context_)),
      iconView_(form.Add<IconView>(scaled_, pictures_.iconView,
                                   [this](catalogue::Node item, bool sectioned, int size) {
                                     // Tries the item's own picture at the icon size, keeping its
                                     // proportions. When there is none, it falls back to the flat
                                     // or sectioned error picture fitted through the shared
                                     // scaled-picture cache.
                                     if (auto picture = NodePicture(context_, item, size, size, PictureFit::Proportional)) {
                                       return picture;
                                     }
                                     const ErrorPictures& errors = context_.errorPictures;
                                     return scaled_.Fitted(sectioned ? errors.sectioned : errors.flat, size, size);
                                   })),
      slider_(form, *iconView_, *services.codecs),
      interaction_(context_, *sidebar_, *iconView_, slider_) {
  // The icon view covers the whole client area; presses outside its frames and items fall through
  // to the background.
  iconView_->SetBounds(0, 0, form.Width(), form.Height());
  Wire();
}

void LauncherScreen::SetMenus(std::unique_ptr<ScreenMenus> menus) {
  // A null set of menus is ignored, so the current menus stay in place.
  if (!menus) return;
  menus_ = std::move(menus);
  // The context keeps a raw pointer, which must follow the new owner or it would point at the
  // freed menus.
  context_.menus = menus_.get();
}

void LauncherScreen::Wire() {
  auto& ia = interaction_;
  // Moving onto the wallpaper puts the pointed tab back.
  ui::Image& background = context_.Background;
  background.OnClick = [&ia](ui::Control&) { ia.BackgroundClick(); };
  background.OnMouseDown = [&ia](ui::Control& s, ui::MouseButton b, ui::ShiftState sh, int x, int y) {
    ia.imgBackgroundMouseDown(s, b, sh, x, y);
  };
  background.OnMouseMove = [this](ui::Control&, ui::ShiftState, int, int) { sidebar_->imgScroll_arrow_upMouseMove(); };
  // Presses on the form itself go to the same handler as presses on the wallpaper.
  context_.form.OnMouseDown = background.OnMouseDown;
}

void LauncherScreen::DrawAtStartUp() {
  // Before the catalogue is ready there is no sidebar to draw.
  if (!context_.state.CatalogueReady) return;
  sidebar_->PlaceArrowsAndReset();
  sidebar_->DrawSidebar();
  sidebar_->DrawSidebarScroll();
}

void LauncherScreen::SelectFirstTab() {
  if (context_.state.CatalogueReady) interaction_.SelectTab(0);
}

void LauncherScreen::FollowScreenSize() {
  const platform::ScreenSize screen = context_.services.desktop->Size();
  app::GlobalState& global = context_.state;
  // Both sides count: a screen that only grew wider needs a new layout as well.
  if (screen.height == global.ScreenHeight && screen.width == global.ScreenWidth) return;
  global.ScreenHeight = screen.height;
  global.ScreenWidth = screen.width;
  ui::Form& form = context_.form;
  form.SetBounds(0, 0, screen.width, screen.height - 1);
  context_.Background.SetBounds(0, 0, form.Width(), form.Height());
  iconView_->SetBounds(0, 0, form.Width(), form.Height());
  context_.panel.DrawPanelIcons();
  slider_.DrawSlider(context_.panel.Height(), context_.Cache().BigTopPanel);
  // The form, background, icon view bounds, panel and slider follow the new size even without a
  // catalogue.
  if (!global.CatalogueReady) return;
  sidebar_->DrawSidebar();
  // Selecting the pointed tab again lays the icon view out at the new width.
  interaction_.SelectTab(sidebar_->HoverTab);
  sidebar_->DrawSidebarScroll();
}

}  // namespace screen
