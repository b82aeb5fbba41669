/*
 * Keeps the kept lines and the sink in one function-local static, created on first use, and takes
 * its mutex in every call. Write appends to a bounded deque and then passes the line to the sink;
 * Lines, Contains and Clear work only on the deque.
 */
#include "platform/Log.h"

#include <deque>
#include <mutex>

namespace platform {

namespace {

struct LogState {
  std::mutex mutex;
  std::deque<std::string> lines;
  Log::Sink sink;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(std::string_view line) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // At kKeptLines the oldest line is dropped first, so the deque never grows past that count.
  if (state.lines.size() == kKeptLines) state.lines.pop_front();
  state.lines.emplace_back(line);
  // The sink is called with the mutex held, so lines reach it in the order they are kept.
  if (state.sink) state.sink(line);
}

std::vector<std::string> Log::Lines() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return {state.lines.begin(), state.lines.end()};
}

bool Log::Contains(std::string_view text) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  for (const std::string& line : state.lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

void Log::Clear() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.lines.clear();
}

void Log::SetSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sink = std::move(sink);
}

}  // namespace platform
