#pragma once

#include <memory>
#include <string>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

// The binary streams the level files are read and written through. Each
// opener logs why it failed and answers null, so callers only test for null.
class IOHelper {
 public:
  // A writer into memory whose bytes replace the file when it is closed: the
  // file is written beside itself and renamed over the old one, so a crash or
  // an interrupted tool leaves the old file or the new one, never half of it.
  // This is what create-or-truncate, the only way the level tools open files
  // for writing, means here.
  class FileStreamWriter : public Engine::BinaryWriter {
   public:
    explicit FileStreamWriter(std::string filePathName) : mFilePathName(std::move(filePathName)) {}
    const std::string& FilePathName() const { return mFilePathName; }
    // Writes the file; false, with the failure logged as an error, when it
    // could not be written.
    bool Close();

   private:
    std::string mFilePathName;
  };

  // Null when the file's folder does not exist.
  static std::unique_ptr<FileStreamWriter> CreateFileStreamWriter(const std::string& filePathName);
  // A reader over the whole of an existing file; null when it cannot be read.
  static std::unique_ptr<Engine::BinaryReader> CreateFileStreamReader(const std::string& filePathName);
  // A reader over a copy of the bytes of the resource subFolderName + "/" +
  // resourceName; null when it is missing (logged by the lookup and here).
  static std::unique_ptr<Engine::BinaryReader> CreateFileStreamReaderFromResources(const std::string& resourceName,
                                                                                  const std::string& subFolderName);
};
