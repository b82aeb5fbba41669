/*
 * Measures and draws text with GDI for the form library, using one memory device context that is
 * shared by every call. Fonts are created on first use and cached for the life of the object.
 * Drawing renders the text white on black into a 32-bit mask bitmap that only ever grows, then
 * reads the mask directly and blends each covered pixel onto the target in the font's colour.
 */
#include "ui/win32/GdiText.h"

#include <algorithm>

#include "platform/Unicode.h"
#include "ui/Canvas.h"

namespace ui::win32 {

namespace {
// Converts UTF-8 to UTF-16 and copies it unit for unit into a wstring, which has 16-bit characters
// on Windows.
std::wstring Wide(std::string_view text) {
  const std::u16string utf16 = platform::Utf8ToUtf16(text);
  return std::wstring(utf16.begin(), utf16.end());
}
}  // namespace

// A memory device context compatible with the screen; the destructor is the only place it is
// deleted.
GdiText::GdiText() : dc_(CreateCompatibleDC(nullptr)) {}

GdiText::~GdiText() {
  // Putting the DC's original bitmap back first lets the mask be deleted, because GDI will not
  // delete a bitmap that is still selected into a device context.
  if (previousBitmap_) SelectObject(dc_, previousBitmap_);
  if (mask_) DeleteObject(mask_);
  for (auto& [key, font] : fonts_) DeleteObject(font);
  DeleteDC(dc_);
}

// Colour is not part of the key because it is only applied when blending, so one handle serves the
// same font in every colour.
HFONT GdiText::FontFor(const Font& font) {
  const auto key = std::make_tuple(font.name, font.height, font.bold, font.italic, font.underline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  LOGFONTW description{};
  description.lfHeight = -font.height;  // character height, as the form library sets it
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic;
  description.lfUnderline = font.underline;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfQuality = ANTIALIASED_QUALITY;
  const std::wstring face = Wide(font.name);
  // The zero-initialised description already holds the terminator, so copying at most LF_FACESIZE
  // - 1 characters keeps the name terminated and cuts longer names short.
  wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  HFONT handle = CreateFontIndirectW(&description);
  fonts_.emplace(key, handle);
  return handle;
}

// Compares the same five fields as the cache key, so a change of colour alone never selects again.
void GdiText::Select(const Font& font) {
  if (selected_ && font.name == selectedFont_.name && font.height == selectedFont_.height &&
      font.bold == selectedFont_.bold && font.italic == selectedFont_.italic &&
      font.underline == selectedFont_.underline) {
    return;
  }
  selected_ = FontFor(font);
  selectedFont_ = font;
  SelectObject(dc_, selected_);
}

Size GdiText::Measure(const Font& font, std::string_view text) {
  Select(font);
  const std::wstring wide = Wide(text);
  SIZE size{};
  // The length passed is the number of UTF-16 units, not the number of UTF-8 bytes.
  GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
  // An empty string gets the font's full line height, so it measures zero wide but one line tall.
  if (wide.empty()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    size.cy = metrics.tmHeight;
  }
  return {size.cx, size.cy};
}

// Each dimension grows to the larger of the request and the current size, so 100×20 followed by
// 40×30 gives 100×30. The new bitmap is selected only after the DC's original bitmap has been
// restored and the old mask deleted. As a result, previousBitmap_ always holds the DC's original
// bitmap.
void GdiText::EnsureMask(int width, int height) {
  if (width <= maskWidth_ && height <= maskHeight_) return;
  maskWidth_ = std::max(width, maskWidth_);
  maskHeight_ = std::max(height, maskHeight_);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = maskWidth_;
  // A negative height makes the DIB top-down, so row 0 of maskBits_ is the top row of the text.
  info.bmiHeader.biHeight = -maskHeight_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP next = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (previousBitmap_) SelectObject(dc_, previousBitmap_);
  if (mask_) DeleteObject(mask_);
  mask_ = next;
  maskBits_ = static_cast<std::uint32_t*>(bits);
  previousBitmap_ = SelectObject(dc_, mask_);
}

void GdiText::Draw(Bitmap& target, const Rect& clip, Point origin, const Font& font,
                   std::string_view text) {
  const Size size = Measure(font, text);
  const Rect placed = Rect::FromBounds(origin.x, origin.y, size.width, size.height);
  const Rect area = placed.Intersect(clip).Intersect({0, 0, target.Width(), target.Height()});
  if (area.Empty()) return;
  EnsureMask(size.width, size.height);
  // If CreateDIBSection failed, there are no bits to read and nothing is drawn.
  if (!maskBits_) return;
  // White text on black: each pixel's brightness is the text's coverage there.
  RECT whole{0, 0, size.width, size.height};
  // Only the text-sized corner is cleared, because nothing outside it is ever read.
  FillRect(dc_, &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  Select(font);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, RGB(255, 255, 255));
  const std::wstring wide = Wide(text);
  TextOutW(dc_, 0, 0, wide.c_str(), static_cast<int>(wide.size()));
  // GDI may batch drawing calls, so it has to be flushed before the DIB's memory is read directly.
  GdiFlush();

  const int r = RedOf(font.color), g = GreenOf(font.color), b = BlueOf(font.color);
  for (int y = area.top; y < area.bottom; ++y) {
    // The mask's stride is its allocated width, not the width of the text.
    const std::uint32_t* maskRow = maskBits_ + static_cast<std::size_t>(y - placed.top) * maskWidth_;
    Argb* row = target.Row(y);
    for (int x = area.left; x < area.right; ++x) {
      const std::uint32_t m = maskRow[x - placed.left];
      // For example, m = 0x00404040 gives a coverage of 64, which blends the font colour in at 64
      // out of 255.
      const int coverage = std::max({(m >> 16) & 0xFF, (m >> 8) & 0xFF, m & 0xFF});
      if (coverage == 0) continue;
      row[x] = BlendOver(row[x], MakeArgb(coverage, r, g, b));
    }
  }
}

}  // namespace ui::win32
