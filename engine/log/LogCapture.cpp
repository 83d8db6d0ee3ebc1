/*
 * Registers a private sink with the log that stores a copy of each entry, and answers queries from
 * that store. The sink is shared with the log, and readers take its own mutex.
 */
#include "engine/log/LogCapture.h"

#include "engine/log/Log.h"

namespace Engine {

class LogCapture::Sink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override {
    // The log's lock covers only writers; this one also keeps out the readers, which do not hold
    // the log's lock.
    std::lock_guard lock(mutex);
    entries.push_back({level, std::string(text)});
  }
  mutable std::mutex mutex;
  std::vector<Entry> entries;
};

LogCapture::LogCapture() : mSink(std::make_shared<Sink>()) { Log::AddSink(mSink); }

LogCapture::~LogCapture() { Log::RemoveSink(mSink); }

std::vector<LogCapture::Entry> LogCapture::Entries() const {
  std::lock_guard lock(mSink->mutex);
  return mSink->entries;
}

std::vector<std::string> LogCapture::Texts() const {
  std::lock_guard lock(mSink->mutex);
  std::vector<std::string> texts;
  texts.reserve(mSink->entries.size());
  for (const auto& entry : mSink->entries) texts.push_back(entry.text);
  return texts;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts entries, not occurrences: a text holding the fragment twice adds one.
size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mSink->mutex);
  size_t count = 0;
  for (const auto& entry : mSink->entries) {
    if (entry.text.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

void LogCapture::Clear() {
  std::lock_guard lock(mSink->mutex);
  mSink->entries.clear();
}

}  // namespace Engine
