/*
 * Loads a file whole into memory and decodes little-endian values from it in order. Take is the
 * bounds check behind the fixed-size reads and the body of a string: it hands out a pointer and
 * advances, or marks the reader failed and moves to the end. The signed, float and boolean reads
 * build on the unsigned ones, so they inherit that check.
 */
#include "engine/io/BinaryReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <cerrno>

namespace Engine {

BinaryReader::BinaryReader(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}

std::optional<BinaryReader> BinaryReader::FromFile(const std::string& path, std::string* error) {
  auto bytes = ReadFileBytes(path, error);
  if (!bytes) return std::nullopt;
  return BinaryReader(std::move(*bytes));
}

std::optional<std::vector<uint8_t>> BinaryReader::ReadFileBytes(const std::string& path, std::string* error) {
  // Plain system calls: a stream reading a folder or a failing disk throws
  // from deep inside the library instead of answering.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "Could not open file '" + path + "': " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    if (error) *error = "Could not read file '" + path + "': it is a folder";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  // Only a hint: the loop goes on until read returns 0, so a wrong or zero size does not change
  // the result.
  if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved before close, which may overwrite errno.
      const int failure = errno;
      ::close(fd);
      if (error) *error = "Could not read file '" + path + "': " + std::strerror(failure);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

void BinaryReader::Fail(const char* text) {
  if (!mFailed) mFailureText = text;
  mFailed = true;
}

bool BinaryReader::Take(size_t count, const uint8_t** out) {
  // Written as a subtraction because mPosition + count could wrap for a huge count; mPosition
  // never exceeds the size, so this cannot.
  if (mFailed || count > mBytes.size() - mPosition) {
    mPosition = mBytes.size();
    Fail(kEndOfStreamText);
    return false;
  }
  *out = mBytes.data() + mPosition;
  mPosition += count;
  return true;
}

uint8_t BinaryReader::ReadByte() {
  const uint8_t* p;
  return Take(1, &p) ? p[0] : 0;
}

bool BinaryReader::ReadBoolean() { return ReadByte() != 0; }

uint16_t BinaryReader::ReadUInt16() {
  const uint8_t* p;
  if (!Take(2, &p)) return 0;
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int16_t BinaryReader::ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }

uint32_t BinaryReader::ReadUInt32() {
  const uint8_t* p;
  if (!Take(4, &p)) return 0;
  // The bytes are widened first, since a byte promoted to int and shifted by 24 could reach the
  // sign bit.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

int32_t BinaryReader::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadUInt32()); }

std::string BinaryReader::ReadString() {
  // Length in 7-bit groups, least significant first; five groups cover 32 bits.
  uint32_t length = 0;
  // A length of 300 is stored as 0xAC 0x02: 0x2C gives 44, and 2 << 7 adds 256.
  for (int shift = 0;; shift += 7) {
    if (shift > 28) {
      Fail("Too many bytes in what should have been a 7-bit encoded integer.");
      return {};
    }
    uint8_t b = ReadByte();
    // A failed ReadByte gives 0, which would otherwise pass for the last group.
    if (mFailed) return {};
    length |= static_cast<uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  const uint8_t* p;
  if (!Take(length, &p)) return {};
  return std::string(reinterpret_cast<const char*>(p), length);
}

std::vector<uint8_t> BinaryReader::ReadBytes(size_t count) {
  // Takes what is left instead of going through Take, so a short read still returns its bytes: 10
  // asked with 4 left gives those 4 and a failure.
  size_t available = std::min(count, mBytes.size() - mPosition);
  std::vector<uint8_t> out(mBytes.begin() + static_cast<std::ptrdiff_t>(mPosition),
                           mBytes.begin() + static_cast<std::ptrdiff_t>(mPosition + available));
  mPosition += available;
  if (available < count) Fail(kEndOfStreamText);
  return out;
}

}  // namespace Engine
