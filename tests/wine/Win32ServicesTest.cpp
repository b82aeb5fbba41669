/*
 * Checks that MakeServices fills every service slot and writes into the given views the very shell
 * and single-instance objects the services own, so the host reaches the same instances.
 */
#include "platform/win32/Win32Services.h"

#include <gtest/gtest.h>

#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32SingleInstance.h"

namespace platform::win32 {
namespace {

TEST(Win32Services, FillsEverySlotAndShowsTheHostItsShellAndSingleInstance) {
  Win32ServiceViews views;
  Services services = MakeServices(&views);
  EXPECT_TRUE(services.files && services.codePage && services.desktop && services.process &&
              services.shellLinks && services.codecs && services.resources && services.windows &&
              services.locale && services.messageBoxes);
  EXPECT_EQ(views.shell, services.shell.get());
  EXPECT_EQ(views.singleInstance, services.singleInstance.get());
}

}  // namespace
}  // namespace platform::win32
