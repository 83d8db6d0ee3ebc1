/*
 * Tells the player about a failed save with a tip whose text depends on the kind of failure.
 * Install registers the listener that leads to OnSaveFailed.
 */
#include "services/progress/SaveFailureNotice.h"

#include "data/tables/StringMgr.h"
#include "services/tips/GameTipMgr.h"

const char* SaveFailureNotice::TextRef(ESaveFailure failure) {
  switch (failure) {
    case ESaveFailure::DiskFull: return "存档失败磁盘已满";
    case ESaveFailure::NotWritable: return "存档失败无法写入";
    case ESaveFailure::Unreadable: return "存档失败无法读取";
    case ESaveFailure::Other: break;
  }
  return "存档失败其他";
}

void SaveFailureNotice::Install() {
  Engine::PrefsStore::SetSaveFailureListener(
      [](ESaveFailure failure, const std::string& why) { OnSaveFailed(failure, why); });
}

void SaveFailureNotice::OnSaveFailed(ESaveFailure failure, const std::string&) {
  // One notice is enough per run. The flag is set only once a tip manager exists, so an earlier
  // failure does not use it up.
  if (sShown || !GameTipMgr::mInstance) return;
  sShown = true;
  GameTipMgr::AddTextIconTip(StringMgr::Get(kTitleRef), StringMgr::Get(TextRef(failure)), "panda");
}
