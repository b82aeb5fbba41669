#pragma once
// What the Wine tests share: a fresh folder with a Cyrillic name (so every path is really
// Unicode), the helper program beside the tests, waiting for a file or a process.
#include <windows.h>

#include <string>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Process.h"
#include "ui/win32/Win32Host.h"

namespace winetest {

using platform::win32::Narrow;
using platform::win32::Wide;

// The folder of the test program, ending in a backslash.
inline std::string ProgramFolder() {
  const std::string path = platform::win32::Win32Process().ExecutablePath();
  return path.substr(0, path.find_last_of('\\') + 1);
}

inline std::string HelperPath() { return ProgramFolder() + "tessaro_wine_helper.exe"; }

inline void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

class TempFolder {
 public:
  explicit TempFolder(const std::wstring& base = L"tessaro-тест") {
    static int counter = 0;
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    folder_ = std::wstring(temp) + base + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
              std::to_wstring(++counter);
    CreateDirectoryW(folder_.c_str(), nullptr);
  }
  ~TempFolder() { RemoveTree(folder_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // UTF-8, without a trailing backslash.
  std::string Path() const { return Narrow(folder_); }
  std::string operator/(const std::string& name) const { return Path() + "\\" + name; }

 private:
  std::wstring folder_;
};

inline bool FileExists(const std::string& path) {
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Waits until `path` exists, for at most `limitMs` (a program started under Wine may take a
// few seconds the first time).
inline bool WaitForFile(const std::string& path, DWORD limitMs = 30000) {
  const DWORD start = GetTickCount();
  while (!FileExists(path)) {
    if (GetTickCount() - start > limitMs) return false;
    Sleep(50);
  }
  return true;
}

// Starts `commandLine`; the caller owns the returned process handle (null on failure).
inline HANDLE Start(const std::string& commandLine) {
  std::wstring line = Wide(commandLine);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return nullptr;
  }
  CloseHandle(process.hThread);
  return process.hProcess;
}

// The exit code of a process once it has ended, or -1 when it did not end in time.
inline long WaitForExit(HANDLE process, DWORD limitMs = 30000) {
  if (!process || WaitForSingleObject(process, limitMs) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  return static_cast<long>(code);
}

inline std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Lets the host handle its messages until `done` holds; false after `limitMs`.
template <class Condition>
bool PumpUntil(ui::win32::Win32Host& host, Condition done, DWORD limitMs = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    host.ProcessMessages();
    if (done()) return true;
    if (GetTickCount() - start > limitMs) return false;
    Sleep(10);
  }
}

}  // namespace winetest
