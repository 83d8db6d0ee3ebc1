#pragma once

#include <memory>
#include <string>

namespace Engine {

class FileLogSink;

// While it lives, the log also goes to "shunt.log" in the platform's data
// folder (created when missing). The game makes one at start-up.
class DataFolderLog {
 public:
  DataFolderLog();
  ~DataFolderLog();
  DataFolderLog(const DataFolderLog&) = delete;
  DataFolderLog& operator=(const DataFolderLog&) = delete;

  static constexpr const char* kFileName = "shunt.log";

  bool IsOpen() const { return mSink != nullptr; }
  const std::string& GetPath() const { return mPath; }

 private:
  std::string mPath;
  std::shared_ptr<FileLogSink> mSink;
};

}  // namespace Engine
