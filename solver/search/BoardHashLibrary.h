#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Remembers, across runs of the level tools, what the solver already found
// out about board states: for a snapshot hash either the length of its
// shortest solution or that it has none. Each development machine writes its
// own file in the library folder and reads the files of all machines.
//
// Every operation may be called from any thread: the map is behind one lock,
// and saves run on a background thread of their own.
class BoardHashLibrary {
 public:
  static constexpr int16_t NoAnswer = -1;
  static constexpr int16_t HashNotExist = -2;
  // Relative to the working directory.
  static constexpr const char* kFolder = "Assets/MapEditor/HashLibrary";
  // Additions after which the library saves itself.
  static constexpr int32_t kAutoSaveEvery = 50;

  // Sets this machine's file name, starts an empty map and merges every
  // library file of the folder into it; the first file (by name) holding a
  // hash wins.
  static void Load();
  // Queues a background save of the whole map to this machine's file when
  // an Add or Delete changed it since Load or the last written save (a
  // failed write is tried again by the next save); nothing before Load.
  static void Save();
  // Adds the entry unless the hash is present; every 50th new entry saves.
  static void Add(int32_t hash, int16_t steps);
  static void Delete(int32_t hash);
  // The stored value, or HashNotExist.
  static int16_t CheckHash(int32_t hash);

  // The position of the first hash stored as NoAnswer, or -1: what the
  // solver asks for a whole frontier at once, under one lock.
  static std::ptrdiff_t FindNoAnswer(std::span<const int32_t> hashes);

  static bool IsLoaded();
  static size_t Count();
  // A copy of every entry, in the order a save writes them.
  static std::vector<std::pair<int32_t, int16_t>> Entries();
  // Drops the map without saving, back to the state before the first Load.
  static void Unload();
  // Blocks until every save queued so far has been written (or has failed).
  static void WaitForPendingSaves();

  // "Assets/MapEditor/HashLibrary/HashLibrary_<device>.bytes"; empty before
  // Load.
  static std::string SaveFileName();
  // The set name, else $SHUNT_DEVICE_NAME, else the host name. Setting an
  // empty name goes back to the lookup; Load reads it.
  static std::string DeviceName();
  static void SetDeviceName(std::string name);
};
