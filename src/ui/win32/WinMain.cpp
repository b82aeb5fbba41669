// Entry of the Windows program: the services and the single-instance check, then the Win32
// host and the program itself.
#include <windows.h>

#include <optional>
#include <string>

#include "app/Program.h"
#include "app/TfrmMain.h"
#include "platform/Log.h"
#include "platform/Unicode.h"
#include "platform/win32/Win32Services.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32SingleInstance.h"
#include "ui/Application.h"
#include "ui/win32/Win32Host.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The developer's log goes to the debugger's output.
  platform::Log::SetSink([](std::string_view line) {
    const std::u16string text = platform::Utf8ToUtf16(std::string(line) + "\n");
    OutputDebugStringW(reinterpret_cast<const wchar_t*>(text.c_str()));
  });
  const wchar_t* commandLine = GetCommandLineW();
  const std::u16string wide(commandLine, commandLine + wcslen(commandLine));

  // The host comes once this copy knows it is the only one: a copy that only hands over its
  // command line makes no window. It is declared first so that it outlives the program's forms.
  std::optional<ui::win32::Win32Host> host;
  platform::win32::Win32ServiceViews views;
  app::Program program(platform::win32::MakeServices(&views));
  if (!program.Claim(platform::Utf16ToUtf8(wide))) return 0;
  host.emplace(instance);
  ui::App().SetHost(&*host);
  program.Start();
  void* mainWindow = program.MainWindow().Peer().NativeHandle();
  views.singleInstance->AttachWindow(mainWindow);
  views.shell->SetOwnerWindow(mainWindow);
  // For measuring start-up: end once the main window has been painted completely.
  if (GetEnvironmentVariableW(L"TESSARO_EXIT_AFTER_FIRST_PAINT", nullptr, 0) > 0) {
    host->ExitAfterFirstPaint(program.MainWindow());
  }
  program.Run();
  return 0;
}
