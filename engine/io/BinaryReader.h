#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A sequential little-endian reader over bytes held in memory (a file is read
// whole first). Reading past the end never throws and never reads out of
// bounds: the reader turns failed, the read yields 0 (or an empty text), and
// every later read fails too, so a caller can read a whole record and check
// Failed() once.
class BinaryReader {
 public:
  BinaryReader() = default;
  explicit BinaryReader(std::vector<uint8_t> bytes);

  // Reads a whole file; nullopt with the reason in *error when it cannot be
  // opened or read.
  static std::optional<BinaryReader> FromFile(const std::string& path, std::string* error);
  // The whole content of a file, for callers that transform the bytes before
  // reading them (decryption); nullopt with the reason as for FromFile.
  static std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, std::string* error);

  uint8_t ReadByte();
  bool ReadBoolean();
  uint16_t ReadUInt16();
  int16_t ReadInt16();
  uint32_t ReadUInt32();
  int32_t ReadInt32();
  float ReadSingle();
  // A UTF-8 text behind its 7-bit-group length prefix.
  std::string ReadString();
  // Up to count bytes; fewer (and failed) at the end of the stream.
  std::vector<uint8_t> ReadBytes(size_t count);

  bool Failed() const { return mFailed; }
  // The reason of the first failure, empty while none happened.
  const std::string& FailureText() const { return mFailureText; }
  bool AtEnd() const { return mPosition >= mBytes.size(); }
  size_t Position() const { return mPosition; }
  size_t Size() const { return mBytes.size(); }
  size_t Remaining() const { return mBytes.size() - mPosition; }

  static constexpr const char* kEndOfStreamText = "Unable to read beyond the end of the stream.";

 private:
  bool Take(size_t count, const uint8_t** out);
  void Fail(const char* text);

  std::vector<uint8_t> mBytes;
  size_t mPosition = 0;
  bool mFailed = false;
  std::string mFailureText;
};

}  // namespace Engine
