#pragma once
// Raw-data resources of a library loaded as data only: none of its code runs.
#include "platform/ResourceLibrary.h"

namespace platform::win32 {

class Win32ResourceLoader final : public ResourceLoader {
 public:
  // A bare file name is looked for in the program's own folder first and then by the
  // system's search; a copy already loaded from elsewhere (a system library of the same
  // name) must not stand in for ours. The library is freed with the returned object.
  std::unique_ptr<ResourceLibrary> Load(const std::string& fileName) override;
};

}  // namespace platform::win32
