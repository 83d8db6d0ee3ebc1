/*
 * Keeps one puzzle in play: its board, move count, history and whether it is won. Apply checks a
 * slide, moves the block and classes the result, then emits Slid and, on a win, Won. Undo and
 * Restart load a board from mHistory and emit Reset. The first history entry is the start position
 * and stays there throughout; after a win only Restart lets play go on.
 */
#include "play/PlayModel.h"

#include <algorithm>

using DataOfBoard::BoardData;

// The snapshot round trip gives the model a board of its own, built from `start`.
PlayModel::PlayModel(const BoardData& start, std::optional<int> shortest)
    : mBoard(BoardData::CreateFromSnapshot(*start.CreateSnapshot())), mShortest(shortest) {
  mHistory.push_back(mBoard->CreateSnapshot());
}

int PlayModel::StarsFor(int moves, std::optional<int> shortest) {
  if (!shortest) return 0;
  // With a shortest of 10, up to 12 moves earn 3 stars, 13 to 15 earn 2 and more earn 1.
  if (moves <= *shortest + 2) return 3;
  if (moves <= *shortest + 5) return 2;
  return 1;
}

std::string PlayModel::PutDownText(const PlaySlide& slide) {
  std::string text = std::to_string(slide.mBlockID);
  if (slide.mToRow != slide.mFromRow) {
    text += "|v";
  } else if (slide.mToCol != slide.mFromCol) {
    text += "|h";
  }
  return text;
}

bool PlayModel::IsLegal(const PlaySlide& slide) const {
  const DataOfBoard::BlockData* block = mBoard->GetBlock(slide.mBlockID);
  if (!block) return false;
  const DataOfBoard::CellData* leftTop = block->GetLeftTopCell();
  // The slide must begin where the block stands now, so one based on an older position is refused.
  if (!leftTop || leftTop->mRow != slide.mFromRow || leftTop->mCol != slide.mFromCol) return false;
  const int dRow = slide.mToRow - slide.mFromRow;
  const int dCol = slide.mToCol - slide.mFromCol;
  if (dRow != 0 && dCol != 0) return false;
  for (const auto& range : mBoard->GetAllBlockMoveData()) {
    if (range.mBlockID != slide.mBlockID) continue;
    if (dCol < 0) return -dCol <= range.mLeftSteps;
    if (dCol > 0) return dCol <= range.mRightSteps;
    if (dRow < 0) return -dRow <= range.mUpSteps;
    // Rows grow downwards. A slide of no distance also ends up here, as 0 steps.
    return dRow <= range.mDownSteps;
  }
  return false;
}

bool PlayModel::RedOnExit() const {
  const DataOfBoard::BlockData* red = mBoard->GetRedBlock();
  const DataOfBoard::CellData* exit = mBoard->GetExitCell();
  return red && exit && red->HasCell(exit);
}

PlayModel::EStep PlayModel::Apply(const PlaySlide& slide) {
  if (mWon || !IsLegal(slide)) return EStep::Refused;
  EStep step = EStep::Unchanged;
  // A block let go where it was picked up is no move, whatever came before.
  if (slide.mToRow != slide.mFromRow || slide.mToCol != slide.mFromCol) {
    mBoard->DoBlockMoveWithoutCheck(slide.mBlockID, slide.mToRow, slide.mToCol);
    auto snapshot = mBoard->CreateSnapshot();
    if (!snapshot->IsEqual(*mHistory.back())) {
      const std::string text = PutDownText(slide);
      // Sliding block 4 sideways twice in a row gives "4|h" both times and counts as one move.
      if (text == mLastMoveText) {
        step = EStep::Continued;
      } else {
        step = EStep::NewMove;
        mLastMoveText = text;
        ++mMoves;
        mHistory.push_back(std::move(snapshot));
      }
      mWon = RedOnExit();
    }
  }
  // Slid goes out before Won, and for Unchanged too; a refused slide emits nothing.
  Slid.Emit(slide, step);
  if (mWon) Won.Emit();
  return step;
}

bool PlayModel::Undo() {
  if (mWon || mHistory.size() <= 1) return false;
  mHistory.pop_back();
  mBoard->LoadFromSnapshot(*mHistory.back());
  mMoves = std::max(0, mMoves - 1);
  // The next slide of the same block counts again.
  mLastMoveText.clear();
  Reset.Emit();
  return true;
}

void PlayModel::Restart() {
  mHistory.resize(1);
  mBoard->LoadFromSnapshot(*mHistory.front());
  mMoves = 0;
  mWon = false;
  mLastMoveText.clear();
  Reset.Emit();
}

std::optional<size_t> PlayModel::PathIndex(const DataOfBoard::BoardMoves& solution) const {
  const auto current = mBoard->CreateSnapshot();
  auto board = BoardData::CreateFromSnapshot(Start());
  if (board->CreateSnapshot()->IsEqual(*current)) return 0;
  // Replays the solution cell by cell on a separate board but compares only after whole moves: a
  // match after the second move returns 2, and a move that cannot be made ends the search.
  for (size_t i = 0; i < solution.Count(); ++i) {
    const auto& move = solution.mBlockMoveDataList[i];
    for (int step = 0; step < move.mStep; ++step) {
      if (!board->TryBlockMove(move.mBlockID, move.mMoveDir)) return std::nullopt;
    }
    if (board->CreateSnapshot()->IsEqual(*current)) return i + 1;
  }
  return std::nullopt;
}
