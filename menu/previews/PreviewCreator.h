#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/GlobalDefine.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace DataOfBoard {
class BoardData;
}

// Draws the small pictures of levels' starting boards that the level icons
// show and the tools save beside the level files: 122 × 122 pixels, a
// transparent 4-pixel border, each block stamped from its picture scaled so
// that one cell of the picture is one cell of the board.
//
// Previews are drawn pixel by pixel, so they are made on demand and kept per
// level for the component's lifetime; after it starts (in every scene but the
// map editor's) a routine draws, one every 0.03 s, those the player is most
// likely to see first: around each category's passed level, then the first
// two packs of every category.
class PreviewCreator : public Engine::Component {
 public:
  using EBlockType = GlobalDefine::EBlockType;

  static constexpr int PreviewSize = 122;
  static constexpr int Margin = 4;
  // The pictures of m_PreviewBlockTextures: the seven types in type order,
  // then the red block in its five colours.
  static constexpr int kBlockPictureCount = 12;
  static constexpr int kRedPictureFirst = 7;
  static constexpr const char* kPreviewFolder = "Assets/Resources/LevelPreviews/";
  // The scene whose previews are its own business: no background drawing.
  static constexpr const char* kMapEditorScene = "MapEditor";

  static PreviewCreator* mInstance;

  // Through the live instance; null without one.
  static std::shared_ptr<Engine::Sprite> CreatePreviewForLevel(uint16_t levelID, bool saveToFile);
  // "Assets/Resources/LevelPreviews/<id>.png", relative to the working directory.
  static std::string PreviewFilePath(uint16_t levelID);
  // The painted block pictures the game's board draws, in the order of
  // m_PreviewBlockTextures; a picture that is not painted is left null.
  static std::vector<std::shared_ptr<Engine::Texture>> GameBlockPictures();

  // The cached preview, or one drawn from the level file (the development
  // folder first, else the packaged resources) with the red colour of the
  // level's category, optionally saved as a PNG. Null, and nothing cached,
  // when the level has no board or no pack.
  std::shared_ptr<Engine::Sprite> CreateLevelPreview(uint16_t levelID, bool saveToFile);
  // A new preview of any board, cached nowhere; null without a board.
  std::shared_ptr<Engine::Sprite> CreateLevelPreview(const DataOfBoard::BoardData* boardData, uint16_t categoryID);
  // The scaled picture of one block; null before CreateScaledBlockTextures,
  // for a board size without pictures, or a type without one.
  const Engine::Texture* GetBlockTexture(int boardSize, EBlockType blockType, bool isRed, uint16_t categoryID);
  // Scales every block picture for the board sizes 5 to 8.
  void CreateScaledBlockTextures();

  // Drops the cached preview of a level, so that the next request draws it anew.
  void ForgetLevelPreview(uint16_t levelID) { mLevelPreviews.erase(levelID); }

  bool HasScaledBlockTextures() const { return !m_ScaledBlockTextures.empty(); }
  size_t CachedPreviewCount() const { return mLevelPreviews.size(); }
  const std::vector<uint16_t>& BackgroundQueue() const { return mNeedCreatePreviewLevelIDList; }

  // Designer field: the block pictures at their authored size.
  std::vector<std::shared_ptr<Engine::Texture>> m_PreviewBlockTextures;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  Engine::Routine DrawInBackground();
  void BuildBackgroundQueue();

  std::map<int, float> mBlockUnitSizeDic;
  std::map<int, std::vector<std::shared_ptr<Engine::Texture>>> m_ScaledBlockTextures;
  std::unordered_map<uint16_t, std::shared_ptr<Engine::Sprite>> mLevelPreviews;
  std::vector<uint16_t> mNeedCreatePreviewLevelIDList;
};
