/*
 * Ties a file sink's registration with the log to this object's lifetime: the constructor adds the
 * sink and the destructor removes that same one.
 */
#include "engine/platform/DataFolderLog.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Platform.h"
#include "engine/log/FileLogSink.h"
#include "engine/log/Log.h"

namespace Engine {

DataFolderLog::DataFolderLog() {
  std::string folder = Platform::Current()->DataFolder();
  mPath = folder + "/" + kFileName;
  // With an error code a failed create doesn't throw; the open check below catches its effect.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  auto sink = std::make_shared<FileLogSink>(mPath);
  if (!sink->IsOpen()) {
    Log::Warning("The log file " + mPath + " couldn't be opened; logging to the terminal only");
    // mSink stays null, so the destructor removes nothing.
    return;
  }
  mSink = sink;
  Log::AddSink(mSink);
}

DataFolderLog::~DataFolderLog() {
  if (mSink) Log::RemoveSink(mSink);
}

}  // namespace Engine
