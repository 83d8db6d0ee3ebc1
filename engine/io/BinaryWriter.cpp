/*
 * Gathers values as bytes in a vector and can put a finished block on disk in one step. The wider
 * integer writers shift out the low byte first, so the result does not depend on the host's byte
 * order; signed and float values reuse the bits of the unsigned type of the same width. Saving
 * leaves the buffer untouched and hands it to a static routine that works on any block of memory.
 */
#include "engine/io/BinaryWriter.h"

#include "engine/io/AtomicFileTemps.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Engine {

void BinaryWriter::WriteByte(uint8_t value) { mBytes.push_back(value); }

void BinaryWriter::WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }

void BinaryWriter::WriteUInt16(uint16_t value) {
  mBytes.push_back(static_cast<uint8_t>(value));
  mBytes.push_back(static_cast<uint8_t>(value >> 8));
}

void BinaryWriter::WriteInt16(int16_t value) { WriteUInt16(static_cast<uint16_t>(value)); }

// 0x11223344 is stored as 44 33 22 11.
void BinaryWriter::WriteUInt32(uint32_t value) {
  for (int i = 0; i < 4; ++i) mBytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }

void BinaryWriter::WriteSingle(float value) { WriteUInt32(std::bit_cast<uint32_t>(value)); }

void BinaryWriter::WriteString(std::string_view text) {
  auto length = static_cast<uint32_t>(text.size());
  // A length of 300 gives the low group 0x2C, stored as 0xAC because more follows, then 0x02.
  // Testing at the end makes an empty text still write its single zero byte.
  do {
    uint8_t group = length & 0x7F;
    length >>= 7;
    WriteByte(length ? static_cast<uint8_t>(group | 0x80) : group);
  } while (length);
  mBytes.insert(mBytes.end(), text.begin(), text.end());
}

void BinaryWriter::WriteBytes(const std::vector<uint8_t>& bytes) { mBytes.insert(mBytes.end(), bytes.begin(), bytes.end()); }

bool BinaryWriter::SaveToFile(const std::string& path, std::string* error) const {
  return WriteFileAtomically(path, mBytes.data(), mBytes.size(), error);
}

bool BinaryWriter::WriteFileAtomically(const std::string& path, const void* data, size_t size, std::string* error,
                                       int* errorNumber) {
  // Earlier saves of this file that a kill cut short left their temporary
  // files; this is the moment nobody needs them.
  AtomicFileTemps::RemoveLeftovers(path);
  const std::string temp = AtomicFileTemps::NameFor(path);
  auto fail = [&](const std::string& what) {
    // Read first, since building the message and removing the file can change errno.
    const int code = errno;
    if (errorNumber) *errorNumber = code;
    if (error) *error = what + " '" + path + "': " + std::strerror(code);
    std::remove(temp.c_str());
    return false;
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("Could not create");
  const auto* p = static_cast<const char*>(data);
  size_t left = size;
  // A write may take fewer bytes than asked, so the loop moves on by what was accepted.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      // A signal arrived before anything was written; the same bytes are tried again.
      if (errno == EINTR) continue;
      ::close(fd);
      return fail("Could not write");
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data must be on disk before the rename, or a crash could leave the new name on missing
  // contents.
  if (::fsync(fd) != 0 || ::close(fd) != 0) return fail("Could not flush");
  if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("Could not replace");
  // Make the rename itself durable.
  std::string dir = std::filesystem::path(path).parent_path().string();
  // A bare file name has an empty parent, which means the working directory. The new file is
  // already in place here, so failing to open the folder does not fail the save.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace Engine
