/*
 * Checks how StaticDataMgr reads its four encrypted tables, IAP, Level, Pack and Strings, in that
 * order. Tests write records field by field with a BinaryWriter, the TableFixture stores them as
 * encrypted table files, and loading fills the maps of the shared manager instance. A table that
 * fails ends the load, so the tables after it stay empty. Damage to the bytes empties the faulty
 * table as well, while an error in the data of a readable record keeps the rows before it.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "data/tables/FolderCfg.h"
#include "engine/log/LogCapture.h"
#include "tests/data/TableFixture.h"

using Engine::BinaryWriter;
using Engine::LogCapture;

namespace {

// The order and width of these writes are the record format, which has no field names or
// separators. With the types text "all" a record takes 2 + 2 + 4 + 4 + 4 bytes and 1 + 3 for the
// text, 20 in all; the damage test counts on that size.
void WriteLevel(BinaryWriter& w, uint16_t id, uint16_t boardType, int moves, int rows, int cols, const char* types) {
  w.WriteUInt16(id);
  w.WriteUInt16(boardType);
  w.WriteInt32(moves);
  w.WriteInt32(rows);
  w.WriteInt32(cols);
  w.WriteString(types);
}

void WritePack(BinaryWriter& w, uint16_t id, uint16_t category, uint16_t start, uint16_t end, int unlock) {
  // The constants are spelled as uint16_t because a braced list in a range-for needs elements of
  // one type. The fixed 1, 100, 200 and 300 are the group type and the three name ids.
  for (uint16_t v : {id, uint16_t{1}, uint16_t{100}, category, uint16_t{200}, uint16_t{300}, start, end}) w.WriteUInt16(v);
  w.WriteInt32(unlock);
}

}  // namespace

TEST(StaticDataMgr, LoadsEveryFieldOfTheFourTablesInOrder) {
  TableFixture fixture;
  BinaryWriter iap;
  iap.WriteUInt16(7);
  iap.WriteString("道具包");
  iap.WriteUInt16(1);
  iap.WriteSingle(0.99f);
  iap.WriteString("com.example.tips10");
  iap.WriteUInt16(1);
  iap.WriteUInt16(3);
  iap.WriteInt32(10);
  iap.WriteBoolean(true);
  BinaryWriter level;
  // The board type is two bytes wide with both bytes set, so the check below can tell that only
  // the lower one, 2, is used.
  WriteLevel(level, 12, 0x0102, 17, 7, 7, "h2 V3 sq2");
  BinaryWriter pack;
  WritePack(pack, 1, 5, 12, 12, 20);  // a pack of one level
  BinaryWriter strings;
  TableFixture::WriteStrings(strings, 100, "名字", {"Name", "名字"});
  fixture.WriteTables(iap.Bytes(), level.Bytes(), pack.Bytes(), strings.Bytes());

  LogCapture log;
  StaticDataMgr& mgr = StaticDataMgr::mInstance();
  ASSERT_TRUE(mgr.LoadData());
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"IAP.bytesLoad Data Done", "Level.bytesLoad Data Done",
                                                   "Pack.bytesLoad Data Done", "Strings.bytesLoad Data Done",
                                                   "Read All Data Done!"}));

  const IAPData* product = mgr.mIAPDataMap.Find(7);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->mRefName, "道具包");
  EXPECT_EQ(product->mChanel, IAPData::EChannel::GooglePlay);
  // Exact comparison works because the value is written and read as the same 4-byte float, with no
  // arithmetic between.
  EXPECT_EQ(product->mPrice, 0.99f);
  EXPECT_EQ(product->mIAPID, "com.example.tips10");
  EXPECT_EQ(product->mIAPFunction, IAPData::EIAPFunction::RemoveAd);
  EXPECT_EQ(product->mParamID, 3);
  EXPECT_EQ(product->mParamCount, 10);
  EXPECT_TRUE(product->mRemoveAd);

  const LevelData* row = mgr.mLevelDataMap.Find(12);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->mBoardType, GlobalDefine::EBoardType::Board_7) << "only the low byte of the field";
  EXPECT_EQ(row->mUnlockMoveCnt, 17);
  EXPECT_EQ(row->mRow, 7);
  EXPECT_EQ(row->mCol, 7);
  EXPECT_EQ(row->mUseBlockTyps, "h2 V3 sq2");

  const PackData* one = mgr.mPackDataMap.Find(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->mGroupTypeID, 1);
  EXPECT_EQ(one->mGroupTypeName, 100);
  EXPECT_EQ(one->mCategoryID, 5);
  EXPECT_EQ(one->mCategoryName, 200);
  EXPECT_EQ(one->mPackName, 300);
  EXPECT_EQ(one->mLevelStartID, one->mLevelEndID);
  EXPECT_EQ(one->mUnlockStartCount, 20);

  const StringsData* text = mgr.mStringsDataMap.Find(100);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->mRefName, "名字");
  // Two texts were written; the slot left over stays an empty string.
  EXPECT_EQ(text->mStrings, (std::array<std::string, 3>{"Name", "名字", ""}));
}

TEST(StaticDataMgr, EndOfDataAfterAWholeRecordEndsATableWithoutError) {
  BinaryWriter two;
  WriteLevel(two, 3, 0, 5, 5, 5, "all");
  WriteLevel(two, 1, 1, 6, 6, 6, "all");
  // Id 3 stands before id 1, so a map that sorted its rows would fail the comparison. Both tuples
  // deduce to the same type, which the braced list requires.
  for (const auto& [what, plain, ids] : {std::tuple{"empty table", std::vector<uint8_t>{}, std::vector<uint16_t>{}},
                                         std::tuple{"two records", two.Bytes(), std::vector<uint16_t>{3, 1}}}) {
    SCOPED_TRACE(what);
    TableFixture fixture;
    fixture.WriteTables({}, plain, {}, {});
    LogCapture log;
    ASSERT_TRUE(StaticDataMgr::mInstance().LoadData());
    std::vector<uint16_t> read;
    for (const LevelData& row : StaticDataMgr::mInstance().mLevelDataMap) read.push_back(row.mID);
    EXPECT_EQ(read, ids) << "file order";
    EXPECT_TRUE(log.Contains("Level.bytesLoad Data Done"));
    // Reaching the end of the data is how a table normally finishes, so it must not be logged as a
    // warning or an error.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.level, Engine::LogLevel::Info) << entry.text;
  }
}

// The format has no record count: a table cut anywhere would pass for a
// shorter whole one (packs or levels quietly missing) but for what the cut
// leaves behind, a record cut short or an encryption that does not end
// where it was written to. Such a table is not used at all.
TEST(StaticDataMgr, ADamagedTableIsRefusedWhole) {
  BinaryWriter twoAndStray;
  WriteLevel(twoAndStray, 3, 0, 5, 5, 5, "all");
  WriteLevel(twoAndStray, 1, 1, 6, 6, 6, "all");
  twoAndStray.WriteBytes({0x09, 0x00, 0x01});  // the start of a third record
  BinaryWriter cutInString;
  WriteLevel(cutInString, 3, 0, 5, 5, 5, "all");
  WriteLevel(cutInString, 4, 0, 5, 5, 5, "a longer text");
  std::vector<uint8_t> cut = cutInString.Bytes();
  // The second record is 16 bytes of numbers, a length byte and 13 characters, 30 in all. Without
  // its last 4 bytes 26 are left, the number in the expected message.
  cut.erase(cut.end() - 4, cut.end());
  BinaryWriter badText;
  WriteLevel(badText, 1, 0, 5, 5, 5, "all");
  badText.WriteUInt16(2);
  badText.WriteUInt16(0);
  for (int i = 0; i < 3; ++i) badText.WriteInt32(5);
  // A 32-bit length fits in at most five groups of 7 bits. All five 0xFF bytes say that another
  // follows, so the reader gives up instead of taking a sixth.
  badText.WriteBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});  // a length prefix of six groups
  // Forty whole records, the file then cut at a block boundary: the plain
  // bytes before the last block end exactly after record 32.
  BinaryWriter forty;
  for (uint16_t id = 1; id <= 40; ++id) WriteLevel(forty, id, 0, 5, 5, 5, "all");

  const struct {
    const char* what;
    std::vector<uint8_t> plain;
    size_t cipherBytes;  // 0: the whole encrypted table
    const char* error;
  } cases[] = {
      {"stray bytes", twoAndStray.Bytes(), 0, "3 bytes after the last whole record (record 3)"},
      {"cut in a text", cut, 0, "26 bytes after the last whole record (record 2)"},
      {"unreadable text", badText.Bytes(), 0,
       "Too many bytes in what should have been a 7-bit encoded integer. (record 2)"},
      {"file cut at a record boundary", forty.Bytes(), 32 * 20 + 8,
       "its encryption does not end where it was written to"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TableFixture fixture;
    fixture.WriteTables({}, c.plain, {}, {});
    if (c.cipherBytes) {
      const std::string whole = fixture.Root().Read("Xml/Level.bytes");
      // The cut is made in the encrypted file: 32 records of 20 bytes and one 8-byte block more.
      // Record counting alone could not notice it, since 640 bytes are exactly 32 whole records;
      // only the end of the encryption gives it away.
      fixture.Root().Write("Xml/Level.bytes", whole.substr(0, c.cipherBytes));
    }
    LogCapture log;
    EXPECT_FALSE(StaticDataMgr::mInstance().LoadData());
    // The whole records read before the damage are dropped too.
    EXPECT_TRUE(StaticDataMgr::mInstance().mLevelDataMap.empty());
    EXPECT_TRUE(StaticDataMgr::mInstance().mPackDataMap.empty()) << "the tables after it are not loaded";
    EXPECT_TRUE(log.Contains(std::string("Level.bytes: damaged table, not used: ") + c.error)) << log.Texts().back();
    EXPECT_FALSE(log.Contains("Read All Data Done!"));
    // The stream has to be closed on the failing path as well as after a good load.
    EXPECT_EQ(FileDes::cStream, nullptr);
  }
}

TEST(StaticDataMgr, DataErrorsFailTheLoadAndStopTheLaterTables) {
  BinaryWriter repeated;
  WriteLevel(repeated, 3, 0, 5, 5, 5, "all");
  WriteLevel(repeated, 4, 0, 5, 5, 5, "all");
  // The repeated id comes with 9 in place of 5, so the checks can tell which of the two rows was
  // kept.
  WriteLevel(repeated, 3, 0, 9, 5, 5, "all");
  BinaryWriter fourTexts;
  TableFixture::WriteStrings(fourTexts, 1, "a", {"x"});
  TableFixture::WriteStrings(fourTexts, 2, "b", {"x", "y", "z", "w"});

  {
    TableFixture fixture;
    BinaryWriter pack;
    // This pack row is valid, so an empty pack map can only mean that loading stopped at the level
    // table.
    WritePack(pack, 1, 1, 1, 1, 0);
    fixture.WriteTables({}, repeated.Bytes(), pack.Bytes(), {});
    LogCapture log;
    StaticDataMgr& mgr = StaticDataMgr::mInstance();
    EXPECT_FALSE(mgr.LoadData());
    EXPECT_TRUE(log.Contains("Level.bytes: id 3 repeated (record 3)"));
    EXPECT_FALSE(log.Contains("Read All Data Done!"));
    EXPECT_EQ(mgr.mLevelDataMap.size(), 2u);
    EXPECT_EQ(mgr.mLevelDataMap.Find(3)->mUnlockMoveCnt, 5) << "the first row of the id stays";
    EXPECT_TRUE(mgr.mPackDataMap.empty()) << "the tables after the faulty one are not loaded";
  }
  {
    TableFixture fixture;
    fixture.WriteTables({}, {}, {}, fourTexts.Bytes());
    LogCapture log;
    EXPECT_FALSE(StaticDataMgr::mInstance().LoadData());
    EXPECT_TRUE(log.Contains("Strings.bytes: strings row 2 has 4 texts, more than 3 (record 2)"));
    // Row 1 was complete before row 2 failed, and it stays in the map.
    EXPECT_EQ(StaticDataMgr::mInstance().mStringsDataMap.size(), 1u);
  }
}

TEST(StaticDataMgr, MissingTableFailsTheLoadAtThatTable) {
  TableFixture fixture;
  fixture.WriteTable("IAP.bytes", {});
  fixture.WriteTable("Pack.bytes", {});
  fixture.WriteTable("Strings.bytes", {});
  LogCapture log;
  EXPECT_FALSE(StaticDataMgr::mInstance().LoadData());
  // Two entries show that the load stopped at the missing level table: Pack and Strings are there
  // but were not tried.
  ASSERT_EQ(log.Texts().size(), 2u);
  EXPECT_EQ(log.Texts()[0], "IAP.bytesLoad Data Done");
  EXPECT_TRUE(log.Texts()[1].starts_with("Table resource 'Xml\\Level' is missing: ")) << log.Texts()[1];
  EXPECT_EQ(log.Entries()[1].level, Engine::LogLevel::Error);
  EXPECT_EQ(FileDes::cStream, nullptr) << "the stream is closed after every table";
}

TEST(StaticDataMgr, TablesAreResourcesUnderTheBinFolder) {
  TableFixture fixture;
  BinaryWriter level;
  WriteLevel(level, 9, 0, 5, 5, 5, "all");
  // An empty table is left in the usual folder, so finding level 9 proves that the other folder
  // was read.
  fixture.WriteTable("Level.bytes", {});
  std::string error;
  std::vector<uint8_t> cipher = DesCbcStream::Encrypt(FileDes::sKey, FileDes::sIV, level.Bytes(), &error);
  fixture.Root().Write("Other/Tables/Level.bytes", std::string(cipher.begin(), cipher.end()));

  // Given without the closing backslash, which is added; the name set further down already has one
  // and does not get a second.
  FolderCfg::SetBinFolder("Other\\Tables");
  EXPECT_EQ(FolderCfg::BinFolder(), "Other\\Tables\\");
  EXPECT_TRUE(StaticDataMgr::mInstance().LoadDataBinWorker("Level.bytes", StaticDataMgr::mInstance().mLevelDataMap));
  // The folder is a static setting that outlives this test, so it is put back for the tests that
  // follow. The load above is checked with EXPECT so that a failure still gets here.
  FolderCfg::SetBinFolder("Xml\\");
  EXPECT_EQ(FolderCfg::BinFolder(), "Xml\\");
  EXPECT_NE(StaticDataMgr::mInstance().mLevelDataMap.Find(9), nullptr);
}

TEST(StaticDataMgr, ProcessSeesEachRecordAfterItIsStoredAndPointersStayValid) {
  TableFixture fixture;
  BinaryWriter level;
  for (uint16_t id = 1; id <= 100; ++id) WriteLevel(level, id, 0, id, 5, 5, "all");
  fixture.WriteTable("Level.bytes", level.Bytes());
  StaticDataMgr& mgr = StaticDataMgr::mInstance();
  std::vector<const LevelData*> seen;
  std::function<void(LevelData&)> process = [&](LevelData& row) {
    // Finding the same address in the map shows that the row is stored before the callback runs,
    // and that the callback gets the stored row and not a copy.
    EXPECT_EQ(mgr.mLevelDataMap.Find(row.mID), &row);
    seen.push_back(&row);
  };
  ASSERT_TRUE(mgr.LoadDataBinWorker("Level.bytes", mgr.mLevelDataMap, process));
  ASSERT_EQ(seen.size(), 100u);
  // Checked again after all 100 rows are in: a container that moved its rows while growing would
  // leave the earlier pointers dangling.
  for (const LevelData* row : seen) EXPECT_EQ(mgr.mLevelDataMap.Find(row->mID), row);
}
