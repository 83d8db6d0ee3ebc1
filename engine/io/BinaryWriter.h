#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A sequential little-endian writer into memory; the counterpart of
// BinaryReader. Files are written whole and atomically with SaveToFile.
class BinaryWriter {
 public:
  void WriteByte(uint8_t value);
  void WriteBoolean(bool value);
  void WriteUInt16(uint16_t value);
  void WriteInt16(int16_t value);
  void WriteUInt32(uint32_t value);
  void WriteInt32(int32_t value);
  void WriteSingle(float value);
  // A UTF-8 text behind its 7-bit-group length prefix.
  void WriteString(std::string_view text);
  void WriteBytes(const std::vector<uint8_t>& bytes);

  const std::vector<uint8_t>& Bytes() const { return mBytes; }
  std::vector<uint8_t> TakeBytes() { return std::move(mBytes); }

  // Writes the bytes to a temporary file beside `path`, flushes it to disk and
  // renames it over `path`, so a crash leaves either the old or the new file,
  // never a half-written one. False with the reason in *error on failure.
  bool SaveToFile(const std::string& path, std::string* error) const;
  // *errorNumber (when given) gets the system's error number of a failure.
  static bool WriteFileAtomically(const std::string& path, const void* data, size_t size, std::string* error,
                                  int* errorNumber = nullptr);

 private:
  std::vector<uint8_t> mBytes;
};

}  // namespace Engine
