/*
 * Checks that MakeServices builds a full service bundle over a Fakes holder. The file system, code
 * page and codecs slots are filled. Every other slot holds the very object the holder exposes. A
 * test can therefore set behaviour through the holder, and the program meets that behaviour
 * through the bundle.
 */
#include "platform/headless/HeadlessServices.h"

#include <gtest/gtest.h>

namespace platform::headless {
namespace {

TEST(HeadlessServices, FillsEverySlotAndShowsTheFakesItHolds) {
  Fakes fakes;
  Services services = MakeServices(&fakes);
  EXPECT_TRUE(services.files && services.codePage && services.codecs);
  EXPECT_EQ(services.shell.get(), fakes.shell);
  EXPECT_EQ(services.singleInstance.get(), fakes.singleInstance);
  EXPECT_EQ(services.desktop.get(), fakes.desktop);
  EXPECT_EQ(services.process.get(), fakes.process);
  EXPECT_EQ(services.shellLinks.get(), fakes.shellLinks);
  EXPECT_EQ(services.resources.get(), fakes.resources);
  EXPECT_EQ(services.windows.get(), fakes.windows);
  EXPECT_EQ(services.locale.get(), fakes.locale);
  EXPECT_EQ(services.messageBoxes.get(), fakes.messageBoxes);

  // What a test sets through a view is what the program sees through the bundle.
  fakes.shell->openResultFor["missing.exe"] = 2;
  EXPECT_EQ(services.shell->Open("missing.exe", "", "", ShowCommand::Show), 2);
  // A file with no configured result gets 42, and both calls are recorded in the order they were
  // made.
  EXPECT_EQ(services.shell->Open("notepad.exe", "", "", ShowCommand::Show), 42);
  ASSERT_EQ(fakes.shell->opened.size(), 2u);
  EXPECT_EQ(fakes.shell->opened[0].file, "missing.exe");

  fakes.resources->resources["RC_folder"] = "png bytes";
  const auto library = services.resources->Load("IMAGERES.DLL");
  ASSERT_TRUE(library);
  // The stored name RC_folder is found as rc_FOLDER, so names match without regard to case. A name
  // never stored gives nothing, and other.dll does not load.
  EXPECT_EQ(library->RawData("rc_FOLDER"), "png bytes");
  EXPECT_FALSE(library->RawData("RC_error").has_value());
  EXPECT_FALSE(services.resources->Load("other.dll"));
}

}  // namespace
}  // namespace platform::headless
