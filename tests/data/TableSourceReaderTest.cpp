/*
 * Checks the conversion of tab-separated sheet text into plain table bytes, and the way back. A
 * faulty sheet must give one exact message with its file and line, while a sound one must give
 * bytes that the record classes read and that TableDecoder turns back into text cells. Everything
 * runs in memory: the sheet names passed in serve the messages and no such files are opened.
 */
#include <gtest/gtest.h>

#include "authoring/sheets/TableDecoder.h"
#include "authoring/sheets/TableSourceReader.h"
#include "data/tables/IAPData.h"
#include "data/tables/StringsData.h"
#include "engine/io/BinaryWriter.h"

namespace {

// Dereferences the result of Find directly, so the name must be that of an existing table.
const TableSchema& Table(const char* name) { return *TableSchema::Find(name); }

// Folds both outcomes into one string, so a faulty sheet that is accepted shows up as "ok" against
// the expected message.
std::string Convert(const char* table, const std::string& text) {
  std::string error;
  auto plain = TableSourceReader::Convert(Table(table), text, "Sheet.tsv", &error);
  return plain ? "ok" : error;
}

const std::string kLevelHeader = "mID\tmBoardType\tmUnlockMoveCnt\tmRow\tmCol\tmUseBlockTyps\n";
const std::string kIapHeader = "mID\tmRefName\tmChanel\tmPrice\tmIAPID\tmIAPFunction\tmParamID\tmParamCount\tmRemoveAd\n";

}  // namespace

