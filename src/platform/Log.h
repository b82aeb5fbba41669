#pragma once
// The developer's log: every failed step the user is not told about and every exception a
// handler dropped. The program shows no error boxes of its own, so this is where such things
// go. The last lines are kept in memory (tests read them); the Windows program also sends each
// line to the debugger's output. Safe to call from any thread.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
 public:
  static constexpr std::size_t kKeptLines = 256;
  using Sink = std::function<void(std::string_view line)>;

  // One line, as it stands (no line break needed).
  static void Write(std::string_view line);
  // The kept lines, oldest first.
  static std::vector<std::string> Lines();
  // True when a kept line contains `text`.
  static bool Contains(std::string_view text);
  static void Clear();
  // Where every line goes as well, from now on; empty for nowhere.
  static void SetSink(Sink sink);
};

}  // namespace platform
