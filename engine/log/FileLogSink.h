#pragma once

#include <cstdio>
#include <string>

#include "engine/log/LogSink.h"

namespace Engine {

// Writes entries to a file, one line each: local time, level, text with the
// colour markup removed. The file is started afresh when the sink opens, and
// every line is flushed, so a crash keeps what was logged before it.
class FileLogSink : public LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  FileLogSink(const FileLogSink&) = delete;
  FileLogSink& operator=(const FileLogSink&) = delete;

  bool IsOpen() const { return mFile != nullptr; }
  void Write(LogLevel level, std::string_view text) override;

 private:
  std::FILE* mFile;
};

}  // namespace Engine
