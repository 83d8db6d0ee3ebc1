#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardData.h"
#include "board/GlobalDefine.h"
#include "data/tables/LevelData.h"
#include "engine/platform/ThreadPool.h"
#include "solver/search/ExactSearch.h"

// The map editor's batch tools over the level files of the development
// folder: build boards for a range of level ids on worker threads, check the
// stored solutions of a range and re-solve the broken ones, move files that
// no longer suit their level record into the recycled-levels folder, and put
// suitable recycled boards back.
//
// Each operation starts a routine that runs on the caller's thread: its
// owner calls Update with the time (the map editor every frame, shunt-tool
// from a plain loop) and the routine acts when it is due. Build and check
// routines hand the heavy work to the tools' own worker threads and poll
// every 0.1 s; recycle and restore routines do one level per call.
//
// Everything but the jobs runs on the owner's thread. The jobs share with it
// only the two id queues (each behind its own lock), the job counters
// (atomic), the hash library (which locks itself) and the level table, which
// nobody writes while the tools run.
class BatchLevelTools {
 public:
  using EBlockType = GlobalDefine::EBlockType;

  static constexpr double kPollSeconds = 0.1;
  // A build that fails this often for one level is dropped: a level the
  // builder cannot satisfy would otherwise keep the batch running for ever.
  static constexpr int kMaxBuildFailures = 3;

  // What became of one level, for progress displays.
  enum class ELevelResult {
    Built,              // built and saved
    BuildFailed,        // build failed; the level is queued again
    BuildDropped,       // build failed kMaxBuildFailures times; given up
    NoRecord,           // no record in the level table
    CheckPassed,        // the stored solution works
    CheckRepaired,      // re-solved and saved
    CheckUnsolvable,    // no solution: the file was deleted
    CheckUnsettled,     // no solution within the exact search's limits: the file is kept
    CheckFailed,        // unreadable, or the repaired file could not be saved
    ShortestStored,     // a truly shortest solution replaced the stored one
    ShortestKept,       // the stored solution is the truly shortest one already
    ShortestUnsettled,  // unreadable, unsolved within the limits, or not saved
    Recycled,
    Restored,
  };
  using LevelReport = std::function<void(uint16_t levelID, ELevelResult result)>;

  // Worker threads for builds: all processors but one.
  explicit BatchLevelTools(int processorCount);
  // Stops and waits for the running jobs.
  ~BatchLevelTools();
  BatchLevelTools(const BatchLevelTools&) = delete;
  BatchLevelTools& operator=(const BatchLevelTools&) = delete;

  // Builds and saves boards for levelBegin … levelEnd, skipping levels that
  // have a file when noOverwrite is set. Answers how many levels it queued;
  // 0, doing nothing, while a batch build or a check runs.
  size_t BatchBuildLevelMap(uint16_t levelBegin, uint16_t levelEnd, bool noOverwrite);
  // Checks the stored solutions of beginLevel … endLevel and repairs them.
  // Answers how many level files it queued; 0, doing nothing, while a batch
  // build or a check runs.
  size_t CheckLevel(uint16_t beginLevel, uint16_t endLevel);
  // Solves every level file of beginLevel … endLevel with the exact search
  // on the worker threads and stores its solution, the truly shortest, where
  // the file holds another. Answers how many level files it queued; 0, doing
  // nothing, while a batch build or a check runs.
  size_t StoreShortestSolutions(uint16_t beginLevel, uint16_t endLevel);
  // Moves the level files of firstID … lastID into the recycled-levels folder.
  void RecycleLevelFiles(uint16_t firstID, uint16_t lastID);
  // Moves one level file into the recycled-levels folder at once.
  void RecycleLevel(uint16_t levelID);
  // Replaces every level that does not suit its record by a suitable
  // recycled board, where there is one.
  void CheckLevelDataFindUsableLevelsInRecycledFolder();

  // Redraws and saves the preview of every level firstID … lastID that has
  // a file in the development folder, through the live PreviewCreator;
  // answers how many were drawn (0, with an error logged, without a
  // creator). A preview that could not be written is logged by the creator.
  static int RefreshAllPreviews(uint16_t firstID = 1, uint16_t lastID = kLastPreviewLevelID);
  static constexpr uint16_t kLastPreviewLevelID = 2999;

