/*
 * Runs the editor's long operations on level files: building boards, checking and shortening
 * stored solutions, and moving files to and from the recycled folder. An operation fills a queue
 * or a captured range and registers a step function; Update runs the steps that are due and then
 * delivers the collected results. The heavy steps hand jobs to the worker pool, and the jobs write
 * level files and leave their results through Report. mCalculating keeps builds, checks and
 * shortest searches from overlapping, and mJobsInFlight tells a step whether jobs are still under
 * way. Stop cancels, waits and then resets this shared state.
 */
#include "editor/BatchLevelTools.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "board/BoardData.h"
#include "data/tables/StaticDataMgr.h"
#include "editor/RecycledLevels.h"
#include "engine/io/AtomicFileTemps.h"
#include "engine/log/Log.h"
#include "game/boardview/BoardLoader.h"
#include "game/boardview/IOHelper.h"
#include "menu/previews/PreviewCreator.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"
#include "solver/layouts/LayoutClimber.h"

namespace fs = std::filesystem;
using DataOfBoard::BoardData;
using DataOfBoard::BoardMoves;
using DataOfBoard::BoardSnapshotPtr;
using ELevelResult = BatchLevelTools::ELevelResult;

namespace {

std::string Id(uint16_t levelID) { return std::to_string(levelID); }

// The error code overload does not throw, so a file system error counts as no file.
bool LevelFileExists(uint16_t levelID) {
  std::error_code ec;
  return fs::exists(BoardLoader::LevelFilePath(levelID), ec);
}

size_t MoveCount(const BoardData& board) { return board.mBoardMoves ? board.mBoardMoves->Count() : 0; }

}  // namespace

// The board takes the new solution before the file is written, so a caller that wants the old move
// count must read it before this call.
bool BatchLevelTools::SaveWithSolution(BoardData& board, uint16_t levelID, const std::vector<BoardSnapshotPtr>& chain) {
  auto moves = std::make_shared<BoardMoves>(BoardMoves::CreateFromSnapshotList(chain));
  // The count has to be read before the next line moves the pointer away.
  board.mUseSteps = static_cast<uint16_t>(moves->Count());
  board.mBoardMoves = std::move(moves);
  std::error_code ec;
  fs::create_directories(BoardLoader::kDevelopmentFolder, ec);
  auto writer = IOHelper::CreateFileStreamWriter(BoardLoader::LevelFilePath(levelID));
  if (!writer) return false;
  board.WriteToStream(*writer);
  return writer->Close();
}

// Made as the first local of a job, so it is destroyed last, on every way out and after the job
// has reported. The step functions raise mJobsInFlight before Enqueue and this lowers it; a job
// enqueued without that increment would drive the count below zero.
class BatchLevelTools::JobScope {
 public:
  explicit JobScope(BatchLevelTools& tools) : mTools(tools) { ++mTools.mThreadCount; }
  ~JobScope() {
    --mTools.mThreadCount;
    --mTools.mJobsInFlight;
  }
  JobScope(const JobScope&) = delete;
  JobScope& operator=(const JobScope&) = delete;

 private:
  BatchLevelTools& mTools;
};

// Eight processors give seven workers, and one processor still gives one. mBuildWorkerLimit is
// declared before mWorkers, so it has its value when the pool is made from it.
BatchLevelTools::BatchLevelTools(int processorCount)
    : mBuildWorkerLimit(std::max(1, processorCount - 1)),
      mWorkers(std::make_unique<Engine::ThreadPool>(mBuildWorkerLimit)) {
  // A save cut short by a kill leaves its temporary file beside the level
  // until that level is saved again, perhaps never; the editor and the batch
  // tools that write these folders clear what writers that are gone left.
  for (const char* folder : {BoardLoader::kDevelopmentFolder, PreviewCreator::kPreviewFolder}) {
    Engine::AtomicFileTemps::RemoveLeftoversIn(folder);
  }
}

BatchLevelTools::~BatchLevelTools() {
  Stop();
  // Stop waits on the pool, so the pool can go only after it.
  mWorkers.reset();
}

