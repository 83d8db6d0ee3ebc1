/*
 * Drives InputMgr through its static calls and watches the answers frame by frame. Virtual buttons
 * and directions are set first and take their per-frame state when the game runs a frame; where
 * none is set, the answer comes from the platform's input of the same name. The last test repeats
 * the calls in a scene that has no InputMgr.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"
#include "services/helpers/InputMgr.h"

using namespace Engine;
using Dir = InputMgr::EDirKey;

namespace {

class InputMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.BuildScene([&] {
      input = Object::Create("Input")->AddComponent<InputMgr>();
      InputMgr::AxisInfo horizontal;
      horizontal.mAxisName = "Move";
      horizontal.mSensitivity = 3;
      horizontal.mRecovery = 1.5f;
      input->axis.push_back(horizontal);
    });
  }

  // At 0.1 s a frame, sensitivity 3 moves the axis by 0.3 a frame and recovery 1.5 by 0.15.
  HeadlessGame game{0.1f};
  InputMgr* input = nullptr;
};

}  // namespace

TEST_F(InputMgrTest, VirtualPressAndReleaseAreSeenForOneFrame) {
  InputMgr::SetButtonDown("Fire");
  game.RunFrames(1);
  EXPECT_TRUE(InputMgr::GetButtonDown("Fire"));
  EXPECT_TRUE(InputMgr::GetButton("Fire"));
  game.RunFrames(1);
  EXPECT_FALSE(InputMgr::GetButtonDown("Fire"));
  EXPECT_TRUE(InputMgr::GetButton("Fire")) << "held until released";
  EXPECT_EQ(input->mHoldKeyDic["Fire"].mUpdateCount, 2);
  InputMgr::SetButtonUp("Fire");
  // The hold ends at once, while the release event is expected after the next frame.
  EXPECT_FALSE(InputMgr::GetButton("Fire"));
  game.RunFrames(1);
  EXPECT_TRUE(InputMgr::GetButtonUp("Fire"));
  game.RunFrames(1);
  EXPECT_FALSE(InputMgr::GetButtonUp("Fire"));
}

TEST_F(InputMgrTest, UnsetButtonsAnswerThePlatformsNamedInput) {
  game.Backend().KeyDown("Return");
  game.RunFrames(1);
  EXPECT_TRUE(InputMgr::GetButtonDown("Submit"));
  EXPECT_TRUE(InputMgr::GetButton("Submit"));
  EXPECT_FALSE(InputMgr::GetButton("Cancel"));
}

TEST_F(InputMgrTest, AxesFollowHeldDirectionsAndRecoverToZero) {
  InputMgr::SetDirButtonDown_Right();
  game.RunFrames(2);
  EXPECT_FLOAT_EQ(InputMgr::GetAxis("Move"), 0.6f);
  game.RunFrames(3);
  EXPECT_FLOAT_EQ(InputMgr::GetAxis("Move"), 1.0f) << "limited to 1";
  InputMgr::SetDirButtonUp_Right();
  game.RunFrames(2);
  // Two frames of recovery: 1 - 2 * 0.15 = 0.7. Holding left then takes off 0.3, leaving 0.4.
  EXPECT_FLOAT_EQ(InputMgr::GetAxis("Move"), 0.7f);
  InputMgr::SetDirButtonDown_Left();
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(InputMgr::GetAxis("Move"), 0.4f);
  InputMgr::SetDirButtonUp_Left();
  game.RunFrames(5);
  EXPECT_FLOAT_EQ(input->axis[0].mValue, 0.0f) << "recovery stops at 0";
}

TEST_F(InputMgrTest, AZeroOrUnknownAxisAnswersThePlatformsAxis) {
  game.Backend().KeyDown("Right");
  game.RunFrames(1);
  EXPECT_EQ(InputMgr::GetAxis("Move"), 0) << "no platform axis of that name";
  // Capturing starts after the "Move" query, so the list holds just what the unknown name logs.
  LogCapture log;
  EXPECT_EQ(InputMgr::GetAxis("Horizontal"), 1);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"No axis named : Horizontal"});
}

TEST(InputMgrWithoutInstanceTest, EverythingIsNeutral) {
  HeadlessGame game;
  game.BuildScene([] {});
  InputMgr::SetButtonDown("Fire");
  InputMgr::SetDirButtonDown(Dir::Up);
  // The key is down, yet "Submit" stays false: without an instance the platform is not consulted
  // either.
  game.Backend().KeyDown("Return");
  game.RunFrames(1);
  EXPECT_FALSE(InputMgr::GetButtonDown("Fire"));
  EXPECT_FALSE(InputMgr::GetButton("Submit"));
  EXPECT_EQ(InputMgr::GetAxis("Horizontal"), 0);
}
