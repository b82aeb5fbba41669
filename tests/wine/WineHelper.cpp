// A small program the Wine tests start.
//   marker <file> [words...]   writes its working folder and words into <file>
//   instance <name> <report>   plays one copy of a single-instance program: the first copy
//                              shows a minimised window and reports what a later copy hands
//                              over; a later copy reports "not first" and ends with 0.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32SingleInstance.h"

namespace {

using platform::win32::Narrow;

constexpr UINT_PTR kReportTimer = 1;
constexpr UINT_PTR kGiveUpTimer = 2;

platform::win32::Win32FileSystem gFiles;
std::string gReport;
std::string gReceived;
HWND gWindow = nullptr;

std::vector<std::string> Arguments() {
  int count = 0;
  LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Narrow(list[i]));
  LocalFree(list);
  return arguments;
}

int Marker(const std::vector<std::string>& arguments) {
  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  std::string text = Narrow(folder);
  for (std::size_t i = 3; i < arguments.size(); ++i) text += "\n" + arguments[i];
  return gFiles.WriteFileAtomic(arguments[2], text) ? 0 : 2;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kReportTimer) {
    // Reported a moment after the hand-over, once the request to come forward was served.
    KillTimer(window, kReportTimer);
    const std::string text = "received\n" + gReceived + "\niconic=" +
                             (IsIconic(window) ? "1" : "0") + "\nvisible=" +
                             (IsWindowVisible(window) ? "1" : "0") + "\n";
    gFiles.WriteFileAtomic(gReport, text);
    PostQuitMessage(0);
    return 0;
  }
  if (message == WM_TIMER && wParam == kGiveUpTimer) {
    gFiles.WriteFileAtomic(gReport, "nothing received");
    PostQuitMessage(3);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int Instance(const std::vector<std::string>& arguments) {
  platform::win32::Win32SingleInstance single(arguments[2]);
  gReport = arguments[3];
  if (!single.Claim(Narrow(GetCommandLineW()))) {
    gFiles.WriteFileAtomic(gReport, "not first");
    return 0;
  }

  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"TessaroWineHelperMain";
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&windowClass);
  gWindow = CreateWindowExW(0, L"TessaroWineHelperMain", L"Tessaro helper", WS_OVERLAPPEDWINDOW,
                            40, 40, 300, 200, nullptr, nullptr, instance, nullptr);
  ShowWindow(gWindow, SW_SHOWMINIMIZED);
  single.AttachWindow(gWindow);
  single.OnHandOver([](const std::string& commandLine) {
    gReceived = commandLine;
    SetTimer(gWindow, kReportTimer, 500, nullptr);
  });
  SetTimer(gWindow, kGiveUpTimer, 60000, nullptr);
  gFiles.WriteFileAtomic(gReport + ".ready", "ready");

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DestroyWindow(gWindow);
  return static_cast<int>(message.wParam);
}

}  // namespace

int main() {
  const std::vector<std::string> arguments = Arguments();
  if (arguments.size() >= 3 && arguments[1] == "marker") return Marker(arguments);
  if (arguments.size() >= 4 && arguments[1] == "instance") return Instance(arguments);
  return 1;
}
