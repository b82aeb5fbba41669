#pragma once
// The application object: the host in use, the main form, the title, and the deferred
// destruction of controls removed while their own events run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Host.h"

namespace ui {

class Application {
 public:
  static Application& Instance();

  void SetHost(Host* host) { host_ = host; }
  Host& GetHost() { return *host_; }
  bool HasHost() const { return host_ != nullptr; }

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  Form* MainForm() const { return mainForm_; }
  void SetMainForm(Form* form) { mainForm_ = form; }

  // Shows the main form and runs the message loop until Terminate.
  void Run();
  void Terminate();
  void ProcessMessages();

  // Runs `action`; an exception it throws is written to the log and handed to the exception
  // handler instead of escaping into the host's message handling.
  void Guard(const std::function<void()>& action);
  void SetExceptionHandler(std::function<void()> handler) { onException_ = std::move(handler); }

  void DestroyLater(std::unique_ptr<Control> control);
  // Frees the controls removed during the event just handled. Hosts call it after each event.
  void FlushDestroyed();

 private:
  Host* host_ = nullptr;
  std::string title_;
  Form* mainForm_ = nullptr;
  std::function<void()> onException_;
  std::vector<std::unique_ptr<Control>> graveyard_;
};

inline Application& App() { return Application::Instance(); }

}  // namespace ui
