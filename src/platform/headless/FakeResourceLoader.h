#pragma once
// A resource library held in memory: raw-data resources by name. Names match without regard
// to ASCII letter case, as Windows resource names do.
#include <map>
#include <string>

#include "platform/ResourceLibrary.h"

namespace platform::headless {

class FakeResourceLoader final : public ResourceLoader {
 public:
  // Loads when `fileName` is `libraryName` (ASCII case ignored) and `present` is set; the
  // library serves a copy of `resources` as they are at that moment.
  std::unique_ptr<ResourceLibrary> Load(const std::string& fileName) override;

  std::string libraryName = "imageres.dll";
  bool present = true;
  std::map<std::string, std::string> resources;
  int loadCount = 0;
};

}  // namespace platform::headless
