#include "solver/search/BoardHashLibrary.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/io/AtomicFileTemps.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/HostEnvironment.h"
#include "engine/io/KeptAside.h"
#include "engine/log/Log.h"

namespace {

using HashMap = std::unordered_map<int32_t, int16_t>;

// Loading large libraries should not rehash step by step.
constexpr size_t kInitialRoom = 1000000;

void WriteLibraryFile();

// Runs the queued saves one after the other on a thread of its own. At exit
// the queue is drained before the thread is joined, so a save queued just
// before a tool returns still reaches the disk.
class SaveWorker {
 public:
  SaveWorker() = default;
  SaveWorker(const SaveWorker&) = delete;
  SaveWorker& operator=(const SaveWorker&) = delete;
  ~SaveWorker() {
    {
      std::lock_guard lock(mMutex);
      mStopping = true;
    }
    mWake.notify_all();
    if (mThread.joinable()) mThread.join();
  }

  void Queue() {
    std::lock_guard lock(mMutex);
    ++mQueued;
    if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
    mWake.notify_all();
  }

  void WaitIdle() {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [this] { return mQueued == 0 && !mRunning; });
  }

 private:
  void Run() {
    std::unique_lock lock(mMutex);
    for (;;) {
      mWake.wait(lock, [this] { return mQueued > 0 || mStopping; });
      if (mQueued == 0) return;
      --mQueued;
      mRunning = true;
      lock.unlock();
      WriteLibraryFile();
      lock.lock();
      mRunning = false;
      mIdle.notify_all();
    }
  }

  std::mutex mMutex;
  std::condition_variable mWake;
  std::condition_variable mIdle;
  int mQueued = 0;
  bool mRunning = false;
  bool mStopping = false;
  std::thread mThread;
};

struct LibraryState {
  // The library's one lock: guards mData and mSaveFileName.
  std::mutex mutex;
  std::unique_ptr<HashMap> mData;
  std::string mSaveFileName;
  // Changes of mData ever made, and how many of them this machine's file
  // holds (a Load counts as holding all): a map nobody changed is not
  // written, so a session that only looked leaves the file alone.
  uint64_t mChanges = 0;
  uint64_t mWrittenChanges = 0;
  // Read and reset outside the lock; a lost or doubled count only moves the
  // next automatic save.
  std::atomic<int32_t> mAddedCountSinceLoad{0};
  // One save at a time, so an older picture of the map never lands after a
  // newer one.
  std::mutex saveMutex;
  std::mutex deviceMutex;
  std::string deviceName;
  // Last, so it is joined while everything above still exists.
  SaveWorker worker;
};

LibraryState& State() {
  // The save thread logs until it is joined at exit. Statics die in reverse
  // order of construction, so the log's own state is made to exist first.
  static const bool logReady = (Engine::Log::IsTerminalEnabled(), true);
  static LibraryState state;
  (void)logReady;
  return state;
}

bool Contains(const std::string& text, const char* fragment) { return text.find(fragment) != std::string::npos; }

