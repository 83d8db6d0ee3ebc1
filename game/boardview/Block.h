#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BlockData.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

class Resource;

// The view of one block: a picture, a box collider on the layer "Block" and
// this component, on an instance of the block template of its type
// ("Prefabs/Blocks/H_2" …). The view's position is its centre; the model's
// cells are counted from the block's left-top cell.
class Block : public Engine::Component {
 public:
  using EBlockType = GlobalDefine::EBlockType;

  static constexpr const char* kPrefabFolder = "Prefabs/Blocks";
  static constexpr const char* kLayerName = "Block";

  // Size of one cell in the board's local space and in world space; shared
  // by every block and set by the last board that laid out its borders.
  static float mBlockLocalUnitSize;
  static float mBlockWorldUnitSize;

  // The block shown; owned by the board's model.
  const DataOfBoard::BlockData* mBlockData = nullptr;
  // Toggled by a tap; the level editor draws a box around selected blocks.
  bool mSelected = false;
  Engine::SpriteRenderer* mSprRenderer = nullptr;
  // Set in the template: the red block's pictures, one per category position.
  std::vector<std::shared_ptr<Engine::Sprite>> m_SpritesForRed;

  // The template of a type, or null (logged) for a type without one.
  static std::shared_ptr<const Resource> GetBlockPrefab(EBlockType type);

  void LoadBlockData(const DataOfBoard::BlockData* data);
  // A copy beside this view ("Clone_Block_<id>"), or null when the template
  // is missing.
  Block* Clone();
  // Where the view's centre sits under the block root, in local units.
  Engine::Vector3 CalculateBlockLocalPosition() const;
  void RefreshBlockPosition();
  // From the view's centre to the centre of its left-top cell.
  Engine::Vector3 GetLeftTopCellLocalPositionDelta() const;
  Engine::Vector3 GetLeftTopCellWorldPositionDelta() const;
  // The appearing bounce of a freshly shown level, after delayTime seconds;
  // the red block never bounces.
  void DelayShow(float delayTime);

  Engine::SpriteRenderer* GetSprRenderer();
  // The offset of the left-top cell from the centre, in cells, for a type.
  static Engine::Vector3 LeftTopOffsetInUnits(EBlockType type);

 protected:
  void OnStart() override;
  void OnAfterRender() override;

 private:
  Engine::Routine DelayShowRoutine(float delayTime);
};