TEST(TableSourceReader, FaultyRowsNameTheFileLineAndField) {
  const struct {
    const char* table;
    std::string text;
    std::string error;
  } cases[] = {
      {"Level", "", "Sheet.tsv:1: no header row"},
      {"Level", "mID\tmRow\n", "Sheet.tsv:1: the header row must name the fields " + kLevelHeader.substr(0, kLevelHeader.size() - 1)},
      {"Level", kLevelHeader + "1\t0\t5\t5\t5\n", "Sheet.tsv:2: field mUseBlockTyps: missing"},
      {"Level", kLevelHeader + "1\t0\t5\t5\t5\tall\textra\n", "Sheet.tsv:2: field 7: the table has only 6 fields"},
      {"Level", kLevelHeader + "\n1\t0\t5\t5\t5\tall\nx\t0\t5\t5\t5\tall\n",
       "Sheet.tsv:4: field mID: 'x' is not a whole number"},
      {"Level", kLevelHeader + "65536\t0\t5\t5\t5\tall\n",
       "Sheet.tsv:2: field mID: '65536' does not fit in 16 bits (0 to 65535)"},
      {"Level", kLevelHeader + "1\t-1\t5\t5\t5\tall\n",
       "Sheet.tsv:2: field mBoardType: '-1' does not fit in 16 bits (0 to 65535)"},
      {"Level", kLevelHeader + "1\t0\t2147483648\t5\t5\tall\n",
       "Sheet.tsv:2: field mUnlockMoveCnt: '2147483648' does not fit in 32 bits (-2147483648 to 2147483647)"},
      {"Level", kLevelHeader + "1\t0\t\t5\t5\tall\n", "Sheet.tsv:2: field mUnlockMoveCnt: '' is not a whole number"},
      {"Level", kLevelHeader + "1\t0\t5 \t5\t5\tall\n", "Sheet.tsv:2: field mUnlockMoveCnt: '5 ' is not a whole number"},
      {"Level", kLevelHeader + "7\t0\t5\t5\t5\tall\n8\t0\t5\t5\t5\tall\n7\t1\t5\t5\t5\tall\n",
       "Sheet.tsv:4: field mID: id 7 is already on line 2"},
      {"IAP", kIapHeader + "1\ta\t0\t1e40\tid\t0\t0\t0\t0\n",
       "Sheet.tsv:2: field mPrice: '1e40' is not a finite 32-bit number"},
      {"IAP", kIapHeader + "1\ta\t0\tnan\tid\t0\t0\t0\t0\n",
       "Sheet.tsv:2: field mPrice: 'nan' is not a finite 32-bit number"},
      {"IAP", kIapHeader + "1\ta\t0\t1.5\tid\t0\t0\t0\tyes\n",
       "Sheet.tsv:2: field mRemoveAd: 'yes' is not 0, 1, true or false"},
      {"Strings", "mID\tmRefName\tmStrings\n1\tname\ta\tb\tc\td\n", "Sheet.tsv:2: field mStrings: 4 texts, at most 3"},
      {"Strings", "mID\tmRefName\tmStrings\n1\n", "Sheet.tsv:2: field mRefName: missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(Convert(c.table, c.text), c.error) << c.text;
}

TEST(TableSourceReader, WritesThePlainTableTheRecordsRead) {
  // The byte order mark, the CRLF ending and the blank line must all vanish: a kept mark would
  // spoil the first header name, and a kept "\r" would turn the last cell into "true\r", which is
  // no boolean.
  const std::string text = "\xEF\xBB\xBF" + kIapHeader +
                           "3\t道具\t1\t0.99\tcom.x\t1\t4\t-10\ttrue\r\n"
                           "\n"
                           "9\t\t0\t2\t\t0\t0\t0\t0\n";
  std::string error;
  auto plain = TableSourceReader::Convert(Table("IAP"), text, "IAP.tsv", &error);
  ASSERT_TRUE(plain) << error;
  Engine::BinaryReader r(*plain);
  IAPData a, b;
  a.ReadFromStream(r, nullptr);
  b.ReadFromStream(r, nullptr);
  EXPECT_FALSE(r.Failed());
  // Two records use up all the bytes, so the blank line between the rows produced none.
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(a.mID, 3);
  EXPECT_EQ(a.mRefName, "道具");
  EXPECT_EQ(a.mChanel, IAPData::EChannel::GooglePlay);
  // Exact equality holds because the cell and the literal both round to the float nearest 0.99.
  EXPECT_EQ(a.mPrice, 0.99f);
  EXPECT_EQ(a.mIAPID, "com.x");
  EXPECT_EQ(a.mIAPFunction, IAPData::EIAPFunction::RemoveAd);
  EXPECT_EQ(a.mParamID, 4);
  EXPECT_EQ(a.mParamCount, -10);
  EXPECT_TRUE(a.mRemoveAd);
  EXPECT_EQ(b.mID, 9);
  EXPECT_EQ(b.mRefName, "");
  EXPECT_FALSE(b.mRemoveAd);

  // mStrings takes the remaining cells of a row. Row 5 has two texts, "English" and an empty one,
  // and row 6 has none, which is allowed; slots without a text read back empty.
  auto strings = TableSourceReader::Convert(Table("Strings"), "mID\tmRefName\tmStrings\n5\tname\tEnglish\t\n6\tnone\n",
                                            "Strings.tsv", &error);
  ASSERT_TRUE(strings) << error;
  Engine::BinaryReader s(*strings);
  StringsData two, none;
  EXPECT_TRUE(two.ReadFromStream(s, nullptr));
  EXPECT_TRUE(none.ReadFromStream(s, nullptr));
  EXPECT_TRUE(s.AtEnd());
  EXPECT_EQ(two.mStrings, (std::array<std::string, 3>{"English", "", ""}));
  EXPECT_EQ(none.mStrings, (std::array<std::string, 3>{}));
}

TEST(TableDecoder, ReadsBackTheSheetAndStopsWhereTheLoaderStops) {
  const std::string sheet = kLevelHeader + "1\t0\t5\t5\t5\tall\n2\t3\t-7\t8\t8\th2 sq2\n";
  std::string error;
  auto plain = TableSourceReader::Convert(Table("Level"), sheet, "Level.tsv", &error);
  ASSERT_TRUE(plain);
  // Three bytes cannot hold a Level record, whose first two fields alone take four. The decoder
  // must keep the two whole records and count the rest as stray, without an error.
  plain->insert(plain->end(), {0x03, 0x00, 0x01});
  TableDecoder::Result result = TableDecoder::Decode(Table("Level"), *plain);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.strayBytes, 3u);
  ASSERT_EQ(result.records.size(), 2u);
  using Record = TableDecoder::Record;
  // Each field is a list of texts; "h2 sq2" stays a single one because only tabs separate cells.
  EXPECT_EQ(result.records[1], (Record{{"2"}, {"3"}, {"-7"}, {"8"}, {"8"}, {"h2 sq2"}}));

  // Written by hand because the sheet reader refuses a fourth text. No texts follow the count, so
  // the count alone must trigger the error.
  Engine::BinaryWriter w;
  w.WriteUInt16(1);
  w.WriteString("r");
  w.WriteUInt16(4);
  TableDecoder::Result tooMany = TableDecoder::Decode(Table("Strings"), w.Bytes());
  EXPECT_EQ(tooMany.error, "record 1: 4 texts, at most 3");
}
