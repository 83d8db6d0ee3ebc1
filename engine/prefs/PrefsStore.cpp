/*
 * Keeps preferences in memory and moves them to and from one file. Open loads the file and decides
 * what a failed load means: a corrupt file is moved aside, an unreadable one is left in place and
 * blocks saving. Getters and setters touch only the map, so changes last beyond the process only
 * after a successful Save. Save writes the full set each time and reports failures both to the log
 * and to one process-wide listener.
 */
#include "engine/prefs/PrefsStore.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/platform/Platform.h"
#include "engine/io/AtomicFileTemps.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/KeptAside.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsFileFormat.h"

namespace Engine {

namespace {

// A function-local static is built on first call, so it is ready even when another static's
// constructor asks for it.
std::unique_ptr<PrefsStore>& SharedSlot() {
  static std::unique_ptr<PrefsStore> shared;
  return shared;
}

PrefsStore::SaveFailureListener& Listener() {
  static PrefsStore::SaveFailureListener listener;
  return listener;
}

// Groups errno values by what the player can do about them: a full disk or used-up quota, a place
// that refuses writing, or anything else. 0, meaning no number was given, falls under Other.
PrefsStore::ESaveFailure FailureOf(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT: return PrefsStore::ESaveFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return PrefsStore::ESaveFailure::NotWritable;
    default: return PrefsStore::ESaveFailure::Other;
  }
}

}  // namespace

PrefsStore::PrefsStore(std::string path) : mPath(std::move(path)) {}

std::unique_ptr<PrefsStore> PrefsStore::Open(std::string path) {
  auto store = std::make_unique<PrefsStore>(std::move(path));
  std::string why;
  const LoadResult result = store->Load(&why);
  if (result == LoadResult::Unreadable) {
    Log::Error("Preferences file '" + store->mPath + "' cannot be read (" + why +
               "); starting with default preferences and leaving the file as it is.");
    // Load has already set mUnreadable, so this store works in memory but its Save refuses.
    return store;
  }
  // Only a corrupt file needs more work; a missing one is a normal first start with empty entries.
  if (result != LoadResult::Corrupt) return store;
  std::string moveError;
  // Once moved, the old path is free and mUnreadable is still false, so the next Save can create a
  // new file there.
  const std::string aside = KeptAside::Move(store->mPath, &moveError);
  if (aside.empty()) {
    Log::Error("Preferences file '" + store->mPath + "' is unusable (" + why + ") and could not be kept aside (" +
               moveError + "); starting with empty preferences.");
    // Saving would replace the only copy of it.
    store->mUnreadable = true;
  } else {
    // A single flipped byte sets the whole file aside; the tool gets back
    // every entry that still reads.
    Log::Error("Preferences file '" + store->mPath + "' is unusable (" + why + "); kept it as '" + aside +
               "' and starting with empty preferences. 'shunt-tool prefs salvage \"" + aside +
               "\" --out FILE' keeps every entry of it that still reads.");
  }
  return store;
}

PrefsStore& PrefsStore::Shared() {
  auto& shared = SharedSlot();
  if (!shared) shared = Open(DefaultPath());
  return *shared;
}

// Replacing the store ends references obtained from Shared earlier. Null makes the next Shared
// open the default path again.
void PrefsStore::SetShared(std::unique_ptr<PrefsStore> store) { SharedSlot() = std::move(store); }

std::string PrefsStore::DefaultPath() {
  return (std::filesystem::path(Platform::Current()->DataFolder()) / "prefs.txt").string();
}

PrefsStore::LoadResult PrefsStore::Load(std::string* error) {
  // All state is reset first, so a failed load leaves the store empty and a repeated one starts
  // afresh, with the unsaved message due again.
  mEntries.clear();
  mUnreadable = false;
  mToldUnsaved = false;
  AtomicFileTemps::RemoveLeftovers(mPath);
  std::error_code ec;
  const bool exists = std::filesystem::exists(mPath, ec);
  // A file that isn't there leaves ec clear. When ec is set, existence is unknown, for example in
  // a folder that may not be searched, and that counts as unreadable rather than missing.
  if (!exists && !ec) return LoadResult::Missing;
  std::string why;
  auto bytes = ec ? std::nullopt : BinaryReader::ReadFileBytes(mPath, &why);
  if (!bytes) {
    if (error) *error = ec ? "Could not look at '" + mPath + "': " + ec.message() : why;
    mUnreadable = true;
    return LoadResult::Unreadable;
  }
  // A view into bytes, which must outlive the parse; the entries it returns are strings of their
  // own.
  std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  auto entries = PrefsFileFormat::Parse(text, &why);
  if (!entries) {
    if (error) *error = why;
    return LoadResult::Corrupt;
  }
  mEntries = std::move(*entries);
  return LoadResult::Loaded;
}

// The map compares through std::less<>, so a string_view is looked up without building a string.
bool PrefsStore::HasKey(std::string_view key) const { return mEntries.find(key) != mEntries.end(); }

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = mEntries.find(key);
  return it == mEntries.end() ? std::string(defaultValue) : it->second;
}

// Looks the key up first so that a string for it is built only when the entry is new.
void PrefsStore::SetString(std::string_view key, std::string_view value) {
  auto it = mEntries.find(key);
  if (it == mEntries.end()) {
    mEntries.emplace(std::string(key), std::string(value));
  } else {
    it->second = value;
  }
}

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = mEntries.find(key);
  if (it != mEntries.end()) mEntries.erase(it);
}

void PrefsStore::DeleteAll() { mEntries.clear(); }

bool PrefsStore::Save() {
  if (mUnreadable) {
    // Said once: the game saves after every change.
    const std::string why = "Preferences not saved: '" + mPath + "' could not be read, so it is not replaced.";
    if (!mToldUnsaved) Log::Error(why);
    mToldUnsaved = true;
    // The listener hears of each refused save; only the log message is limited to the first.
    ReportSaveFailure(ESaveFailure::Unreadable, why);
    return false;
  }
  std::filesystem::path folder = std::filesystem::path(mPath).parent_path();
  std::error_code ec;
  // A bare file name has no parent folder to make. A failure isn't acted on here: the write below
  // fails in turn and ec helps to explain it.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string text = PrefsFileFormat::Write(mEntries);
  std::string why;
  int errorNumber = 0;
  if (!BinaryWriter::WriteFileAtomically(mPath, text.data(), text.size(), &why, &errorNumber)) {
    Log::Error("Could not save the preferences: " + why);
    // A data folder that could not be made says more than the file it lacks.
    if (errorNumber == ENOENT && ec) errorNumber = ec.value();
    ReportSaveFailure(FailureOf(errorNumber), why);
    return false;
  }
  return true;
}

void PrefsStore::SetSaveFailureListener(SaveFailureListener listener) { Listener() = std::move(listener); }

// Runs the listener on the thread that called Save, before Save returns false. With none set, the
// failure is only logged.
void PrefsStore::ReportSaveFailure(ESaveFailure failure, const std::string& why) {
  if (Listener()) Listener()(failure, why);
}

// Copies the keys in sorted order, so the caller may delete entries while going through the list.
std::vector<std::string> PrefsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(mEntries.size());
  for (const auto& entry : mEntries) keys.push_back(entry.first);
  return keys;
}

}  // namespace Engine
