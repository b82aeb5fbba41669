#include "platform/win32/Win32SingleInstance.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

// Sent after the command line: the receiver restores and raises the main window. A private
// window class, so a message of the application range is ours alone.
constexpr UINT kComeToFront = WM_APP + 1;
// A later copy waits this long for a first copy that is still starting.
constexpr int kFindAttempts = 100;
constexpr DWORD kFindPause = 50;
constexpr UINT kSendTimeout = 5000;

std::wstring UserName() {
  wchar_t name[257] = {};
  DWORD size = 257;
  return GetUserNameW(name, &size) ? std::wstring(name) : std::wstring();
}

LRESULT CALLBACK ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32SingleInstance*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self && message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!data) return FALSE;
    return self->Receive(static_cast<unsigned long>(data->dwData), data->lpData, data->cbData);
  }
  if (self && message == kComeToFront) {
    self->ComeToFront();
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

Win32SingleInstance::Win32SingleInstance(std::string name) {
  // Local\ keeps the name inside this session; the user's name keeps users apart in it.
  const std::wstring id = Wide(name) + L"-" + UserName();
  mutexName_ = L"Local\\" + id + L"-SingleInstance";
  className_ = id + L"-SingleInstanceReceiver";
}

Win32SingleInstance::~Win32SingleInstance() {
  if (receiver_) DestroyWindow(static_cast<HWND>(receiver_));
  if (classRegistered_) UnregisterClassW(className_.c_str(), GetModuleHandleW(nullptr));
  if (mutex_) CloseHandle(mutex_);
}

bool Win32SingleInstance::Claim(const std::string& commandLine) {
  if (claimed_) return first_;
  claimed_ = true;
  HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName_.c_str());
  const DWORD error = GetLastError();
  // Refused access means the mutex exists, made by a copy with other rights.
  if (error == ERROR_ALREADY_EXISTS || (!mutex && error == ERROR_ACCESS_DENIED)) {
    if (mutex) CloseHandle(mutex);
    HandOver(commandLine);
    first_ = false;
    return false;
  }
  // Without a mutex we cannot tell; running a second copy beats not starting at all.
  mutex_ = mutex;
  first_ = true;
  ListenWhenReady();
  return true;
}

void Win32SingleInstance::OnHandOver(std::function<void(const std::string&)> handler) {
  handler_ = std::move(handler);
  ListenWhenReady();
}

void Win32SingleInstance::ListenWhenReady() {
  // Only the first copy listens, and only once it can act on a hand-over: a later copy
  // started before that waits for the receiver. Making it no earlier also keeps the system's
  // window set-up out of the first moments of the start.
  if (!first_ || !mutex_ || !handler_ || receiver_) return;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = ReceiverProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = className_.c_str();
  if (!classRegistered_) classRegistered_ = RegisterClassExW(&windowClass) != 0;
  if (!classRegistered_) return;
  receiver_ = CreateWindowExW(0, className_.c_str(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              instance, this);
}

void Win32SingleInstance::HandOver(const std::string& commandLine) {
  HWND receiver = nullptr;
  for (int attempt = 0; attempt < kFindAttempts; ++attempt) {
    receiver = FindWindowExW(HWND_MESSAGE, nullptr, className_.c_str(), nullptr);
    if (receiver) break;
    Sleep(kFindPause);
  }
  if (!receiver) return;

  // We were started by the user and may take the foreground; pass that right on.
  DWORD firstProcess = 0;
  GetWindowThreadProcessId(receiver, &firstProcess);
  if (firstProcess) AllowSetForegroundWindow(firstProcess);

  std::wstring text = Wide(commandLine);
  if (text.size() > kMaxCommandLine) text.resize(kMaxCommandLine);
  COPYDATASTRUCT data{};
  data.dwData = kSignature;
  data.cbData = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  data.lpData = text.empty() ? nullptr : text.data();
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                      SMTO_ABORTIFHUNG | SMTO_BLOCK, kSendTimeout, &answer);
  SendMessageTimeoutW(receiver, kComeToFront, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kSendTimeout,
                      &answer);
}

bool Win32SingleInstance::Receive(unsigned long signature, const void* data, unsigned long size) {
  if (signature != kSignature || size % sizeof(wchar_t) != 0 ||
      size > kMaxCommandLine * sizeof(wchar_t) || (size != 0 && !data)) {
    return false;
  }
  const std::wstring text(static_cast<const wchar_t*>(data), size / sizeof(wchar_t));
  if (handler_) {
    // No exception may leave a window procedure: it would unwind through the system's frames.
    try {
      handler_(Narrow(text));
    } catch (...) {
      return false;
    }
  }
  return true;
}

void Win32SingleInstance::ComeToFront() {
  HWND window = static_cast<HWND>(window_);
  if (!window || !IsWindow(window)) return;
  if (IsIconic(window)) {
    ShowWindow(window, SW_RESTORE);
  } else if (!IsWindowVisible(window)) {
    ShowWindow(window, SW_SHOW);
  }
  // A modal dialog of the main window is what the user must see.
  HWND front = GetLastActivePopup(window);
  SetForegroundWindow(front && IsWindowVisible(front) ? front : window);
}

}  // namespace platform::win32
