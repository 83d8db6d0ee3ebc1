/*
 * Writes JSON values as text and move lists as JSON arrays.
 */
#include "app/shunt-tool/toolkit/JsonText.h"

#include "board/GlobalDefine.h"

// The replace handler matters because the default one throws on invalid UTF-8.
std::string JsonText(const ToolJson& value) { return value.dump(-1, ' ', false, ToolJson::error_handler_t::replace); }

ToolJson MovesJson(const DataOfBoard::BoardMoves& moves) {
  // Starting from an array makes an empty move list come out as [] and not null.
  ToolJson list = ToolJson::array();
  for (const DataOfBoard::BoardMoves::BlockMoveData& move : moves.mBlockMoveDataList) {
    list.push_back({move.mBlockID, GlobalDefine::Name(move.mMoveDir), move.mStep});
  }
  return list;
}
