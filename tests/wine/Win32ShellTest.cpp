/*
 * Checks Win32Shell's two ways of starting a program, Open and RunCommandLine, by running the
 * helper program. The helper writes its working folder and its words into a marker file. Success
 * shows in that file's text. A missing program, an empty name or command line, or a missing
 * working folder must be refused.
 */
#include "platform/win32/Win32Shell.h"

#include <gtest/gtest.h>

#include "WineTestSupport.h"
#include "platform/win32/Win32FileSystem.h"

namespace platform::win32 {
namespace {

using winetest::Quoted;
using winetest::TempFolder;

// The marker file the helper writes: its working folder, then its words.
std::string MarkerText(const std::string& path) {
  // Returns a fallback text rather than failing, so the comparison below shows which step went
  // wrong.
  if (!winetest::WaitForFile(path)) return "(no marker)";
  Win32FileSystem files;
  return files.ReadFile(path).value_or("(unreadable)");
}

TEST(Win32Shell, OpenStartsAProgramWithItsParametersInItsFolder) {
  TempFolder folder;
  Win32Shell shell;
  const std::string marker = folder / "открыт.txt";
  const int result = shell.Open(winetest::HelperPath(), "marker " + Quoted(marker) + " слово",
                                folder.Path(), ShowCommand::Hide);
  // Values above 32 count as success here, and 32 or less as a refusal.
  EXPECT_GT(result, 32);
  // The helper writes its words from the third argument on, so "слово" lands on the line after the
  // folder.
  EXPECT_EQ(MarkerText(marker), folder.Path() + "\nслово");
}

TEST(Win32Shell, OpenOfAMissingFileIsARefusal) {
  TempFolder folder;
  Win32Shell shell;
  EXPECT_LE(shell.Open(folder / "нет такого.exe", "", "", ShowCommand::Show), 32);
  EXPECT_LE(shell.Open("", "", "", ShowCommand::Show), 32);
}

TEST(Win32Shell, RunCommandLineKeepsUnicodeAndTheWorkingFolder) {
  TempFolder folder;
  Win32Shell shell;
  // Through the ANSI code page these names would not survive.
  const std::string marker = folder / "запуск ✓.txt";
  // The marker path is quoted because its name holds a space; unquoted, it would split into two
  // arguments.
  ASSERT_TRUE(shell.RunCommandLine(Quoted(winetest::HelperPath()) + " marker " + Quoted(marker) + " Ёж",
                                   folder.Path(), ShowCommand::Hide));
  EXPECT_EQ(MarkerText(marker), folder.Path() + "\nЁж");
}

TEST(Win32Shell, RunCommandLineOfAMissingProgramFails) {
  TempFolder folder;
  Win32Shell shell;
  EXPECT_FALSE(shell.RunCommandLine(Quoted(folder / "нет.exe") + " x", "", ShowCommand::Show));
  EXPECT_FALSE(shell.RunCommandLine("", "", ShowCommand::Show));
  // An existing program still fails when its working folder does not exist.
  EXPECT_FALSE(shell.RunCommandLine(Quoted(winetest::HelperPath()), folder / "missing folder",
                                    ShowCommand::Show));
}

}  // namespace
}  // namespace platform::win32
