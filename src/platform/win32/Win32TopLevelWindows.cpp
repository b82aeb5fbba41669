#include "platform/win32/Win32TopLevelWindows.h"

#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <climits>

#include "platform/win32/IconBitmap.h"
#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

HWND ToHwnd(WindowHandle window) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

WindowHandle FromHwnd(HWND window) { return ToWindowHandle(window); }

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(FromHwnd(window));
  return TRUE;
}

// UTF-16 read from a fixed buffer may end in the first half of a pair that did not fit.
std::string NarrowWhole(const wchar_t* text, std::size_t length) {
  if (length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
  return Narrow(std::wstring_view(text, length));
}

constexpr DWORD kMaxProgramPath = 260;

std::string MainModuleFile(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return {};
  wchar_t path[kMaxProgramPath + 1];
  const DWORD length = GetModuleFileNameExW(process, nullptr, path, kMaxProgramPath + 1);
  CloseHandle(process);
  // A name that filled the whole buffer may have been cut: no use for finding the file.
  if (length == 0 || length > kMaxProgramPath) return {};
  return NarrowWhole(path, length);
}

std::string ImageFile(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return {};
  wchar_t path[kMaxProgramPath + 1];
  DWORD length = kMaxProgramPath + 1;
  const bool ok = QueryFullProcessImageNameW(process, 0, path, &length) != FALSE;
  CloseHandle(process);
  if (!ok || length == 0 || length > kMaxProgramPath) return {};
  return NarrowWhole(path, length);
}

// A picture that shows something; an icon that draws nothing at all would leave an empty button.
std::optional<ui::Bitmap> Visible(ui::Bitmap picture) {
  const auto& pixels = picture.Pixels();
  if (std::none_of(pixels.begin(), pixels.end(), [](ui::Argb p) { return ui::AlphaOf(p) != 0; })) {
    return std::nullopt;
  }
  return picture;
}

void RaiseAndActivate(HWND window) {
  BringWindowToTop(window);
  SetForegroundWindow(window);
}

}  // namespace

std::vector<WindowHandle> Win32TopLevelWindows::List() {
  std::vector<WindowHandle> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::optional<WindowFacts> Win32TopLevelWindows::Facts(WindowHandle window) {
  const HWND h = ToHwnd(window);
  if (!h || !IsWindow(h)) return std::nullopt;
  WindowFacts facts;
  facts.style = static_cast<std::uint32_t>(GetWindowLongW(h, GWL_STYLE));
  facts.exStyle = static_cast<std::uint32_t>(GetWindowLongW(h, GWL_EXSTYLE));
  facts.visible = IsWindowVisible(h) != FALSE;
  facts.parent = FromHwnd(GetParent(h));
  facts.owner = FromHwnd(GetWindow(h, GW_OWNER));
  return facts;
}

std::string Win32TopLevelWindows::Title(WindowHandle window) {
  wchar_t text[256];
  const int length = GetWindowTextW(ToHwnd(window), text, 256);
  return length > 0 ? NarrowWhole(text, static_cast<std::size_t>(length)) : std::string();
}

std::string Win32TopLevelWindows::ProgramFile(WindowHandle window) {
  DWORD processId = 0;
  if (!GetWindowThreadProcessId(ToHwnd(window), &processId) || processId == 0) return {};
  std::string file = MainModuleFile(processId);
  if (file.empty()) file = ImageFile(processId);
  return file;
}

ProgramIcons Win32TopLevelWindows::Icons(const std::string& programFile) {
  HICON big = nullptr, little = nullptr;
  if (UsableName(programFile)) {
    const UINT extracted = ExtractIconExW(Wide(programFile).c_str(), 0, &big, &little, 1);
    // With nothing extracted the handles are not to be trusted (Wine leaves junk in them).
    if (extracted == 0 || extracted == UINT_MAX) big = little = nullptr;
  }
  ProgramIcons icons;
  icons.largeIcon = Visible(IconBitmap(big, 32)).value_or(DefaultProgramIcon(32));
  icons.smallIcon = Visible(IconBitmap(little, 16)).value_or(DefaultProgramIcon(16));
  if (big) DestroyIcon(big);
  if (little) DestroyIcon(little);
  return icons;
}

bool Win32TopLevelWindows::IsMinimized(WindowHandle window) {
  return IsIconic(ToHwnd(window)) != FALSE;
}

WindowHandle Win32TopLevelWindows::Foreground() { return FromHwnd(GetForegroundWindow()); }

void Win32TopLevelWindows::Minimize(WindowHandle window) {
  PostMessageW(ToHwnd(window), WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void Win32TopLevelWindows::Restore(WindowHandle window) {
  const HWND h = ToHwnd(window);
  if (GetWindowThreadProcessId(h, nullptr) == GetCurrentThreadId()) {
    ShowWindow(h, SW_RESTORE);
  } else {
    ShowWindowAsync(h, SW_RESTORE);
  }
}

void Win32TopLevelWindows::SwitchTo(WindowHandle window) { SwitchToThisWindow(ToHwnd(window), FALSE); }

void Win32TopLevelWindows::BringToFront(WindowHandle window) {
  const HWND h = ToHwnd(window);
  if (!h || !IsWindow(h)) return;
  if (IsIconic(h)) Restore(window);
  if (GetForegroundWindow() == h) return;
  // Every system the program runs on limits which programs may take the foreground (NT 5 and
  // later do), so the ways round that limit are always taken.
  const HWND foreground = GetForegroundWindow();
  const DWORD target = GetWindowThreadProcessId(h, nullptr);
  const DWORD current = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
  if (current != 0 && current != target && AttachThreadInput(target, current, TRUE)) {
    RaiseAndActivate(h);
    AttachThreadInput(target, current, FALSE);
  }
  if (GetForegroundWindow() == h) return;
  // The time-out is set for this moment only: not written to the user's profile and not
  // announced to every window, and put back whatever happened in between.
  DWORD timeout = 0;
  if (!SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0)) {
    RaiseAndActivate(h);
    return;
  }
  SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, 0);
  RaiseAndActivate(h);
  SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                        reinterpret_cast<void*>(static_cast<std::uintptr_t>(timeout)), 0);
}

}  // namespace platform::win32
