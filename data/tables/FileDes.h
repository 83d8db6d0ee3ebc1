#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/DesCbcStream.h"

// The cipher of the static data tables: DES-CBC with PKCS#7 padding under a
// key and initialisation vector fixed by the build. Main thread only: one
// decrypting stream is open at a time.
class FileDes {
 public:
  // Build settings (SHUNT_TABLE_DES_KEY, SHUNT_TABLE_DES_IV); tables written
  // under one pair cannot be read under another.
  static std::array<uint8_t, 8> sKey;
  static std::array<uint8_t, 8> sIV;
  static std::unique_ptr<DesCbcStream> cStream;

  // The whole plain text of `bytes`, in memory. A read error (bad padding, a
  // cut block) is logged and the plain bytes before it are kept, and *whole
  // (when given) says whether there was none; a cipher that cannot be set up
  // is logged and answers nullopt.
  static std::optional<std::vector<uint8_t>> DecryptDataToStream(std::vector<uint8_t> bytes, bool* whole = nullptr);
  // The same from a file; nullopt and a logged file error when it cannot be read.
  static std::optional<std::vector<uint8_t>> DecryptFileToStream(const std::string& inFile);
  static void CloseStream();

  // Encrypts a plain table file (authoring side). The output is replaced
  // atomically, so a failure leaves the earlier output as it was; the source
  // is deleted only after the output is safely written. False (with the
  // reason in the log) on failure.
  static bool EncryptFile(const std::string& inFileName, const std::string& outFileName, bool deleteSource);
};