// Matches lower-case tokens as substrings of the record's text, so "all" anywhere in it lifts
// every restriction, and a text that names no type excludes them all. A token with a capital
// letter would never match here.
std::vector<GlobalDefine::EBlockType> BatchLevelTools::GetExcludedTypes(const LevelData& levelData) {
  std::string text = levelData.mUseBlockTyps;
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (text.find("all") != std::string::npos) return {};
  std::vector<EBlockType> excluded;
  for (EBlockType type : GlobalDefine::kBlockTypes) {
    if (text.find(GlobalDefine::Token(type)) == std::string::npos) excluded.push_back(type);
  }
  return excluded;
}

// Finding and removing the id happen under one lock, so two jobs cannot draw the same level. The
// lock is released on return, before the caller's long work begins.
std::optional<uint16_t> BatchLevelTools::PopFront(std::mutex& lock, std::deque<uint16_t>& queue) {
  std::lock_guard guard(lock);
  if (queue.empty()) return std::nullopt;
  const uint16_t id = queue.front();
  queue.pop_front();
  return id;
}

void BatchLevelTools::Report(uint16_t levelID, ELevelResult result) {
  std::lock_guard guard(mReportLock);
  mReports.emplace_back(levelID, result);
}

void BatchLevelTools::StartRoutine(std::function<std::optional<double>()> step) {
  // A due time of 0 makes the first step run at the next Update, whatever its clock shows from 0
  // up.
  mRoutines.push_back({std::move(step), 0});
}

