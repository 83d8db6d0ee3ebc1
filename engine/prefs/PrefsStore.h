#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The player's preference storage: a map of text keys to text values kept in
// one file of the data folder. Changes stay in memory until Save, which
// replaces the file atomically, so a crash at any moment leaves either the
// previous save or the new one on disk. Main thread only.
class PrefsStore {
 public:
  // Unreadable: the file (or its folder) is there but cannot be read, which
  // says nothing about its content; Corrupt: it was read and is not ours.
  enum class LoadResult { Loaded, Missing, Corrupt, Unreadable };

  // An empty store over `path`; nothing is read until Load or Open.
  explicit PrefsStore(std::string path);

  // A store over `path` as the game opens it: a missing file is an empty
  // store; a file that cannot be parsed is renamed aside (suffix
  // ".corrupt-<time>"), logged as an error, and the store starts empty; a
  // file that cannot be read at all is logged and left where it is, and the
  // store starts empty without ever replacing it (see Save).
  static std::unique_ptr<PrefsStore> Open(std::string path);

  // The store the game uses, opened on first use over DefaultPath().
  static PrefsStore& Shared();
  // Replaces the shared store (tools pointing at another file, tests).
  static void SetShared(std::unique_ptr<PrefsStore> store);
  // prefs.txt in the platform's data folder.
  static std::string DefaultPath();

  // Reads the file into the store, replacing what it held; leaves the file
  // alone whatever it finds, but removes the temporary files that saves cut
  // short by a kill left beside it. On Corrupt or Unreadable the store is
  // empty and *error (when given) says why.
  LoadResult Load(std::string* error);

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes every entry to the file (creating the data folder when needed);
  // false and an error in the log when the file could not be replaced, in
  // which case the previous file is untouched. After a Load that found the
  // file Unreadable nothing is written: what could not be read may hold the
  // player's progress.
  bool Save();

  // Why a save failed, in the words the player is told them.
  enum class ESaveFailure { DiskFull, NotWritable, Unreadable, Other };
  // Told of every failed save of any store, with the logged reason; the game
  // shows the player the first of a session. A store whose bytes go further
  // than its file (the browser's persistent storage) reports the failures of
  // that last step through ReportSaveFailure.
  using SaveFailureListener = std::function<void(ESaveFailure failure, const std::string& why)>;
  static void SetSaveFailureListener(SaveFailureListener listener);
  static void ReportSaveFailure(ESaveFailure failure, const std::string& why);

  const std::string& Path() const { return mPath; }
  std::vector<std::string> Keys() const;
  size_t Count() const { return mEntries.size(); }

 private:
  std::string mPath;
  bool mUnreadable = false;
  bool mToldUnsaved = false;
  std::map<std::string, std::string, std::less<>> mEntries;
};

}  // namespace Engine
