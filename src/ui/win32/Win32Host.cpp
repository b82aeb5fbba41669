/*
 * Runs the form library on native Win32 popup windows. Each form's Win32Peer creates its window
 * lazily and routes that window's messages through WindowProc and Handle into Deliver. Deliver
 * runs the form's handler under the application guard, then frees destroyed controls and hands the
 * invalidated areas to the system. Invalidations are gathered per peer, queued once on the host,
 * and flushed after every message. Painting renders the dirty area into a Bitmap, copies it into a
 * DIB section and blits it. Timers are window timers on a hidden message-only window, tracked by
 * two maps from timer to id and back.
 */
#include "ui/win32/Win32Host.h"

#include <windowsx.h>

#include <cstring>
#include <set>

#include "platform/Unicode.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace ui::win32 {

namespace {

std::wstring Wide(std::string_view text) {
  const std::u16string utf16 = platform::Utf8ToUtf16(text);
  return std::wstring(utf16.begin(), utf16.end());
}

// Mouse messages carry Shift, Ctrl and the button states in wParam but not Alt, so Alt is read
// from GetKeyState, where a negative value means the key is down.
ShiftState ShiftFromKeys(WPARAM keys) {
  ShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

// Runs a program callback for a window message: no exception may cross into the system, and
// controls removed by the handler are freed once it is done.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  // Callback for EnumThreadWindows that collects every window it is given; returning TRUE keeps
  // the enumeration going.
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// The steps run in this order: guard, then free destroyed controls, then flush. The cast relies on
// the application's host being a Win32Host.
template <class Action>
void Deliver(Action&& action) {
  App().Guard(action);
  App().FlushDestroyed();
  static_cast<Win32Host&>(App().GetHost()).FlushInvalid();
}

class Win32Peer final : public WindowPeer {
 public:
  Win32Peer(Win32Host& host, Form& form);
  ~Win32Peer() override;

  void BoundsChanged() override;
  void VisibilityChanged() override;
  void StyleChanged() override;
  void Invalidate(const Rect& area) override;
  // Flushing first means the queued area is painted synchronously by UpdateWindow, instead of
  // waiting for the next message.
  void Update() override {
    if (!window_) return;
    FlushInvalid();
    UpdateWindow(window_);
  }
  void SetMouseCapture(bool captured) override;
  void BringToFront() override;
  // Asking for the handle creates the window. ApplyStyle relies on this when it names an owner
  // that has not been shown yet.
  void* NativeHandle() override {
    EnsureWindow();
    return window_;
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // Hands the area collected since the last call to the system.
  void FlushInvalid();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void RegisterClassFor(HINSTANCE instance, const std::wstring& name);
  // The native window is made when it is first needed (shown, or its handle asked for), with
  // all the form has set until then: a window that never shows costs nothing, and settings
  // made while it is hidden are applied once rather than one call at a time.
  void EnsureWindow();
  void ApplyStyle();
  void Paint();
  void EnsureBackBuffer(int width, int height);
  void ApplyRegion();
  Point ClientPoint(LPARAM lParam) const { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

  Win32Host& host_;
  Form& form_;
  HWND window_ = nullptr;
  // Set while this code moves or creates the window, so that the resulting WM_WINDOWPOSCHANGED is
  // not reported back to the form.
  bool settingBounds_ = false;
  // The call that finds this rectangle empty is the one that puts the peer on the host's queue.
  Rect pendingInvalid_;
  // Asked the system for WM_MOUSELEAVE; it is asked again at the next move after each one.
  bool trackingLeave_ = false;
  // What the form paints into, and the device-independent bitmap it is copied to for blitting.
  Bitmap buffer_;
  HDC bufferDc_ = nullptr;
  HBITMAP dib_ = nullptr;
  HGDIOBJ previousDib_ = nullptr;
  void* dibBits_ = nullptr;
};

// The static set registers each class name once per process, so forms with the same name share one
// class.
void Win32Peer::RegisterClassFor(HINSTANCE instance, const std::wstring& name) {
  static std::set<std::wstring> registered;
  if (!registered.insert(name).second) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.lpszClassName = name.c_str();
  RegisterClassExW(&windowClass);
}

Win32Peer::Win32Peer(Win32Host& host, Form& form) : host_(host), form_(form) {}

// The peer is removed from the host's queue before anything else, so no later flush reaches a
// destroyed peer. Clearing the user data before DestroyWindow sends the destruction messages to
// DefWindowProc instead of to this peer.
Win32Peer::~Win32Peer() {
  host_.ForgetPeer(*this);
  if (window_) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  // The original bitmap is restored before the DIB is deleted, for the same reason as in GdiText.
  if (previousDib_) SelectObject(bufferDc_, previousDib_);
  if (dib_) DeleteObject(dib_);
  if (bufferDc_) DeleteDC(bufferDc_);
}

void Win32Peer::EnsureWindow() {
  if (window_) return;
  // The window class carries the form's name, so other programs (and a second copy of this
  // one) can find a window by its class.
  const std::wstring className = Wide(form_.Name());
  RegisterClassFor(host_.Instance(), className);
  // Creating the window sends position messages; this flag keeps them from going back to the form
  // as if the user had moved it.
  settingBounds_ = true;
  // Passing `this` as the creation parameter lets WindowProc store the peer at WM_NCCREATE.
  window_ = CreateWindowExW(0, className.c_str(), L"", WS_POPUP | WS_CLIPCHILDREN, form_.Left(), form_.Top(),
                            form_.Width(), form_.Height(), nullptr, nullptr, host_.Instance(), this);
  settingBounds_ = false;
  if (window_) ApplyStyle();
}

// Messages that arrive before WM_NCCREATE find no peer and get default handling.
LRESULT CALLBACK Win32Peer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* peer = reinterpret_cast<Win32Peer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!peer) return DefWindowProcW(window, message, wParam, lParam);
  // window_ is filled in here while CreateWindowExW has not yet returned, so Handle can use it
  // during creation.
  if (!peer->window_) peer->window_ = window;
  try {
    return peer->Handle(message, wParam, lParam);
  } catch (...) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Before the window exists there is nothing to do, because EnsureWindow creates it at the form's
// current bounds.
void Win32Peer::BoundsChanged() {
  if (!window_) return;
  settingBounds_ = true;
  SetWindowPos(window_, nullptr, form_.Left(), form_.Top(), form_.Width(), form_.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  settingBounds_ = false;
  // The rounded region depends on width and height, so it is rebuilt after every move or resize.
  ApplyRegion();
}

void Win32Peer::VisibilityChanged() {
  if (form_.Visible()) {
    // Owner and main window may have changed since the style was last applied.
    if (window_) ApplyStyle();
    EnsureWindow();
    ShowWindow(window_, form_.NoActivate() ? SW_SHOWNOACTIVATE : SW_SHOW);
    // The whole client area is invalidated without erasing, so a window that has just been created
    // or reshown paints everything.
    InvalidateRect(window_, nullptr, FALSE);
  } else if (window_) {
    ShowWindow(window_, SW_HIDE);
  }
}

void Win32Peer::StyleChanged() {
  if (window_) ApplyStyle();
}

// Rebuilds the whole style from the form on every call instead of toggling single bits. A window
// is made layered only when it has a colour key or a blend value.
void Win32Peer::ApplyStyle() {
  DWORD style = WS_POPUP | WS_CLIPCHILDREN;
  if (form_.GetBorderStyle() != BorderStyle::None) style |= WS_CAPTION | WS_SYSMENU;
  // Visibility is ShowWindow's business; keep whatever it last set.
  style |= static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)) & WS_VISIBLE;
  DWORD exStyle = 0;
  if (form_.NoActivate()) exStyle |= WS_EX_NOACTIVATE;
  // Marks only the main form as an application window, which gives it the taskbar button.
  if (&form_ == App().MainForm()) exStyle |= WS_EX_APPWINDOW;
  const bool layered = form_.TransparentColor() || form_.AlphaBlend();
  if (layered) exStyle |= WS_EX_LAYERED;
  SetWindowLongPtrW(window_, GWL_STYLE, style);
  SetWindowLongPtrW(window_, GWL_EXSTYLE, exStyle);
  if (layered) {
    DWORD flags = 0;
    COLORREF key = 0;
    BYTE alpha = 255;
    // The comma operator sets both the flag and the key in one statement.
    if (form_.TransparentColor()) flags |= LWA_COLORKEY, key = host_.ResolveColor(*form_.TransparentColor());
    if (form_.AlphaBlend()) flags |= LWA_ALPHA, alpha = static_cast<BYTE>(*form_.AlphaBlend());
    SetLayeredWindowAttributes(window_, key, alpha, flags);
  }
  // Windows of this program stay above the main window unless they name another owner or
  // belong to the desktop.
  Form* owner = form_.WindowOwner();
  if (!owner && !form_.DesktopOwned() && &form_ != App().MainForm()) owner = App().MainForm();
  // Asking the owner for its handle creates the owner's window if it does not exist yet.
  SetWindowLongPtrW(window_, GWLP_HWNDPARENT,
                    reinterpret_cast<LONG_PTR>(owner ? owner->Peer().NativeHandle() : nullptr));
  SetWindowTextW(window_, Wide(form_.Caption()).c_str());
  // SWP_FRAMECHANGED makes a change of caption style take effect, and the topmost state is applied
  // again on every call.
  SetWindowPos(window_, form_.Topmost() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ApplyRegion();
}

void Win32Peer::ApplyRegion() {
  if (auto corners = form_.RoundedCorners()) {
    HRGN region = CreateRoundRectRgn(0, 0, form_.Width() + 1, form_.Height() + 1, corners->width,
                                     corners->height);
    SetWindowRgn(window_, region, TRUE);  // the window owns the region from here
  } else {
    // Passing a null region removes any earlier rounding.
    SetWindowRgn(window_, nullptr, TRUE);
  }
}

// Areas are merged into one rectangle that covers both: {0,0,10,10} followed by {20,20,30,30}
// becomes {0,0,30,30}.
void Win32Peer::Invalidate(const Rect& area) {
  if (!window_) return;  // a window made later is painted whole when it shows
  if (pendingInvalid_.Empty()) host_.QueueInvalid(*this);
  pendingInvalid_ = pendingInvalid_.Union(area);
}

void Win32Peer::FlushInvalid() {
  if (pendingInvalid_.Empty()) return;
  RECT r{pendingInvalid_.left, pendingInvalid_.top, pendingInvalid_.right, pendingInvalid_.bottom};
  // Cleared before InvalidateRect, so the next Invalidate queues the peer again.
  pendingInvalid_ = {};
  InvalidateRect(window_, &r, FALSE);
}

void Win32Peer::SetMouseCapture(bool captured) {
  if (!window_) return;
  if (captured) {
    SetCapture(window_);
  } else if (GetCapture() == window_) {
    ReleaseCapture();
  }
}

void Win32Peer::BringToFront() {
  EnsureWindow();
  // A minimised window is restored first; otherwise bringing it to the top would leave it iconic.
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  if (form_.NoActivate()) {
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else {
    SetForegroundWindow(window_);
    BringWindowToTop(window_);
  }
}

void Win32Peer::EnsureBackBuffer(int width, int height) {
  // The buffers are remade only when the size changes, and the old buffer contents are discarded.
  if (buffer_.Width() == width && buffer_.Height() == height && dib_) return;
  buffer_ = Bitmap(width, height, 0xFF000000);
  if (!bufferDc_) bufferDc_ = CreateCompatibleDC(nullptr);
  if (previousDib_) SelectObject(bufferDc_, previousDib_);
  if (dib_) DeleteObject(dib_);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, like Bitmap rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  dib_ = CreateDIBSection(bufferDc_, &info, DIB_RGB_COLORS, &dibBits_, nullptr, 0);
  previousDib_ = SelectObject(bufferDc_, dib_);
}

// Only the dirty part of the client area is rendered, copied and blitted. The form is reported as
// painted only when that dirty part was the whole client area: for a 300×200 client with rcPaint
// {0,0,300,200}, paintedWhole is true, and for any smaller area it is false.
void Win32Peer::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  RECT client;
  GetClientRect(window_, &client);
  // The client rectangle always starts at 0,0, so its right and bottom edges are the width and
  // height.
  const int width = client.right, height = client.bottom;
  bool paintedWhole = false;
  if (width > 0 && height > 0) {
    EnsureBackBuffer(width, height);
    const Rect dirty = Rect{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom}
                           .Intersect({0, 0, width, height});
    if (!dirty.Empty() && dibBits_) {
      // The guard keeps an exception thrown by Render inside the paint, so BeginPaint is still
      // matched by EndPaint.
      App().Guard([&] { form_.Render(buffer_, dirty); });
      auto* dib = static_cast<std::uint32_t*>(dibBits_);
      for (int y = dirty.top; y < dirty.bottom; ++y) {
        // The DIB is exactly as wide as the client area, so row y starts at y * width.
        std::memcpy(dib + static_cast<std::size_t>(y) * width + dirty.left, buffer_.Row(y) + dirty.left,
                    static_cast<std::size_t>(dirty.Width()) * sizeof(std::uint32_t));
      }
      GdiFlush();
      BitBlt(dc, dirty.left, dirty.top, dirty.Width(), dirty.Height(), bufferDc_, dirty.left, dirty.top, SRCCOPY);
      paintedWhole = dirty == Rect{0, 0, width, height};
    }
  }
  EndPaint(window_, &ps);
  // This is called after EndPaint, so a process that exits here has already completed the paint.
  if (paintedWhole) host_.FormPainted(form_);
}

LRESULT Win32Peer::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the whole client area is painted from the back buffer
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      const MouseButton button = message == WM_LBUTTONDOWN ? MouseButton::Left
                               : message == WM_RBUTTONDOWN ? MouseButton::Right
                                                           : MouseButton::Middle;
      Deliver([&] { form_.DispatchMouseDown(button, ShiftFromKeys(wParam), ClientPoint(lParam)); });
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const MouseButton button = message == WM_LBUTTONUP ? MouseButton::Left
                               : message == WM_RBUTTONUP ? MouseButton::Right
                                                         : MouseButton::Middle;
      Deliver([&] { form_.DispatchMouseUp(button, ShiftFromKeys(wParam), ClientPoint(lParam)); });
      return 0;
    }
    // If TrackMouseEvent fails, the flag stays false and the request is made again on the next
    // move.
    case WM_MOUSEMOVE:
      if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
      }
      Deliver([&] { form_.DispatchMouseMove(ShiftFromKeys(wParam), ClientPoint(lParam)); });
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      Deliver([&] { form_.DispatchMouseLeave(); });
      return 0;
    case WM_MOUSEWHEEL:
      Deliver([&] {
        // The wheel message gives screen coordinates, so they are passed through unchanged instead
        // of through ClientPoint.
        form_.DispatchMouseWheel(ShiftFromKeys(GET_KEYSTATE_WPARAM(wParam)), GET_WHEEL_DELTA_WPARAM(wParam),
                                 {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      });
      return 0;
    case WM_CAPTURECHANGED:
      // lParam is the window that now holds the capture, so the form is told only when another
      // window has taken it.
      if (reinterpret_cast<HWND>(lParam) != window_) Deliver([&] { form_.CaptureLost(); });
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Key messages carry no modifier flags, so the host's key-state query supplies them.
      Deliver([&] { form_.DispatchKeyDown(static_cast<int>(wParam), host_.KeyboardShiftState()); });
      break;  // the system still sees system keys (Alt+F4 closes)
    case WM_KEYUP:
    case WM_SYSKEYUP:
      Deliver([&] { form_.DispatchKeyUp(static_cast<int>(wParam), host_.KeyboardShiftState()); });
      break;
    case WM_MOUSEACTIVATE:
      // Clicking a no-activate form does not activate it.
      if (form_.NoActivate()) return MA_NOACTIVATE;
      break;
    case WM_WINDOWPOSCHANGED: {
      // The window was moved by the user or the system, not by the form, so its screen rectangle
      // is reported back to the form.
      if (settingBounds_) break;
      RECT r;
      GetWindowRect(window_, &r);
      Deliver([&] { form_.NativeBoundsChanged({r.left, r.top, r.right, r.bottom}); });
      break;
    }
    case WM_CLOSE:
      Deliver([&] { form_.Close(); });
      // Returning 0 keeps DefWindowProc from destroying the window; Form::Close decides what
      // happens instead.
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace

Win32Host::Win32Host(HINSTANCE instance) : instance_(instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = TimerWindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"TessaroTimers";
  RegisterClassExW(&windowClass);
  // A message-only window cannot be seen and only receives messages, such as the timers' WM_TIMER.
  timerWindow_ = CreateWindowExW(0, L"TessaroTimers", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  // Set after creation, so messages sent while the window was being created find no host.
  SetWindowLongPtrW(timerWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Host::~Win32Host() { DestroyWindow(timerWindow_); }

std::unique_ptr<WindowPeer> Win32Host::CreatePeer(Form& form) {
  return std::make_unique<Win32Peer>(*this, form);
}

Color Win32Host::ResolveColor(Color color) {
  // A top byte of 0xFF marks a system colour whose index is in the low byte. Any other value has
  // its top byte stripped: 0x80123456 becomes 0x00123456.
  if ((color >> 24) == 0xFF) return static_cast<Color>(GetSysColor(static_cast<int>(color & 0xFF)));
  return color & 0x00FFFFFF;
}

ShiftState Win32Host::KeyboardShiftState() {
  ShiftState shift = 0;
  // GetKeyState gives the state as of the message now being handled, not the live keyboard.
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (GetKeyState(VK_LBUTTON) < 0) shift |= ssLeft;
  if (GetKeyState(VK_RBUTTON) < 0) shift |= ssRight;
  if (GetKeyState(VK_MBUTTON) < 0) shift |= ssMiddle;
  return shift;
}

LRESULT CALLBACK Win32Host::TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (host) {
      // An id that is no longer in the map, such as a WM_TIMER already queued for a timer since
      // stopped, is ignored.
      auto it = host->timers_.find(static_cast<UINT_PTR>(wParam));
      if (it != host->timers_.end()) {
        Timer* timer = it->second;
        Deliver([&] { timer->Fire(); });
      }
    }
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void Win32Host::StartTimer(Timer& timer) {
  auto it = timerIds_.find(&timer);
  // A running timer keeps its id, so calling SetTimer again restarts it instead of adding a second
  // one. New ids count up from 1 and are never reused: A gets 1, B gets 2, and A stopped then
  // started gets 3.
  UINT_PTR id = it != timerIds_.end() ? it->second : nextTimerId_++;
  timerIds_[&timer] = id;
  timers_[id] = &timer;
  SetTimer(timerWindow_, id, static_cast<UINT>(timer.Interval()), nullptr);
}

void Win32Host::StopTimer(Timer& timer) {
  auto it = timerIds_.find(&timer);
  if (it == timerIds_.end()) return;
  KillTimer(timerWindow_, it->second);
  timers_.erase(it->second);
  timerIds_.erase(it);
}

void Win32Host::QueueInvalid(WindowPeer& peer) { invalidPeers_.push_back(&peer); }

void Win32Host::ForgetPeer(WindowPeer& peer) { std::erase(invalidPeers_, &peer); }

// The queue is moved out and cleared before the peers are flushed, so the list is empty afterwards
// whatever state the move left it in.
void Win32Host::FlushInvalid() {
  auto peers = std::move(invalidPeers_);
  invalidPeers_.clear();
  for (WindowPeer* peer : peers) static_cast<Win32Peer*>(peer)->FlushInvalid();
}

// Returns false when the queue is empty (when not waiting), on WM_QUIT, or when GetMessage fails
// with -1.
bool Win32Host::PumpOne(bool wait) {
  // Whatever changed outside a message (start-up, a modal loop's set-up) is painted too.
  FlushInvalid();
  MSG message;
  if (wait) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      terminated_ = true;
      return false;
    }
  } else {
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    if (message.message == WM_QUIT) {
      terminated_ = true;
      // A WM_QUIT taken by a non-waiting pump is posted again, so a waiting loop further out also
      // sees it.
      PostQuitMessage(static_cast<int>(message.wParam));  // leave it for the outer loop
      return false;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
  App().FlushDestroyed();
  FlushInvalid();
  return true;
}

void Win32Host::ProcessMessages() {
  while (!terminated_ && PumpOne(false)) {
  }
}

void Win32Host::RunMessageLoop() {
  while (!terminated_ && PumpOne(true)) {
  }
}

// Disables every visible, enabled top-level window of this thread apart from the dialog. It then
// pumps messages until a modal result is set, the dialog is hidden, the program terminates, or the
// queue ends. Afterwards it re-enables only the windows it disabled itself.
void Win32Host::RunModalLoop(Form& form) {
  // Only the dialog takes input while it is up, as with the form library's modal windows.
  HWND dialog = static_cast<HWND>(form.Peer().NativeHandle());
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&disabled));
  std::erase_if(disabled, [&](HWND w) { return w == dialog || !IsWindowVisible(w) || !IsWindowEnabled(w); });
  for (HWND w : disabled) EnableWindow(w, FALSE);
  while (!terminated_ && form.ModalResult() == mrNone && form.Visible() && PumpOne(true)) {
  }
  for (HWND w : disabled) EnableWindow(w, TRUE);
}

void Win32Host::Terminate() {
  terminated_ = true;
  // The flag stops the loops at their next check, and the quit message wakes a GetMessage that is
  // waiting.
  PostQuitMessage(0);
}

void Win32Host::FormPainted(Form& form) {
  // ExitProcess ends the process at once, with no destructors or teardown run.
  if (&form == exitAfterPaintOf_) ExitProcess(0);
}

}  // namespace ui::win32
