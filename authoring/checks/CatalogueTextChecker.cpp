/*
 * Looks up every text the game needs and reports what is absent. Names are reached by string id,
 * through the outline for group types and categories and straight from the rows for packs; the
 * other texts are reached by reference name, from a list kept in this file. Both ways end in
 * CheckSlots, which goes through the language slots of the row that was found. A missing row gives
 * one line, a found row up to one line per language.
 */
#include "authoring/checks/CatalogueTextChecker.h"

#include <array>

#include "authoring/checks/CatalogueOutline.h"
#include "data/tables/StaticDataMgr.h"

namespace {

// Indexed by the slot number in StringsData::mStrings, so the order here must match the order of
// the slots. If kMaxStrings grows without a name being added, the new entries are null pointers.
constexpr std::array<const char*, StringsData::kMaxStrings> kLanguageNames = {"English", "simplified Chinese",
                                                                              "traditional Chinese"};

// Callers draw one of six wordings at random.
constexpr int kVariants = 6;

// A flag of true makes CheckSlots insist on "[%d]" in each language. The flag must therefore
// follow what the caller does with the text: set it when the caller starts to fill in a count,
// clear it when it stops.
std::vector<CatalogueTextChecker::RequiredText> MakeRequiredTexts() {
  std::vector<CatalogueTextChecker::RequiredText> texts;
  // Adds a title without a count and its six wordings with one: the word followed by 1 up to 6,
  // which must match the reference names in the table character for character.
  auto numbered = [&](const std::string& title, const std::string& word) {
    texts.push_back({title, false});
    for (int n = 1; n <= kVariants; ++n) texts.push_back({word + std::to_string(n), true});
  };
  numbered("获得星星标题", "获得星星提示");
  numbered("获得道具标题", "获得道具提示");
  texts.push_back({"新难度解锁提示标题", false});
  texts.push_back({"新难度解锁提示", false});
  texts.push_back({"每日奖励提示标题", false});
  texts.push_back({"每日奖励提示内容", false});
  texts.push_back({"任务提示标题", false});
  texts.push_back({"任务开始提示", true});
  texts.push_back({"任务进度提示", true});
  texts.push_back({"任务完成提示", false});
  texts.push_back({"后续任务开始提示", true});
  // The play, win, gift, advertising and privacy screens.
  for (const char* word : {"截图标题", "截图保存提示", "暂停标题", "继续按钮", "重玩按钮", "菜单按钮", "暂停看视频",
                           "下一关按钮", "步数标签", "最佳标签", "最少标签", "完美标题", "过关标题", "帮助标题",
                           "帮助内容", "初次帮助内容", "方形方块帮助", "准备提示", "摇一摇礼物", "看视频得道具", "复制按钮",
                           "礼物标题", "礼物翻倍", "关闭按钮",
                           "隐私标题", "隐私内容", "隐私政策按钮", "广告标题", "演示广告内容", "提示按钮", "撤销按钮",
                           "重来按钮", "视频奖励内容", "视频继续内容", "观看按钮"}) {
    texts.push_back({word, false});
  }
  texts.push_back({"关卡编号", true});
  texts.push_back({"自动下一关", true});
  texts.push_back({"广告倒计时", true});
  // The award, gift box and shop screens and the products.
  for (const char* word : {"每日奖励", "每日奖励说明", "领取", "今日奖励", "在线礼物标题", "选择礼物", "下一份礼物",
                           "获得礼物标题", "翻倍", "商店", "商店不可用", "商店看视频得道具", "我的提示", "视频不可用",
                           "演示商店", "确认购买", "购买", "取消", "小道具包", "中道具包", "大道具包", "去广告", "不可用"}) {
    texts.push_back({word, false});
  }
  texts.push_back({"第几天", true});
  return texts;
}

// Problems of one row: `what` names the row for the reader.
void CheckSlots(const StringsData& row, const std::string& what, bool takesCount, std::vector<std::string>& problems) {
  // An empty slot is reported as missing only; the test for "[%d]" applies to slots that hold
  // text, so one slot gives at most one line.
  for (size_t slot = 0; slot < row.mStrings.size(); ++slot) {
    if (row.mStrings[slot].empty()) {
      problems.push_back(what + ": no " + kLanguageNames[slot] + " text");
    } else if (takesCount && row.mStrings[slot].find("[%d]") == std::string::npos) {
      problems.push_back(what + ": the " + std::string(kLanguageNames[slot]) + " text has no [%d] for the count");
    }
  }
}

void CheckName(const StaticDataMgr& tables, uint16_t stringID, const std::string& owner,
               std::vector<std::string>& problems) {
  // The string id is part of the line, so that the row can be found in the table even when the
  // owner's name is the very thing that is missing.
  const std::string what = owner + "'s name (string " + std::to_string(stringID) + ")";
  const StringsData* row = tables.mStringsDataMap.Find(stringID);
  if (!row) {
    problems.push_back(what + ": no such string");
  } else {
    CheckSlots(*row, what, false, problems);
  }
}

}  // namespace

const std::vector<CatalogueTextChecker::RequiredText>& CatalogueTextChecker::RequiredTexts() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<RequiredText> texts = MakeRequiredTexts();
  return texts;
}

std::vector<std::string> CatalogueTextChecker::Check(const StaticDataMgr& tables) {
  std::vector<std::string> problems;
  // The outline sets mNamingRow when it creates an entry, so the loops below can follow it without
  // a null test. It points into the tables, which outlive this call.
  const CatalogueOutline outline(tables);
  for (const CatalogueOutline::GroupTypeOutline& group : outline.mGroupTypes) {
    CheckName(tables, group.mNamingRow->mGroupTypeName, "group type " + std::to_string(group.mGroupTypeID), problems);
  }
  for (const CatalogueOutline::CategoryOutline& category : outline.mCategories) {
    CheckName(tables, category.mNamingRow->mCategoryName, "category " + std::to_string(category.mCategoryID), problems);
  }
  // Packs are checked row by row, so a faulty string shared by two packs is reported once for
  // each.
  for (const PackData& pack : tables.mPackDataMap) {
    CheckName(tables, pack.mPackName, "pack " + std::to_string(pack.mID), problems);
  }
  for (const RequiredText& text : RequiredTexts()) {
    // The game takes the first row of a reference name, as StringMgr does.
    const StringsData* row = nullptr;
    for (const StringsData& candidate : tables.mStringsDataMap) {
      if (candidate.mRefName == text.mRefName) {
        row = &candidate;
        break;
      }
    }
    if (!row) {
      problems.push_back("text " + text.mRefName + ": no string has this reference name");
    } else {
      CheckSlots(*row, "text " + text.mRefName + " (string " + std::to_string(row->mID) + ")", text.mTakesCount,
                 problems);
    }
  }
  return problems;
}
