/*
 * Checks which temporary files of atomic saves are cleared away, and how unreadable paths are
 * reported. A temporary file is named after its target, then .tmp, the writer's process id, an
 * underscore and a number; it is a leftover only when that process has ended. The clean-up tests
 * fill a folder, clear it for one target, for the whole folder or through a save, and compare the
 * names that remain.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/io/AtomicFileTemps.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "tests/support/EndedProcess.h"
#include "tests/support/TempFolder.h"

using Engine::AtomicFileTemps;
using Engine::BinaryReader;
using Engine::BinaryWriter;

TEST(AtomicFileTemps, OnlyTheLeftoversOfEndedWritersGo) {
  TempFolder dir;
  const std::string path = dir.File("prefs.txt");
  // The id of a process that is already gone, so files bearing it have no writer left.
  const std::string ended = std::to_string(EndedProcess());
  const std::string own = std::to_string(getpid());
  // The parent of this test runs for as long as the test does.
  const std::string live = std::to_string(getppid());
  // Only the ended writer's _0 and _17 files for prefs.txt qualify. The others each miss a
  // condition: the writer still runs, the id or number is absent, extra characters follow, or the
  // target differs.
  for (const std::string& name : std::vector<std::string>{"prefs.txt", "prefs.txt.tmp" + ended + "_0", "prefs.txt.tmp" + ended + "_17", "prefs.txt.tmp" + own + "_3",
        "prefs.txt.tmp" + live + "_1", "prefs.txt.tmp", "prefs.txt.tmp" + ended, "prefs.txt.tmpx_1",
        "prefs.txt.tmp" + ended + "_1x", "other.txt.tmp" + ended + "_0", "prefs.txt.corrupt-20260101-000000"}) {
    dir.Write(name, "x");
  }
  // A folder whose name fits the pattern must stay, since only files are removed.
  std::filesystem::create_directories(dir.Path() / ("prefs.txt.tmp" + ended + "_5"));

  EXPECT_EQ(AtomicFileTemps::RemoveLeftovers(path), 2);
  const std::vector<std::string> kept = {"other.txt.tmp" + ended + "_0",
                                         "prefs.txt",
                                         "prefs.txt.corrupt-20260101-000000",
                                         "prefs.txt.tmp",
                                         "prefs.txt.tmp" + ended,
                                         "prefs.txt.tmp" + ended + "_1x",
                                         "prefs.txt.tmp" + ended + "_5",
                                         "prefs.txt.tmp" + live + "_1",
                                         "prefs.txt.tmp" + own + "_3",
                                         "prefs.txt.tmpx_1"};
  std::vector<std::string> expected = kept;
  // Sorted here because the process ids affect the order of the names.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
}

TEST(AtomicFileTemps, AFoldersLeftoversOfEndedWritersGoWhateverTheirFile) {
  TempFolder dir;
  const std::string ended = std::to_string(EndedProcess());
  const std::string live = std::to_string(getppid());
  // Three go, each for a different target. A name with nothing before .tmp and one with a
  // non-numeric ending stay, even though their writer has ended.
  for (const std::string& name : std::vector<std::string>{"12.bytes", "12.bytes.tmp" + ended + "_0", "7.bytes.tmp" + ended + "_3",
                                  "7.png.tmp" + ended + "_0", "9.bytes.tmp" + live + "_0", ".tmp" + ended + "_0",
                                  "8.bytes.tmp" + ended + "_x"}) {
    dir.Write(name, "x");
  }
  EXPECT_EQ(AtomicFileTemps::RemoveLeftoversIn(dir.Path().string()), 3);
  std::vector<std::string> expected = {"12.bytes", "9.bytes.tmp" + live + "_0", ".tmp" + ended + "_0",
                                       "8.bytes.tmp" + ended + "_x"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
  EXPECT_EQ(AtomicFileTemps::RemoveLeftoversIn(dir.File("missing")), 0);
}

TEST(AtomicFileTemps, ASaveClearsTheLeftoversOfItsFile) {
  TempFolder dir;
  const std::string path = dir.File("12.bytes");
  const std::string leftover = "12.bytes.tmp" + std::to_string(EndedProcess()) + "_0";
  dir.Write(leftover, "half a level");
  std::string error;
  ASSERT_TRUE(BinaryWriter::WriteFileAtomically(path, "level", 5, &error)) << error;
  // Neither the old leftover nor the save's own temporary file remains.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"12.bytes"});
  // The answer comes from the name alone, as the file is already gone. 12 is the length of
  // "12.bytes.tmp", and stol stops at the underscore.
  EXPECT_EQ(AtomicFileTemps::WriterOf(path, leftover), std::stol(leftover.substr(12)));
  // 0 means the name is not a temporary file of this target.
  EXPECT_EQ(AtomicFileTemps::WriterOf(path, "13.bytes.tmp5_0"), 0);
}

TEST(BinaryReader, AFolderOrAnUnreadableFileIsAnErrorNotAnException) {
  TempFolder dir;
  std::filesystem::create_directories(dir.Path() / "level.bytes");
  std::string error;
  EXPECT_FALSE(BinaryReader::FromFile(dir.File("level.bytes"), &error));
  EXPECT_EQ(error, "Could not read file '" + dir.File("level.bytes") + "': it is a folder");
  // A null error pointer is allowed when the caller wants no message.
  EXPECT_FALSE(BinaryReader::ReadFileBytes(dir.File("level.bytes"), nullptr));

  dir.Write("locked.bytes", "secret");
  std::filesystem::permissions(dir.File("locked.bytes"), std::filesystem::perms::none);
  // Permissions do not stop the super-user.
  if (geteuid() != 0) {
    EXPECT_FALSE(BinaryReader::FromFile(dir.File("locked.bytes"), &error));
    // The folder message was still in error, so this also shows that a new failure overwrites it.
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  }
}