// The folder's files, sorted by name so that which file wins a hash held by
// two machines does not depend on the file system.
std::vector<std::string> ListFolder() {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  std::error_code ec;
  for (fs::directory_iterator it(BoardHashLibrary::kFolder, ec), end; !ec && it != end; it.increment(ec)) {
    paths.push_back((fs::path(BoardHashLibrary::kFolder) / it->path().filename()).string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

bool IsLibraryFile(const std::string& path) {
  // ".bytes.tmp" is what a save interrupted by a crash leaves behind: the
  // half-written new content, never a library of its own; a damaged file
  // kept aside is not read again.
  if (!Contains(path, ".bytes") || Contains(path, ".meta") || Contains(path, ".bytes.tmp") ||
      Engine::KeptAside::IsKeptAside(path)) {
    return false;
  }
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The pairs of a library file, or why the file is not one: a writer of the
// format gives a count that its entries fill, each hash once, and values
// that are a length or NoAnswer. A file that breaks any of this holds random
// pairs, which the solver would take as facts and the next save would make
// this machine's own.
std::optional<HashMap> ReadLibraryFile(Engine::BinaryReader& reader, std::string* why) {
  const int32_t count = reader.ReadInt32();
  if (reader.Failed()) {
    *why = reader.FailureText();
    return std::nullopt;
  }
  constexpr size_t kEntryBytes = 6;
  if (count < 0 || static_cast<uint64_t>(count) * kEntryBytes > reader.Remaining()) {
    *why = "it counts " + std::to_string(count) + " entries but holds room for " +
           std::to_string(reader.Remaining() / kEntryBytes);
    return std::nullopt;
  }
  HashMap pairs;
  pairs.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t hash = reader.ReadInt32();
    const int16_t value = reader.ReadInt16();
    if (value < BoardHashLibrary::NoAnswer) {
      *why = "entry " + std::to_string(i + 1) + " has the value " + std::to_string(value);
      return std::nullopt;
    }
    if (!pairs.emplace(hash, value).second) {
      *why = "entry " + std::to_string(i + 1) + " repeats the hash " + std::to_string(hash);
      return std::nullopt;
    }
  }
  return pairs;
}

// Adds the file's pairs that the map lacks, or none of them when the file is
// damaged: that one is renamed aside with a warning, so it is neither read
// again nor lost. A file that cannot be opened says nothing of its content
// and stays where it is.
void MergeFile(const std::string& path, HashMap& map) {
  Engine::Log::Info("Load Hash Library:" + path);
  std::string why;
  std::optional<Engine::BinaryReader> reader = Engine::BinaryReader::FromFile(path, &why);
  if (!reader) {
    Engine::Log::Info(why);
    return;
  }
  std::optional<HashMap> pairs = ReadLibraryFile(*reader, &why);
  if (!pairs) {
    std::string moveError;
    const std::string aside = Engine::KeptAside::Move(path, &moveError);
    Engine::Log::Warning("Hash library file '" + path + "' is damaged (" + why + ")" +
                         (aside.empty() ? "; could not keep it aside (" + moveError + "), left it out"
                                        : "; kept it as '" + aside + "' and left it out"));
    return;
  }
  for (const auto& [hash, value] : *pairs) map.emplace(hash, value);
}

void WriteLibraryFile() {
  LibraryState& s = State();
  std::lock_guard saving(s.saveMutex);
  Engine::BinaryWriter writer;
  std::string file;
  size_t count = 0;
  uint64_t changes = 0;
  {
    // Only the picture of the map is taken under the lock; searches need not
    // wait for the disk.
    std::lock_guard lock(s.mutex);
    if (!s.mData || s.mChanges == s.mWrittenChanges) return;
    file = s.mSaveFileName;
    changes = s.mChanges;
    count = s.mData->size();
    writer.WriteInt32(static_cast<int32_t>(count));
    for (const auto& [hash, value] : *s.mData) {
      writer.WriteInt32(hash);
      writer.WriteInt16(value);
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  // Replaced whole through a temporary file: a save cut short leaves the
  // previous library, not a torn one.
  std::string error;
  if (!writer.SaveToFile(file, &error)) {
    // The changes stay unwritten, so the next save tries again.
    Engine::Log::Error(error);
    return;
  }
  {
    std::lock_guard lock(s.mutex);
    s.mWrittenChanges = std::max(s.mWrittenChanges, changes);
  }
  Engine::Log::Info("HashLibrary Saved:" + std::to_string(count));
}

}  // namespace

void BoardHashLibrary::Load() {
  LibraryState& s = State();
  std::string saveFileName = std::string(kFolder) + "/HashLibrary_" + DeviceName() + ".bytes";
  // Saves of this machine that a kill cut short.
  Engine::AtomicFileTemps::RemoveLeftovers(saveFileName);
  auto map = std::make_unique<HashMap>();
  map->reserve(kInitialRoom);
  for (const std::string& path : ListFolder()) {
    if (IsLibraryFile(path)) MergeFile(path, *map);
  }
  Engine::Log::Info("HashLibraryCount:" + std::to_string(map->size()));
  std::lock_guard lock(s.mutex);
  s.mData = std::move(map);
  s.mSaveFileName = std::move(saveFileName);
  s.mWrittenChanges = s.mChanges;
  s.mAddedCountSinceLoad.store(0);
}

void BoardHashLibrary::Save() {
  LibraryState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (!s.mData || s.mChanges == s.mWrittenChanges) return;
  }
  s.worker.Queue();
}

void BoardHashLibrary::Add(int32_t hash, int16_t steps) {
  LibraryState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (!s.mData || !s.mData->emplace(hash, steps).second) return;
    ++s.mChanges;
    s.mAddedCountSinceLoad.fetch_add(1, std::memory_order_relaxed);
  }
  int32_t added = s.mAddedCountSinceLoad.load(std::memory_order_relaxed);
  while (added >= kAutoSaveEvery) {
    if (s.mAddedCountSinceLoad.compare_exchange_weak(added, 0, std::memory_order_relaxed)) {
      Save();
      break;
    }
  }
}

void BoardHashLibrary::Delete(int32_t hash) {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.mData && s.mData->erase(hash) > 0) ++s.mChanges;
}

int16_t BoardHashLibrary::CheckHash(int32_t hash) {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.mData) return HashNotExist;
  auto it = s.mData->find(hash);
  return it == s.mData->end() ? HashNotExist : it->second;
}

std::ptrdiff_t BoardHashLibrary::FindNoAnswer(std::span<const int32_t> hashes) {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.mData || s.mData->empty()) return -1;
  for (size_t i = 0; i < hashes.size(); ++i) {
    auto it = s.mData->find(hashes[i]);
    if (it != s.mData->end() && it->second == NoAnswer) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

bool BoardHashLibrary::IsLoaded() {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  return s.mData != nullptr;
}

size_t BoardHashLibrary::Count() {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  return s.mData ? s.mData->size() : 0;
}

std::vector<std::pair<int32_t, int16_t>> BoardHashLibrary::Entries() {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.mData) return {};
  return {s.mData->begin(), s.mData->end()};
}

void BoardHashLibrary::Unload() {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  s.mData.reset();
  s.mSaveFileName.clear();
  s.mWrittenChanges = s.mChanges;
  s.mAddedCountSinceLoad.store(0);
}

void BoardHashLibrary::WaitForPendingSaves() { State().worker.WaitIdle(); }

std::string BoardHashLibrary::SaveFileName() {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  return s.mSaveFileName;
}

std::string BoardHashLibrary::DeviceName() {
  LibraryState& s = State();
  {
    std::lock_guard lock(s.deviceMutex);
    if (!s.deviceName.empty()) return s.deviceName;
  }
  if (const char* env = std::getenv("SHUNT_DEVICE_NAME"); env && *env) return env;
  std::string host = Engine::HostEnvironment::HostName();
  return host.empty() ? "unknown" : host;
}

void BoardHashLibrary::SetDeviceName(std::string name) {
  LibraryState& s = State();
  std::lock_guard lock(s.deviceMutex);
  s.deviceName = std::move(name);
}
