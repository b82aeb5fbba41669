#pragma once
// A fresh folder for one test, removed afterwards. Path() ends in a backslash, like the
// program folder, since the program joins names to it in its own Windows form.
#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaro-XXXXXX").string();
    native_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(native_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder with a trailing backslash, as the program spells its own folder.
  std::string Path() const { return native_ + "\\"; }
  std::string Native() const { return native_; }

 private:
  std::string native_;
};
