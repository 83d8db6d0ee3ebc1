/*
 * Encrypts bytes and reads them back through FileDes, checking the cipher, the padding, the logged
 * errors and the file handling. Key, vector and the open stream cStream are static and shared by
 * the tests. A bad key or an unreadable file gives no result, whereas damaged cipher text gives
 * the plain bytes before the damage; both log one message.
 */
#include <gtest/gtest.h>

#include "data/tables/FileDes.h"
#include "engine/log/LogCapture.h"
#include "tests/support/TempFolder.h"

using Engine::LogCapture;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> Hex(const std::string& hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Uses the key and vector set at the time of the call, the same ones decryption reads. The error
// text is dropped, so a failure shows only in the bytes returned.
std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain) {
  std::string error;
  return DesCbcStream::Encrypt(FileDes::sKey, FileDes::sIV, plain, &error);
}

// Restores the build's key and vector after a test that changes them.
struct KeyGuard {
  // Copied when the guard is built, so declare it before changing either value; the destructor
  // also runs when an ASSERT leaves the test early.
  std::array<uint8_t, 8> key = FileDes::sKey;
  std::array<uint8_t, 8> iv = FileDes::sIV;
  ~KeyGuard() {
    FileDes::sKey = key;
    FileDes::sIV = iv;
  }
};

}  // namespace

// The CBC example of FIPS 81, so the cipher is DES-CBC and not merely some
// cipher that reads back what it wrote.
TEST(FileDes, MatchesThePublishedDesCbcExample) {
  KeyGuard guard;
  auto key = Hex("0123456789abcdef"), iv = Hex("1234567890abcdef");
  std::copy(key.begin(), key.end(), FileDes::sKey.begin());
  std::copy(iv.begin(), iv.end(), FileDes::sIV.begin());
  std::vector<uint8_t> cipher = Encrypt(Bytes("Now is the time for all "));
  ASSERT_EQ(cipher.size(), 32u) << "24 bytes and a whole block of padding";
  // The published example has three blocks and no padding, so the fourth block is left out.
  EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 24),
            Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
  auto plain = FileDes::DecryptDataToStream(cipher);
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, Bytes("Now is the time for all "));
}

TEST(FileDes, RoundTripsEveryPaddingLength) {
  for (size_t length : {0u, 1u, 7u, 8u, 9u, 16u, 300u}) {
    std::vector<uint8_t> plain(length);
    for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> cipher = Encrypt(plain);
    // Padding adds 1 to 8 bytes: 7 bytes become 8, but 8 become 16.
    EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8) << length;
    LogCapture log;
    auto back = FileDes::DecryptDataToStream(cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain) << length;
    EXPECT_TRUE(log.Texts().empty());
  }
}

TEST(FileDes, ReadErrorsAreLoggedAndKeepThePlainBytesBeforeThem) {
  const std::vector<uint8_t> plain = Bytes("twenty plain bytes..");  // 20 bytes: 3 blocks with padding
  // The cipher text has 24 bytes. CBC XORs each deciphered block with the cipher block before it,
  // so a flipped bit in byte 15 flips the same bit in plain byte 23, the last padding byte.
  std::vector<uint8_t> badPadding = Encrypt(plain);
  // Flips the last padding byte (and garbles the block before it).
  badPadding[badPadding.size() - 9] ^= 0x01;
  std::vector<uint8_t> cut = Encrypt(plain);
  // Leaves 21 bytes, two whole blocks and 5 bytes over, of which only the first block is expected
  // back.
  cut.erase(cut.end() - 3, cut.end());

  const struct {
    const char* what;
    std::vector<uint8_t> cipher;
    size_t kept;
    const char* error;
  } cases[] = {
      {"bad padding", badPadding, 16, "Padding is invalid in the last block of the encrypted data."},
      {"cut block", cut, 8, "The encrypted data is not a whole number of 8-byte blocks."},
      {"nothing", {}, 0, "The encrypted data is empty."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    auto back = FileDes::DecryptDataToStream(c.cipher);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), c.kept);
    // In the bad padding case plain bytes 8-15 are garbled, so at most the first block is
    // compared.
    const auto whole = static_cast<long>(std::min<size_t>(c.kept, 8));
    EXPECT_TRUE(std::equal(back->begin(), back->begin() + whole, plain.begin()));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{c.error});
  }
}

TEST(FileDes, SetUpAndFileFailuresAnswerNoStream) {
  {
    // The inner block restores the key and ends the first log capture before the file case starts.
    KeyGuard guard;
    FileDes::sKey.fill(0x01);  // a weak DES key
    LogCapture log;
    EXPECT_FALSE(FileDes::DecryptDataToStream(std::vector<uint8_t>(8)));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"A Cryptographic error occurred: The key is a known weak DES key."});
    EXPECT_EQ(FileDes::cStream, nullptr);
  }
  LogCapture log;
  EXPECT_FALSE(FileDes::DecryptFileToStream("/no/such/table.bytes"));
  ASSERT_EQ(log.Texts().size(), 1u);
  EXPECT_TRUE(log.Texts()[0].starts_with("A file error occurred: ")) << log.Texts()[0];
}

TEST(FileDes, OneStreamIsOpenUntilClosedOrReplaced) {
  ASSERT_TRUE(FileDes::DecryptDataToStream(Encrypt(Bytes("a"))));
  // Not compared with the second stream's address, since a freed address may be handed out again.
  DesCbcStream* first = FileDes::cStream.get();
  EXPECT_NE(first, nullptr);
  ASSERT_TRUE(FileDes::DecryptDataToStream(Encrypt(Bytes("b"))));
  EXPECT_NE(FileDes::cStream, nullptr);
  FileDes::CloseStream();
  EXPECT_EQ(FileDes::cStream, nullptr);
}

TEST(FileDes, EncryptFileReplacesTheOutputAndDeletesTheSourceOnlyWhenAsked) {
  TempFolder dir;
  dir.Write("plain", "table bytes");
  dir.Write("out.bytes", "old output");
  ASSERT_TRUE(FileDes::EncryptFile(dir.File("plain"), dir.File("out.bytes"), false));
  EXPECT_EQ(dir.Read("plain"), "table bytes");
  auto back = FileDes::DecryptFileToStream(dir.File("out.bytes"));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, Bytes("table bytes"));

  ASSERT_TRUE(FileDes::EncryptFile(dir.File("plain"), dir.File("out.bytes"), true));
  // Also shows that no temporary file is left behind.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.bytes"});

  // A missing source leaves the earlier output in place.
  LogCapture log;
  // The call before deleted plain, which makes it the missing source here.
  const std::string before = dir.Read("out.bytes");
  EXPECT_FALSE(FileDes::EncryptFile(dir.File("plain"), dir.File("out.bytes"), true));
  EXPECT_EQ(dir.Read("out.bytes"), before);
  EXPECT_TRUE(log.Contains("A file error occurred: "));
}
