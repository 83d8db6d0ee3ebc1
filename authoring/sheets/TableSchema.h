#pragma once

#include <string>
#include <string_view>
#include <vector>

// The field layout of one static data table, as the authoring tools see it:
// the source sheet's columns and the plain table's fields, in file order,
// named as the record classes name them. The record classes read the same
// layout (a test holds the two together).
class TableSchema {
 public:
  enum class EFieldType {
    U16,
    I32,
    F32,
    Bool,
    String,
    // A u16 count and that many strings; in a sheet, the rest of the row.
    StringList,
  };
  struct Field {
    std::string name;
    EFieldType type;
  };

  std::string mName;  // "IAP", "Level", "Pack", "Strings"
  std::vector<Field> mFields;
  // Most entries a StringList field may hold.
  size_t mMaxListCount = 0;

  std::string FileName() const { return mName + ".bytes"; }
  std::string SourceName() const { return mName + ".tsv"; }
  bool EndsInList() const { return !mFields.empty() && mFields.back().type == EFieldType::StringList; }

  // The four tables of the game, in the order they are loaded.
  static const std::vector<TableSchema>& All();
  // The table of a name ("Level") or a file name ("Level.bytes", "Level.tsv"); null if none.
  static const TableSchema* Find(std::string_view name);
};
