/*
 * Checks that Win32ResourceLoader loads a resource library found beside the program and reads raw
 * named resources from it. It must give nothing for unknown or empty names and for libraries that
 * cannot be loaded.
 */
#include "platform/win32/Win32ResourceLoader.h"

#include <gtest/gtest.h>

#include "WineTestSupport.h"

namespace platform::win32 {
namespace {

// TessaroTestResources.dll lies beside the tests (TestResources.rc).
TEST(Win32ResourceLoader, ReadsRawDataByNameFromTheLibraryBesideTheProgram) {
  Win32ResourceLoader loader;
  const auto library = loader.Load("TessaroTestResources.dll");
  ASSERT_TRUE(library);
  EXPECT_EQ(library->RawData("RC_TEXT"), "Tessaro");
  EXPECT_EQ(library->RawData("rc_text"), "Tessaro") << "resource names ignore letter case";
  // The explicit length makes the expected value exactly four bytes long.
  EXPECT_EQ(library->RawData("RC_WORDS"), std::string("\x01\x02\x03\x04", 4));
  EXPECT_FALSE(library->RawData("RC_missing").has_value());
  EXPECT_FALSE(library->RawData("").has_value());
}

TEST(Win32ResourceLoader, NothingForALibraryThatIsNotThere) {
  Win32ResourceLoader loader;
  EXPECT_FALSE(loader.Load("TessaroNoSuchLibrary.dll"));
  EXPECT_FALSE(loader.Load(""));
}

}  // namespace
}  // namespace platform::win32
