#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueOutlet.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/headless/FixedPlatform.h"
#include "engine/io/BinaryWriter.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/data/TableFixture.h"

// Records what the catalogue tells the layers above it, and keeps the
// categories' passed levels as the progress store would.
class RecordingOutlet : public CatalogueOutlet {
 public:
  struct Tip {
    std::string title, text, icon;
  };

  std::optional<int> PassedLevelEntry(uint16_t categoryID) const override {
    auto it = passed.find(categoryID);
    return it == passed.end() ? std::nullopt : std::optional<int>(it->second);
  }
  void SetPassedLevelEntry(uint16_t categoryID, int level) override { passed[categoryID] = level; }
  void FireEvent(const std::string& eventName, const std::any& param) override {
    events.push_back(eventName);
    params.push_back(param);
  }
  void AddTextIconTip(const std::string& title, const std::string& text, const std::string& iconName) override {
    tips.push_back({title, text, iconName});
  }

  std::map<uint16_t, int> passed;
  std::vector<std::string> events;
  std::vector<std::any> params;
  std::vector<Tip> tips;
};

// Tables of a small catalogue in a resource root of the fixture's own, the
// preferences in a file of its own, an English-reading platform whose data
// folder is the fixture's, and (unless told otherwise) a recording outlet in
// place of the progress store's:
//   group 1 "Classic":   category 1 "Easy" (threshold 0): pack 1 = levels 1-4, pack 2 = 5-8
//                        category 2 "Hard" (threshold 20): pack 3 = 13-14, pack 4 = 9-12 (the later pack first)
//   group 2 "Challenge": category 3 "Master" (threshold 40): pack 5 = 15-16
// Level 17 has a level row but no pack.
class CatalogueFixture {
 public:
  struct PackRow {
    uint16_t id, group, category, start, end;
    int unlock;
  };

  static std::vector<PackRow> DefaultPacks() {
    return {{1, 1, 1, 1, 4, 0}, {2, 1, 1, 5, 8, 0}, {3, 1, 2, 13, 14, 20}, {4, 1, 2, 9, 12, 20}, {5, 2, 3, 15, 16, 40}};
  }

  // A row of the strings table beyond the fixture's own: one text a language.
  struct StringRow {
    uint16_t id;
    std::string ref;
    std::vector<std::string> texts;
  };

  explicit CatalogueFixture(const std::vector<PackRow>& packs = DefaultPacks(), bool recordOutlet = true,
                            const std::vector<StringRow>& moreStrings = {})
      : mPreviousOutlet(LevelCategoryPackMgr::Outlet()) {
    Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(PrefsPath()));
    mPlatform->language = "en_GB.UTF-8";
    mPlatform->dataFolder = mTables.Root().File("data");
    Engine::Platform::SetCurrent(mPlatform);
    StringMgr::mInitialized = false;
    const uint16_t lastLevelRow = 17;
    Engine::BinaryWriter level, pack, strings;
    for (uint16_t id = 1; id <= lastLevelRow; ++id) {
      level.WriteUInt16(id);
      level.WriteUInt16(0);
      level.WriteInt32(id + 2);  // the stored solution's length
      level.WriteInt32(5);
      level.WriteInt32(5);
      level.WriteString("all");
    }
    for (const PackRow& row : packs) {
      for (uint16_t v :
           {row.id, row.group, static_cast<uint16_t>(100 + row.group), row.category,
            static_cast<uint16_t>(200 + row.category), static_cast<uint16_t>(300 + row.id), row.start, row.end}) {
        pack.WriteUInt16(v);
      }
      pack.WriteInt32(row.unlock);
    }
    uint16_t stringId = 1;
    auto text = [&](const std::string& ref, const std::string& english) {
      TableFixture::WriteStrings(strings, stringId++, ref, {english});
    };
    text("获得星星标题", "Stars!");
    for (int n = 1; n <= 6; ++n) text("获得星星提示" + std::to_string(n), "You got [%d] stars! [%d]!");
    text("获得道具标题", "Hints!");
    for (int n = 1; n <= 6; ++n) text("获得道具提示" + std::to_string(n), "You got [%d] hints");
    text("新难度解锁提示标题", "New difficulty");
    text("存档失败标题", "Progress not saved");
    text("存档失败磁盘已满", "The disk is full");
    text("存档失败无法写入", "The folder cannot be written");
    text("存档失败无法读取", "The saved progress could not be read");
    text("存档失败其他", "The progress could not be written");
    text("新难度解锁提示", "A new difficulty is open!");
    TableFixture::WriteStrings(strings, 101, "经典", {"Classic"});
    TableFixture::WriteStrings(strings, 102, "挑战", {"Challenge"});
    TableFixture::WriteStrings(strings, 201, "入门", {"Easy"});
    TableFixture::WriteStrings(strings, 202, "进阶", {"Hard"});
    TableFixture::WriteStrings(strings, 203, "大师", {"Master"});
    for (uint16_t id = 1; id <= 5; ++id) {
      TableFixture::WriteStrings(strings, static_cast<uint16_t>(300 + id), "pack" + std::to_string(id),
                                 {"Pack " + std::to_string(id)});
    }
    for (const StringRow& row : moreStrings) TableFixture::WriteStrings(strings, row.id, row.ref, row.texts);
    mTables.WriteTables({}, level.Bytes(), pack.Bytes(), strings.Bytes());
    StaticDataMgr::mInstance().LoadData();
    if (recordOutlet) LevelCategoryPackMgr::SetOutlet(&mOutlet);
  }

  ~CatalogueFixture() {
    LevelCategoryPackMgr::SetOutlet(mPreviousOutlet);
    LevelCategoryPackMgr::Clear();
    Engine::PrefsStore::SetShared(nullptr);
    Engine::Platform::SetCurrent(nullptr);
  }

  std::string PrefsPath() const { return mTables.Root().File("prefs.txt"); }
  std::string DataFolder() const { return mPlatform->dataFolder; }
  RecordingOutlet& Outlet() { return mOutlet; }
  Engine::FixedPlatform& Platform() { return *mPlatform; }

 private:
  TableFixture mTables;
  RecordingOutlet mOutlet;
  CatalogueOutlet* mPreviousOutlet;
  std::shared_ptr<Engine::FixedPlatform> mPlatform = std::make_shared<Engine::FixedPlatform>();
};
