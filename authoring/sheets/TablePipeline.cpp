/*
 * Converts the source sheets to plain bytes in memory, then writes and encrypts them one table at
 * a time. The two loops are kept apart so that a fault in the last sheet is found before the
 * output folder is touched. Both follow the order of TableSchema::All, which ties each converted
 * table to its schema by index.
 */
#include "authoring/sheets/TablePipeline.h"

#include <cstdio>
#include <filesystem>

#include "authoring/sheets/TableSchema.h"
#include "authoring/sheets/TableSourceReader.h"
#include "data/tables/FileDes.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

std::vector<TablePipeline::Built> TablePipeline::Build(const std::string& srcFolder, const std::string& outFolder,
                                                       std::string* error) {
  namespace fs = std::filesystem;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::vector<Built>{};
  };
  std::vector<std::vector<uint8_t>> plains;
  for (const TableSchema& table : TableSchema::All()) {
    const std::string source = (fs::path(srcFolder) / table.SourceName()).string();
    std::string why;
    auto bytes = Engine::BinaryReader::ReadFileBytes(source, &why);
    if (!bytes) return fail(why);
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto plain = TableSourceReader::Convert(table, text, source, &why);
    if (!plain) return fail(why);
    plains.push_back(std::move(*plain));
  }

  // An output folder that already exists is no error here; ec is set only when the folder cannot
  // be made.
  std::error_code ec;
  fs::create_directories(outFolder, ec);
  if (ec) return fail("Could not create the folder '" + outFolder + "': " + ec.message());
  std::vector<Built> built;
  for (size_t i = 0; i < plains.size(); ++i) {
    // The first loop pushed one entry per table or returned, so index i names the same table in
    // both lists.
    const TableSchema& table = TableSchema::All()[i];
    const std::string out = (fs::path(outFolder) / table.FileName()).string();
    const std::string plainPath = out + ".plain";
    std::string why;
    if (!Engine::BinaryWriter::WriteFileAtomically(plainPath, plains[i].data(), plains[i].size(), &why)) {
      return fail(why);
    }
    if (!FileDes::EncryptFile(plainPath, out, true)) {
      // Keeps the unencrypted table from staying in the output folder after a failure. Tables
      // finished in earlier rounds stay there, although the returned list is empty.
      std::remove(plainPath.c_str());
      return fail("Could not encrypt '" + out + "' (see the log)");
    }
    built.push_back({out, plains[i].size()});
  }
  return built;
}
