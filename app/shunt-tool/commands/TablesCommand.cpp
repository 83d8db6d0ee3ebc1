/*
 * Converts table sheets into encrypted tables, and prints a single encrypted table as a sheet or
 * as JSON. The first word picks Build, which hands its folders to TablePipeline, or Dump, which
 * finds the schema, decrypts the file, decodes it and then prints. The decoder gives each value as
 * text, a record being a list of fields and a field a list of texts, and both printers rely on
 * that shape. Errors end in Fail with the bad input status.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/shunt-tool/toolkit/JsonText.h"
#include "harness/ToolArgs.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "authoring/sheets/TableDecoder.h"
#include "authoring/sheets/TablePipeline.h"
#include "authoring/sheets/TableSchema.h"
#include "data/tables/FileDes.h"

namespace {

constexpr const char* kHelp =
    "usage: shunt-tool tables build [--src DIR] [--out DIR]\n"
    "       shunt-tool tables dump FILE [--json] [--table NAME]\n"
    "\n"
    "build  converts the table sheets IAP.tsv, Level.tsv, Pack.tsv and Strings.tsv\n"
    "       of --src (default Assets/Tables) into encrypted tables in --out (default\n"
    "       Assets/Resources/Xml). A faulty row stops the build with its file, line\n"
    "       and field, and nothing is written.\n"
    "dump   decrypts one table and prints its records: as a sheet (the header row,\n"
    "       then one row per record), or with --json as\n"
    "       {\"table\":NAME,\"records\":[{FIELD:VALUE,...},...]}. The table is told by the\n"
    "       file name (Level.bytes) unless --table names it. A damaged table (a\n"
    "       record cut short, a value that does not read) prints the records before\n"
    "       the damage and ends with status 2.\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool tables: " << what << "\n";
  return kToolBadInput;
}

int Build(ToolArgs& args, ToolIO& io) {
  if (!args.Positionals().empty()) return Fail(io, "build takes no file names (see --help)");
  ToolLogForward log(io.err);
  std::string error;
  auto built = TablePipeline::Build(args.ValueOr("src", "Assets/Tables"), args.ValueOr("out", "Assets/Resources/Xml"),
                                    &error);
  // An empty list is the sign of a failed build; the reason is in error, and log lines are sent
  // out ahead of it.
  if (built.empty()) {
    log.Flush();
    return Fail(io, error);
  }
  for (const auto& table : built) io.out << "wrote " << table.path << " (" << table.plainBytes << " plain bytes)\n";
  return kToolOk;
}

// A field's value from the decoder's text of it.
ToolJson JsonValue(TableSchema::EFieldType type, const std::string& text) {
  using T = TableSchema::EFieldType;
  // Strings stay as they are. For a list field the caller passes one element at a time, so the
  // result here is a single string too.
  if (type == T::String || type == T::StringList) return text;
  if (type == T::Bool) return text == "1";
  if (type == T::F32) {
    // JSON has no infinities or NaN ("inf", "nan"); a damaged table can hold
    // them although no sheet can.
    const double value = std::strtod(text.c_str(), nullptr);
    // Converts to JSON null.
    if (!std::isfinite(value)) return nullptr;
    // A whole number prints as the sheet writes it ("6", not "6.0"); the
    // shortest text of a float reads as a double that prints the same.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return static_cast<int64_t>(value);
    return value;
  }
  return std::strtoll(text.c_str(), nullptr, 10);
}

// Walks the schema's fields and takes the record's entries by the same index, so a record needs
// one entry for each field, and one text at least for a field that is not a list. A list field
// with no texts prints as an empty array.
void PrintJson(const TableSchema& table, const std::vector<TableDecoder::Record>& records, std::ostream& out) {
  ToolJson rows = ToolJson::array();
  for (const TableDecoder::Record& record : records) {
    ToolJson row = ToolJson::object();
    for (size_t f = 0; f < table.mFields.size(); ++f) {
      const auto& field = table.mFields[f];
      if (field.type == TableSchema::EFieldType::StringList) {
        ToolJson list = ToolJson::array();
        for (const std::string& text : record[f]) list.push_back(JsonValue(field.type, text));
        row[field.name] = std::move(list);
      } else {
        row[field.name] = JsonValue(field.type, record[f][0]);
      }
    }
    rows.push_back(std::move(row));
  }
  out << JsonText({{"table", table.mName}, {"records", std::move(rows)}}) << "\n";
}

void PrintSheet(const TableSchema& table, const std::vector<TableDecoder::Record>& records, std::ostream& out) {
  for (size_t f = 0; f < table.mFields.size(); ++f) out << (f ? "\t" : "") << table.mFields[f].name;
  out << "\n";
  for (const auto& record : records) {
    // Kept across the whole row, because a list field can add several cells or none: the fields
    // "7" and "a", "b" print as three cells with two tabs. A test on the field index would
    // misplace the tabs.
    bool first = true;
    for (const auto& value : record) {
      for (const auto& text : value) {
        out << (first ? "" : "\t") << text;
        first = false;
      }
    }
    out << "\n";
  }
}

int Dump(ToolArgs& args, ToolIO& io) {
  if (args.Positionals().size() != 1) return Fail(io, "dump takes one table file (see --help)");
  const std::string& file = args.Positionals()[0];
  // The file name without its folder stands in for the table name, so "out/Level.bytes" is looked
  // up as "Level.bytes". A renamed file needs --table.
  const std::string name = args.ValueOr("table", std::filesystem::path(file).filename().string());
  const TableSchema* table = TableSchema::Find(name);
  if (!table) return Fail(io, "'" + name + "' is none of the tables IAP, Level, Pack, Strings; name it with --table");

  ToolLogForward log(io.err);
  auto plain = FileDes::DecryptFileToStream(file);
  // Closed at once, whether decryption worked or not; the decrypted data in plain is used further
  // down.
  FileDes::CloseStream();
  // Flush stands first so that it runs even when plain is null, and the log lines explain the
  // failure. A logged error counts as failure although data came back.
  if (log.Flush() || !plain) return Fail(io, "could not decrypt '" + file + "'");
  TableDecoder::Result result = TableDecoder::Decode(*table, *plain);
  // Printed before the two damage checks below, so the readable records come out and only the exit
  // status and the message tell of the damage.
  if (args.Has("json")) {
    PrintJson(*table, result.records, io.out);
  } else {
    PrintSheet(*table, result.records, io.out);
  }
  if (!result.error.empty()) return Fail(io, file + ": " + result.error);
  // A record cut short means records may be missing after it too; the game
  // refuses such a table, and what was printed is only what could be read.
  if (result.strayBytes) {
    return Fail(io, file + ": damaged: " + std::to_string(result.strayBytes) +
                        " bytes after the last whole record (the game refuses the table)");
  }
  return kToolOk;
}

}  // namespace

ToolCommand MakeTablesCommand() {
  return {"tables", "build the encrypted static data tables from their sheets, or print one", kHelp,
          [](const std::vector<std::string>& argv, ToolIO& io) {
            // The test for an empty list must come first, as argv[0] is read right after it and
            // again below.
            if (argv.empty() || (argv[0] != "build" && argv[0] != "dump")) {
              return Fail(io, "say 'build' or 'dump' (see --help)");
            }
            // The parser gets the words after the subcommand, so "build" or "dump" is not counted
            // among the positionals that both functions check.
            ToolArgs args({argv.begin() + 1, argv.end()}, {"src", "out", "table"}, {"json"});
            if (!args.Ok()) return Fail(io, args.Error());
            return argv[0] == "build" ? Build(args, io) : Dump(args, io);
          }};
}
