/*
 * Holds the field layouts of the tables as one constant list, and looks a table up in it by name.
 * The order of the fields is both the column order of the sheet and the byte order of the plain
 * table, so moving an entry changes both formats.
 */
#include "authoring/sheets/TableSchema.h"

#include "data/tables/StringsData.h"

const std::vector<TableSchema>& TableSchema::All() {
  using T = EFieldType;
  // Built once, on the first call, and kept until the program ends, so the pointers Find returns
  // stay valid.
  static const std::vector<TableSchema> tables = {
      {"IAP",
       {{"mID", T::U16},
        {"mRefName", T::String},
        {"mChanel", T::U16},
        {"mPrice", T::F32},
        {"mIAPID", T::String},
        {"mIAPFunction", T::U16},
        {"mParamID", T::U16},
        {"mParamCount", T::I32},
        {"mRemoveAd", T::Bool}}},
      {"Level",
       {{"mID", T::U16},
        {"mBoardType", T::U16},
        {"mUnlockMoveCnt", T::I32},
        {"mRow", T::I32},
        {"mCol", T::I32},
        {"mUseBlockTyps", T::String}}},
      {"Pack",
       {{"mID", T::U16},
        {"mGroupTypeID", T::U16},
        {"mGroupTypeName", T::U16},
        {"mCategoryID", T::U16},
        {"mCategoryName", T::U16},
        {"mPackName", T::U16},
        {"mLevelStartID", T::U16},
        {"mLevelEndID", T::U16},
        {"mUnlockStartCount", T::I32}}},
      {"Strings", {{"mID", T::U16}, {"mRefName", T::String}, {"mStrings", T::StringList}}, StringsData::kMaxStrings},
  };
  return tables;
}

const TableSchema* TableSchema::Find(std::string_view name) {
  // Turns "Level.bytes" and "Level.tsv" into "Level" and leaves a bare name as it is. The
  // comparison below is case-sensitive, so "level" finds nothing.
  for (std::string_view suffix : {".bytes", ".tsv"}) {
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
  }
  for (const TableSchema& table : All()) {
    if (table.mName == name) return &table;
  }
  return nullptr;
}
