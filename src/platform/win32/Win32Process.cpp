#include "platform/win32/Win32Process.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace platform::win32 {

std::string Win32Process::ExecutablePath() {
  // Paths may exceed MAX_PATH; grow the buffer until the whole path fits.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      return Narrow(buffer);
    }
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

bool Win32Process::TrimWorkingSet() {
  // The program runs on Windows NT only (it uses the Unicode API throughout), where working
  // sets exist. Only the quota right is needed: "all access" is a different mask on each
  // Windows version and may be refused on older ones.
  HANDLE self = OpenProcess(PROCESS_SET_QUOTA | PROCESS_QUERY_INFORMATION, FALSE,
                            GetCurrentProcessId());
  if (!self) return false;
  const bool ok = SetProcessWorkingSetSize(self, static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
  CloseHandle(self);
  return ok;
}

}  // namespace platform::win32
