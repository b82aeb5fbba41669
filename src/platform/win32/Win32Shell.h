#pragma once
// Opening documents and starting programs through the shell and CreateProcessW.
#include "platform/Shell.h"

namespace platform::win32 {

class Win32Shell final : public Shell {
 public:
  // The shell's "open" verb (ShellExecuteExW), returning the shell's result code; the shell
  // shows no error box of its own, the caller decides what a failure means.
  int Open(const std::string& file, const std::string& parameters, const std::string& directory,
           ShowCommand show) override;
  // CreateProcessW on the whole line, in Unicode (no conversion to the ANSI code page), with
  // `directory` as the working folder; the new process's handles are closed at once.
  bool RunCommandLine(const std::string& commandLine, const std::string& directory,
                      ShowCommand show) override;

  // The window that owns whatever the shell shows (an HWND; none by default).
  void SetOwnerWindow(void* hwnd) { owner_ = hwnd; }

 private:
  void* owner_ = nullptr;
};

}  // namespace platform::win32
