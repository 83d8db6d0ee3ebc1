/*
 * Leads the player through a list of moves by showing one, waiting until the board matches its
 * outcome, and then showing the next. Guide stores the board and moves and calls ShowNextGuide,
 * which hands one move to ShowGuide. That places the arrow and frame, restricts picking and keeps
 * a snapshot of the expected position. Each "OnBlockPutDown" event compares the board with that
 * snapshot to decide whether to go on. The static entry points act on mInstance, which is set only
 * between OnShown and OnHidden.
 */
#include "game/boardview/MoveGuide.h"

#include "board/BoardData.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "game/boardview/Block.h"
#include "game/boardview/BlockPicker.h"
#include "game/boardview/Board.h"
#include "services/events/EventMgr.h"

using Engine::Vector3;
using EBlockType = GlobalDefine::EBlockType;
using EMoveDir = GlobalDefine::EMoveDir;

MoveGuide* MoveGuide::mInstance = nullptr;

bool MoveGuide::IsActive() { return mInstance != nullptr; }

void MoveGuide::OnShown() {
  mInstance = this;
  HideAllUIItems();
  EventMgr::AddEventHandler("OnBlockPutDown", EventCallBack(this, &MoveGuide::OnBlockPutDown));
}

void MoveGuide::OnHidden() {
  // Another guide may have been shown since and taken over mInstance; hiding this one must not
  // clear it.
  if (mInstance == this) mInstance = nullptr;
  EventMgr::RemoveEventHandler("OnBlockPutDown", EventCallBack(this, &MoveGuide::OnBlockPutDown));
}

std::array<Engine::Object*, 11> MoveGuide::Items() const {
  return {m_Frame_H2, m_Frame_H3, m_Frame_H4, m_Frame_V2,   m_Frame_V3,  m_Frame_V4,
          m_Frame_SQ2, m_Arrow_Up, m_Arrow_Down, m_Arrow_Left, m_Arrow_Right};
}

Engine::Object* MoveGuide::FrameOf(EBlockType type) const {
  switch (type) {
    case EBlockType::H_2: return m_Frame_H2;
    case EBlockType::H_3: return m_Frame_H3;
    case EBlockType::H_4: return m_Frame_H4;
    case EBlockType::V_2: return m_Frame_V2;
    case EBlockType::V_3: return m_Frame_V3;
    case EBlockType::V_4: return m_Frame_V4;
    case EBlockType::SQ_2: return m_Frame_SQ2;
    default: return nullptr;
  }
}

Engine::Object* MoveGuide::ArrowOf(EMoveDir dir) const {
  switch (dir) {
    case EMoveDir::Up: return m_Arrow_Up;
    case EMoveDir::Down: return m_Arrow_Down;
    case EMoveDir::Left: return m_Arrow_Left;
    case EMoveDir::Right: return m_Arrow_Right;
    default: return nullptr;
  }
}

void MoveGuide::Init(Board* board) {
  Guide(board, board && board->mBoardData ? board->mBoardData->mBoardMoves : nullptr, 0);
}

void MoveGuide::Guide(Board* board, std::shared_ptr<const DataOfBoard::BoardMoves> moves, size_t fromIndex) {
  MoveGuide* guide = mInstance;
  if (!guide) return;
  guide->mBoard = board;
  guide->mMoves = std::move(moves);
  float scale = 1.0f;
  if (board && board->m_BlockRoot && board->m_BlockRoot->GetChildCount() > 0) {
    // The frames and arrows must match the blocks on screen, so the red block's own scale is
    // multiplied by the board's: 0.5 on a board scaled 0.8 gives 0.4. Without any block objects
    // only the board's scale counts.
    if (const Block* red = board->GetRedBlock()) scale = red->GetObject()->GetLocalScale().x;
  }
  if (board) scale *= board->GetObject()->GetLocalScale().x;
  SetUIItemsScale(scale);
  // The index has to be set before ShowNextGuide, which reads it and leaves it pointing at the
  // move after the one shown.
  guide->mCurMoveIndex = static_cast<int>(fromIndex);
  guide->ShowNextGuide();
}

