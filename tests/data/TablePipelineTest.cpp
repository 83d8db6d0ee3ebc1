/*
 * Builds the encrypted tables from the tab-separated sheets and checks that they load back as the
 * sheet rows, that they equal the committed files and that a failed build changes nothing in its
 * output folder. For the round trip, Build writes into Xml under the fixture's resource root,
 * StaticDataMgr loads from there, and each sheet is then converted a second time, without
 * encryption, to give the records to compare with.
 */
#include <gtest/gtest.h>

#include "authoring/sheets/TablePipeline.h"
#include "authoring/sheets/TableSourceReader.h"
#include "tests/data/TableFixture.h"

namespace {

const std::string kSources = std::string(SHUNT_SOURCE_DIR) + "/Assets/Tables";

// An unreadable file gives the same "" as an empty one, so the failure only shows in the caller's
// next check; a missing sheet, for example, reaches Convert as text with no header row.
std::string ReadText(const std::string& path) {
  std::string error;
  auto bytes = Engine::BinaryReader::ReadFileBytes(path, &error);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

}  // namespace

// The committed sheets, built and loaded as the game loads them, give back
// every field of every row.
TEST(TablePipeline, BuiltTablesLoadBackFieldForField) {
  TableFixture fixture;
  std::string error;
  auto built = TablePipeline::Build(kSources, (fixture.Root().Path() / "Xml").string(), &error);
  ASSERT_EQ(built.size(), 4u) << error;
  EXPECT_EQ(fixture.Root().Names(), std::vector<std::string>{"Xml"});
  for (const auto& name : {"IAP.bytes", "Level.bytes", "Pack.bytes", "Strings.bytes"}) {
    EXPECT_TRUE(std::filesystem::exists(fixture.Root().Path() / "Xml" / name)) << name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fixture.Root().Path() / "Xml"), {}), 4)
      << "no plain table is left behind";

  StaticDataMgr& mgr = StaticDataMgr::mInstance();
  // Fatal, because the comparisons below look up their records in the maps this call fills.
  ASSERT_TRUE(mgr.LoadData());
  // Each sheet row, read by the sheet reader and by the loader, is the same record.
  size_t sheetRows = 0;
  for (const TableSchema& table : TableSchema::All()) {
    auto plain = TableSourceReader::Convert(table, ReadText(kSources + "/" + table.SourceName()), table.SourceName(),
                                            &error);
    ASSERT_TRUE(plain) << error;
    Engine::BinaryReader r(*plain);
    size_t rows = 0;
    // The plain form has no row count: records follow one another until the bytes run out.
    while (!r.AtEnd()) {
      ++rows;
      if (table.mName == "IAP") {
        IAPData row;
        row.ReadFromStream(r, nullptr);
        const IAPData* loaded = mgr.mIAPDataMap.Find(row.mID);
        ASSERT_NE(loaded, nullptr);
        // mID is left out of the tie because it was the key of the lookup. A field added to the
        // record has to be added on both sides here, or its round trip goes unchecked.
        EXPECT_EQ(std::tie(loaded->mRefName, loaded->mChanel, loaded->mPrice, loaded->mIAPID, loaded->mIAPFunction,
                           loaded->mParamID, loaded->mParamCount, loaded->mRemoveAd),
                  std::tie(row.mRefName, row.mChanel, row.mPrice, row.mIAPID, row.mIAPFunction, row.mParamID,
                           row.mParamCount, row.mRemoveAd));
      } else if (table.mName == "Level") {
        LevelData row;
        row.ReadFromStream(r, nullptr);
        const LevelData* loaded = mgr.mLevelDataMap.Find(row.mID);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(std::tie(loaded->mBoardType, loaded->mUnlockMoveCnt, loaded->mRow, loaded->mCol, loaded->mUseBlockTyps),
                  std::tie(row.mBoardType, row.mUnlockMoveCnt, row.mRow, row.mCol, row.mUseBlockTyps));
      } else if (table.mName == "Pack") {
        PackData row;
        row.ReadFromStream(r, nullptr);
        const PackData* loaded = mgr.mPackDataMap.Find(row.mID);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(std::tie(loaded->mGroupTypeID, loaded->mGroupTypeName, loaded->mCategoryID, loaded->mCategoryName,
                           loaded->mPackName, loaded->mLevelStartID, loaded->mLevelEndID, loaded->mUnlockStartCount),
                  std::tie(row.mGroupTypeID, row.mGroupTypeName, row.mCategoryID, row.mCategoryName, row.mPackName,
                           row.mLevelStartID, row.mLevelEndID, row.mUnlockStartCount));
      } else {
        // Any table not named in the branches above is read as StringsData, so a further schema
        // needs its own branch.
        StringsData row;
        ASSERT_TRUE(row.ReadFromStream(r, nullptr));
        const StringsData* loaded = mgr.mStringsDataMap.Find(row.mID);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->mRefName, row.mRefName);
        EXPECT_EQ(loaded->mStrings, row.mStrings);
      }
      // Ends the test on a failed read, rather than looping on with a reader that may not reach
      // its end.
      ASSERT_FALSE(r.Failed());
    }
    // A sheet without rows would pass the loop with nothing compared.
    EXPECT_GT(rows, 0u) << table.mName;
    sheetRows += rows;
  }
  // The lookups above show that the sheet rows are in the maps, and ids are unique within a sheet,
  // so equal totals leave no room for an extra record.
  EXPECT_EQ(mgr.mIAPDataMap.size() + mgr.mLevelDataMap.size() + mgr.mPackDataMap.size() + mgr.mStringsDataMap.size(),
            sheetRows)
      << "the loader holds no record that is not a sheet row";
}

