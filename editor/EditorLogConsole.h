#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/LogLevel.h"

// The map editor's log console: keeps the last lines the log received, from
// any thread (the batch tools log from their workers), and draws them in an
// interface window with their colour markup, warnings in yellow and errors
// in red, following the newest line.
class EditorLogConsole {
 public:
  static constexpr size_t kMaxLines = 2000;

  struct Line {
    Engine::LogLevel level;
    std::string text;
  };

  // Starts receiving the log; stops when destroyed.
  EditorLogConsole();
  ~EditorLogConsole();
  EditorLogConsole(const EditorLogConsole&) = delete;
  EditorLogConsole& operator=(const EditorLogConsole&) = delete;

  std::vector<Line> Lines() const;
  void Clear();
  // The console's window at the given place; needs an interface frame.
  void Draw(float x, float y, float width, float height);

 private:
  class Sink;
  struct Shared {
    mutable std::mutex lock;
    std::deque<Line> lines;
    bool added = false;
  };
  std::shared_ptr<Shared> mShared;
  std::shared_ptr<Sink> mSink;
};
