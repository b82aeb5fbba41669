/*
 * Keeps the one application object. Run shows the main form inside Guard and then enters the
 * host's message loop. Guard turns an escaping exception into a log line plus the optional
 * handler. Removed controls wait in graveyard_ until FlushDestroyed frees them.
 */
#include "ui/Application.h"

#include <exception>

#include "platform/Log.h"
#include "ui/Form.h"

namespace ui {

Application& Application::Instance() {
  static Application instance;
  return instance;
}

void Application::Run() {
  if (mainForm_) Guard([&] { mainForm_->Show(); });
  host_->RunMessageLoop();
}

void Application::Terminate() { host_->Terminate(); }

void Application::ProcessMessages() { host_->ProcessMessages(); }

void Application::Guard(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    platform::Log::Write(std::string("exception dropped by a handler: ") + error.what());
    if (onException_) onException_();
  } catch (...) {
    platform::Log::Write("exception dropped by a handler: of no standard type");
    if (onException_) onException_();
  }
}

void Application::DestroyLater(std::unique_ptr<Control> control) {
  graveyard_.push_back(std::move(control));
}

void Application::FlushDestroyed() {
  // Destroying a control may queue more (its children are freed with it, not queued).
  while (!graveyard_.empty()) {
    // The list is moved out before clearing, so controls queued by these destructors land in a
    // fresh graveyard_ rather than in the vector being cleared; the loop then frees them too.
    auto dead = std::move(graveyard_);
    dead.clear();
  }
}

}  // namespace ui
