#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogSink.h"

namespace Engine {

// Keeps every entry logged while it is alive, for tests and tools that need
// to read back what was logged. Registers itself on construction and removes
// itself on destruction.
class LogCapture {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Entry> Entries() const;
  std::vector<std::string> Texts() const;
  // Whether some entry's text contains the fragment.
  bool Contains(std::string_view fragment) const;
  // How many entries' texts contain the fragment.
  size_t Count(std::string_view fragment) const;
  void Clear();

 private:
  class Sink;
  std::shared_ptr<Sink> mSink;
};

}  // namespace Engine
