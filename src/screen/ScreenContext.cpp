/*
 * Implements the context's settings lookups and three helpers for the screen parts: turning a
 * control point into screen coordinates, building a font from a settings entry, and fetching a
 * catalogue node's picture through the node picture cache.
 */
#include "screen/ScreenContext.h"


namespace screen {

const app::SettingsCache& ScreenContext::Cache() const {
  // A function-local static, so the returned reference stays valid for the whole run when no
  // settings exist yet.
  static const app::SettingsCache defaults;
  return state.Config ? state.Config->Cache() : defaults;
}

const app::OrientationSettings& ScreenContext::SidebarView() const {
  return app::SidebarStyleView(Cache(), state.ScreenWidth, state.ScreenHeight);
}

ui::Point ScreenPoint(ui::Control& control, int x, int y) {
  ui::Form* form = control.OwnerForm();
  // A form counts as its own origin, and a control without a form counts from the screen's corner.
  const ui::Point origin = form == &control ? ui::Point{} : control.FormOrigin();
  const int left = form ? form->Left() : 0, top = form ? form->Top() : 0;
  return {left + origin.x + x, top + origin.y + y};
}

ui::Font FontOf(const app::FontSetting& setting, int size) {
  ui::Font font;
  font.name = setting.Name;
  font.SetSize(size);
  font.color = setting.Color;
  return font;
}

ui::PictureRef NodePicture(const ScreenContext& context, catalogue::Node node, int width, int height,
                           PictureFit fit) {
  const catalogue::ItemTree* tree = context.Tree();
  const catalogue::TItemData* data = tree ? tree->GetNodeData(node) : nullptr;
  // A missing tree or missing node data gives null, as a sub-section does.
  if (!data || data->IsSubSection()) return nullptr;
  return context.nodePictures.Shown(data->IconFile.str(), width, height, fit);
}

}  // namespace screen
