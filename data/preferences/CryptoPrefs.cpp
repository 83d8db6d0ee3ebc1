/*
 * Stores every value as text: the setters turn numbers and flags into strings, SetString encrypts
 * them with AES-256 in CBC mode and writes the Base64 form under the MD5 hash of the key. The
 * getters hash the key the same way, decrypt and parse. All data sits in the shared
 * Engine::PrefsStore, and Save passes on to it. The settings are read from sKEY and sIV on each
 * call, so a value must be read with the settings it was written with.
 */
#include "data/preferences/CryptoPrefs.h"

#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>

#include <array>
#include <charconv>
#include <optional>
#include <type_traits>
#include <vector>

// Generated into the build folder from the build settings.
#include "data/CipherSettings.h"
#include "engine/io/NumberText.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

// Used as raw characters, whereas sIV is Base64 text that is decoded first.
std::string CryptoPrefs::sKEY = CipherSettings::kPrefsKey;
std::string CryptoPrefs::sIV = CipherSettings::kPrefsIV;

namespace {

constexpr size_t kBlock = AES_BLOCK_SIZE;

Engine::PrefsStore& Store() { return Engine::PrefsStore::Shared(); }

// Decodes into a buffer with room to spare, then cuts it to the length the decoder reports: 24
// characters ending in two padding signs make 16 bytes. The final call rejects text that stops
// inside a group.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
  std::vector<uint8_t> out(BASE64_DECODE_LENGTH(text.size()) + 1);
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  size_t length = out.size();
  if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()) || !base64_decode_final(&ctx)) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

std::string ToBase64(const std::vector<uint8_t>& bytes) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(out.data(), bytes.size(), bytes.data());
  return out;
}

// The key and vector of the build settings, or nullopt (logged) when a
// setting has the wrong size.
struct KeyAndIV {
  std::array<uint8_t, AES256_KEY_SIZE> key;
  std::array<uint8_t, kBlock> iv;
};

// Gives each caller its own copy, because Nettle's CBC functions overwrite the vector they work
// with; a shared one would make the next value start from a different vector.
std::optional<KeyAndIV> Settings() {
  auto iv = FromBase64(CryptoPrefs::sIV);
  if (CryptoPrefs::sKEY.size() != AES256_KEY_SIZE || !iv || iv->size() != kBlock) {
    Engine::Log::Error("CryptoPrefs: the key must be 32 bytes and the initialisation vector 16 bytes in Base64");
    return std::nullopt;
  }
  KeyAndIV out;
  std::copy(CryptoPrefs::sKEY.begin(), CryptoPrefs::sKEY.end(), out.key.begin());
  std::copy(iv->begin(), iv->end(), out.iv.begin());
  return out;
}

template <typename Number>
Number Parse(const std::string& text) {
  Number value{};
  if constexpr (std::is_floating_point_v<Number>) {
    return Engine::NumberText::Parse(text, &value) ? value : Number{};
  } else {
    // The whole text must be a number in range: 12x, an empty string or an overflow gives 0, not
    // the caller's default.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : Number{};
  }
}

template <typename Number>
std::string Text(Number value) {
  if constexpr (std::is_floating_point_v<Number>) {
    return Engine::NumberText::Format(value);
  } else {
    // Ample for the integers used here; the longest 64-bit value takes 20 characters.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
  }
}

}  // namespace

void CryptoPrefs::SetInt(std::string_view key, int value) { SetString(key, Text(value)); }
void CryptoPrefs::SetLong(std::string_view key, int64_t value) { SetString(key, Text(value)); }
void CryptoPrefs::SetFloat(std::string_view key, float value) { SetString(key, Text(value)); }
void CryptoPrefs::SetDouble(std::string_view key, double value) { SetString(key, Text(value)); }
void CryptoPrefs::SetBool(std::string_view key, bool value) { SetString(key, value ? "1" : "0"); }

void CryptoPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(GetHash(key), Encrypt(value));
}

int CryptoPrefs::GetInt(std::string_view key, int defaultValue) {
  // The default makes the trip as text: for an absent key, 5 goes in as "5", comes back unchanged
  // and is parsed to 5.
  return Parse<int>(GetString(key, Text(defaultValue)));
}
int64_t CryptoPrefs::GetLong(std::string_view key, int64_t defaultValue) {
  return Parse<int64_t>(GetString(key, Text(defaultValue)));
}
float CryptoPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Parse<float>(GetString(key, Text(defaultValue)));
}
double CryptoPrefs::GetDouble(std::string_view key, double defaultValue) {
  return Parse<double>(GetString(key, Text(defaultValue)));
}
bool CryptoPrefs::GetBool(std::string_view key, bool defaultValue) {
  // Only a value that parses to 1 is true; 2 or unreadable text is false.
  return Parse<int>(GetString(key, defaultValue ? "1" : "0")) == 1;
}

std::string CryptoPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string stored = Store().GetString(GetHash(key), defaultValue);
  // For an absent key the store returns the default, which is plain text and must not be
  // decrypted.
  return stored == defaultValue ? stored : Decrypt(stored);
}

bool CryptoPrefs::HasKey(std::string_view key) { return Store().HasKey(GetHash(key)); }
void CryptoPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(GetHash(key)); }
void CryptoPrefs::DeleteAll() { Store().DeleteAll(); }
bool CryptoPrefs::Save() { return Store().Save(); }

// Makes 32 lowercase hex digits from the 16 digest bytes. Changing this form would leave saved
// values under names that no lookup finds.
std::string CryptoPrefs::GetHash(std::string_view key) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
  uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t b : digest) {
    // High half first: byte 0x3f becomes 3, then f.
    hex += kHex[b >> 4];
    hex += kHex[b & 0xF];
  }
  return hex;
}

std::string CryptoPrefs::Encrypt(std::string_view rawString) {
  auto settings = Settings();
  if (!settings) return {};
  // Zero padding: nothing is added to a whole number of blocks.
  std::vector<uint8_t> plain(rawString.begin(), rawString.end());
  // Rounds up to whole blocks: 5 bytes become 16 and 17 become 32, while 0 stay 0, so an empty
  // string encrypts to an empty string.
  plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
  std::vector<uint8_t> cipher(plain.size());
  aes256_ctx ctx;
  aes256_set_encrypt_key(&ctx, settings->key.data());
  cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt), kBlock, settings->iv.data(), plain.size(),
              cipher.data(), plain.data());
  return ToBase64(cipher);
}

std::string CryptoPrefs::Decrypt(std::string_view encString) {
  // Checked first so that wrong settings log only their own error, not a second one blaming the
  // stored value.
  if (!Settings()) return {};
  std::optional<std::string> plain = TryDecrypt(encString);
  if (!plain) Engine::Log::Error("CryptoPrefs: a stored value is not valid cipher text");
  return plain.value_or("");
}

// Returns nullopt for wrong settings, bad Base64 or a partial block. The padding zeros are
// stripped at the end, so zero bytes that closed the original text go with them.
std::optional<std::string> CryptoPrefs::TryDecrypt(std::string_view encString) {
  auto settings = Settings();
  if (!settings) return std::nullopt;
  auto cipher = FromBase64(encString);
  // CBC works on whole blocks only; an empty input passes and gives an empty string.
  if (!cipher || cipher->size() % kBlock != 0) return std::nullopt;
  std::vector<uint8_t> plain(cipher->size());
  aes256_ctx ctx;
  aes256_set_decrypt_key(&ctx, settings->key.data());
  cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_decrypt), kBlock, settings->iv.data(),
              cipher->size(), plain.data(), cipher->data());
  while (!plain.empty() && plain.back() == 0) plain.pop_back();
  return std::string(plain.begin(), plain.end());
}
