/*
 * Implements the picture codecs on Windows through GDI+'s flat API. Decoding uses the program's
 * own readers with GDI+ as the JPEG fallback. For that, the bytes are copied into an HGLOBAL
 * stream and GDI+ converts the pixels straight into a ui::Bitmap. Encoding wraps the pixels in a
 * GDI+ bitmap, finds the encoder by MIME type and saves into a growing memory stream whose bytes
 * are copied out. The GDI+ session starts once, on first use.
 */
#include "platform/win32/GdiPlusCodecs.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <climits>
#include <cstring>
#include <vector>

#include "platform/JpegDecoder.h"
#include "platform/PictureDisplay.h"
#include "platform/PictureFormats.h"
#include "platform/PngDecoder.h"
#include "platform/win32/ComScope.h"

namespace platform::win32 {

namespace gp = Gdiplus::DllExports;

namespace {

// The quality parameter of the JPEG encoder, {1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}.
constexpr GUID kEncoderQuality = {0x1d5be4b5, 0xfa4a, 0x452d, {0x9c, 0xdd, 0x5d, 0xb3, 0x51, 0x05, 0xe7, 0xeb}};

// Owns a GDI+ bitmap.
class GpPicture {
 public:
  GpPicture() = default;
  // Disposes only a bitmap that a Gdip create call actually stored through Out.
  ~GpPicture() {
    if (bitmap_) gp::GdipDisposeImage(bitmap_);
  }
  GpPicture(const GpPicture&) = delete;
  GpPicture& operator=(const GpPicture&) = delete;
  Gdiplus::GpBitmap** Out() { return &bitmap_; }
  Gdiplus::GpBitmap* Get() const { return bitmap_; }

 private:
  Gdiplus::GpBitmap* bitmap_ = nullptr;
};

// A stream over a copy of `bytes`; the stream frees the copy.
bool MemoryStream(std::string_view bytes, ComRef<IStream>& stream) {
  // bytes is never empty here, since DecodeWithGdiPlus rejects that first.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return false;
  void* target = GlobalLock(memory);
  if (!target) {
    GlobalFree(memory);
    return false;
  }
  std::memcpy(target, bytes.data(), bytes.size());
  GlobalUnlock(memory);
  // TRUE makes the stream free memory on its last release; if creation fails the stream never took
  // it, so it is freed here.
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, stream.OutTyped()))) {
    GlobalFree(memory);
    return false;
  }
  return true;
}

std::optional<std::string> StreamContents(IStream* stream) {
  STATSTG stat{};
  HGLOBAL memory = nullptr;
  // Streams of 4 GiB or more are refused because only LowPart is used for the length.
  if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || stat.cbSize.HighPart != 0 ||
      FAILED(GetHGlobalFromStream(stream, &memory))) {
    return std::nullopt;
  }
  const void* bytes = GlobalLock(memory);
  if (!bytes) return std::nullopt;
  // The global block can be larger than what was written, so the copy is cut to the stream's size.
  std::string out(static_cast<const char*>(bytes), stat.cbSize.LowPart);
  GlobalUnlock(memory);
  return out;
}

std::optional<CLSID> EncoderFor(const wchar_t* mimeType) {
  UINT count = 0;
  UINT size = 0;
  // The first call gives the encoder count and the bytes their records and the strings they point
  // into take together, so the buffer is sized in bytes.
  if (gp::GdipGetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return std::nullopt;
  std::vector<unsigned char> buffer(size);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (gp::GdipGetImageEncoders(count, size, codecs) != Gdiplus::Ok) return std::nullopt;
  for (UINT i = 0; i < count; ++i) {
    // MIME types compare ignoring case; the first match wins.
    if (codecs[i].MimeType && lstrcmpiW(codecs[i].MimeType, mimeType) == 0) return codecs[i].Clsid;
  }
  return std::nullopt;
}

std::optional<std::string> Save(Gdiplus::GpBitmap* bitmap, const wchar_t* mimeType,
                                const Gdiplus::EncoderParameters* parameters) {
  const auto encoder = EncoderFor(mimeType);
  ComRef<IStream> stream;
  // A null HGLOBAL lets the stream allocate and grow its own memory, freed when the ComRef
  // releases it.
  if (!encoder || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.OutTyped()))) {
    return std::nullopt;
  }
  if (gp::GdipSaveImageToStream(bitmap, stream.Get(), &*encoder, parameters) != Gdiplus::Ok) {
    return std::nullopt;
  }
  return StreamContents(stream.Get());
}

bool Encodable(const ui::Bitmap& picture) {
  // Width × 4 is the stride passed as INT, so widths above INT_MAX / 4 (536,870,911) are refused.
  return !picture.Empty() && picture.Width() <= INT_MAX / 4;
}

}  // namespace

bool GdiPlusCodecs::GdiPlusReady() {
  // call_once starts the session exactly once even with concurrent callers; later calls only ask
  // whether it is ready.
  std::call_once(sessionStarted_, [this] { session_.emplace(); });
  return session_->Ready();
}

