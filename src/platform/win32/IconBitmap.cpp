#include "platform/win32/IconBitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::win32 {

namespace {

// A 32-bit top-down surface to draw an icon on.
class IconSurface {
 public:
  explicit IconSurface(int size) : size_(size) {
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    if (dc_) dib_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (dib_) previous_ = SelectObject(dc_, dib_);
  }
  ~IconSurface() {
    if (previous_) SelectObject(dc_, previous_);
    if (dib_) DeleteObject(dib_);
    if (dc_) DeleteDC(dc_);
  }
  IconSurface(const IconSurface&) = delete;
  IconSurface& operator=(const IconSurface&) = delete;

  bool Ready() const { return bits_ != nullptr; }

  // The icon drawn over a plain background of `fill` (0x00RRGGBB).
  std::vector<std::uint32_t> DrawOver(HICON icon, std::uint32_t fill) {
    auto* pixels = static_cast<std::uint32_t*>(bits_);
    const std::size_t count = static_cast<std::size_t>(size_) * size_;
    std::fill_n(pixels, count, fill);
    GdiFlush();
    DrawIconEx(dc_, 0, 0, icon, size_, size_, 0, nullptr, DI_NORMAL);
    GdiFlush();
    return std::vector<std::uint32_t>(pixels, pixels + count);
  }

 private:
  int size_;
  HDC dc_ = nullptr;
  HBITMAP dib_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

}  // namespace

ui::Bitmap IconBitmap(HICON icon, int size) {
  if (!icon || size <= 0) return {};
  IconSurface surface(size);
  if (!surface.Ready()) return {};
  // Drawn once over black and once over white: what the backgrounds let through is the
  // transparency, and the picture over black divided by its opacity is its colour. This reads
  // alpha icons, masked icons and monochrome ones alike.
  const std::vector<std::uint32_t> onBlack = surface.DrawOver(icon, 0x000000);
  const std::vector<std::uint32_t> onWhite = surface.DrawOver(icon, 0xFFFFFF);
  ui::Bitmap picture(size, size);
  std::vector<ui::Argb>& out = picture.Pixels();
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::uint32_t b = onBlack[i], w = onWhite[i];
    int seen = 0;
    for (int shift : {0, 8, 16}) seen += Channel(w, shift) - Channel(b, shift);
    // Inverting pixels of old masked icons show more on white than the background gives;
    // they count as opaque.
    const int alpha = std::clamp(255 - seen / 3, 0, 255);
    if (alpha == 0) {
      out[i] = 0;
      continue;
    }
    auto colour = [&](int shift) { return std::min(255, Channel(b, shift) * 255 / alpha); };
    out[i] = ui::MakeArgb(alpha, colour(16), colour(8), colour(0));
  }
  return picture;
}

ui::Bitmap DefaultProgramIcon(int size) {
  // Shared system icons are not destroyed.
  auto icon = static_cast<HICON>(
      LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_ICON, size, size, LR_SHARED));
  if (!icon) icon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  return IconBitmap(icon, size);
}

}  // namespace platform::win32
