/*
 * Checks that Win32ShellLinks reads the target path from a shortcut file and gives an empty string
 * for anything that is not a readable shortcut. SaveLink makes the shortcuts with the system's own
 * shell link COM object, so the reader is tested on files it did not write itself.
 */
#include "platform/win32/Win32ShellLinks.h"

#include <gtest/gtest.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "WineTestSupport.h"
#include "platform/win32/ComScope.h"
#include "platform/win32/Win32FileSystem.h"

namespace platform::win32 {
namespace {

using winetest::TempFolder;
using winetest::Wide;

// Saves a shortcut to `target` as `link` with the shell's own link object.
bool SaveLink(const std::string& link, const std::string& target) {
  ComScope com;
  ComRef<IShellLinkW> shellLink;
  ComRef<IPersistFile> file;
  // Each step runs only if the one before succeeded; the first failure makes the whole result
  // false.
  return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                    shellLink.Out())) &&
         SUCCEEDED(shellLink->SetPath(Wide(target).c_str())) &&
         SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, file.Out())) &&
         SUCCEEDED(file->Save(Wide(link).c_str(), TRUE));
}

// Wine keeps a shortcut's path in the ANSI code page, so the names are ones that page holds.
TEST(Win32ShellLinks, ReadsTheTargetOfAShortcut) {
  TempFolder folder(L"tessaro-links");
  Win32FileSystem files;
  // The name must fit the ANSI code page: the Cyrillic one when that page is 1251, the accented
  // Latin one otherwise.
  const std::string name = GetACP() == 1251 ? "Редактор" : "Éditeur";
  const std::string target = folder / (name + ".exe");
  // The target gets content first so the shortcut points at a file that exists.
  ASSERT_TRUE(files.WriteFileAtomic(target, "MZ"));
  const std::string link = folder / (name + ".lnk");
  ASSERT_TRUE(SaveLink(link, target));
  Win32ShellLinks links;
  const std::string read = links.Target(link);
  // Compared without regard to letter case, so only the path itself must match.
  EXPECT_EQ(lstrcmpiW(Wide(read).c_str(), Wide(target).c_str()), 0) << read << " against " << target;
}

TEST(Win32ShellLinks, NoTargetForMissingOrForeignFiles) {
  TempFolder folder;
  Win32FileSystem files;
  ASSERT_TRUE(files.WriteFileAtomic(folder / "text.lnk", "not a shortcut"));
  Win32ShellLinks links;
  EXPECT_EQ(links.Target(folder / "missing.lnk"), "");
  EXPECT_EQ(links.Target(folder / "text.lnk"), "");
  // A folder is neither missing nor a shortcut file, and it must also give an empty target.
  EXPECT_EQ(links.Target(folder.Path()), "");
}

}  // namespace
}  // namespace platform::win32