std::optional<ui::Bitmap> GdiPlusCodecs::DecodeWithGdiPlus(std::string_view bytes) {
  if (!GdiPlusReady() || bytes.empty()) return std::nullopt;
  ComRef<IStream> stream;
  if (!MemoryStream(bytes, stream)) return std::nullopt;
  GpPicture bitmap;
  if (gp::GdipCreateBitmapFromStream(stream.Get(), bitmap.Out()) != Gdiplus::Ok) return std::nullopt;
  UINT width = 0;
  UINT height = 0;
  if (gp::GdipGetImageWidth(bitmap.Get(), &width) != Gdiplus::Ok ||
      gp::GdipGetImageHeight(bitmap.Get(), &height) != Gdiplus::Ok ||
      !PictureSizeAllowed(width, height)) {
    return std::nullopt;
  }
  // GDI+ writes straight-alpha ARGB rows straight into our picture.
  ui::Bitmap picture(static_cast<int>(width), static_cast<int>(height));
  // With ImageLockModeUserInputBuf in read mode, GDI+ converts into the buffer described here, our
  // rows at stride width × 4, not its own memory.
  Gdiplus::BitmapData data{};
  data.Width = width;
  data.Height = height;
  data.Stride = static_cast<INT>(width * 4);
  // 32bppARGB is B, G, R, A in memory, the same bytes as our 0xAARRGGBB.
  data.PixelFormat = PixelFormat32bppARGB;
  data.Scan0 = picture.Pixels().data();
  Gdiplus::GpRect area(0, 0, static_cast<INT>(width), static_cast<INT>(height));
  if (gp::GdipBitmapLockBits(bitmap.Get(), &area,
                             Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                             PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
    return std::nullopt;
  }
  // Ends the lock taken above; picture already holds the pixels.
  gp::GdipBitmapUnlockBits(bitmap.Get(), &data);
  return picture;
}

// The reader is chosen from the bytes' format; only JPEG can reach GDI+, as the fallback
// DecodeJpegOr gets.
std::optional<ui::Bitmap> GdiPlusCodecs::Decode(std::string_view bytes) {
  switch (DetectPictureFormat(bytes)) {
    case PictureFormat::Png:
      return DecodePng(bytes);
    case PictureFormat::Jpeg:
      return DecodeJpegOr(bytes, [this](std::string_view file) { return DecodeWithGdiPlus(file); });
    case PictureFormat::Bmp:
      return DecodeBmp(bytes);
    case PictureFormat::Ico:
      return DecodeIco(bytes, DecodePng);
    case PictureFormat::Unknown:
      break;
  }
  return std::nullopt;
}

std::optional<ui::Bitmap> GdiPlusCodecs::DecodeForDisplay(std::string_view bytes, ui::Size shownAt) {
  return DecodePictureForDisplay(bytes, shownAt, [this](std::string_view file) { return DecodeWithGdiPlus(file); });
}

std::optional<std::string> GdiPlusCodecs::EncodePng(const ui::Bitmap& picture) {
  if (!GdiPlusReady() || !Encodable(picture)) return std::nullopt;
  // GDI+ only reads the pixels while saving.
  GpPicture bitmap;
  // Our pixels are wrapped, not copied: stride width × 4 and 32-bit ARGB match ui::Bitmap's
  // layout.
  if (gp::GdipCreateBitmapFromScan0(picture.Width(), picture.Height(), picture.Width() * 4,
                                    PixelFormat32bppARGB,
                                    reinterpret_cast<BYTE*>(const_cast<ui::Argb*>(picture.Pixels().data())),
                                    bitmap.Out()) != Gdiplus::Ok) {
    return std::nullopt;
  }
  return Save(bitmap.Get(), L"image/png", nullptr);
}

std::optional<std::string> GdiPlusCodecs::EncodeJpeg(const ui::Bitmap& picture, int quality) {
  if (!GdiPlusReady() || !Encodable(picture)) return std::nullopt;
  // Handed over as 24-bit colour: every JPEG encoder takes that, and alpha has no place.
  const int stride = (picture.Width() * 3 + 3) & ~3;
  std::vector<BYTE> rgb(static_cast<std::size_t>(stride) * picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    BYTE* out = rgb.data() + static_cast<std::size_t>(stride) * y;
    const ui::Argb* in = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      // Low byte first, B, G, R, the in-memory order of PixelFormat24bppRGB.
      out[3 * x] = static_cast<BYTE>(in[x]);
      out[3 * x + 1] = static_cast<BYTE>(in[x] >> 8);
      out[3 * x + 2] = static_cast<BYTE>(in[x] >> 16);
    }
  }
  GpPicture bitmap;
  if (gp::GdipCreateBitmapFromScan0(picture.Width(), picture.Height(), stride, PixelFormat24bppRGB,
                                    rgb.data(), bitmap.Out()) != Gdiplus::Ok) {
    return std::nullopt;
  }
  // -5 becomes 0, 120 becomes 100.
  ULONG level = static_cast<ULONG>(quality < 0 ? 0 : quality > 100 ? 100 : quality);
  Gdiplus::EncoderParameters parameters{};
  parameters.Count = 1;
  parameters.Parameter[0].Guid = kEncoderQuality;
  parameters.Parameter[0].NumberOfValues = 1;
  parameters.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
  // Value points at level, which lives until Save returns.
  parameters.Parameter[0].Value = &level;
  return Save(bitmap.Get(), L"image/jpeg", &parameters);
}

}  // namespace platform::win32
