/*
 * Computes a puzzle from a date and keeps nothing between calls. Build turns the date into a day
 * count, which gives both the weekday and the seed; the weekday selects a Tier and a list of
 * starting codes, and the seed drives one DailyRandom through the rest. Changed proposes
 * neighbours of the current layout, ExitRowShut drops hopeless ones before they cost a
 * measurement, and Unsolver measures the others. Since the draws share one generator, adding,
 * dropping or reordering one shifts those after it.
 */
#include "solver/layouts/DailyPuzzle.h"

#include <array>
#include <cstdio>
#include <span>
#include <vector>

#include "board/BlockTemplate.h"
#include "board/PuzzleCode.h"
#include "solver/layouts/DailyRandom.h"
#include "solver/layouts/Unsolver.h"

using DataOfBoard::BoardData;
using EBlockType = GlobalDefine::EBlockType;
using EOutcome = UnsolveResult::EOutcome;

namespace {

// The draw's order is that of the board's tokens; a pinned day depends on it.
constexpr const auto& kTypes = GlobalDefine::kBlockTypes;
// Where each weekday's walk may start (Monday first): layouts whose hardest
// start lies in the weekday's range, found by the expert climb
// (LayoutClimber) with the seeds 1000 + 1000 * weekday onwards under the
// weekday's cap on states. Written down, they can never change.
const std::vector<const char*> kStarts[7] = {
    {"1GGFAAAABCQRHFBQQ", "1GGAAAEBCCUQVQAEQE", "1GGQlAkQJAEEgAw", "1GGACABBEl0ATAR", "1GGAlQABZQAAAAHEQ"},
    {"1GGNAUQAJcAAQdC", "1GGQQRQeQASIAAg", "1GGQUAAQEkAMEIQ", "1GGAEQUBFkBIgAAAR", "1GGAAAAAFV5BBAUQR",
     "1GGAAEEAAVJBBAAAHEQ"},
    {"1GGQUQBCUAFAAAhABE", "1GGRDFQSQRBBxE", "1GGJFRBCVFABAEQE", "1GGEAVXAJQRADE", "1GGFxEQlAABBAQQAQ",
     "1GGARAUcJBBUQAEI", "1GGQUBAQJAABEJARB", "1GGIQQDl1QUFAE"},
    {"1HHMABDEEEZAEQgABJAEg", "1HHQUEAQgAXl1AHAQEh", "1HHEQBEQ1EZUFUAABACAQ", "1HHQBUQBFAgBZQARRAUAAE",
     "1HHAUEABQUAAQkEACEHQU", "1HHFFUUBFQAkEEgQSARE"},
    {"1HHQAUAQRFAAECUAwIEEQ", "1HHMVAQBCBJQEQRAQQQEB", "1HHQgRQBVQUkABDEABBEQ", "1HHESFwBEAZdAQFADABE",
     "1HHIARSBBcJAAQiAAQAEQ", "1HHMAVzAEBUkARCAEAS", "1HHAAAAASRFQpRwBAAABDE"},
    {"1HHAEAAASQCBJcEEQMAAw", "1HHESIxF0RJQREAAC", "1HHFwBBEAQ5AARQFxQBAQ", "1HHQREUIAVEWQACMAQRE",
     "1HHESIgUilwQABwBHE"},
    {"1IIBDBUBFUBB5BBITVAAHAg", "1IIBQAAVAEQZVBJBQAEAAUAAAE", "1IIJEUAYAFABQCQACIENEAEAC", "1IIARFBEhEUZQBpFQAFFEBAI",
     "1IIQRcBFBcASQABERBRAEABE", "1IIAEIVABRTVAlAAGYlQHQB"},
};

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// A block of a random type at a random empty cell; false when none fits.
bool AddRandomBlock(BoardData& board, DailyRandom& random) {
  std::vector<std::pair<uint8_t, uint8_t>> cells;
  for (const auto* cell : board.GetAllEmptyCells()) cells.emplace_back(cell->mRow, cell->mCol);
  // Each cell gets one try with one freshly drawn type and then leaves the list, so the loop ends
  // after at most as many tries as there were empty cells.
  while (!cells.empty()) {
    const size_t pick = random.Below(static_cast<uint32_t>(cells.size()));
    const auto [row, col] = cells[pick];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
    const auto shape = DataOfBoard::BlockTemplate::GetTemplateBlock(kTypes[random.Below(kTypes.size())], false);
    if (board.TryAddBlockFromTemplate(*shape, row, col, false)) return true;
  }
  return false;
}

// The layout one change away; null when the change drawn cannot be made.
std::unique_ptr<BoardData> Changed(const DataOfBoard::BoardSnapshot& from, DailyRandom& random) {
  auto board = BoardData::CreateFromSnapshot(from);
  const uint32_t kind = random.Below(4);
  // Of four draws, 0 adds a block, 1 removes one, and 2 and 3 remove one and then add another, so
  // about half the changes are moves.
  if (kind != 0) {
    std::vector<uint8_t> ids;
    for (const auto& block : board->BlockDic()) {
      if (!block.IsRed()) ids.push_back(block.BlockID());
    }
    if (ids.empty()) return nullptr;
    board->DeleteBlock(ids[random.Below(static_cast<uint32_t>(ids.size()))]);
    if (kind == 1) return board;
  }
  // A move whose second half fails is dropped whole; from is untouched, since the edits went to a
  // board made from it.
  return AddRandomBlock(*board, random) ? std::move(board) : nullptr;
}

// Another horizontal block in the exit row can never let the red block by.
bool ExitRowShut(const BoardData& board) {
  const int exitRow = board.GetExitCell()->mRow;
  for (const auto& block : board.BlockDic()) {
    const EBlockType type = block.Type();
    const bool horizontal = type == EBlockType::H_2 || type == EBlockType::H_3 || type == EBlockType::H_4;
    if (!block.IsRed() && horizontal && block.GetLeftTopCell()->mRow == exitRow) return true;
  }
  return false;
}

}  // namespace

