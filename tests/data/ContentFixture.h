#pragma once

#include <memory>
#include <string>
#include <vector>

#include "authoring/checks/CatalogueTextChecker.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/BinaryWriter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TwoMoveBoards.h"

// A small catalogue that is sound in every respect, put straight into the
// static data maps, with a level folder of its own:
//   group type 1: category 1 (threshold 0):  pack 1 = levels 1-12, pack 2 = 13-24
//   group type 2: category 2 (threshold 20): pack 3 = 25-36
//                 category 3 (threshold 50): pack 4 = 37-48
// Every level is a two-move 5x5 board of its own, Board(id), allowed "h2 v2".
// Tests break one thing and read the checker's lines.
class ContentFixture {
 public:
  ContentFixture() {
    StaticDataMgr::mInstance().Clear();
    for (uint16_t id = 1; id <= 48; ++id) AddLevel(id);
    AddPack(1, 1, 1, 1, 12, 0);
    AddPack(2, 1, 1, 13, 24, 0);
    AddPack(3, 2, 2, 25, 36, 20);
    AddPack(4, 2, 3, 37, 48, 50);
    for (int id : {1001, 1002, 1101, 1102, 1103, 1201, 1202, 1203, 1204}) {
      AddString(static_cast<uint16_t>(id), "name" + std::to_string(id), {"Name", "名字", "名字"});
    }
    uint16_t next = 1;
    for (const auto& text : CatalogueTextChecker::RequiredTexts()) {
      AddString(next++, text.mRefName, {"[%d] en", "[%d] 简", "[%d] 繁"});
    }
    AddProduct(1, "small", IAPData::EChannel::AppStore, IAPData::EIAPFunction::BuyItem);
    AddProduct(2, "noads", IAPData::EChannel::AppStore, IAPData::EIAPFunction::RemoveAd);
    AddProduct(3, "small", IAPData::EChannel::GooglePlay, IAPData::EIAPFunction::BuyItem);
    AddProduct(4, "noads", IAPData::EChannel::GooglePlay, IAPData::EIAPFunction::RemoveAd);
  }
  ~ContentFixture() { StaticDataMgr::mInstance().Clear(); }

  // Level id's own two-move board (TwoMoveBoard); levels 1 and 2 have no
  // block but the red one and the one in its way.
  static std::unique_ptr<DataOfBoard::BoardData> Board(uint16_t levelID,
                                                       std::vector<DataOfBoard::BoardMoves::BlockMoveData> moves = {
                                                           {1, GlobalDefine::EMoveDir::Up, 1},
                                                           {2, GlobalDefine::EMoveDir::Right, 3}}) {
    return TwoMoveBoard(levelID, std::move(moves));
  }

  // A level record of Board()'s kind and its file.
  void AddLevel(uint16_t id) {
    auto level = std::make_unique<LevelData>();
    level->mID = id;
    level->mUnlockMoveCnt = 2;
    level->mRow = level->mCol = 5;
    level->mUseBlockTyps = "h2 v2";
    StaticDataMgr::mInstance().mLevelDataMap.Add(std::move(level));
    WriteLevelFile(id, *Board(id));
  }
  void AddPack(uint16_t id, uint16_t group, uint16_t category, uint16_t first, uint16_t last, int threshold) {
    auto pack = std::make_unique<PackData>();
    pack->mID = id;
    pack->mGroupTypeID = group;
    pack->mGroupTypeName = static_cast<uint16_t>(1000 + group);
    pack->mCategoryID = category;
    pack->mCategoryName = static_cast<uint16_t>(1100 + category);
    pack->mPackName = static_cast<uint16_t>(1200 + id);
    pack->mLevelStartID = first;
    pack->mLevelEndID = last;
    pack->mUnlockStartCount = threshold;
    StaticDataMgr::mInstance().mPackDataMap.Add(std::move(pack));
  }
  void AddString(uint16_t id, const std::string& refName, const std::vector<std::string>& texts) {
    auto row = std::make_unique<StringsData>();
    row->mID = id;
    row->mRefName = refName;
    for (size_t i = 0; i < texts.size(); ++i) row->mStrings[i] = texts[i];
    StaticDataMgr::mInstance().mStringsDataMap.Add(std::move(row));
  }
  void AddProduct(uint16_t id, const std::string& refName, IAPData::EChannel channel, IAPData::EIAPFunction function) {
    auto product = std::make_unique<IAPData>();
    product->mID = id;
    product->mRefName = refName;
    product->mChanel = channel;
    product->mIAPID = "store." + std::to_string(id);
    product->mIAPFunction = function;
    product->mParamCount = function == IAPData::EIAPFunction::BuyItem ? 5 : 0;
    StaticDataMgr::mInstance().mIAPDataMap.Add(std::move(product));
  }

  // Takes a row out of a table, keeping the order of the others.
  template <typename Record>
  static void Drop(StaticDataMap<Record>& map, uint16_t id) {
    std::vector<std::unique_ptr<Record>> kept;
    for (const Record& record : map) {
      if (record.mID != id) kept.push_back(std::make_unique<Record>(record));
    }
    map.clear();
    for (auto& record : kept) map.Add(std::move(record));
  }

  void WriteLevelFile(uint16_t id, const DataOfBoard::BoardData& board) const {
    Engine::BinaryWriter bw;
    board.WriteToStream(bw);
    mLevels.Write(std::to_string(id) + ".bytes", std::string(bw.Bytes().begin(), bw.Bytes().end()));
  }
  std::string LevelFile(uint16_t id) const { return mLevels.File(std::to_string(id) + ".bytes"); }
  std::string LevelFolder() const { return mLevels.Path().string(); }

  static StaticDataMgr& Tables() { return StaticDataMgr::mInstance(); }

 private:
  TempFolder mLevels;
};
