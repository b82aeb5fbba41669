/*
 * Tests the platform log: it keeps only its last kKeptLines lines, oldest first, while passing
 * every line written to the installed sink, and an exception that the application's Guard swallows
 * is written there. Each test starts from an empty log, and teardown removes the sink and empties
 * the log again, so no test sees another's lines.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "HeadlessHostScope.h"
#include "ui/Application.h"

namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Log::Clear(); }
  void TearDown() override {
    platform::Log::SetSink({});
    platform::Log::Clear();
  }
};

TEST_F(LogTest, KeepsTheLastLinesOldestFirstAndPassesEachToTheSink) {
  std::string sunk;
  platform::Log::SetSink([&](std::string_view line) { sunk += std::string(line) + ";"; });
  const int written = static_cast<int>(platform::Log::kKeptLines) + 3;
  for (int i = 0; i < written; ++i) platform::Log::Write("line " + std::to_string(i));
  const auto lines = platform::Log::Lines();
  ASSERT_EQ(lines.size(), platform::Log::kKeptLines);
  EXPECT_EQ(lines.front(), "line 3");
  EXPECT_EQ(lines.back(), "line " + std::to_string(written - 1));
  EXPECT_TRUE(platform::Log::Contains("line 3"));
  EXPECT_FALSE(platform::Log::Contains("line 2;"));
  EXPECT_NE(sunk.find("line 0;"), std::string::npos) << "the sink sees every line, kept or not";
}

TEST_F(LogTest, AnExceptionAHandlerDropsIsWrittenWithItsMessage) {
  HeadlessHostScope scope;
  int handled = 0;
  ui::App().SetExceptionHandler([&] { ++handled; });
  ui::App().Guard([] { throw std::runtime_error("the catalogue went away"); });
  // A thrown int carries no message, so the log describes it by the phrase checked below.
  ui::App().Guard([] { throw 42; });
  ui::App().SetExceptionHandler({});
  EXPECT_EQ(handled, 2);
  EXPECT_TRUE(platform::Log::Contains("the catalogue went away"));
  EXPECT_TRUE(platform::Log::Contains("of no standard type"));
}

}  // namespace
