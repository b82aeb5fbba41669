#pragma once
// Top-level windows as a test lays them out. The actions change the fake's state the way the
// system would (a minimised window is minimised, the window brought forward is on top and in
// the foreground) and are recorded in order.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/TopLevelWindows.h"

namespace platform::headless {

class FakeTopLevelWindows final : public TopLevelWindows {
 public:
  struct Window {
    WindowHandle handle = WindowHandle::None;
    WindowFacts facts;
    std::string title;
    std::string programFile;
    bool minimized = false;
  };
  enum class Action { Minimize, Restore, SwitchTo, BringToFront };
  struct Done {
    Action action;
    WindowHandle window;
    bool operator==(const Done&) const = default;
  };

  // A shown, unowned window of the kind every program's main window is; it goes below those
  // already there. Returns its handle (1, 2, 3, …).
  WindowHandle AddAppWindow(std::string title, std::string programFile = "C:\\Programs\\App.exe") {
    Window w;
    w.handle = static_cast<WindowHandle>(++lastHandle_);
    w.facts.style = window_style::Visible;
    w.facts.visible = true;
    w.title = std::move(title);
    w.programFile = std::move(programFile);
    windows.push_back(std::move(w));
    return windows.back().handle;
  }
  Window* Find(WindowHandle handle) {
    const auto it = std::find_if(windows.begin(), windows.end(),
                                 [&](const Window& w) { return w.handle == handle; });
    return it != windows.end() ? &*it : nullptr;
  }

  std::vector<WindowHandle> List() override {
    ++listCount;
    std::vector<WindowHandle> handles;
    for (const Window& w : windows) handles.push_back(w.handle);
    return handles;
  }
  std::optional<WindowFacts> Facts(WindowHandle window) override {
    const Window* w = Find(window);
    return w ? std::optional(w->facts) : std::nullopt;
  }
  std::string Title(WindowHandle window) override {
    const Window* w = Find(window);
    return w ? w->title : std::string();
  }
  std::string ProgramFile(WindowHandle window) override {
    const Window* w = Find(window);
    return w ? w->programFile : std::string();
  }
  ProgramIcons Icons(const std::string& programFile) override {
    iconRequests.push_back(programFile);
    const auto it = icons.find(programFile);
    return it != icons.end() ? it->second : defaultIcons;
  }
  bool IsMinimized(WindowHandle window) override {
    const Window* w = Find(window);
    return w && w->minimized;
  }
  WindowHandle Foreground() override { return foreground; }

  void Minimize(WindowHandle window) override {
    done.push_back({Action::Minimize, window});
    if (Window* w = Find(window)) {
      w->minimized = true;
      if (foreground == window) foreground = WindowHandle::None;
    }
  }
  void Restore(WindowHandle window) override {
    done.push_back({Action::Restore, window});
    if (Window* w = Find(window)) w->minimized = false;
  }
  void SwitchTo(WindowHandle window) override {
    done.push_back({Action::SwitchTo, window});
    Raise(window);
  }
  void BringToFront(WindowHandle window) override {
    done.push_back({Action::BringToFront, window});
    Raise(window);
  }

  // Z-order, topmost first.
  std::vector<Window> windows;
  WindowHandle foreground = WindowHandle::None;
  // What Icons answers for a file, and for every other file.
  std::map<std::string, ProgramIcons> icons;
  ProgramIcons defaultIcons{ui::Bitmap(32, 32, 0xFF808080), ui::Bitmap(16, 16, 0xFF808080)};
  std::vector<std::string> iconRequests;
  std::vector<Done> done;
  int listCount = 0;

 private:
  void Raise(WindowHandle window) {
    const auto it = std::find_if(windows.begin(), windows.end(),
                                 [&](const Window& w) { return w.handle == window; });
    if (it == windows.end()) return;
    Window raised = std::move(*it);
    windows.erase(it);
    raised.minimized = false;
    windows.insert(windows.begin(), std::move(raised));
    foreground = window;
  }

  std::uint64_t lastHandle_ = 0;
};

}  // namespace platform::headless
