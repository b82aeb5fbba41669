#include "platform/win32/Win32Shell.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/ComScope.h"
#include "platform/win32/WideText.h"

namespace platform::win32 {

int Win32Shell::Open(const std::string& file, const std::string& parameters,
                     const std::string& directory, ShowCommand show) {
  if (!UsableName(file)) return SE_ERR_FNF;
  if (parameters.find('\0') != std::string::npos || directory.find('\0') != std::string::npos) {
    return SE_ERR_FNF;
  }
  ComScope com;  // shell extensions that handle the verb may need it
  const std::wstring wideFile = Wide(file);
  const std::wstring wideParameters = Wide(parameters);
  const std::wstring wideDirectory = Wide(directory);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  // The same request as ShellExecuteW, but never with an error box of the shell's own, and
  // finished before we return even when the shell hands it to another program by DDE.
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.hwnd = static_cast<HWND>(owner_);
  info.lpVerb = L"open";
  info.lpFile = wideFile.c_str();
  info.lpParameters = parameters.empty() ? nullptr : wideParameters.c_str();
  info.lpDirectory = directory.empty() ? nullptr : wideDirectory.c_str();
  info.nShow = static_cast<int>(show);
  const bool ok = ShellExecuteExW(&info);
  const int code = static_cast<int>(reinterpret_cast<INT_PTR>(info.hInstApp));
  if (ok) return code > 32 ? code : 33;  // success is above 32, whatever the shell filled in
  if (code > 0 && code <= 32) return code;
  // Not every failure fills in a shell code; the system error of the same name serves.
  const DWORD error = GetLastError();
  return error > 0 && error <= 32 ? static_cast<int>(error) : SE_ERR_ACCESSDENIED;
}

bool Win32Shell::RunCommandLine(const std::string& commandLine, const std::string& directory,
                                ShowCommand show) {
  if (!UsableName(commandLine) || directory.find('\0') != std::string::npos) return false;
  std::wstring line = Wide(commandLine);  // CreateProcessW may write into it
  const std::wstring wideDirectory = Wide(directory);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, /*bInheritHandles=*/FALSE, 0,
                      nullptr, directory.empty() ? nullptr : wideDirectory.c_str(), &startup,
                      &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace platform::win32