std::optional<double> BatchLevelTools::Update(double now) {
  // By index: a report handler may start another routine.
  for (size_t i = 0; i < mRoutines.size();) {
    if (mRoutines[i].due > now) {
      ++i;
      continue;
    }
    // A step that answers 0 becomes due at this same time, but the index moves on, so it runs once
    // per Update and not in a loop.
    const std::optional<double> wait = mRoutines[i].step();
    if (!wait) {
      // The next routine slides into this index, so the index must not advance.
      mRoutines.erase(mRoutines.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    mRoutines[i].due = now + *wait;
    ++i;
  }
  // Taken after the steps have run: a job reports before its JobScope ends, so when a step sees no
  // job in flight and ends its routine, the last results are already here and go out in this same
  // call. The swap lets the handler run without the lock, so workers can go on reporting
  // meanwhile.
  std::vector<std::pair<uint16_t, ELevelResult>> reports;
  {
    std::lock_guard guard(mReportLock);
    reports.swap(mReports);
  }
  if (mLevelReport) {
    for (const auto& [id, result] : reports) mLevelReport(id, result);
  }
  if (mRoutines.empty()) return std::nullopt;
  // Worked out after the handlers have run, so a routine one of them started counts too and its
  // due time of 0 asks for another call at once.
  double next = mRoutines.front().due;
  for (const Routine& routine : mRoutines) next = std::min(next, routine.due);
  return next;
}

// The order matters. The cancel flag goes up before the queues are emptied, so a failing build
// cannot put its level back afterwards, and it comes down only when the workers are idle, or a
// late job would take itself for a live one. Check and shortest jobs that start after the clearing
// find an empty queue and return.
void BatchLevelTools::Stop() {
  mCancel = true;
  {
    std::lock_guard guard(mBuildLock);
    mBatchBuildLevelIDs.clear();
  }
  {
    std::lock_guard guard(mCheckLock);
    mCheckIDList.clear();
  }
  {
    std::lock_guard guard(mShortestLock);
    mShortestIDList.clear();
  }
  mWorkers->WaitIdle();
  mRoutines.clear();
  mCalculating = false;
  mCancel = false;
}

// ---- batch build ----

size_t BatchLevelTools::BatchBuildLevelMap(uint16_t levelBegin, uint16_t levelEnd, bool noOverwrite) {
  if (mCalculating) return 0;
  mCalculating = true;
  size_t queued;
  {
    std::lock_guard guard(mBuildLock);
    mBatchBuildLevelIDs.clear();
    mBuildFailures.clear();
    // The counter is an int because a 16-bit one would wrap at 65535 and never pass a levelEnd of
    // that value.
    for (int id = levelBegin; id <= levelEnd; ++id) {
      if (noOverwrite && LevelFileExists(static_cast<uint16_t>(id))) continue;
      mBatchBuildLevelIDs.push_back(static_cast<uint16_t>(id));
    }
    HardestFirst(mBatchBuildLevelIDs);
    queued = mBatchBuildLevelIDs.size();
  }
  // The flag is cleared by the routine's last step or by Stop, so it stays set even for an empty
  // queue until the next Update.
  StartRoutine([this] { return StepBatchBuild(); });
  return queued;
}

void BatchLevelTools::HardestFirst(std::deque<uint16_t>& ids) {
  // An expert climb can take minutes where a plain build takes a second, and
  // the climbs for a size's hardest rows take longest: started last, they
  // would run on alone long after the other workers are done. Each row is
  // rated by how near its target is to the hardest of its size in the table
  // (the top of a size is what climbs reach only now and then); the plain
  // rows follow in id order.
  const auto& levels = StaticDataMgr::mInstance().mLevelDataMap;
  // The highest target among the queued expert levels, per row count.
  std::map<int, int> top;
  for (uint16_t id : ids) {
    if (const LevelData* record = levels.Find(id); record && record->IsExpert()) {
      top[record->mRow] = std::max(top[record->mRow], record->mUnlockMoveCnt);
    }
  }
  // Plain levels and ids without a record get -1 and so sort behind the experts, whose order comes
  // from the share of the top target. With targets 40 and 50 at row count 6, the ratings are 0.806
  // and 1.006; the small row term puts the larger of two equally hard sizes first.
  const auto rating = [&](uint16_t id) {
    const LevelData* record = levels.Find(id);
    if (!record || !record->IsExpert()) return -1.0;
    return static_cast<double>(record->mUnlockMoveCnt) / std::max(1, top[record->mRow]) + record->mRow * 1e-3;
  };
  std::ranges::stable_sort(ids, std::greater<>(), rating);
}

// Starts at most one build per poll: the loop goes round again only for ids without a record,
// which are reported and passed over. With seven workers it therefore takes seven polls to fill
// them.
std::optional<double> BatchLevelTools::StepBatchBuild() {
  while (mJobsInFlight < mBuildWorkerLimit) {
    const std::optional<uint16_t> id = PopFront(mBuildLock, mBatchBuildLevelIDs);
    if (!id) break;
    const LevelData* record = StaticDataMgr::mInstance().mLevelDataMap.Find(*id);
    if (!record) {
      Engine::Log::Error("No level id :" + Id(*id) + " in Level.xml");
      Report(*id, ELevelResult::NoRecord);
      continue;
    }
    // Counted here and not in the job, so that a build still waiting for a worker already holds
    // its place under the limit and keeps the routine alive.
    ++mJobsInFlight;
    uint32_t seed = mSeed ? *mSeed + *id : AutomaticBoardBuilder::ClockSeed();
    int attempt = 0;
    if (record->IsExpert()) {
      // A climb depends on nothing but its seed, so a retry needs a new one.
      std::lock_guard guard(mBuildLock);
      attempt = mBuildFailures[*id];
      // Level ids fit in 16 bits, so steps of 0x10000 keep a retry off the seeds of other levels.
      // With seed 5, level 12 starts at 17 and its first retry uses 65553.
      seed += 0x10000u * static_cast<uint32_t>(attempt);
    }
    mWorkers->Enqueue(
        [this, levelID = *id, copy = *record, seed, attempt] { BuildJob(levelID, copy, seed, attempt); });
    return kPollSeconds;
  }
  bool queued;
  {
    std::lock_guard guard(mBuildLock);
    queued = !mBatchBuildLevelIDs.empty();
  }
  if (queued || mJobsInFlight > 0) return kPollSeconds;
  Engine::Log::Info("<color=green>所有任务完成</color>");
  mCalculating = false;
  return std::nullopt;
}

// Works on its own copy of the record. A build ends in one of three ways: cancelled, with nothing
// written or reported; failed, through BuildFailed; or saved and reported as Built.
void BatchLevelTools::BuildJob(uint16_t levelID, LevelData record, uint32_t seed, int attempt) {
  JobScope scope(*this);
  Engine::Log::Info("开始计算关卡" + Id(levelID));
  const std::vector<EBlockType> excluded = GetExcludedTypes(record);
  // Clamped before narrowing, since a row count of 300 would otherwise turn into 44. The one value
  // serves as both dimensions of a plain board.
  const auto size = static_cast<uint8_t>(std::clamp(record.mRow, 0, 255));
  std::vector<BoardSnapshotPtr> chain;
  auto board =
      record.IsExpert()
          ? LayoutClimber::BuildABoard(record.mUnlockMoveCnt, size, chain, excluded, seed, &mCancel, attempt)
          : AutomaticBoardBuilder::BuildABoard(record.mUnlockMoveCnt, size, size, chain, excluded, seed, &mCancel);
  // Tested before the board, because a cancelled search may come back without one and must not
  // count as a failure.
  if (mCancel) return;
  if (!board) {
    BuildFailed(levelID, "Build Board Failed");
    return;
  }
  Engine::Log::Info("关卡计算完成" + Id(levelID));
  if (!SaveWithSolution(*board, levelID, chain)) {
    BuildFailed(levelID, "Could not write " + BoardLoader::LevelFilePath(levelID));
    return;
  }
  Engine::Log::Info("<color=green>关卡已保存:</color>" + Id(levelID));
  BoardHashLibrary::Save();
  Report(levelID, ELevelResult::Built);
}

void BatchLevelTools::BuildFailed(uint16_t levelID, const std::string& failure) {
  Engine::Log::Error("Error Creating Level:" + Id(levelID) + "|" + failure);
  std::lock_guard guard(mBuildLock);
  // Read under the lock that Stop takes to empty the queue: a failure either queues its level
  // before the clearing, which drops it, or sees the flag here and leaves the queue alone.
  if (mCancel) return;
  const int failures = ++mBuildFailures[levelID];
  // With a limit of 3, the first and second failures queue the level again and the third drops it.
  // Report takes its own lock while mBuildLock is held, so code holding mReportLock must not ask
  // for mBuildLock.
  if (failures < kMaxBuildFailures) {
    // A failed climb was one of the hardest rows (they are taken first); at
    // the back of the queue its next try would start only once the rest is
    // done, and run on alone.
    const LevelData* record = StaticDataMgr::mInstance().mLevelDataMap.Find(levelID);
    if (record && record->IsExpert()) {
      mBatchBuildLevelIDs.push_front(levelID);
    } else {
      mBatchBuildLevelIDs.push_back(levelID);
    }
    Report(levelID, ELevelResult::BuildFailed);
    return;
  }
  Engine::Log::Error("Level " + Id(levelID) + " dropped after " + std::to_string(failures) + " failed builds");
  Report(levelID, ELevelResult::BuildDropped);
}

// ---- check ----

size_t BatchLevelTools::CheckLevel(uint16_t beginLevel, uint16_t endLevel) {
  // A batch build or another check holds the flag; letting a second one run
  // beside it would clear the flag while work is still going on.
  if (mCalculating) return 0;
  size_t queued;
  {
    std::lock_guard guard(mCheckLock);
    if (!mCheckIDList.empty()) return 0;
    for (int id = beginLevel; id <= endLevel; ++id) {
      if (LevelFileExists(static_cast<uint16_t>(id))) mCheckIDList.push_back(static_cast<uint16_t>(id));
    }
    // Only ids with a level file are queued, so the answer can be smaller than the range.
    queued = mCheckIDList.size();
  }
  mCalculating = true;
  StartRoutine([this] { return StepCheck(); });
  return queued;
}

std::optional<double> BatchLevelTools::StepCheck() {
  bool queued;
  {
    std::lock_guard guard(mCheckLock);
    queued = !mCheckIDList.empty();
  }
  if (queued) {
    // One check runs at a time, unlike builds: the next job is handed over only when the one
    // before it has ended. The job draws its own id, so nothing is popped here.
    if (mJobsInFlight == 0) {
      ++mJobsInFlight;
      mWorkers->Enqueue([this] { CheckJob(); });
    }
    return kPollSeconds;
  }
  if (mJobsInFlight > 0) return kPollSeconds;
  Engine::Log::Info("<color=green>所有关卡检查完成</color>");
  mCalculating = false;
  std::lock_guard guard(mCheckLock);
  mCheckIDList.clear();
  return std::nullopt;
}

// Tries the cheapest answer first: replay the stored solution, then the pruned search, and only
// then the exact search. A level whose file cannot be read is reported and left as it is.
void BatchLevelTools::CheckJob() {
  JobScope scope(*this);
  const std::optional<uint16_t> id = PopFront(mCheckLock, mCheckIDList);
  if (!id) return;
  auto board = BoardLoader::LoadBoardDataFromFile(*id);
  Engine::Log::Info("检查关卡:" + Id(*id));
  if (!board) {
    Report(*id, ELevelResult::CheckFailed);
    return;
  }
  if (board->StoredSolutionProblem().empty()) {
    Engine::Log::Info("<color=green>关卡没问题" + Id(*id) + "</color>");
    Report(*id, ELevelResult::CheckPassed);
    return;
  }
  Engine::Log::Error("解题步骤无效,重算:" + Id(*id));
  Engine::Log::Info("开始算关卡:" + Id(*id));
  // The loaded board is still in its stored starting position.
  std::vector<BoardSnapshotPtr> chain;
  // An empty chain holds no solution to store, so it goes on to the exact search like a failed
  // one.
  if (AutomaticBoardBuilder::SolveBoard(*board, chain) && !chain.empty()) {
    if (SaveWithSolution(*board, *id, chain)) {
      Engine::Log::Info("<color=green>关卡重算完成:</color>" + Id(*id) + " 步数:" + std::to_string(MoveCount(*board)));
      Report(*id, ELevelResult::CheckRepaired);
    } else {
      Engine::Log::Error("关卡重算保存失败:" + Id(*id));
      Report(*id, ELevelResult::CheckFailed);
    }
    return;
  }
  RepairExactly(*id, *board);
}

void BatchLevelTools::RepairExactly(uint16_t levelID, BoardData& board) {
  // The pruned search misses solutions; only the exact one can prove there
  // is none.
  std::vector<BoardSnapshotPtr> chain;
  const ExactSearchResult exact = AutomaticBoardBuilder::SolveBoardExact(board, chain, mExactLimits);
  if (exact.mOutcome == EExactOutcome::Solved) {
    if (SaveWithSolution(board, levelID, chain)) {
      Engine::Log::Info("<color=green>关卡重算完成:</color>" + Id(levelID) +
                        " 步数:" + std::to_string(MoveCount(board)));
      Report(levelID, ELevelResult::CheckRepaired);
    } else {
      Engine::Log::Error("关卡重算保存失败:" + Id(levelID));
      Report(levelID, ELevelResult::CheckFailed);
    }
    return;
  }
  // Only this outcome deletes the file. Running into the search limits proves nothing about the
  // board, so that case falls through and keeps it.
  if (exact.mOutcome == EExactOutcome::NoSolution) {
    std::error_code ec;
    fs::remove(BoardLoader::LevelFilePath(levelID), ec);
    Engine::Log::Error("盘面无解,已删除:" + Id(levelID));
    Report(levelID, ELevelResult::CheckUnsolvable);
    return;
  }
  Engine::Log::Error("盘面在搜索限制内未解出,保留文件:" + Id(levelID) + " (" + std::to_string(exact.mMoves) +
                     "步以内无解)");
  Report(levelID, ELevelResult::CheckUnsettled);
}

// ---- truly shortest solutions ----

size_t BatchLevelTools::StoreShortestSolutions(uint16_t beginLevel, uint16_t endLevel) {
  if (mCalculating) return 0;
  size_t queued;
  {
    std::lock_guard guard(mShortestLock);
    mShortestIDList.clear();
    // Later levels have the larger boards: starting them first keeps the
    // last workers from finishing long after the others.
    for (int id = endLevel; id >= beginLevel; --id) {
      if (LevelFileExists(static_cast<uint16_t>(id))) mShortestIDList.push_back(static_cast<uint16_t>(id));
    }
    queued = mShortestIDList.size();
  }
  mCalculating = true;
  StartRoutine([this] { return StepShortest(); });
  return queued;
}

std::optional<double> BatchLevelTools::StepShortest() {
  bool queued;
  {
    std::lock_guard guard(mShortestLock);
    queued = !mShortestIDList.empty();
  }
  while (queued && mJobsInFlight < mBuildWorkerLimit) {
    ++mJobsInFlight;
    mWorkers->Enqueue([this] { ShortestJob(); });
    std::lock_guard guard(mShortestLock);
    // Each job takes one id, so jobs are added until there are as many as queued ids. With two ids
    // and no job running, the first pass sees 2 > 1 and goes on, and the second sees 2 > 2 and
    // stops, as long as neither job has drawn its id yet.
    queued = mShortestIDList.size() > static_cast<size_t>(mJobsInFlight);
  }
  if (queued || mJobsInFlight > 0) return kPollSeconds;
  Engine::Log::Info("<color=green>所有关卡最短解完成</color>");
  mCalculating = false;
  return std::nullopt;
}

// Reports each level it finishes as stored, kept or unsettled, and writes a file only in the first
// case or in trying for it.
void BatchLevelTools::ShortestJob() {
  JobScope scope(*this);
  const std::optional<uint16_t> id = PopFront(mShortestLock, mShortestIDList);
  if (!id || mCancel) return;
  auto board = BoardLoader::LoadBoardDataFromFile(*id);
  if (!board) {
    Report(*id, ELevelResult::ShortestUnsettled);
    return;
  }
  std::vector<BoardSnapshotPtr> chain;
  const ExactSearchResult exact = AutomaticBoardBuilder::SolveBoardExact(*board, chain, mExactLimits);
  // A search cut off by Stop must neither overwrite the file nor be reported as unsettled.
  if (mCancel) return;
  if (exact.mOutcome != EExactOutcome::Solved) {
    Engine::Log::Error("关卡最短解未求出:" + Id(*id) + " (" + std::to_string(exact.mMoves) + "步以内无解)");
    Report(*id, ELevelResult::ShortestUnsettled);
    return;
  }
  const BoardMoves shortest = BoardMoves::CreateFromSnapshotList(chain);
  // A stored solution that replays and is as short is a shortest one too;
  // rewriting it for another of the same length would churn the files.
  if (MoveCount(*board) == shortest.Count() && board->StoredSolutionProblem().empty()) {
    Report(*id, ELevelResult::ShortestKept);
    return;
  }
  // Read now because SaveWithSolution replaces the board's moves, and the log line shows both
  // counts, such as 14->12.
  const size_t before = MoveCount(*board);
  if (!SaveWithSolution(*board, *id, chain)) {
    Engine::Log::Error("关卡最短解保存失败:" + Id(*id));
    Report(*id, ELevelResult::ShortestUnsettled);
    return;
  }
  Engine::Log::Info("<color=green>关卡最短解已保存:</color>" + Id(*id) + " 步数:" + std::to_string(before) + "->" +
                    std::to_string(MoveCount(*board)));
  Report(*id, ELevelResult::ShortestStored);
}

// ---- recycling ----

void BatchLevelTools::RecycleLevelFiles(uint16_t firstID, uint16_t lastID) {
  // The lambda carries its own position between calls, held as int so that it can pass 65535.
  // Waiting 0 seconds gives one level per Update, and the call after the last level logs the end.
  StartRoutine(
      [this, next = static_cast<int>(firstID), last = static_cast<int>(lastID)]() mutable -> std::optional<double> {
        if (next > last) {
          Engine::Log::Info("<color=green>回收完成</color>");
          return std::nullopt;
        }
        RecycleLevel(static_cast<uint16_t>(next++));
        return 0.0;
      });
}

void BatchLevelTools::RecycleLevel(uint16_t levelID) {
  // A level without a file is nothing to recycle, not a file error.
  if (!LevelFileExists(levelID)) return;
  auto board = BoardLoader::LoadBoardDataFromFile(levelID);
  // A file that cannot be read names no folder to go to, so it stays where it is.
  if (!board) return;
  const fs::path target = RecycledLevels::UniqueFileIn(RecycledLevels::FolderOf(*board));
  if (!RecycledLevels::MoveFile(BoardLoader::LevelFilePath(levelID), target)) return;
  Engine::Log::Info("回收关卡：" + Id(levelID));
  Report(levelID, ELevelResult::Recycled);
}

void BatchLevelTools::CheckLevelDataFindUsableLevelsInRecycledFolder() {
  // The ids are copied so that no iterator into the table has to survive from one Update to the
  // next; each record is looked up again when its turn comes.
  std::vector<uint16_t> ids;
  for (const LevelData& record : StaticDataMgr::mInstance().mLevelDataMap) ids.push_back(record.mID);
  StartRoutine([this, ids = std::move(ids), next = size_t{0}]() mutable -> std::optional<double> {
    while (next < ids.size()) {
      const LevelData* record = StaticDataMgr::mInstance().mLevelDataMap.Find(ids[next++]);
      // Levels that needed no change or found no replacement are passed over within the same call;
      // only a restored one ends the step.
      if (record && RestoreOne(*record)) return 0.0;
    }
    Engine::Log::Info("<color=green>检查关卡数据并从回收站恢复完成</color>");
    return std::nullopt;
  });
}

// Answers true only when a recycled board was put in place, so false covers both a level that
// already suits its record and one without a replacement.
bool BatchLevelTools::RestoreOne(const LevelData& record) {
  const uint16_t id = record.mID;
  const std::string wanted = BoardData::GetCanUseBlockTypeStringFromLevelData(record.mUseBlockTyps);
  if (LevelFileExists(id)) {
    auto board = BoardLoader::LoadBoardDataFromFile(id);
    // Width, solution length and block types must all agree with the record. A board without a
    // solution has 0 moves and so fails against any positive target.
    if (board && board->Col() == record.mCol && static_cast<int>(MoveCount(*board)) == record.mUnlockMoveCnt &&
        board->GetUsedBlockTypeString() == wanted) {
      return false;
    }
  }
  RecycleLevel(id);
  const std::optional<fs::path> recycled =
      RecycledLevels::FirstFileIn(RecycledLevels::FolderFor(record.mCol, wanted, record.mUnlockMoveCnt));
  if (!recycled) return false;
  std::error_code ec;
  // RecycleLevel leaves an unreadable file in place, so it is cleared out of the way here, and
  // only once a replacement has been found.
  fs::remove(BoardLoader::LevelFilePath(id), ec);
  if (!RecycledLevels::MoveFile(*recycled, BoardLoader::LevelFilePath(id))) return false;
  Engine::Log::Info("回收站恢复关卡:" + Id(id));
  Report(id, ELevelResult::Restored);
  return true;
}

// Draws the whole range in one call on the caller's thread, without a routine, so a long range
// holds the caller up until it is done.
int BatchLevelTools::RefreshAllPreviews(uint16_t firstID, uint16_t lastID) {
  PreviewCreator* creator = PreviewCreator::mInstance;
  if (!creator) {
    Engine::Log::Error("RefreshAllPreviews: no PreviewCreator");
    return 0;
  }
  int drawn = 0;
  for (int id = firstID; id <= lastID; ++id) {
    const auto levelID = static_cast<uint16_t>(id);
    if (!std::filesystem::exists(BoardLoader::LevelFilePath(levelID))) continue;
    // A preview kept from before the level file changed would be saved as it was.
    creator->ForgetLevelPreview(levelID);
    if (creator->CreateLevelPreview(levelID, true)) ++drawn;
  }
  return drawn;
}
