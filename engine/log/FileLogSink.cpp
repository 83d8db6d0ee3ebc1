/*
 * Formats each entry and writes it to a file held open for the sink's lifetime. If opening fails
 * the handle stays null, and writes and the destructor then do nothing.
 */
#include "engine/log/FileLogSink.h"

#include <ctime>

#include "engine/log/TerminalLogSink.h"

namespace Engine {

FileLogSink::FileLogSink(const std::string& path) : mFile(std::fopen(path.c_str(), "w")) {}

FileLogSink::~FileLogSink() {
  if (mFile) std::fclose(mFile);
}

void FileLogSink::Write(LogLevel level, std::string_view text) {
  if (!mFile) return;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::string line = TerminalLogSink::RenderMarkup(text, false);
  std::fprintf(mFile, "%s [%s] %s\n", stamp, LogLevelName(level), line.c_str());
  std::fflush(mFile);
}

}  // namespace Engine
