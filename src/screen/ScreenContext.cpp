#include "screen/ScreenContext.h"

#include "app/Globals.h"

namespace screen {

const app::SettingsCache& Cache() {
  static const app::SettingsCache defaults;
  const auto& config = app::Global().Config;
  return config ? config->Cache() : defaults;
}

bool Landscape() { return app::Global().ScreenWidth > app::Global().ScreenHeight; }

const app::OrientationSettings& SidebarView() {
  return app::SidebarStyleView(Cache(), app::Global().ScreenWidth, app::Global().ScreenHeight);
}

ui::Point ScreenPoint(ui::Control& control, int x, int y) {
  ui::Form* form = control.OwnerForm();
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

ui::PictureRef NodePicture(const ScreenContext& context, catalogue::Node node,
                           const ui::PictureRef& error, bool readUnloadedFile) {
  const catalogue::ItemTree* tree = context.Tree();
  const catalogue::TItemData* data = tree ? tree->GetNodeData(node) : nullptr;
  if (!data) return error;
  const auto& pictures = context.items->ItemPictures;
  if (data->ImageIndex >= 1 && static_cast<std::size_t>(data->ImageIndex) <= pictures.size()) {
    const ui::PictureRef& picture = pictures[data->ImageIndex - 1];
    // The load put its error picture where a file was missing; each place has its own.
    const bool missing = !picture || picture->Empty() || picture == context.imgError.Picture() ||
                         picture == context.imgError64.Picture();
    return missing ? error : picture;
  }
  if (readUnloadedFile && !data->IconFile.empty()) {
    if (const auto bytes = app::Sys().files->ReadFile(data->IconFile)) {
      if (auto picture = app::Sys().codecs->Decode(*bytes); picture && !picture->Empty()) {
        return std::make_shared<const ui::Bitmap>(std::move(*picture));
      }
    }
  }
  return error;
}

}  // namespace screen
