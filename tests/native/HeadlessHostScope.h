#pragma once
// Installs a fresh headless host as the application's host for the life of a test.
#include "ui/Application.h"
#include "ui/headless/HeadlessHost.h"

class HeadlessHostScope {
 public:
  HeadlessHostScope() { ui::App().SetHost(&host_); }
  ~HeadlessHostScope() {
    ui::App().FlushDestroyed();
    ui::App().SetMainForm(nullptr);
    ui::App().SetHost(nullptr);
  }
  ui::headless::HeadlessHost& Host() { return host_; }

 private:
  ui::headless::HeadlessHost host_;
};
