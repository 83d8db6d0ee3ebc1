/*
 * Opens the binary streams and turns engine error strings into log lines, so a failure reaches
 * callers as a null pointer or false. Reads come from a file or from a resource's bytes. Writes
 * gather in memory, and the path given at creation is used only when Close saves to it.
 */
#include "game/boardview/IOHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"
#include "services/helpers/H.h"
#include "services/helpers/Resource.h"

namespace {

std::unique_ptr<Engine::BinaryReader> ReadWhole(const std::string& path) {
  std::string error;
  auto reader = Engine::BinaryReader::FromFile(path, &error);
  if (!reader) {
    Engine::Log::Error(error);
    return nullptr;
  }
  return std::make_unique<Engine::BinaryReader>(std::move(*reader));
}

}  // namespace

bool IOHelper::FileStreamWriter::Close() {
  std::string error;
  if (SaveToFile(mFilePathName, &error)) return true;
  Engine::Log::Error(error);
  return false;
}

std::unique_ptr<IOHelper::FileStreamWriter> IOHelper::CreateFileStreamWriter(const std::string& filePathName) {
  const std::filesystem::path folder = std::filesystem::path(filePathName).parent_path();
  std::error_code ec;
  // A bare name such as "level.bin" has an empty parent path and skips the check. The error_code
  // overload returns false instead of throwing, so a folder that cannot be examined counts as
  // missing.
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    Engine::Log::Error("Could not create '" + filePathName + "': its folder does not exist");
    return nullptr;
  }
  return std::make_unique<FileStreamWriter>(filePathName);
}

std::unique_ptr<Engine::BinaryReader> IOHelper::CreateFileStreamReader(const std::string& filePathName) {
  return ReadWhole(filePathName);
}

std::unique_ptr<Engine::BinaryReader> IOHelper::CreateFileStreamReaderFromResources(const std::string& resourceName,
                                                                                   const std::string& subFolderName) {
  auto resource = H::GetResource(resourceName, subFolderName);
  // A resource that exists but holds another kind of data is refused too, because only mBytes is
  // read below.
  if (!resource || resource->mKind != Resource::EKind::Bytes) {
    Engine::Log::Error("Could not read the bytes of resource " + subFolderName + "/" + resourceName);
    return nullptr;
  }
  return std::make_unique<Engine::BinaryReader>(resource->mBytes);
}
