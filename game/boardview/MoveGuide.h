#pragma once

#include <any>
#include <array>
#include <memory>

#include "board/BoardMoves.h"
#include "board/BoardSnapshot.h"
#include "engine/core/Component.h"
#include "engine/core/TweenHandle.h"

class Board;

// Plays the level's stored solution to the player one move at a time: a
// frame of the block's shape on the cells where it must go, an arrow that
// slides again and again from the block towards them, and a pick
// restriction so that only that move is accepted. When the board reaches
// the expected position the next move is shown, until the solution is used
// up. Shown for one scene load when a level starts with the guide.
class MoveGuide : public Engine::Component {
 public:
  static MoveGuide* mInstance;

  static constexpr float kArrowSeconds = 1.3f;

  Board* mBoard = nullptr;
  // The moves guided along: the level's solution unless a hint gave others.
  std::shared_ptr<const DataOfBoard::BoardMoves> mMoves;
  DataOfBoard::BoardSnapshotPtr mMoveDestBoardDataSnapshot;
  int mCurMoveIndex = 0;
  // Set in the scene: one outline frame per block type, one arrow per direction.
  Engine::Object* m_Frame_H2 = nullptr;
  Engine::Object* m_Frame_H3 = nullptr;
  Engine::Object* m_Frame_H4 = nullptr;
  Engine::Object* m_Frame_V2 = nullptr;
  Engine::Object* m_Frame_V3 = nullptr;
  Engine::Object* m_Frame_V4 = nullptr;
  Engine::Object* m_Frame_SQ2 = nullptr;
  Engine::Object* m_Arrow_Up = nullptr;
  Engine::Object* m_Arrow_Down = nullptr;
  Engine::Object* m_Arrow_Left = nullptr;
  Engine::Object* m_Arrow_Right = nullptr;

  static bool IsActive();
  // Starts guiding from the first solution move; nothing while hidden.
  static void Init(Board* board);
  // Guides along other moves from the board as it stands (a hint searched
  // from the player's position), from move `fromIndex` on; nothing while
  // hidden.
  static void Guide(Board* board, std::shared_ptr<const DataOfBoard::BoardMoves> moves, size_t fromIndex);
  static void SetUIItemsScale(float scale);

  void ShowNextGuide();
  void ShowGuide(const DataOfBoard::BoardMoves::BlockMoveData& move);
  void HideGuide();
  void HideAllUIItems();
  void OnBlockPutDown(const std::any& param);

  // The move now shown (valid while a frame is up).
  const DataOfBoard::BoardMoves::BlockMoveData* CurrentMove() const { return mShowing ? &mCurrentMove : nullptr; }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  std::array<Engine::Object*, 11> Items() const;
  Engine::Object* FrameOf(GlobalDefine::EBlockType type) const;
  Engine::Object* ArrowOf(GlobalDefine::EMoveDir dir) const;

  Engine::TweenHandle mArrowTween;
  DataOfBoard::BoardMoves::BlockMoveData mCurrentMove;
  bool mShowing = false;
};
