#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/preferences/CryptoPrefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/core/SceneManager.h"
#include "rewards/award/AwardDayIcon.h"
#include "rewards/award/AwardMgr.h"
#include "rewards/award/AwardScene.h"
#include "tests/services/ProgressFixture.h"

// The game's "Start" services with the scene "Award" as the game builds it,
// and the device clock fixed on 24 December 2026, 10:00 local time.
class AwardFixture : public ::testing::Test, public ProgressFixture {
 protected:
  AwardFixture() {
    AwardMgr::mReturnFromMenu = false;
    game.RegisterScene("Award", [] { AwardScene::Build(); });
    SetToday({2026, 12, 24, 10, 0, 0});
  }
  ~AwardFixture() override {
    Engine::DeviceClock::SetFixed(std::nullopt);
    AwardMgr::mReturnFromMenu = false;
  }

  static void SetToday(const Engine::LocalDateTime& now) {
    Engine::DeviceClock::SetFixed(Engine::DeviceClock::FromLocal(now));
  }
  static void SetLastAward(int year, int month, int day, int dayNumber) {
    CryptoPrefs::SetInt("LastAward_Year", year);
    CryptoPrefs::SetInt("LastAward_Month", month);
    CryptoPrefs::SetInt("LastAward_Day", day);
    CryptoPrefs::SetInt("LastAwardDayNumber", dayNumber);
  }

  // Loads "Award" and runs the frame in which its manager starts.
  AwardMgr* OpenAward() {
    Engine::SceneManager::LoadScene("Award");
    game.RunFrames(1);
    mgr = Engine::Object::FindObjectOfType<AwardMgr>();
    game.RunFrames(1);
    return mgr;
  }

  static std::string ActiveScene() { return Engine::SceneManager::Current().GetActiveSceneName(); }

  // The row as the player sees it: "v" a day given, "G" the day to be
  // given next, "." a day ahead.
  std::string Row() const {
    std::string row;
    for (const AwardDayIcon* icon : mgr->m_AwardDayIconList) row += icon->IsChecked() ? 'v' : icon->IsGreen() ? 'G' : '.';
    return row;
  }

  AwardMgr* mgr = nullptr;
};