void MoveGuide::SetUIItemsScale(float scale) {
  if (!mInstance) return;
  for (Engine::Object* item : mInstance->Items()) {
    if (item) item->SetLocalScale({scale, scale, scale});
  }
}

void MoveGuide::ShowNextGuide() {
  if (!IsShown() || !mBoard || !mBoard->mBoardData) return;
  if (!mMoves || mCurMoveIndex >= static_cast<int>(mMoves->Count())) return;
  ShowGuide(mMoves->mBlockMoveDataList[static_cast<size_t>(mCurMoveIndex)]);
  ++mCurMoveIndex;
}

void MoveGuide::ShowGuide(const DataOfBoard::BoardMoves::BlockMoveData& move) {
  if (!IsShown() || !mBoard || !mBoard->mBoardData) return;
  Block* block = mBoard->GetBlock(move.mBlockID);
  const DataOfBoard::BlockData* data = mBoard->mBoardData->GetBlock(move.mBlockID);
  if (!block || !data || !data->GetLeftTopCell()) return;
  auto simulated = mBoard->mBoardData->SimulateMove(move);
  if (!simulated) return;
  // The expected position is worked out on a simulated board, so the real one stays untouched
  // until the player makes the move.
  mMoveDestBoardDataSnapshot = simulated->CreateSnapshot();

  const auto* leftTop = data->GetLeftTopCell();
  int row = leftTop->mRow, col = leftTop->mCol;
  const float distance = static_cast<float>(move.mStep) * Block::mBlockWorldUnitSize;
  Vector3 offset;
  // Rows count downwards while world y grows upwards, so Up lowers the row but raises y. Two steps
  // up from row 4 give row 2 and an offset of +2 cell units in y.
  switch (move.mMoveDir) {
    case EMoveDir::Left: col -= move.mStep; offset = {-distance, 0, 0}; break;
    case EMoveDir::Right: col += move.mStep; offset = {distance, 0, 0}; break;
    case EMoveDir::Up: row -= move.mStep; offset = {0, distance, 0}; break;
    case EMoveDir::Down: row += move.mStep; offset = {0, -distance, 0}; break;
    default: break;
  }
  // The target passed on is where the block's left-top cell must end, not the number of steps.
  BlockPicker::SetPickRestriction(move.mBlockID, static_cast<uint8_t>(row), static_cast<uint8_t>(col));
  mCurrentMove = move;
  mShowing = true;

  const Vector3 from = block->GetObject()->GetPosition();
  const Vector3 to = from + offset;
  if (Engine::Object* arrow = ArrowOf(move.mMoveDir)) {
    // The old tween has to stop before the arrow is put back at the block, or it would go on
    // moving the same arrow alongside the new one.
    mArrowTween.Kill();
    arrow->Show();
    const float depth = arrow->GetPosition().z;
    arrow->SetPosition({from.x, from.y, depth});
    mArrowTween = Engine::Tween::MoveTo(arrow, {to.x, to.y, depth}, kArrowSeconds).SetEase(Engine::Ease::InOutCirc).SetLoops(-1);
  }
  if (Engine::Object* frame = FrameOf(data->Type())) {
    frame->Show();
    frame->SetPosition({to.x, to.y, frame->GetPosition().z});
  }
}

void MoveGuide::HideAllUIItems() {
  mArrowTween.Kill();
  for (Engine::Object* item : Items()) {
    if (item) item->Hide();
  }
}

void MoveGuide::HideGuide() {
  HideAllUIItems();
  mShowing = false;
  BlockPicker::RemovePickRistriction();
}

void MoveGuide::OnBlockPutDown(const std::any& param) {
  (void)param;
  if (!mMoveDestBoardDataSnapshot || !mBoard || !mBoard->mBoardData) return;
  // A block put down anywhere else leaves the guide as it is, so the player can try again.
  if (!mBoard->mBoardData->CreateSnapshot()->IsEqual(*mMoveDestBoardDataSnapshot)) return;
  // Cleared first because ShowNextGuide stores a new snapshot only if a move is left. After the
  // last move it stays empty, and later events stop at the first test.
  mMoveDestBoardDataSnapshot.reset();
  // Hiding comes before showing: the other way round it would remove the next move's arrow, frame
  // and pick restriction.
  HideGuide();
  ShowNextGuide();
}
