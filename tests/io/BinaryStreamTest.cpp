/*
 * Checks that what BinaryWriter lays down, BinaryReader returns, both in memory and through a
 * file. Values sit back to back without type tags, so they must be read in the order and types in
 * which they were written. The reader reports trouble through a lasting failed state and the file
 * functions through an error text, so callers have to check for it themselves.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

using namespace Engine;

TEST(BinaryStream, RoundTripsEveryPrimitiveLittleEndian) {
  BinaryWriter w;
  w.WriteByte(0xAB);
  w.WriteUInt16(0x1234);
  w.WriteInt32(-2);
  w.WriteSingle(1.5f);
  w.WriteBoolean(true);
  w.WriteString("");
  w.WriteString(std::string(200, 'x'));  // two-byte length prefix
  w.WriteString("汉字");
  const auto& bytes = w.Bytes();
  EXPECT_EQ(bytes[1], 0x34);
  EXPECT_EQ(bytes[2], 0x12);
  // -2 is 0xFFFFFFFE, so its lowest byte comes first at offset 3 and its highest is at offset 6.
  EXPECT_EQ(bytes[3], 0xFE);
  EXPECT_EQ(bytes[6], 0xFF);

  BinaryReader r(bytes);
  EXPECT_EQ(r.ReadByte(), 0xAB);
  EXPECT_EQ(r.ReadUInt16(), 0x1234);
  EXPECT_EQ(r.ReadInt32(), -2);
  EXPECT_EQ(r.ReadSingle(), 1.5f);
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.ReadString(), std::string(200, 'x'));
  EXPECT_EQ(r.ReadString(), "汉字");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_FALSE(r.Failed());
}

TEST(BinaryStream, ReadingPastTheEndFailsStickilyWithoutOverrun) {
  BinaryReader r(std::vector<uint8_t>{1, 2, 3});
  EXPECT_EQ(r.ReadUInt16(), 0x0201);
  // Four bytes are needed and one is left, so the read yields 0 and marks the reader as failed.
  EXPECT_EQ(r.ReadInt32(), 0);
  EXPECT_TRUE(r.Failed());
  EXPECT_EQ(r.FailureText(), BinaryReader::kEndOfStreamText);
  EXPECT_EQ(r.ReadByte(), 0);  // stays failed even though one byte was left
  BinaryReader s(std::vector<uint8_t>{0x05, 'a', 'b'});  // length 5, two bytes follow
  EXPECT_EQ(s.ReadString(), "");
  EXPECT_TRUE(s.Failed());
  // A set high bit says that another length byte follows, and 0xFF has it set every time.
  BinaryReader endless(std::vector<uint8_t>(10, 0xFF));  // a length prefix that never ends
  endless.ReadString();
  EXPECT_TRUE(endless.Failed());
}

TEST(BinaryStream, SavesAtomicallyAndReadsFilesBack) {
  // The process id keeps simultaneous runs out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("shunt_io_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "out.bytes").string();
  BinaryWriter w;
  w.WriteUInt32(7);
  std::string error;
  ASSERT_TRUE(w.SaveToFile(path, &error)) << error;
  auto r = BinaryReader::FromFile(path, &error);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->ReadUInt32(), 7u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temporary left behind
  EXPECT_FALSE(BinaryReader::FromFile((dir / "missing").string(), &error).has_value());
  EXPECT_NE(error.find("missing"), std::string::npos);
  // Saving does not create missing parent folders.
  EXPECT_FALSE(w.SaveToFile((dir / "no/such/dir/x").string(), &error));
  std::filesystem::remove_all(dir);
}
