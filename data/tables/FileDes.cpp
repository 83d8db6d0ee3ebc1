/*
 * Runs table bytes through DesCbcStream under the build's key and vector, and logs what goes
 * wrong. Decrypting from a file reads it and hands the bytes to DecryptDataToStream, which leaves
 * its stream in cStream until CloseStream or the next decryption. EncryptFile goes the other way,
 * from a plain file to an encrypted one.
 */
#include "data/tables/FileDes.h"

#include <cstdio>

// Generated into the build folder from the build settings.
#include "data/CipherSettings.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/log/Log.h"

namespace {

std::array<uint8_t, 8> FromSetting(const uint8_t (&bytes)[8]) {
  std::array<uint8_t, 8> out{};
  std::copy(std::begin(bytes), std::end(bytes), out.begin());
  return out;
}

}  // namespace

std::array<uint8_t, 8> FileDes::sKey = FromSetting(CipherSettings::kTableKey);
std::array<uint8_t, 8> FileDes::sIV = FromSetting(CipherSettings::kTableIV);
std::unique_ptr<DesCbcStream> FileDes::cStream;

std::optional<std::vector<uint8_t>> FileDes::DecryptDataToStream(std::vector<uint8_t> bytes, bool* whole) {
  CloseStream();
  // Cleared first, so a caller also sees false when the stream cannot be created.
  if (whole) *whole = false;
  std::string error;
  cStream = DesCbcStream::Create(sKey, sIV, std::move(bytes), &error);
  if (!cStream) {
    Engine::Log::Error("A Cryptographic error occurred: " + error);
    return std::nullopt;
  }
  std::vector<uint8_t> plain;
  const bool read = cStream->ReadToEnd(plain, &error);
  if (!read) Engine::Log::Error(error);
  if (whole) *whole = read;
  // Returned even after a failed read, so a caller that must have complete data has to check
  // *whole.
  return plain;
}

std::optional<std::vector<uint8_t>> FileDes::DecryptFileToStream(const std::string& inFile) {
  std::string error;
  auto bytes = Engine::BinaryReader::ReadFileBytes(inFile, &error);
  if (!bytes) {
    Engine::Log::Error("A file error occurred: " + error);
    return std::nullopt;
  }
  // Passes no flag, so damage found here shows only in the log, not in the result.
  return DecryptDataToStream(std::move(*bytes));
}

void FileDes::CloseStream() { cStream.reset(); }

bool FileDes::EncryptFile(const std::string& inFileName, const std::string& outFileName, bool deleteSource) {
  std::string error;
  auto plain = Engine::BinaryReader::ReadFileBytes(inFileName, &error);
  if (!plain) {
    Engine::Log::Error("A file error occurred: " + error);
    return false;
  }
  std::vector<uint8_t> cipher = DesCbcStream::Encrypt(sKey, sIV, *plain, &error);
  // Empty can only mean a refused key, since even an empty source encrypts to one 8-byte padding
  // block.
  if (cipher.empty()) {
    Engine::Log::Error("A Cryptographic error occurred: " + error);
    return false;
  }
  if (!Engine::BinaryWriter::WriteFileAtomically(outFileName, cipher.data(), cipher.size(), &error)) {
    Engine::Log::Error("A file error occurred: " + error);
    return false;
  }
  if (deleteSource) std::remove(inFileName.c_str());
  return true;
}
