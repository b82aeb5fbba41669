#pragma once
// One running copy per user and session. The first copy holds a named mutex and a hidden
// message-only window (the receiver). A later copy finds the receiver, hands it its command
// line (WM_COPYDATA marked with our signature), lets the first copy take the foreground and
// asks it to come to the front; then it reports "not first" and should end.
//
// Use on the UI thread, before the main window exists:
//   Win32SingleInstance single;               // or the one from MakeServices()
//   if (!single.Claim(commandLine)) return 0;  // another copy runs and has been told
//   ... create the main window ...
//   single.AttachWindow(mainHwnd);             // the window to restore and bring forward
// The receiver lives on the claiming thread, so that thread's message loop serves it.
#include <string>

#include "platform/SingleInstance.h"

namespace platform::win32 {

class Win32SingleInstance final : public SingleInstance {
 public:
  // `name` tells programs apart; tests use their own so as not to meet a running Tessaro.
  explicit Win32SingleInstance(std::string name = "Tessaro");
  ~Win32SingleInstance() override;
  Win32SingleInstance(const Win32SingleInstance&) = delete;
  Win32SingleInstance& operator=(const Win32SingleInstance&) = delete;

  bool Claim(const std::string& commandLine) override;
  // The handler runs on the claiming thread, from its message loop.
  void OnHandOver(std::function<void(const std::string& commandLine)> handler) override;

  // The first copy's main window (an HWND): restored if minimised and brought to the front
  // when a later start asks. Until one is attached such a request changes nothing.
  void AttachWindow(void* hwnd) { window_ = hwnd; }

  // Marks our WM_COPYDATA; the receiver ignores any other.
  static constexpr unsigned long kSignature = 0x54534931;  // "TSI1"
  // The longest command line handed over, in UTF-16 units (the system's own limit).
  static constexpr std::size_t kMaxCommandLine = 32767;

  // What the receiver does with its messages (public for its window procedure).
  bool Receive(unsigned long signature, const void* data, unsigned long size);
  void ComeToFront();

 private:
  void ListenWhenReady();
  void HandOver(const std::string& commandLine);

  std::wstring mutexName_;
  std::wstring className_;
  void* mutex_ = nullptr;
  void* receiver_ = nullptr;
  bool classRegistered_ = false;
  bool claimed_ = false;
  bool first_ = false;
  void* window_ = nullptr;
  std::function<void(const std::string&)> handler_;
};

}  // namespace platform::win32
