/*
 * Counts live sessions under one lock: the first starts GDI+ and stores its token, and the last
 * ready one to be destroyed shuts it down.
 */
#include "platform/win32/GdiPlusSession.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <mutex>

namespace platform::win32 {

namespace {

std::mutex gLock;
int gSessions = 0;
ULONG_PTR gToken = 0;

}  // namespace

GdiPlusSession::GdiPlusSession() {
  std::lock_guard<std::mutex> hold(gLock);
  if (gSessions == 0) {
    Gdiplus::GdiplusStartupInput input;
    // On failure ready_ stays false and the count is not raised, so this object's destructor skips
    // the shutdown.
    if (Gdiplus::GdiplusStartup(&gToken, &input, nullptr) != Gdiplus::Ok) return;
  }
  ++gSessions;
  ready_ = true;
}

GdiPlusSession::~GdiPlusSession() {
  if (!ready_) return;
  std::lock_guard<std::mutex> hold(gLock);
  if (--gSessions == 0) Gdiplus::GdiplusShutdown(gToken);
}

}  // namespace platform::win32
