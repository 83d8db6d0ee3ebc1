/*
 * Checks that the current channel's row and the shop switch follow the static
 * VersionInfo::mCurChannel, first as the build sets it and then after a change to AppStore.
 */
#include <gtest/gtest.h>

#include "data/tables/VersionInfo.h"

TEST(VersionInfo, TheBuildIsForGooglePlayWhereTheShopIsOff) {
  ASSERT_EQ(VersionInfo::mCurChannel, VersionInfo::EChannel::GooglePlay);
  const ChannelInfo& row = VersionInfo::CurChannelInfo();
  EXPECT_EQ(row.mName, "GooglePlay");
  EXPECT_EQ(row.mVersion, "1.45");
  EXPECT_EQ(row.mBuildVersion, 8);
  EXPECT_EQ(row.mSDKFolderList, (std::vector<std::string>{""}));
  EXPECT_NE(row.mShareUrl.find(row.mPackageName), std::string::npos) << "the app's page in that store";
  EXPECT_FALSE(VersionInfo::IapEnabled());

  VersionInfo::mCurChannel = VersionInfo::EChannel::AppStore;
  EXPECT_EQ(VersionInfo::CurChannelInfo().mName, "AppStore");
  EXPECT_EQ(VersionInfo::CurChannelInfo().mVersion, "1.0");
  EXPECT_EQ(VersionInfo::CurChannelInfo().mAppName, row.mAppName);
  EXPECT_TRUE(VersionInfo::CurChannelInfo().mShareUrl.empty());
  EXPECT_TRUE(VersionInfo::IapEnabled());
  // The channel is shared by the whole process, so it is put back for later tests; the checks
  // since the change are EXPECTs, which do not return early.
  VersionInfo::mCurChannel = VersionInfo::EChannel::GooglePlay;
}
