/*
 * Draws level previews by stamping scaled block pictures onto a transparent square, and caches
 * them by level. CreateScaledBlockTextures has to run before anything is drawn, because
 * GetBlockTexture finds nothing until then and the blocks are left out. A request by level ID
 * looks in the cache, loads the board, finds the category for the red colour and passes both to
 * the overload that draws. DrawInBackground fills the same cache ahead of demand, in the order set
 * by BuildBackgroundQueue.
 */
#include "menu/previews/PreviewCreator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

#include "board/BoardData.h"
#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/timing/Wait.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "game/boardview/Board.h"
#include "game/boardview/BoardLoader.h"
#include "services/helpers/H.h"
#include "services/progress/GlobalData.h"

using Engine::Log;
using Engine::Sprite;
using Engine::Texture;

PreviewCreator* PreviewCreator::mInstance = nullptr;

namespace {

// 122 minus a 4-pixel margin on both sides leaves 114 pixels for the board.
constexpr int kInnerSize = PreviewCreator::PreviewSize - 2 * PreviewCreator::Margin;
constexpr int kFirstBoardSize = 5;
constexpr int kLastBoardSize = 8;
constexpr size_t kExpectedLevels = 1200;
// Levels drawn on each side of a category's passed level, and from the
// start of each category.
constexpr int kAroundPassedLevel = 19;
constexpr int kFirstLevelsOfCategory = 24;
constexpr double kStartDelaySeconds = 1.5;
constexpr double kBetweenPreviewsSeconds = 0.03;

bool LevelExists(int levelID) {
  // The range is checked before the cast, since 65537 would otherwise wrap to level 1; callers
  // also pass zero and negative numbers.
  return levelID > 0 && levelID <= UINT16_MAX && LevelCategoryPackMgr::GetLevel(static_cast<uint16_t>(levelID));
}

}  // namespace

std::shared_ptr<Sprite> PreviewCreator::CreatePreviewForLevel(uint16_t levelID, bool saveToFile) {
  return mInstance ? mInstance->CreateLevelPreview(levelID, saveToFile) : nullptr;
}

std::string PreviewCreator::PreviewFilePath(uint16_t levelID) {
  return std::string(kPreviewFolder) + std::to_string(levelID) + ".png";
}

std::vector<std::shared_ptr<Texture>> PreviewCreator::GameBlockPictures() {
  // GetBlockTexture finds pictures by position, so this order must match the block type values and
  // the red colour indices.
  static constexpr const char* kNames[kBlockPictureCount] = {
      "Sprites/Blocks/H_2",   "Sprites/Blocks/H_3",   "Sprites/Blocks/H_4",   "Sprites/Blocks/V_2",
      "Sprites/Blocks/V_3",   "Sprites/Blocks/V_4",   "Sprites/Blocks/SQ_2",  "Sprites/Blocks/Red_0",
      "Sprites/Blocks/Red_1", "Sprites/Blocks/Red_2", "Sprites/Blocks/Red_3", "Sprites/Blocks/Red_4"};
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const char* name : kNames) {
    auto sprite = Engine::SpriteLibrary::Shared().Find(name);
    // A missing sprite still takes its slot, otherwise the pictures after it would shift to the
    // wrong types.
    pictures.push_back(sprite ? sprite->GetTexture() : nullptr);
  }
  return pictures;
}

void PreviewCreator::OnCreated() {
  // The most recently created component becomes the one that the static CreatePreviewForLevel
  // uses.
  mInstance = this;
  mLevelPreviews.reserve(kExpectedLevels);
  mNeedCreatePreviewLevelIDList.reserve(kExpectedLevels);
}

void PreviewCreator::OnDestroyed() {
  // An older component being destroyed must not clear the pointer to a newer one.
  if (mInstance == this) mInstance = nullptr;
}

void PreviewCreator::OnStart() {
  Engine::World* world = Engine::World::Current();
  if (world && world->Scenes().GetActiveSceneName() == kMapEditorScene) return;
  StartRoutine(DrawInBackground());
}

