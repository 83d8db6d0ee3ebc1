/*
 * Drives "tables build" and "tables dump" through RunTool, on sheets from the source tree and on
 * files made in a temporary folder. Good input is checked there and back: sheets are built into
 * encrypted .bytes files, whose dump has to equal the sheet text. Bad input has to end with status
 * 2 and a message that names the trouble. The damaged-table test skips the build and encrypts its
 * own bytes with the key and IV from FileDes, so that broken content reaches the record reader.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/tables/FileDes.h"
#include "engine/io/BinaryWriter.h"
#include "tests/support/TempFolder.h"
#include "tests/tool/ToolTestSupport.h"

namespace {

const std::string kSources = std::string(SHUNT_SOURCE_DIR) + "/Assets/Tables";
// A small set of its own, for the tests that name particular rows.
const std::string kFixtureSources = std::string(SHUNT_SOURCE_DIR) + "/tests/fixtures/Tables";

// Binary mode keeps line endings as they are on disk, so comparisons are byte for byte. A file
// that cannot be opened gives an empty string, not an error.
std::string SourceText(const std::string& name, const std::string& folder = kSources) {
  std::ifstream in(folder + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(TablesCommand, BuildsTablesThatDumpBackAsTheirSheets) {
  TempFolder out;
  ToolResult build = RunTool({"tables", "build", "--src", kSources, "--out", out.Path().string()});
  ASSERT_EQ(build.code, 0) << build.err;
  EXPECT_EQ(build.err, "");
  EXPECT_NE(build.out.find("wrote " + out.File("Strings.bytes")), std::string::npos) << build.out;
  // The whole folder listing is compared, so a stray extra file fails the test as well as a
  // missing table.
  EXPECT_EQ(out.Names(), (std::vector<std::string>{"IAP.bytes", "Level.bytes", "Pack.bytes", "Strings.bytes"}));

  for (const char* table : {"IAP", "Level", "Pack", "Strings"}) {
    ToolResult dump = RunTool({"tables", "dump", out.File(std::string(table) + ".bytes")});
    EXPECT_EQ(dump.code, 0) << dump.err;
    // Without --json the dump is the sheet's own TSV, so a lost, changed or reordered field shows
    // as a text difference.
    EXPECT_EQ(dump.out, SourceText(std::string(table) + ".tsv")) << table;
  }
}

TEST(TablesCommand, DumpsJsonWithTheFieldNamesInFileOrder) {
  TempFolder out;
  ASSERT_EQ(RunTool({"tables", "build", "--src", kFixtureSources, "--out", out.Path().string()}).code, 0);
  ToolResult level = RunTool({"tables", "dump", out.File("Level.bytes"), "--json"});
  ASSERT_EQ(level.code, 0) << level.err;
  EXPECT_TRUE(level.out.starts_with("{\"table\":\"Level\",\"records\":[{\"mID\":1,\"mBoardType\":0,"
                                    "\"mUnlockMoveCnt\":3,\"mRow\":5,\"mCol\":5,\"mUseBlockTyps\":\"all\"},{\"mID\":2,"))
      << level.out;
  EXPECT_TRUE(level.out.ends_with("}]}\n"));

  ToolResult iap = RunTool({"tables", "dump", out.File("IAP.bytes"), "--json"});
  // mPrice is stored as a float, and 1.99 has to come out in its short form, not as the widened
  // 1.9900000095367432.
  EXPECT_NE(iap.out.find("{\"mID\":3,\"mRefName\":\"去广告\",\"mChanel\":0,\"mPrice\":1.99,"
                         "\"mIAPID\":\"com.shunt.removeads\",\"mIAPFunction\":1,\"mParamID\":0,\"mParamCount\":0,"
                         "\"mRemoveAd\":true}"),
            std::string::npos)
      << iap.out;
  ToolResult strings = RunTool({"tables", "dump", out.File("Strings.bytes"), "--json"});
  EXPECT_NE(strings.out.find("{\"mID\":15,\"mRefName\":\"新难度解锁提示标题\",\"mStrings\":[\"New difficulty\",\"新难度\","
                             "\"新難度\"]}"),
            std::string::npos);

  // The table is told by --table when the file name does not say it.
  std::filesystem::copy_file(out.File("Pack.bytes"), out.File("copy.bin"));
  ToolResult named = RunTool({"tables", "dump", out.File("copy.bin"), "--table", "Pack"});
  EXPECT_EQ(named.code, 0);
  EXPECT_EQ(named.out, SourceText("Pack.tsv", kFixtureSources));
}

TEST(TablesCommand, BadArgumentsAndFilesEndWithStatusTwo) {
  TempFolder dir;
  // These 32 characters fill four whole 8-byte DES blocks, so the length alone does not give the
  // file away.
  dir.Write("Level.bytes", "not encrypted at all, seventeen+");
  dir.Write("src/IAP.tsv", "mID\n");
  // Neither Other.bytes nor Missing/Level.bytes exists: the first is refused for its name, while
  // the second has a table's name and so fails on opening.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"tables"}, "say 'build' or 'dump'"},
      {{"tables", "rebuild"}, "say 'build' or 'dump'"},
      {{"tables", "build", "--source", "x"}, "unknown option --source"},
      {{"tables", "build", "extra"}, "build takes no file names"},
      {{"tables", "build", "--src", dir.File("src"), "--out", dir.File("out")}, "IAP.tsv:1: the header row must name"},
      {{"tables", "build", "--src", dir.File("none"), "--out", dir.File("out")}, "IAP.tsv"},
      {{"tables", "dump"}, "dump takes one table file"},
      {{"tables", "dump", dir.File("Other.bytes")}, "'Other.bytes' is none of the tables"},
      {{"tables", "dump", dir.File("Missing/Level.bytes")}, "error: A file error occurred: "},
      {{"tables", "dump", dir.File("Level.bytes")}, "could not decrypt"},
  };
  for (const auto& c : cases) {
    ToolResult r = RunTool(c.args);
    EXPECT_EQ(r.code, 2) << c.args.back();
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args.back() << ": " << r.err;
  }
  // Neither failed build may leave a table behind in the output folder.
  EXPECT_FALSE(std::filesystem::exists(dir.File("out/IAP.bytes")));
}

TEST(TablesCommand, DumpsADamagedTableAsFarAsItGoesAndFails) {
  // The writes follow the field order of an IAP record: mID, mRefName, mChanel, mPrice, mIAPID,
  // then mIAPFunction and mParamID in the loop, mParamCount and mRemoveAd. If that layout changes,
  // these calls must change with it, or the first record no longer reads whole.
  Engine::BinaryWriter w;
  w.WriteUInt16(1);
  w.WriteString("r");
  w.WriteUInt16(0);
  // JSON has no number for infinity, so the dump has to print null for this price.
  w.WriteSingle(std::numeric_limits<float>::infinity());
  w.WriteString("id");
  for (int i = 0; i < 2; ++i) w.WriteUInt16(0);
  w.WriteInt32(0);
  w.WriteBoolean(false);
  w.WriteBytes({0x02, 0x00});  // the start of a second record
  std::string error;
  std::vector<uint8_t> cipher = DesCbcStream::Encrypt(FileDes::sKey, FileDes::sIV, w.Bytes(), &error);
  TempFolder dir;
  dir.Write("IAP.bytes", std::string(cipher.begin(), cipher.end()));
  // The whole first record still goes to the output; the two left-over bytes turn up in the error
  // text and the status.
  ToolResult r = RunTool({"tables", "dump", dir.File("IAP.bytes"), "--json"});
  EXPECT_EQ(r.code, 2) << "the game refuses the table";
  EXPECT_NE(r.out.find("\"mPrice\":null,"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "shunt-tool tables: " + dir.File("IAP.bytes") +
                       ": damaged: 2 bytes after the last whole record (the game refuses the table)\n");
}
