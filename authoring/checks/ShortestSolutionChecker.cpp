/*
 * Searches, for each level with a working stored solution, whether a shorter one exists, and
 * gathers a line for each level where one does or where the search gave up. Check first loads the
 * boards into a list of jobs, then lets several threads take jobs from a shared counter. Judge
 * writes its verdict into the job it was given, so the threads share no result list. The lines are
 * collected after the threads have ended, in table order.
 */
#include "authoring/checks/ShortestSolutionChecker.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "board/BoardData.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/BinaryReader.h"
#include "solver/search/ExactSearch.h"

using DataOfBoard::BoardData;

namespace {

struct Job {
  uint16_t id = 0;
  std::unique_ptr<BoardData> board;
  int stored = 0;
  // Stays empty when there is nothing to report; Check tests for that at the end.
  std::string problem;
};

// Gives null for a missing file, an unreadable one and one that does not parse alike, since Check
// skips the level in each case.
std::unique_ptr<BoardData> ReadBoard(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  std::string ignored;
  auto bytes = Engine::BinaryReader::ReadFileBytes(path, &ignored);
  if (!bytes) return nullptr;
  Engine::BinaryReader reader(std::move(*bytes));
  auto board = std::make_unique<BoardData>();
  return board->ReadFromStream(reader) ? std::move(board) : nullptr;
}

void Judge(Job& job) {
  ExactSearchLimits limits;
  // One move below the stored length is enough: for 12 stored moves the search stops at 11, and
  // finding no goal by then proves 12 shortest.
  limits.maxMoves = job.stored - 1;
  // Only whether a shorter solution exists matters here.
  limits.skipBeyondReach = true;
  std::vector<DataOfBoard::BoardSnapshotPtr> chain;
  const ExactSearchResult result = ExactSearch::Run(*job.board, limits, chain);
  const std::string name = "level " + std::to_string(job.id) + ": ";
  if (result.mOutcome == EExactOutcome::Solved) {
    job.problem = name + "the stored solution has " + std::to_string(job.stored) + " moves, the shortest has " +
                  std::to_string(result.mMoves);
  } else if (result.mOutcome == EExactOutcome::StateLimit) {
    job.problem = name + "no shorter solution than the stored " + std::to_string(job.stored) +
                  " moves up to " + std::to_string(result.mMoves) + " moves; the exact search stopped after " +
                  std::to_string(limits.maxStates) + " states";
  }
  // MoveLimit is the proof sought; NoSolution cannot happen beside a working
  // solution, and a board too odd to search is not this check's to judge.
  job.board.reset();
}

}  // namespace

std::vector<std::string> ShortestSolutionChecker::Check(const StaticDataMgr& tables, const std::string& levelFolder,
                                                        unsigned threads) {
  std::vector<Job> jobs;
  for (const LevelData& record : tables.mLevelDataMap) {
    auto board = ReadBoard((std::filesystem::path(levelFolder) / (std::to_string(record.mID) + ".bytes")).string());
    // Only a stored solution that replays to the goal has a length to beat.
    if (!board || !board->StoredSolutionProblem().empty()) continue;
    // Read before the board is moved into the job on the next line.
    const int stored = static_cast<int>(board->mBoardMoves->Count());
    jobs.push_back({record.mID, std::move(board), stored, {}});
  }
  // The largest searches first, so that none is left to run alone at the end.
  std::vector<Job*> order;
  // The pointers are taken only once jobs is complete; a later push_back could move the elements
  // and leave them dangling.
  for (Job& job : jobs) order.push_back(&job);
  // Cell count decides first, then the stored length: an 8x8 board (64 cells) goes before a 6x6
  // (36), and of two 8x8 boards the one with 20 moves goes before the one with 12.
  std::stable_sort(order.begin(), order.end(), [](const Job* a, const Job* b) {
    const int cellsA = a->board->Row() * a->board->Col(), cellsB = b->board->Row() * b->board->Col();
    return cellsA != cellsB ? cellsA > cellsB : a->stored > b->stored;
  });
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic increment hands each index to one thread only, so no job is judged twice and the
    // jobs need no lock.
    for (size_t i = next++; i < order.size(); i = next++) Judge(*order[i]);
  };
  // hardware_concurrency may return 0 when the number is unknown; one thread is used then.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  {
    // The jthreads join when this block ends, so each verdict is written before the loop below
    // reads it.
    std::vector<std::jthread> workers;
    // Counting starts at 1 because the calling thread works too: 4 threads and 10 jobs start 3
    // workers, while 4 threads and 2 jobs start one.
    for (unsigned t = 1; t < std::min<size_t>(threads, order.size()); ++t) workers.emplace_back(work);
    work();
  }
  std::vector<std::string> problems;
  for (const Job& job : jobs) {
    if (!job.problem.empty()) problems.push_back(job.problem);
  }
  return problems;
}
