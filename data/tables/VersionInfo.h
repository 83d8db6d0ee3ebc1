#pragma once

#include <array>

#include "data/tables/ChannelInfo.h"
#include "data/tables/IAPData.h"

// The store channel this build is made for, with one row per channel.
class VersionInfo {
 public:
  using EChannel = IAPData::EChannel;

  static EChannel mCurChannel;
  // Indexed by EChannel.
  static const std::array<ChannelInfo, 2> mChannelInfos;

  static const ChannelInfo& CurChannelInfo() { return mChannelInfos[static_cast<size_t>(mCurChannel)]; }
  // Purchases are offered on every channel but GooglePlay.
  static bool IapEnabled() { return mCurChannel != EChannel::GooglePlay; }
};
