// Launching from the icon view with the fake shell: the click or double click that `ProgrammRun`
// chooses, the 250-millisecond rule on the scripted clock, the trimmed file with its own folder,
// and the command-line fallback.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "platform/headless/FakeShell.h"

namespace {

using platform::ShowCommand;
using platform::headless::FakeShell;
using screen_test::CatalogueFile;

// Each test or case builds its own Launcher, so the fake shell's `opened` and `ran` lists start
// empty and nothing carries over from an earlier launch.
struct Launcher {
  // One tab with one item whose Exec is `exec`, launched as `programmRun` says.
  explicit Launcher(const std::string& exec, const std::string& programmRun = "OnClick") {
    CatalogueFile file;
    file.Item(file.Tab("Programs"), "Editor", exec);
    // The catalogue and the settings file are both written before `Start`, so the program finds
    // them when it starts.
    file.WriteTo(program);
    program.WriteFile("Tessaro.ini", "[Actions]\r\nProgrammRun=" + programmRun + "\r\n");
    EXPECT_TRUE(program.Start());
  }
  FakeShell& shell() { return *program.Fakes().shell; }
  ui::Point icon() { return screen_test::PictureCentre(program, 0); }
  // Press and release happen at the same point, with the scripted clock moved by exactly `ms`
  // between them, so the hold time is known to the millisecond.
  void PressFor(std::uint64_t ms) {
    program.Host().Press(icon());
    program.Host().Advance(ms);
    program.Host().Release(icon());
  }
  ProgramFixture program;
};

// The folder expected for this path is everything up to and including its last backslash.
constexpr const char* kEditor = "C:\\Programs\\Editor\\editor.exe";

TEST(Launch, AClickWithinAQuarterSecondOfItsPressStartsTheItem) {
  struct Case {
    std::uint64_t heldMs;
    bool starts;
  };
  // The cases sit on both sides of the limit: 249 ms still starts the item and 250 ms does not, so
  // a hold must be shorter than 250 ms.
  for (const Case c : {Case{0, true}, Case{249, true}, Case{250, false}, Case{300, false}}) {
    SCOPED_TRACE(c.heldMs);
    Launcher launcher(kEditor);
    launcher.PressFor(c.heldMs);
    if (!c.starts) {
      EXPECT_TRUE(launcher.shell().opened.empty());
      continue;
    }
    // The expected request is the trimmed Exec as the file, no parameters, the item's own folder
    // with its trailing backslash, and the normal show command.
    const std::vector<FakeShell::OpenRequest> expected{{kEditor, "", "C:\\Programs\\Editor\\", ShowCommand::Show}};
    EXPECT_EQ(launcher.shell().opened, expected);
    // The open succeeded, so the command-line fallback was never used.
    EXPECT_TRUE(launcher.shell().ran.empty());
  }
}

TEST(Launch, TheCaptionStartsTheItemToo) {
  Launcher launcher(kEditor);
  launcher.program.Host().Click(screen_test::CaptionCentre(launcher.program, 0));
  EXPECT_EQ(launcher.shell().opened.size(), 1u);
}

TEST(Launch, ClickOrDoubleClickAsTheSettingSays) {
  struct Case {
    const char* programmRun;
    std::uint64_t secondPressAfterMs;  // 0: a single click
    std::size_t starts;
  };
  const Case cases[] = {
      {"OnClick", 0, 1},
      {"OnClick", 200, 1},  // the second press of a double click starts nothing more
      {"OnDblClick", 0, 0},
      {"OnDblClick", 200, 1},
      {"OnDblClick", 400, 0},  // both presses must fall within 250 milliseconds
      {"Never", 0, 0},
      {"Never", 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.programmRun) + " " + std::to_string(c.secondPressAfterMs));
    Launcher launcher(kEditor, c.programmRun);
    auto& host = launcher.program.Host();
    // `Click` does not move the clock between press and release, so each click counts as a quick
    // one.
    host.Click(launcher.icon());
    if (c.secondPressAfterMs > 0) {
      host.Advance(c.secondPressAfterMs);
      host.Click(launcher.icon());
    }
    EXPECT_EQ(launcher.shell().opened.size(), c.starts);
  }
}

TEST(Launch, WhatTheShellRefusesRunsAsACommandLine) {
  const std::string exec = "C:\\Tools\\convert.exe --all \"D:\\Фото\"";
  Launcher launcher(exec);
  // The open is still tried once, and `ran` then receives the whole Exec string, arguments and
  // Cyrillic path included.
  launcher.shell().openResultFor[exec] = 2;  // no file of that name
  launcher.PressFor(10);
  ASSERT_EQ(launcher.shell().opened.size(), 1u);
  const std::vector<FakeShell::RunRequest> expected{{exec, "", ShowCommand::Show}};
  EXPECT_EQ(launcher.shell().ran, expected);
}

TEST(Launch, BlanksAroundExecAreLeftOut) {
  // A leading space, space and tab, plus trailing spaces, are all dropped before the file and its
  // folder are worked out.
  Launcher launcher("  \tC:\\Programs\\Editor\\editor.exe  ");
  launcher.PressFor(10);
  ASSERT_EQ(launcher.shell().opened.size(), 1u);
  EXPECT_EQ(launcher.shell().opened[0].file, kEditor);
  EXPECT_EQ(launcher.shell().opened[0].directory, "C:\\Programs\\Editor\\");
}

TEST(Launch, AnItemWithoutExecStartsNothing) {
  // An all-blank Exec becomes empty once trimmed, so it is treated like no Exec at all.
  for (const char* exec : {"", "   "}) {
    Launcher launcher(exec);
    launcher.PressFor(10);
    EXPECT_TRUE(launcher.shell().opened.empty());
    EXPECT_TRUE(launcher.shell().ran.empty());
  }
}

TEST(Launch, TheWorkingFolderIsTheItemsOwn) {
  struct Case {
    const char* path;
    const char* folder;
  };
  const Case cases[] = {
      {"C:\\Programs\\Editor\\editor.exe", "C:\\Programs\\Editor\\"},
      {"D:\\Documents\\", "D:\\Documents\\"},  // a folder opens in itself
      {"D:\\Документы\\отчёт.docx", "D:\\Документы\\"},
      {"D:notes.txt", "D:"},
      {"notepad.exe", ""},
      {"\\\\server\\share\\tool.exe", "\\\\server\\share\\"},
  };
  // `DirectoryPart` is called directly, with no running program. A drive-relative name such as
  // "D:notes.txt" keeps "D:", and a bare name gives an empty folder.
  for (const Case& c : cases) EXPECT_EQ(screen::DirectoryPart(c.path), c.folder) << c.path;
}

}  // namespace
