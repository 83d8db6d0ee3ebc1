/*
 * Holds the build's store channel, GooglePlay at start, and the fixed row of details for each
 * channel.
 */
#include "data/tables/VersionInfo.h"

namespace {

constexpr const char* kAppName = "Shunt";
constexpr const char* kPackageName = "com.shuntgame.shunt";
constexpr const char* kStorePagePrefix = "https://play.google.com/store/apps/details?id=";

}  // namespace

VersionInfo::EChannel VersionInfo::mCurChannel = VersionInfo::EChannel::GooglePlay;

// CurChannelInfo picks a row by the number of mCurChannel, so reordering EChannel means reordering
// these.
const std::array<ChannelInfo, 2> VersionInfo::mChannelInfos = {
    ChannelInfo{"AppStore", kAppName, "1.0", 1, kPackageName, "Default", {""}, ""},
    ChannelInfo{
        "GooglePlay", kAppName, "1.45", 8, kPackageName, "Default", {""}, kStorePagePrefix + std::string(kPackageName)},
};
