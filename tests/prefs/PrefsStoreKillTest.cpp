#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempFolder.h"

using Engine::PrefsStore;

namespace {

constexpr int kKeys = 400;

std::string ValueFor(int generation, int key) {
  return "generation " + std::to_string(generation) + " key " + std::to_string(key) + std::string(100, '.');
}

// Saves generation after generation until it is killed; every save holds one
// generation in all keys. Tells the parent through `ready` once the first save
// is on disk.
[[noreturn]] void SaveForever(const std::string& path, int readyFd) {
  PrefsStore store(path);
  for (int generation = 0;; ++generation) {
    for (int key = 0; key < kKeys; ++key) store.SetString("key" + std::to_string(key), ValueFor(generation, key));
    if (!store.Save()) _exit(3);
    if (generation == 0) {
      char byte = 1;
      if (write(readyFd, &byte, 1) != 1) _exit(4);
    }
  }
}

}  // namespace

// A child process saves in a loop and is killed at a random moment, over and
// over; whatever is on disk afterwards must be one whole save.
TEST(PrefsStore, SurvivesAProcessKilledInTheMiddleOfSave) {
  TempFolder dir;
  const std::string path = dir.File("prefs.txt");
  std::mt19937 random(12345);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SaveForever(path, ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child never saved";
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with " << status;

    PrefsStore store(path);
    std::string why;
    ASSERT_EQ(store.Load(&why), PrefsStore::LoadResult::Loaded) << why;
    // A kill in the middle of a save leaves its temporary file; opening the
    // store again clears it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.txt"});
    ASSERT_EQ(store.Count(), static_cast<size_t>(kKeys));
    const std::string first = store.GetString("key0", "");
    const std::string generation = first.substr(0, first.find(" key"));
    for (int key = 0; key < kKeys; ++key) {
      std::string value = store.GetString("key" + std::to_string(key), "");
      ASSERT_EQ(value.substr(0, value.find(" key")), generation) << "key " << key << " is from another save";
    }
  }
}
