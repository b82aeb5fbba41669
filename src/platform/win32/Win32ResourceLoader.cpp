/*
 * Opens a library file as data and hands out its RCDATA resources as byte strings. Load tries the
 * program's own folder first for a bare name, then the system search; ModuleResources owns the
 * module it is given and frees it when destroyed.
 */
#include "platform/win32/Win32ResourceLoader.h"

#include <windows.h>

#include "platform/win32/Win32Process.h"
#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

class ModuleResources final : public ResourceLibrary {
 public:
  explicit ModuleResources(HMODULE module) : module_(module) {}
  ~ModuleResources() override { FreeLibrary(module_); }
  ModuleResources(const ModuleResources&) = delete;
  ModuleResources& operator=(const ModuleResources&) = delete;

  std::optional<std::string> RawData(const std::string& name) override {
    if (!UsableName(name)) return std::nullopt;
    HRSRC found = FindResourceW(module_, Wide(name).c_str(), MAKEINTRESOURCEW(10) /*RT_RCDATA*/);
    if (!found) return std::nullopt;
    const DWORD size = SizeofResource(module_, found);
    HGLOBAL loaded = LoadResource(module_, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return std::nullopt;
    // The bytes are copied out of the mapped module, so the returned string outlives the library.
    return std::string(static_cast<const char*>(bytes), size);
  }

 private:
  HMODULE module_;
};

HMODULE LoadAsData(const std::wstring& path) {
  // Image-resource mapping is Vista's; older systems refuse the flag and take plain data.
  HMODULE module =
      LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  // Only an invalid-parameter refusal leads to the plain-data retry; any other failure, such as a
  // missing file, ends here.
  if (!module && GetLastError() == ERROR_INVALID_PARAMETER) {
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  }
  return module;
}

std::wstring ProgramFolder() {
  const std::wstring folder = Wide(Win32Process().ExecutablePath());
  const auto slash = folder.find_last_of(L"\\/");
  // The trailing separator is kept so that a file name can be appended directly; a path with no
  // separator gives an empty folder.
  return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}

}  // namespace

std::unique_ptr<ResourceLibrary> Win32ResourceLoader::Load(const std::string& fileName) {
  if (!UsableName(fileName)) return nullptr;
  const std::wstring name = Wide(fileName);
  HMODULE module = nullptr;
  // Only a name with no separator or drive colon is tried in the program folder, and only when a
  // file of that name exists there.
  if (name.find_first_of(L"\\/:") == std::wstring::npos) {
    const std::wstring folder = ProgramFolder();
    if (!folder.empty() && GetFileAttributesW((folder + name).c_str()) != INVALID_FILE_ATTRIBUTES) {
      module = LoadAsData(folder + name);
    }
  }
  if (!module) module = LoadAsData(name);
  if (!module) return nullptr;
  return std::make_unique<ModuleResources>(module);
}

}  // namespace platform::win32