void PreviewCreator::CreateScaledBlockTextures() {
  m_ScaledBlockTextures.clear();
  mBlockUnitSizeDic.clear();
  if (m_PreviewBlockTextures.empty() || !m_PreviewBlockTextures[0]) {
    Log::Warning("PreviewCreator.CreateScaledBlockTextures: no block pictures");
    return;
  }
  // The 2 × 1 picture's short side is one cell of every picture.
  const Texture& unit = *m_PreviewBlockTextures[0];
  const float sourceCell = static_cast<float>(std::min(unit.Width(), unit.Height()));
  for (int n = kFirstBoardSize; n <= kLastBoardSize; ++n) {
    const float cell = static_cast<float>(kInnerSize) / static_cast<float>(n);
    mBlockUnitSizeDic[n] = cell;
    auto& scaled = m_ScaledBlockTextures[n];
    for (const auto& picture : m_PreviewBlockTextures) {
      scaled.push_back(picture ? H::CloneTexture2D(*picture, cell / sourceCell) : nullptr);
    }
  }
}

const Texture* PreviewCreator::GetBlockTexture(int boardSize, EBlockType blockType, bool isRed, uint16_t categoryID) {
  auto scaled = m_ScaledBlockTextures.find(boardSize);
  if (scaled == m_ScaledBlockTextures.end() || scaled->second.empty()) return nullptr;
  const auto& pictures = scaled->second;
  // An index past the end gives null, so a short picture list loses blocks from the drawing
  // instead of reading out of range.
  auto at = [&pictures](size_t index) { return index < pictures.size() ? pictures[index].get() : nullptr; };
  if (isRed) {
    // The board's colour of the category (the first for an unknown one); the
    // first picture when that one is missing.
    const Texture* picture = at(static_cast<size_t>(kRedPictureFirst + Board::GetRedBlockColorIndex(categoryID)));
    return picture ? picture : at(kRedPictureFirst);
  }
  switch (blockType) {
    case EBlockType::H_2:
    case EBlockType::H_3:
    case EBlockType::H_4:
    case EBlockType::V_2:
    case EBlockType::V_3:
    case EBlockType::V_4:
    // Type values start at 1 and picture positions at 0; a type added between these would shift
    // the red pictures, which begin at 7.
    case EBlockType::SQ_2: return at(static_cast<size_t>(blockType) - 1);
    default:
      Log::Warning("PreviewCreator.GetBlockTexture: No block image for type:" + GlobalDefine::Name(blockType));
      return nullptr;
  }
}

// Draws blocks in board order and skips those without a picture or a corner cell. A board size
// that was not scaled therefore gives a fully transparent preview, not null.
std::shared_ptr<Sprite> PreviewCreator::CreateLevelPreview(const DataOfBoard::BoardData* boardData,
                                                           uint16_t categoryID) {
  if (!boardData) return nullptr;
  auto image = std::make_shared<Texture>(PreviewSize, PreviewSize);
  H::ClearPixels(*image, Engine::Color::Clear());
  const int n = boardData->Row();
  auto unitSize = mBlockUnitSizeDic.find(n);
  const float u = unitSize == mBlockUnitSizeDic.end() ? 0.0f : unitSize->second;
  for (const DataOfBoard::BlockData& blockData : boardData->BlockDic()) {
    const DataOfBoard::BlockData* block = &blockData;
    const Texture* picture = GetBlockTexture(n, block->Type(), block->IsRed(), categoryID);
    if (!picture) continue;
    const DataOfBoard::CellData* corner = block->GetLeftBottomCell();
    if (!corner) continue;
    const int x = static_cast<int>(std::floor(u * static_cast<float>(corner->mCol) + Margin));
    // Rows are flipped, so row 0 gets the largest y. On a size 6 board with 19-pixel cells, a
    // corner at column 2, row 0 lands at x = 19 × 2 + 4 = 42 and y = 19 × 5 + 4 = 99.
    const int y = static_cast<int>(std::floor(u * static_cast<float>(n - 1 - corner->mRow) + Margin));
    H::CopyTexture2D(*picture, {0, 0, 1, 1}, *image, x, y);
  }
  return H::CreateSprite(std::move(image));
}