TEST(TablePipeline, TheCommittedTablesAreBuiltFromTheCommittedSheets) {
  TempFolder out;
  std::string error;
  ASSERT_EQ(TablePipeline::Build(kSources, out.Path().string(), &error).size(), 4u) << error;
  for (const TableSchema& table : TableSchema::All()) {
    // Compares the encrypted bytes themselves, which works only while the same sheet always
    // encrypts to the same bytes.
    EXPECT_EQ(out.Read(table.FileName()),
              ReadText(std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources/Xml/" + table.FileName()))
        << table.FileName() << " is out of date: run shunt-tool tables build";
  }
}

TEST(TablePipeline, AFaultySheetLeavesTheOutputFolderAsItWas) {
  // Starts from sound copies of the sheets, so that the one replaced below is the only cause of
  // the failure.
  TempFolder src, out;
  for (const TableSchema& table : TableSchema::All()) {
    src.Write(table.SourceName(), ReadText(kSources + "/" + table.SourceName()));
  }
  src.Write("Strings.tsv", "mID\tmRefName\tmStrings\n1\ta\tx\n1\tb\ty\n");
  // IAP.tsv itself is sound, so a build that wrote its tables one by one could replace this file
  // before meeting the fault in Strings.tsv.
  out.Write("IAP.bytes", "earlier build");
  std::string error;
  EXPECT_TRUE(TablePipeline::Build(src.Path().string(), out.Path().string(), &error).empty());
  EXPECT_EQ(error, src.File("Strings.tsv") + ":3: field mID: id 1 is already on line 2");
  EXPECT_EQ(out.Names(), std::vector<std::string>{"IAP.bytes"});
  EXPECT_EQ(out.Read("IAP.bytes"), "earlier build");

  // Strings.tsv is still faulty here, yet the error has to name the missing sheet.
  std::filesystem::remove(src.Path() / "Pack.tsv");
  EXPECT_TRUE(TablePipeline::Build(src.Path().string(), out.Path().string(), &error).empty());
  EXPECT_NE(error.find("Pack.tsv"), std::string::npos) << error;
}
