#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every value the game keeps between runs goes through here into the
// preference store (Engine::PrefsStore::Shared()): the storage key is the MD5
// of the logical key in lowercase hex, the value is AES-256-CBC cipher text
// (zero padded) of the value's text form, in Base64. Nothing reaches the disk
// before Save. Main thread only.
class CryptoPrefs {
 public:
  // Build settings (SHUNT_PREFS_AES_KEY, 32 characters; SHUNT_PREFS_AES_IV,
  // 16 bytes in Base64). What is stored under one pair reads as garbage under
  // another.
  static std::string sKEY;
  static std::string sIV;

  static void SetInt(std::string_view key, int value);
  static void SetLong(std::string_view key, int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetDouble(std::string_view key, double value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetBool(std::string_view key, bool value);

  // A missing key answers the default; a stored text that is not a number
  // of the type answers 0.
  static int GetInt(std::string_view key, int defaultValue);
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static double GetDouble(std::string_view key, double defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  // A missing key answers the default; otherwise true exactly when the stored
  // text is the number 1.
  static bool GetBool(std::string_view key, bool defaultValue);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Flushes the store to disk; false (and an error in the log) when it could not.
  static bool Save();

  // MD5 of the key's UTF-8 bytes as 32 lowercase hex digits.
  static std::string GetHash(std::string_view key);
  static std::string Encrypt(std::string_view rawString);
  // The text that Encrypt was given, less any trailing NUL characters (the
  // padding cannot be told from them). A text that is not such cipher text is
  // logged and answers the empty text.
  static std::string Decrypt(std::string_view encString);
  // The same without the log line: nothing for a text that is not cipher text.
  static std::optional<std::string> TryDecrypt(std::string_view encString);
};
