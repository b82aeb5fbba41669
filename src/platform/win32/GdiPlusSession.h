#pragma once
// GDI+ for the life of this object. GDI+ is started once for the whole process and shut down
// when the last session ends, so the codecs and the UI host may each hold one. Not to be
// created or destroyed inside DllMain or by a static object's destructor.
namespace platform::win32 {

class GdiPlusSession {
 public:
  GdiPlusSession();
  ~GdiPlusSession();
  GdiPlusSession(const GdiPlusSession&) = delete;
  GdiPlusSession& operator=(const GdiPlusSession&) = delete;

  // False when GDI+ could not be started; nothing of it may then be used.
  bool Ready() const { return ready_; }

 private:
  bool ready_ = false;
};

}  // namespace platform::win32
