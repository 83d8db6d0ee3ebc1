/*
 * Turns a date into a puzzle that is the same whenever it is built. The weekday picks a tier with
 * the board size, the target and the limits, and the day number seeds the random draws. Build then
 * climbs: it starts from FreshLayout, tries variants from Changed, and has the Unsolver measure
 * the hardest position of each. Adding, dropping or reordering a draw shifts those after it and so
 * changes the puzzles of existing dates.
 */
#include "solver/DailyPuzzle.h"

#include <array>
#include <cstdio>
#include <vector>

#include "board/BlockTemplate.h"
#include "board/PuzzleCode.h"
#include "solver/DailyRandom.h"
#include "solver/Unsolver.h"

using DataOfBoard::BoardData;
using EBlockType = GlobalDefine::EBlockType;
using EOutcome = UnsolveResult::EOutcome;

namespace {

// A draw indexes this list, so its order is part of what a date yields.
constexpr std::array<EBlockType, 7> kTypes = {EBlockType::H_2, EBlockType::H_3, EBlockType::H_4, EBlockType::V_2,
                                              EBlockType::V_3, EBlockType::V_4, EBlockType::SQ_2};
// A fresh layout covers about this share of the cells.
constexpr int kFillPercent = 65;

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// A block of a random type at a random empty cell; false when none fits.
bool AddRandomBlock(BoardData& board, DailyRandom& random) {
  std::vector<std::pair<uint8_t, uint8_t>> cells;
  for (const auto* cell : board.GetAllEmptyCells()) cells.emplace_back(cell->mRow, cell->mCol);
  // Each empty cell gets one try with a freshly drawn type and is then struck off, so the loop
  // ends after at most as many tries as there were empty cells.
  while (!cells.empty()) {
    const size_t pick = random.Below(static_cast<uint32_t>(cells.size()));
    // Copied out, because the erase below removes the element.
    const auto [row, col] = cells[pick];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
    const auto shape = DataOfBoard::BlockTemplate::GetTemplateBlock(kTypes[random.Below(kTypes.size())], false);
    if (board.TryAddBlockFromTemplate(*shape, row, col, false)) return true;
  }
  return false;
}

std::unique_ptr<BoardData> FreshLayout(uint8_t size, DailyRandom& random) {
  auto board = std::make_unique<BoardData>(size, size);
  const auto red = DataOfBoard::BlockTemplate::GetTemplateBlock(EBlockType::H_2, true);
  // The red block goes in first, while its place at the left of the exit row is still free.
  board->TryAddBlockFromTemplate(*red, board->GetExitCell()->mRow, 0, true);
  // Rounded down: 23 of 36 cells at size 6, 31 of 49 at size 7. The last block may go past this,
  // and the filling stops early when AddRandomBlock fails.
  const int wanted = size * size * kFillPercent / 100;
  while (size * size - static_cast<int>(board->GetAllEmptyCells().size()) < wanted && AddRandomBlock(*board, random)) {
  }
  return board;
}

// The layout one change away; null when the change drawn cannot be made.
std::unique_ptr<BoardData> Changed(const DataOfBoard::BoardSnapshot& from, DailyRandom& random) {
  auto board = BoardData::CreateFromSnapshot(from);
  // 0 adds a block, 1 removes one, and 2 and 3 remove one and then add one, so half the draws are
  // swaps. The red block is never removed.
  const uint32_t kind = random.Below(4);
  if (kind != 0) {
    std::vector<uint8_t> ids;
    for (const auto& block : board->BlockDic()) {
      if (!block.IsRed()) ids.push_back(block.BlockID());
    }
    if (ids.empty()) return nullptr;
    board->DeleteBlock(ids[random.Below(static_cast<uint32_t>(ids.size()))]);
    if (kind == 1) return board;
  }
  return AddRandomBlock(*board, random) ? std::move(board) : nullptr;
}

// Another horizontal block in the exit row can never let the red block by.
bool ExitRowShut(const BoardData& board) {
  const int exitRow = board.GetExitCell()->mRow;
  for (const auto& block : board.BlockDic()) {
    const EBlockType type = block.Type();
    // A square in the exit row is not counted.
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
      // The -1 for a non-digit fails the range checks below, so the text is refused.
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const Date date{number(0, 4), number(5, 2), number(8, 2)};
  // The month is checked before DaysInMonth uses it as an index. 2024-02-29 passes, 2023-02-29
  // does not.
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
  // Rounds down for negative years too: January of year 0 counts as year -1, which belongs to era
  // -1 and not 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  const int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For 1970-01-01
  // this is 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

int DailyPuzzle::Weekday(const Date& date) {
  // 1970-01-01 was a Thursday.
  const int64_t days = DaysSinceEpoch(date);
  // Monday is 0, so day 0 gives 3. The second remainder serves dates before 1970: day -4 gives -1,
  // then 6, a Sunday.
  return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

DailyPuzzle::Tier DailyPuzzle::TierFor(int weekday) {
  // One row a weekday, Monday first; the second number rises by 3 a day, from 15 to 33.
  static constexpr Tier kTiers[] = {
      {6, 15, 400, 120, 30'000}, {6, 18, 400, 120, 30'000}, {6, 21, 400, 120, 30'000},
      {7, 24, 100, 40, 40'000}, {7, 27, 100, 40, 40'000}, {7, 30, 100, 40, 40'000},
      {7, 33, 100, 40, 40'000},
  };
  return kTiers[((weekday % 7) + 7) % 7];
}

DailyPuzzle::Result DailyPuzzle::Build(const Date& date) {
  Result result;
  const Tier tier = TierFor(Weekday(date));
  // Unsigned arithmetic wraps, so days before 1970 give a valid seed too.
  DailyRandom random(static_cast<uint64_t>(DaysSinceEpoch(date)) * 0x2545F4914F6CDD1Dull + 23);
  Unsolver unsolver;
  auto unsolve = [&](const BoardData& board) {
    // A shut board is not measured and does not count as a layout. The default result must not
    // read as Hardest, since the loop takes that to mean there is nothing to climb from.
    if (ExitRowShut(board)) return UnsolveResult{};
    ++result.mLayouts;
    return unsolver.Run(board, tier.maxStates, false);
  };
  UnsolveResult current, best;
  int sinceBest = 0;
  // Draws that give no layout to measure (a change that cannot be made)
  // count too, so the climb always ends.
  for (int round = 0; round < tier.steps * 4 && result.mLayouts < tier.steps; ++round) {
    // Starts over without a usable layout or when patience has run out. The fresh layout is just a
    // starting point; best is taken from its variants.
    if (current.mOutcome != EOutcome::Hardest || sinceBest >= tier.patience) {
      current = unsolve(*FreshLayout(tier.size, random));
      sinceBest = 0;
      // A board already solved is no puzzle.
      if (current.mOutcome == EOutcome::Hardest && current.mMoves == 0) current = UnsolveResult{};
      continue;
    }
    ++sinceBest;
    // The change is made to the hardest position found, not to the layout that was measured.
    const auto candidate = Changed(*current.mHardest, random);
    if (!candidate) continue;
    UnsolveResult tried = unsolve(*candidate);
    if (tried.mOutcome != EOutcome::Hardest || tried.mMoves == 0) continue;
    const int gain = tried.mMoves - current.mMoves;
    // Longer solutions are kept, ties half the time, and a loss of up to 2 moves once in 50, which
    // lets the climb leave a dead end. A tie that loses the first draw gets the second as well.
    const bool keep = gain > 0 || (gain == 0 && random.Below(2) == 0) || (gain >= -2 && random.Below(50) == 0);
    if (!keep) continue;
    current = std::move(tried);
    if (best.mOutcome != EOutcome::Hardest || current.mMoves > best.mMoves) {
      // A copy, as current goes on changing. Only a new best resets the patience; a gain below it
      // does not.
      best = current;
      sinceBest = 0;
      if (best.mMoves >= tier.target) break;
    }
  }
  // Without a best layout the caller gets just the count of layouts tried.
  if (best.mOutcome != EOutcome::Hardest) return result;
  // Run once more on the winner with the last argument true; the chain of moves is read from this
  // run alone, together with its board and move count.
  const UnsolveResult chosen = unsolver.Run(*best.mHardest, tier.maxStates, true);
  result.mBoard = BoardData::CreateFromSnapshot(*chosen.mHardest);
  result.mBoard->mBoardMoves =
      std::make_shared<DataOfBoard::BoardMoves>(DataOfBoard::BoardMoves::CreateFromSnapshotList(chosen.mChain));
  result.mBoard->mUseSteps = static_cast<uint16_t>(chosen.mMoves);
  result.mCode = DataOfBoard::PuzzleCode::Encode(*result.mBoard);
  result.mMoves = chosen.mMoves;
  return result;
}