std::shared_ptr<Sprite> PreviewCreator::CreateLevelPreview(uint16_t levelID, bool saveToFile) {
  // A cached preview returns before any file work, so saveToFile takes effect on a fresh drawing;
  // ForgetLevelPreview makes the next call draw again.
  if (auto cached = mLevelPreviews.find(levelID); cached != mLevelPreviews.end()) return cached->second;
  std::unique_ptr<DataOfBoard::BoardData> board;
  if (std::filesystem::exists(BoardLoader::LevelFilePath(levelID))) {
    board = BoardLoader::LoadBoardDataFromFile(levelID);
  }
  // Reached both when the development file is absent and when loading it gave no board.
  if (!board) board = BoardLoader::LoadBoardDataFromResources(levelID);
  if (!board) {
    Log::Info("PreviewCreator.CreateLevelPreview:Load board data failed:" + std::to_string(levelID));
    return nullptr;
  }
  const Pack* pack = LevelCategoryPackMgr::GetPackContainsLevel(levelID);
  if (!pack) {
    Log::Info("PreviewCreator.CreateLevelPreview:no pack contains level:" + std::to_string(levelID));
    return nullptr;
  }
  auto preview = CreateLevelPreview(board.get(), pack->mCategory->mCategoryID);
  if (saveToFile) {
    std::error_code ignored;
    // The error_code overload reports failure without throwing; if the folder cannot be made, the
    // save below decides the outcome.
    std::filesystem::create_directories(kPreviewFolder, ignored);
    if (H::SaveTextureToPNG(*preview->GetTexture(), PreviewFilePath(levelID))) {
      Log::Info("Level Preview Saved:" + std::to_string(levelID));
    }
  }
  mLevelPreviews.emplace(levelID, preview);
  return preview;
}

// Orders the levels by likely need. With level 50 passed, a category gives 50, 51, 49, 52, 48 and
// so on out to 69 and 31, leaving out numbers not in the catalogue. With nothing passed it gives 1
// to 19. This first pass may queue a level twice when categories lie close together; the cache
// check in DrawInBackground absorbs that.
void PreviewCreator::BuildBackgroundQueue() {
  auto& queue = mNeedCreatePreviewLevelIDList;
  queue.clear();
  for (const auto& [categoryID, category] : LevelCategoryPackMgr::mCategoryDic) {
    const int passed = GlobalData::GetCurPassedLevelForCategory(categoryID);
    if (passed != 0) queue.push_back(static_cast<uint16_t>(passed));
    for (int i = 0; i < kAroundPassedLevel; ++i) {
      if (LevelExists(passed + 1 + i)) queue.push_back(static_cast<uint16_t>(passed + 1 + i));
      if (LevelExists(passed - 1 - i)) queue.push_back(static_cast<uint16_t>(passed - 1 - i));
    }
  }
  for (const auto& [categoryID, category] : LevelCategoryPackMgr::mCategoryDic) {
    if (category->mPackList.empty() || category->mPackList.front()->mLevelList.empty()) continue;
    const int first = category->mPackList.front()->mLevelList.front().LevelID();
    // Takes 24 consecutive IDs from the category's first level, for example 101 to 124, and adds
    // those not queued yet.
    for (int id = first; id < first + kFirstLevelsOfCategory; ++id) {
      if (LevelExists(id) && std::find(queue.begin(), queue.end(), id) == queue.end()) {
        queue.push_back(static_cast<uint16_t>(id));
      }
    }
  }
}

// Spreads the work over time so that it does not land in one frame: scaling, queueing and the
// drawings are separated by waits. Scaling comes first because previews drawn without it would be
// cached blank.
Engine::Routine PreviewCreator::DrawInBackground() {
  co_await Engine::WaitForSeconds(kStartDelaySeconds);
  CreateScaledBlockTextures();
  co_await Engine::WaitForNextFrame();
  BuildBackgroundQueue();
  co_await Engine::WaitForNextFrame();
  // Progress is kept in this index, so BackgroundQueue shows the whole list until the routine ends
  // and clears it.
  size_t next = 0;
  while (next < mNeedCreatePreviewLevelIDList.size()) {
    const uint16_t levelID = mNeedCreatePreviewLevelIDList[next++];
    if (levelID == 0) continue;
    // Levels already drawn on request, or queued twice, are passed over without using up a pause.
    if (mLevelPreviews.count(levelID)) continue;
    // An exception from one level is logged and the loop goes on with the next.
    try {
      CreateLevelPreview(levelID, false);
    } catch (const std::exception& error) {
      Log::Error(std::string("PreviewCreator: ") + error.what());
    }
    co_await Engine::WaitForSeconds(kBetweenPreviewsSeconds);
  }
  mNeedCreatePreviewLevelIDList.clear();
}
