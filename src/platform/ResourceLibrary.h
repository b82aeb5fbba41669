#pragma once
// The picture library beside the program ("imageres.dll"): raw-data resources by name.
#include <memory>
#include <optional>
#include <string>

namespace platform {

class ResourceLibrary {
 public:
  virtual ~ResourceLibrary() = default;
  // The bytes of the raw-data (type 10) resource `name`; nothing when it is missing.
  virtual std::optional<std::string> RawData(const std::string& name) = 0;
};

class ResourceLoader {
 public:
  virtual ~ResourceLoader() = default;
  // Loads the library by its bare file name; nothing when it cannot be loaded.
  virtual std::unique_ptr<ResourceLibrary> Load(const std::string& fileName) = 0;
};

}  // namespace platform
