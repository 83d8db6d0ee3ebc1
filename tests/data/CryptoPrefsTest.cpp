/*
 * Checks how CryptoPrefs keeps its values: the key is replaced by its MD5 hash, the value becomes
 * text, is encrypted and goes as base64 into the shared PrefsStore. The fixture puts a store over
 * a temporary file in place before each test and takes it away afterwards. Setters and deletions
 * change only memory until Save, so tests of the disk open the file through a second store.
 */
#include <gtest/gtest.h>

#include "data/preferences/ClearData.h"
#include "data/preferences/CryptoPrefs.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempFolder.h"

using Engine::LogCapture;
using Engine::PrefsStore;

namespace {

// The shared store over a file of the test's own.
class CryptoPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PrefsStore::SetShared(std::make_unique<PrefsStore>(Path())); }
  void TearDown() override { PrefsStore::SetShared(nullptr); }
  std::string Path() const { return mDir.File("prefs.txt"); }
  // The stored text under a logical key, as it is in memory.
  std::string Stored(const std::string& key) const {
    return PrefsStore::Shared().GetString(CryptoPrefs::GetHash(key), "<none>");
  }

  TempFolder mDir;
};

}  // namespace

TEST_F(CryptoPrefsTest, StorageKeysAreMd5InLowercaseHex) {
  EXPECT_EQ(CryptoPrefs::GetHash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(CryptoPrefs::GetHash("CurLevel"), "17be8706f92448b8a775cc3b3dfab098");
  EXPECT_EQ(CryptoPrefs::GetHash("StartCount_12"), "bad40b4cdf411780ae45cf1c48a7e2bb");
  // 1,006 bytes span many MD5 blocks; the 16-byte digest gives 32 digits however long the key is.
  const std::string hash = CryptoPrefs::GetHash(std::string(1000, 'k') + "汉字");
  EXPECT_EQ(hash.size(), 32u);
  EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
}

// The CBC-AES256 example of NIST SP 800-38A, so the cipher is AES-256-CBC.
TEST_F(CryptoPrefsTest, ValuesAreAes256CbcInBase64) {
  // Key and vector are static, so they are put back at the end. The checks between are EXPECT, not
  // ASSERT, which would return early and leave the example's key to later tests.
  const std::string key = CryptoPrefs::sKEY, iv = CryptoPrefs::sIV;
  const unsigned char nistKey[] = {0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae,
                                   0xf0, 0x85, 0x7d, 0x77, 0x81, 0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61,
                                   0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4};
  const unsigned char block[] = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                                 0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
  // The key is set as 32 raw bytes, the vector as base64 text of 16 bytes.
  CryptoPrefs::sKEY.assign(std::begin(nistKey), std::end(nistKey));
  CryptoPrefs::sIV = "AAECAwQFBgcICQoLDA0ODw==";  // 00 01 … 0f
  const std::string plain(std::begin(block), std::end(block));
  EXPECT_EQ(CryptoPrefs::Encrypt(plain), "9YxMBNbl8bp3nqv7X3v71g==");
  EXPECT_EQ(CryptoPrefs::Decrypt("9YxMBNbl8bp3nqv7X3v71g=="), plain);
  CryptoPrefs::sKEY = key;
  CryptoPrefs::sIV = iv;
}

TEST_F(CryptoPrefsTest, ZeroPaddingAddsNothingToWholeBlocks) {
  EXPECT_EQ(CryptoPrefs::Encrypt(""), "");
  EXPECT_EQ(CryptoPrefs::Encrypt("1").size(), 24u);
  EXPECT_EQ(CryptoPrefs::Encrypt("sixteen bytes!!!").size(), 24u) << "16 cipher bytes";
  // Values are filled up to a multiple of 16 bytes and base64 writes 4 characters for each 3 bytes
  // begun: 17 bytes become 32, and 32 become 11 * 4 = 44 characters.
  EXPECT_EQ(CryptoPrefs::Encrypt("seventeen bytes!!").size(), 44u) << "32 cipher bytes";
  EXPECT_EQ(CryptoPrefs::Encrypt("六个汉字六个汉").size(), 44u) << "21 UTF-8 bytes";
  EXPECT_EQ(CryptoPrefs::Decrypt(CryptoPrefs::Encrypt("seventeen bytes!!")), "seventeen bytes!!");
  // The explicit length 13 keeps the two NULs in the input. Zero padding looks the same as
  // trailing NULs, so these are lost on reading.
  EXPECT_EQ(CryptoPrefs::Decrypt(CryptoPrefs::Encrypt(std::string("ends in NUL\0\0", 13))), "ends in NUL");
}

TEST_F(CryptoPrefsTest, EveryTypeReadsBackWhatWasSet) {
  CryptoPrefs::SetInt("int", -42);
  CryptoPrefs::SetLong("long", 9'000'000'000'123LL);
  CryptoPrefs::SetFloat("float", 0.1f);
  CryptoPrefs::SetDouble("double", 2.0 / 3.0);
  CryptoPrefs::SetString("string", "繁體 and more");
  CryptoPrefs::SetBool("true", true);
  CryptoPrefs::SetBool("false", false);
  // The defaults differ from the stored values, so a failed lookup cannot pass unnoticed.
  EXPECT_EQ(CryptoPrefs::GetInt("int", 7), -42);
  EXPECT_EQ(CryptoPrefs::GetLong("long", 7), 9'000'000'000'123LL);
  EXPECT_EQ(CryptoPrefs::GetFloat("float", 7), 0.1f);
  EXPECT_EQ(CryptoPrefs::GetDouble("double", 7), 2.0 / 3.0);
  EXPECT_EQ(CryptoPrefs::GetString("string", "x"), "繁體 and more");
  EXPECT_TRUE(CryptoPrefs::GetBool("true", false));
  EXPECT_FALSE(CryptoPrefs::GetBool("false", true));
  EXPECT_EQ(CryptoPrefs::Decrypt(Stored("int")), "-42");
  EXPECT_EQ(CryptoPrefs::Decrypt(Stored("float")), "0.1");
  EXPECT_EQ(CryptoPrefs::Decrypt(Stored("true")), "1");
  EXPECT_EQ(CryptoPrefs::Decrypt(Stored("false")), "0");
  EXPECT_NE(Stored("string"), "繁體 and more");
}

TEST_F(CryptoPrefsTest, MissingKeysAnswerTheDefaultAndNonNumbersZero) {
  EXPECT_EQ(CryptoPrefs::GetInt("absent", 3), 3);
  EXPECT_EQ(CryptoPrefs::GetLong("absent", -5), -5);
  EXPECT_EQ(CryptoPrefs::GetFloat("absent", 1.5f), 1.5f);
  EXPECT_EQ(CryptoPrefs::GetDouble("absent", 2.5), 2.5);
  EXPECT_EQ(CryptoPrefs::GetString("absent", "fallback"), "fallback");
  EXPECT_TRUE(CryptoPrefs::GetBool("absent", true));
  EXPECT_FALSE(CryptoPrefs::GetBool("absent", false));
  EXPECT_FALSE(CryptoPrefs::HasKey("absent"));

  // The key exists, so the default 3 does not apply: text that is no number reads as 0.
  CryptoPrefs::SetString("word", "twelve");
  EXPECT_EQ(CryptoPrefs::GetInt("word", 3), 0);
  EXPECT_EQ(CryptoPrefs::GetLong("word", 3), 0);
  EXPECT_EQ(CryptoPrefs::GetFloat("word", 3), 0);
  EXPECT_EQ(CryptoPrefs::GetDouble("word", 3), 0);
  EXPECT_FALSE(CryptoPrefs::GetBool("word", true));
  CryptoPrefs::SetString("two", "2");
  EXPECT_FALSE(CryptoPrefs::GetBool("two", true)) << "only 1 is true";
  CryptoPrefs::SetString("big", "99999999999");
  EXPECT_EQ(CryptoPrefs::GetInt("big", 3), 0) << "out of range for an int";
}

TEST_F(CryptoPrefsTest, AStoredTextThatIsNoCipherTextReadsAsEmpty) {
  PrefsStore::Shared().SetString(CryptoPrefs::GetHash("damaged"), "not*base64");
  PrefsStore::Shared().SetString(CryptoPrefs::GetHash("short"), "AAAA");  // three bytes, no whole block
  // Captures both reads below. Their keys exist, so the result is an empty text and not the
  // default, and GetInt turns that into 0.
  LogCapture log;
  EXPECT_EQ(CryptoPrefs::GetString("damaged", "d"), "");
  EXPECT_EQ(CryptoPrefs::GetInt("short", 4), 0);
  EXPECT_EQ(log.Count("CryptoPrefs: a stored value is not valid cipher text"), 2u);
}

TEST_F(CryptoPrefsTest, NothingReachesTheDiskBeforeSave) {
  CryptoPrefs::SetInt("CurLevel", 12);
  CryptoPrefs::SetString("other", "x");
  CryptoPrefs::DeleteKey("other");
  EXPECT_FALSE(std::filesystem::exists(Path()));
  ASSERT_TRUE(CryptoPrefs::Save());

  // Replaces the store in memory with one read from the file, so the checks below prove what Save
  // wrote.
  PrefsStore::SetShared(PrefsStore::Open(Path()));
  EXPECT_EQ(CryptoPrefs::GetInt("CurLevel", 1), 12);
  EXPECT_FALSE(CryptoPrefs::HasKey("other"));
  EXPECT_TRUE(CryptoPrefs::HasKey("CurLevel"));
  EXPECT_NE(mDir.Read("prefs.txt").find(CryptoPrefs::GetHash("CurLevel")), std::string::npos);

  CryptoPrefs::DeleteAll();
  EXPECT_FALSE(CryptoPrefs::HasKey("CurLevel"));
}

TEST_F(CryptoPrefsTest, ClearDataWipesAndFlushesTheStore) {
  CryptoPrefs::SetInt("TipItemCount", 9);
  ASSERT_TRUE(CryptoPrefs::Save());
  Engine::HeadlessGame game;
  LogCapture log;
  // Building the scene with the component is enough to trigger the wipe.
  game.BuildScene([] { Engine::Object::Create("Debug")->AddComponent<ClearData>(); });
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"所有存档已清除"});
  // A separate store reads the file itself: Loaded with a count of 0 shows that the emptied store
  // was written out, not just cleared in memory.
  PrefsStore onDisk(Path());
  ASSERT_EQ(onDisk.Load(nullptr), PrefsStore::LoadResult::Loaded);
  EXPECT_EQ(onDisk.Count(), 0u);
}
