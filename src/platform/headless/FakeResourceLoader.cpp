/*
 * Serves the fake loader's resources from memory. Load counts every call, then hands out a
 * MemoryLibrary holding its own copy of the map with names uppercased, so later edits to
 * `resources` don't reach it.
 */
#include "platform/headless/FakeResourceLoader.h"

#include <algorithm>

namespace platform::headless {

namespace {

// Only a–z change; bytes above 127 stay as they are, so "Icon" and "ICON" become one key.
std::string AsciiUpper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  return s;
}

class MemoryLibrary final : public ResourceLibrary {
 public:
  explicit MemoryLibrary(const std::map<std::string, std::string>& resources) {
    // Names differing only in case collapse to one key, and the last in map order wins: "icon"
    // sorts after "ICON".
    for (const auto& [name, bytes] : resources) resources_[AsciiUpper(name)] = bytes;
  }
  std::optional<std::string> RawData(const std::string& name) override {
    const auto it = resources_.find(AsciiUpper(name));
    if (it == resources_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, std::string> resources_;
};

}  // namespace

std::unique_ptr<ResourceLibrary> FakeResourceLoader::Load(const std::string& fileName) {
  ++loadCount;
  if (!present || AsciiUpper(fileName) != AsciiUpper(libraryName)) return nullptr;
  return std::make_unique<MemoryLibrary>(resources);
}

}  // namespace platform::headless
