/*
 * Checks that Win32SingleInstance lets only the first claimant of a name go on and passes later
 * claimants' command lines to the first one's receiver. Three cases are covered: two objects in
 * one process, the checks Receive makes on raw messages, and two copies of the helper program. In
 * the last case the minimised first copy must receive the hand-over and come forward restored and
 * visible.
 */
#include "platform/win32/Win32SingleInstance.h"

#include <gtest/gtest.h>

#include "WineTestSupport.h"
#include "platform/win32/Win32FileSystem.h"

namespace platform::win32 {
namespace {

using winetest::Quoted;
using winetest::TempFolder;

// A name of this test run's own, so no other program (or earlier run) takes part.
std::string RunName(const char* what) {
  return std::string("TessaroWineTest-") + what + "-" + std::to_string(GetCurrentProcessId());
}

TEST(Win32SingleInstance, ASecondCopyHandsOverItsCommandLine) {
  Win32SingleInstance first(RunName("same-process"));
  std::vector<std::string> received;
  first.OnHandOver([&](const std::string& line) { received.push_back(line); });
  ASSERT_TRUE(first.Claim("first"));
  EXPECT_TRUE(first.Claim("again")) << "claiming twice changes nothing";

  // On the same thread the receiver is called at once.
  Win32SingleInstance second(RunName("same-process"));
  // Same name as first, so this claim fails and its command line goes to first's receiver.
  EXPECT_FALSE(second.Claim("Tessaro.exe /путь \"с пробелом\""));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], "Tessaro.exe /путь \"с пробелом\"");

  // A different name is not affected by the claim held above.
  Win32SingleInstance other(RunName("other-program"));
  EXPECT_TRUE(other.Claim("x"));
}

TEST(Win32SingleInstance, ReceiverTakesOnlyOurWellFormedMessages) {
  Win32SingleInstance single(RunName("receiver"));
  std::vector<std::string> received;
  single.OnHandOver([&](const std::string& line) { received.push_back(line); });
  const wchar_t text[] = L"ab";
  const auto signature = Win32SingleInstance::kSignature;
  // Receive takes a signature, a data pointer and a byte count; any mismatch makes it refuse
  // without calling the receiver.
  EXPECT_FALSE(single.Receive(signature + 1, text, 4)) << "another program's message";
  // Three bytes are not a whole number of two-byte wide characters.
  EXPECT_FALSE(single.Receive(signature, text, 3)) << "half a character";
  EXPECT_FALSE(single.Receive(signature, nullptr, 4)) << "a size without data";
  // One character past kMaxCommandLine, counted at two bytes each.
  EXPECT_FALSE(single.Receive(signature, text, (Win32SingleInstance::kMaxCommandLine + 1) * 2));
  EXPECT_TRUE(received.empty());
  // Four bytes are the two characters of "ab", without a terminator.
  EXPECT_TRUE(single.Receive(signature, text, 4));
  // A null pointer with zero size is taken as an empty command line, not an error.
  EXPECT_TRUE(single.Receive(signature, nullptr, 0));
  EXPECT_EQ(received, (std::vector<std::string>{"ab", ""}));
}

TEST(Win32SingleInstance, SecondProcessReportsNotFirstAndTheFirstComesForward) {
  TempFolder folder;
  const std::string name = RunName("processes");
  const std::string helper = Quoted(winetest::HelperPath());
  const std::string firstReport = folder / "first.txt";
  const std::string secondReport = folder / "second.txt";

  HANDLE first = winetest::Start(helper + " instance " + name + " " + Quoted(firstReport));
  ASSERT_NE(first, nullptr);
  // The helper writes this .ready file only after claiming the name and making its window, so the
  // second copy cannot start too early.
  ASSERT_TRUE(winetest::WaitForFile(firstReport + ".ready")) << "the first copy did not start";

  HANDLE second = winetest::Start(helper + " instance " + name + " " + Quoted(secondReport) +
                                  " hand-over \"слово с пробелом\"");
  ASSERT_NE(second, nullptr);
  // The second copy finds the name taken, writes "not first" and ends with 0.
  EXPECT_EQ(winetest::WaitForExit(second), 0);
  CloseHandle(second);
  Win32FileSystem files;
  EXPECT_EQ(files.ReadFile(secondReport), "not first");

  // The first copy ends about 500 ms after the hand-over, once it has written its report.
  EXPECT_EQ(winetest::WaitForExit(first), 0);
  CloseHandle(first);
  const std::string report = files.ReadFile(firstReport).value_or("");
  // rfind from position 0 matches only at the start, so this checks that the report begins with
  // "received".
  EXPECT_EQ(report.rfind("received\n", 0), 0u) << report;
  EXPECT_NE(report.find("hand-over \"слово с пробелом\""), std::string::npos) << report;
  // The first copy started minimised, so iconic=0 shows that the hand-over restored it.
  EXPECT_NE(report.find("iconic=0"), std::string::npos) << "restored: " << report;
  EXPECT_NE(report.find("visible=1"), std::string::npos) << report;
}

}  // namespace
}  // namespace platform::win32
