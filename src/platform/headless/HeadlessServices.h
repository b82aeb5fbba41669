#pragma once
// The service bundle of the native build: real files on disk, Windows-1251 as the ANSI code
// page, the native picture codecs and an inspectable fake for everything else.
#include "platform/Services.h"
#include "platform/headless/FakeDesktop.h"
#include "platform/headless/FakeLocale.h"
#include "platform/headless/FakeMessageBoxes.h"
#include "platform/headless/FakeProcess.h"
#include "platform/headless/FakeResourceLoader.h"
#include "platform/headless/FakeShell.h"
#include "platform/headless/FakeShellLinks.h"
#include "platform/headless/FakeSingleInstance.h"
#include "platform/headless/FakeTopLevelWindows.h"

namespace platform::headless {

// Typed views of the fakes inside a bundle, for tests to set up and inspect. The bundle owns
// them; these stay valid while it lives.
struct Fakes {
  FakeShell* shell = nullptr;
  FakeSingleInstance* singleInstance = nullptr;
  FakeDesktop* desktop = nullptr;
  FakeProcess* process = nullptr;
  FakeShellLinks* shellLinks = nullptr;
  FakeResourceLoader* resources = nullptr;
  FakeTopLevelWindows* windows = nullptr;
  FakeLocale* locale = nullptr;
  FakeMessageBoxes* messageBoxes = nullptr;
};

Services MakeServices(Fakes* fakes = nullptr);

}  // namespace platform::headless
