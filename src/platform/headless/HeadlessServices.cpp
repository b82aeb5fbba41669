/*
 * Builds the native service bundle. Files, code page and codecs are real objects; the rest are
 * fakes made through Make, which also puts a raw pointer to each into the caller's Fakes.
 */
#include "platform/headless/HeadlessServices.h"

#include "platform/headless/Cp1251CodePage.h"
#include "platform/headless/DiskFileSystem.h"
#include "platform/headless/PngJpegCodecs.h"

namespace platform::headless {

namespace {

template <typename T>
std::unique_ptr<T> Make(T** view) {
  auto object = std::make_unique<T>();
  if (view) *view = object.get();
  return object;
}

}  // namespace

Services MakeServices(Fakes* fakes) {
  // With no Fakes given, the pointers land in this local and are dropped, so Make's view is never
  // null.
  Fakes unused;
  Fakes& f = fakes ? *fakes : unused;
  Services services;
  services.files = std::make_unique<DiskFileSystem>();
  services.codePage = std::make_unique<Cp1251CodePage>();
  services.codecs = std::make_unique<PngJpegCodecs>();
  services.shell = Make(&f.shell);
  services.singleInstance = Make(&f.singleInstance);
  services.desktop = Make(&f.desktop);
  services.process = Make(&f.process);
  services.shellLinks = Make(&f.shellLinks);
  services.resources = Make(&f.resources);
  services.windows = Make(&f.windows);
  services.locale = Make(&f.locale);
  services.messageBoxes = Make(&f.messageBoxes);
  return services;
}

}  // namespace platform::headless