  // Runs the routines that are due at `now` (seconds on a steady clock) and
  // reports the levels finished since the last call; answers when the next
  // routine is due, or nullopt when none runs.
  std::optional<double> Update(double now);
  bool IsRunning() const { return !mRoutines.empty(); }
  // Set while a batch build or a check runs; the editor keeps its own
  // editing off meanwhile.
  bool IsCalculating() const { return mCalculating; }
  // Build and check jobs running on worker threads.
  int RunningJobs() const { return mThreadCount; }

  // Ends every routine: queued levels are dropped and running builds are
  // abandoned at their next step, writing nothing. Waits for the jobs.
  void Stop();
  // Blocks until the jobs handed to the workers so far have ended, so that an
  // owner stepping the routines on a clock of its own need not wait in real
  // time for their results.
  void WaitForJobs() { mWorkers->WaitIdle(); }

  // Called from Update for every level finished.
  void SetLevelReport(LevelReport report) { mLevelReport = std::move(report); }
  // Builds seeded with seed + level id, so that a batch can be repeated;
  // nullopt (the default) seeds them from the clock.
  void SetSeed(std::optional<uint32_t> seed) { mSeed = seed; }
  int BuildWorkerLimit() const { return mBuildWorkerLimit; }
  // The limits of the exact searches of checks and StoreShortestSolutions;
  // set them before starting one.
  void SetExactLimits(const ExactSearchLimits& limits) { mExactLimits = limits; }

  // The block types a level's record does not allow; empty when it says "all".
  static std::vector<EBlockType> GetExcludedTypes(const LevelData& levelData);
  // Attaches the solution the chain describes (start first, one snapshot
  // per move) and writes the level file of the development folder whole;
  // false, with the failure logged, when it could not be written.
  static bool SaveWithSolution(DataOfBoard::BoardData& board, uint16_t levelID,
                               const std::vector<DataOfBoard::BoardSnapshotPtr>& chain);

 private:
  struct Routine {
    // One step; answers the seconds to wait before the next (0: next
    // call), or nullopt when the routine has ended.
    std::function<std::optional<double>()> step;
    double due = 0;
  };
  // Marks a job as handed over until it ends, and as running (mThreadCount)
  // while it runs.
  class JobScope;

  void StartRoutine(std::function<std::optional<double>()> step);
  // Puts the build queue in the order the workers should take it.
  static void HardestFirst(std::deque<uint16_t>& ids);
  std::optional<double> StepBatchBuild();
  std::optional<double> StepCheck();
  // attempt: the level's failed builds before this one.
  void BuildJob(uint16_t levelID, LevelData record, uint32_t seed, int attempt);
  void CheckJob();
  // Saves the exact search's solution of a level whose stored one failed
  // and the pruned search found none; deletes it only when the search
  // proves it unsolvable.
  void RepairExactly(uint16_t levelID, DataOfBoard::BoardData& board);
  std::optional<double> StepShortest();
  void ShortestJob();
  void BuildFailed(uint16_t levelID, const std::string& failure);
  bool RestoreOne(const LevelData& record);
  void Report(uint16_t levelID, ELevelResult result);
  static std::optional<uint16_t> PopFront(std::mutex& lock, std::deque<uint16_t>& queue);

  int mBuildWorkerLimit;
  bool mCalculating = false;
  std::optional<uint32_t> mSeed;
  ExactSearchLimits mExactLimits;
  LevelReport mLevelReport;
  std::vector<Routine> mRoutines;

  std::mutex mBuildLock;
  std::deque<uint16_t> mBatchBuildLevelIDs;
  std::map<uint16_t, int> mBuildFailures;  // under mBuildLock
  std::mutex mCheckLock;
  std::deque<uint16_t> mCheckIDList;
  std::mutex mShortestLock;
  std::deque<uint16_t> mShortestIDList;
  std::atomic<int> mThreadCount{0};
  // Jobs handed to the workers and not yet ended: a job counts itself in
  // mThreadCount only once it starts, so this is what tells the routines
  // that work is still under way.
  std::atomic<int> mJobsInFlight{0};
  std::atomic<bool> mCancel{false};

  std::mutex mReportLock;
  std::vector<std::pair<uint16_t, ELevelResult>> mReports;

  // Last, so that its workers are joined before anything they use goes.
  std::unique_ptr<Engine::ThreadPool> mWorkers;
};
