/*
 * Fills a frame with a fixed grid of level icons and loads one pack's levels into them. The icons
 * are made on the first load and reused for later packs, so loading another pack only changes
 * their contents, the title and the place of the glow. Previews are a separate step, started by
 * the caller once the box is visible and spread over frames by a routine.
 */
#include "menu/browser/PackBox.h"

#include <algorithm>
#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/Pack.h"
#include "engine/core/Object.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/browser/LevelIcon.h"
#include "services/helpers/H.h"
#include "services/progress/GlobalData.h"

namespace {

// Interface rectangles do not scale with their objects, so a laid-out
// piece is scaled by scaling every fixed size and offset in it.
void ScaleLayout(Engine::Object* object, float scale) {
  if (auto* rect = object->GetComponent<Engine::RectTransform>()) {
    rect->mSizeDelta = {rect->mSizeDelta.x * scale, rect->mSizeDelta.y * scale};
    rect->mAnchoredPosition = {rect->mAnchoredPosition.x * scale, rect->mAnchoredPosition.y * scale};
  }
  if (auto* text = object->GetComponent<Engine::Text>()) text->mFontSize *= scale;
  // Children are scaled by the same factor, since their sizes and offsets are fixed numbers too. A
  // second call on the same object would multiply the scale again.
  for (size_t i = 0; i < object->GetChildCount(); ++i) ScaleLayout(object->GetChild(i), scale);
}

Engine::Vector2 SizeOf(Engine::Object* object) {
  auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->mSizeDelta : Engine::Vector2{};
}

}  // namespace

void PackBox::CreateLevelIcons() {
  // Existing icons are kept, so the frame's size counts only at the first call.
  if (!mLevelIcons.empty() || !m_LevelIconFrame) return;
  Engine::Object* frame = m_LevelIconFrame->GetObject();
  const Engine::Vector2 box = m_LevelIconFrame->GetRectTransform()->GetCanvasRect().width > 0
                                  ? Engine::Vector2{m_LevelIconFrame->GetRectTransform()->GetCanvasRect().width,
                                                    m_LevelIconFrame->GetRectTransform()->GetCanvasRect().height}
                                  : SizeOf(frame);
  // Gaps of 10 surround the cells: five across four columns make 50, four down three rows make 40.
  // A box of 450 by 340 gives cells of 100 by 100.
  const float cw = (box.x - 50) * 0.25f, ch = (box.y - 40) / 3;
  float scale = 1;
  bool scaledGlow = false;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      Engine::Object* made = Engine::Object::Instantiate("Prefabs/Category/LevelIcon", frame);
      if (!made) {
        H::GetResource("LevelIcon", "Prefabs/Category");
        return;
      }
      made->SetName("LevelIcon_" + std::to_string(r) + "_" + std::to_string(c));
      const Engine::Vector2 size = SizeOf(made);
      // The smaller ratio keeps the icon's proportions and fits it in the cell: 200 by 125 in a
      // cell of 100 by 100 gives 0.5, not 0.8. An icon without a size keeps the scale used before
      // it.
      if (size.x > 0 && size.y > 0) scale = std::min(cw / size.x, ch / size.y);
      ScaleLayout(made, scale);
      // The glow is shared by the whole grid, so it is scaled with the first icon only; doing it
      // for each icon would shrink or grow it again and again.
      if (!scaledGlow && m_CurLevelGlow) {
        ScaleLayout(m_CurLevelGlow->GetObject(), scale);
        scaledGlow = true;
      }
      auto* rect = made->GetComponent<Engine::RectTransform>();
      rect->mAnchorMin = rect->mAnchorMax = {0, 1};
      // Offsets run from the frame's top left corner, with y negative downwards. In cells of 100
      // by 100, row 0, column 1 lands at x = 150 + 20 = 170 and y = -10 - 50 = -60.
      rect->mAnchoredPosition = {cw * (static_cast<float>(c) + 0.5f) + 10 * static_cast<float>(c + 1),
                                 -10 * static_cast<float>(r + 1) - ch * (static_cast<float>(r) + 0.5f)};
      auto* icon = made->GetComponent<LevelIcon>();
      icon->mIndexInPack = r * kColumns + c;
      if (icon->m_LevelNumber) icon->m_LevelNumber->mText = std::to_string(r * kColumns + c + 1);
      mLevelIcons.push_back(icon);
    }
  }
}

void PackBox::LoadPack(const Pack& pack) {
  if (m_CurLevelGlow) m_CurLevelGlow->GetObject()->Hide();
  // The icons must exist before the count below is taken, or a first load would fill none.
  CreateLevelIcons();
  mPack = &pack;
  if (m_PackName) m_PackName->mText = pack.mName;
  const uint16_t categoryID = pack.mCategory ? pack.mCategory->mCategoryID : 0;
  const int next = GlobalData::GetCurPassedLevelForCategory(categoryID) + 1;
  const size_t count = std::min(pack.mLevelList.size(), mLevelIcons.size());
  for (size_t j = 0; j < count; ++j) {
    Level& level = const_cast<Level&>(pack.mLevelList[j]);
    mLevelIcons[j]->LoadLevelInfo(level);
    if (level.LevelID() == next && m_CurLevelGlow) {
      auto* glow = m_CurLevelGlow->GetRectTransform();
      auto* icon = mLevelIcons[j]->GetComponent<Engine::RectTransform>();
      // The offset is measured from the anchors, so these are copied along with it to put the glow
      // exactly at the icon.
      glow->mAnchorMin = glow->mAnchorMax = icon->mAnchorMin;
      glow->mAnchoredPosition = icon->mAnchoredPosition;
      m_CurLevelGlow->GetObject()->Show();
      m_CurLevelGlow->GetObject()->SetAsFirstSibling();
    }
  }
}

void PackBox::UpdateLevelIconPreviews() {
  // A box hidden itself or through a parent starts no routine.
  if (GetObject()->IsShownInHierarchy()) StartRoutine(LoadPreviews());
}

Engine::Routine PackBox::LoadPreviews() {
  for (LevelIcon* icon : mLevelIcons) {
    icon->LoadPreview();
    co_await Engine::WaitForNextFrame();
  }
}