std::optional<DailyPuzzle::Date> DailyPuzzle::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
      // A non-digit gives -1, which falls below the lower bound of each field checked below.
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const Date date{number(0, 4), number(5, 2), number(8, 2)};
  // The month is checked before DaysInMonth, which indexes a table with it. 2026-02-29 fails on
  // the day, as that February has 28.
  if (date.year < 0 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month)) {
    return std::nullopt;
  }
  return date;
}

std::string DailyPuzzle::Text(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

int64_t DailyPuzzle::DaysSinceEpoch(const Date& date) {
  // Counted in eras of 400 years from 1 March of year 0, so that the leap
  // day ends each counted year.
  const int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  // Integer division truncates towards zero, so negative years are shifted to round down: year -1
  // gives era -1 and yearOfEra 399.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 0 for
  // March, 31 for April, 306 for January.
  const int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era has 146097 days. For 1970-01-01, era 4 gives 584388 and dayOfEra is 135080, which sum
  // to 719468, so the result is 0.
  return era * 146097 + dayOfEra - 719468;
}

int DailyPuzzle::Weekday(const Date& date) {
  // 1970-01-01 was a Thursday.
  const int64_t days = DaysSinceEpoch(date);
  // Day 0 gives 3, Thursday. The remainder can be negative before 1970, hence the second step: day
  // -4 gives -1, then 6, a Sunday.
  return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

DailyPuzzle::Tier DailyPuzzle::TierFor(int weekday) {
  static constexpr Tier kTiers[] = {
      {6, 15, 20, 40, 30'000}, {6, 19, 24, 40, 30'000}, {6, 23, 28, 40, 30'000}, {7, 27, 33, 48, 60'000},
      {7, 31, 37, 48, 60'000}, {7, 35, 41, 48, 60'000}, {8, 40, 48, 28, 120'000},
  };
  return kTiers[((weekday % 7) + 7) % 7];
}

std::span<const char* const> DailyPuzzle::StartsFor(int weekday) { return kStarts[((weekday % 7) + 7) % 7]; }

DailyPuzzle::Result DailyPuzzle::Build(const Date& date) {
  Result result;
  const int weekday = Weekday(date);
  const Tier tier = TierFor(weekday);
  // The cast turns days before 1970 into large unsigned values and the product wraps modulo 2^64,
  // both well defined, so a date's seed is the same everywhere.
  DailyRandom random(static_cast<uint64_t>(DaysSinceEpoch(date)) * 0x2545F4914F6CDD1Dull + 23);
  Unsolver unsolver;
  auto inRange = [&](const UnsolveResult& unsolved) {
    return unsolved.mOutcome == EOutcome::Hardest && unsolved.mMoves >= tier.aim && unsolved.mMoves <= tier.most;
  };
  const std::span<const char* const> starts = StartsFor(weekday);
  const auto start = DataOfBoard::PuzzleCode::Decode(starts[random.Below(static_cast<uint32_t>(starts.size()))]);
  if (!start) return result;
  ++result.mLayouts;
  UnsolveResult current = unsolver.Run(*start, tier.maxStates, false);
  // A start that does not decode or measures outside the range ends the build with mBoard null, so
  // callers need to check it.
  if (!inRange(current)) return result;
  // Skipped candidates use up a step too. Only a layout in range replaces current, so the walk can
  // stop after any step with a usable one.
  for (int step = 0; step < tier.steps; ++step) {
    const auto candidate = Changed(*current.mHardest, random);
    if (!candidate || ExitRowShut(*candidate)) continue;
    ++result.mLayouts;
    UnsolveResult tried = unsolver.Run(*candidate, tier.maxStates, false);
    if (!inRange(tried)) continue;
    current = std::move(tried);
    ++result.mChanges;
  }
  // The walk runs without the solution chain; it is asked for once, for the layout that is kept.
  const UnsolveResult chosen = unsolver.Run(*current.mHardest, tier.maxStates, true);
  result.mBoard = BoardData::CreateFromSnapshot(*chosen.mHardest);
  result.mBoard->mBoardMoves =
      std::make_shared<DataOfBoard::BoardMoves>(DataOfBoard::BoardMoves::CreateFromSnapshotList(chosen.mChain));
  result.mBoard->mUseSteps = static_cast<uint16_t>(chosen.mMoves);
  result.mCode = DataOfBoard::PuzzleCode::Encode(*result.mBoard);
  result.mMoves = chosen.mMoves;
  return result;
}
