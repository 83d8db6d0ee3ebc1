#pragma once

#include <string>
#include <vector>

// What a build for one store channel is called and where it is found.
struct ChannelInfo {
  std::string mName;
  std::string mAppName;
  std::string mVersion;
  int mBuildVersion = 0;
  std::string mPackageName;
  std::string mAppIcon;
  std::vector<std::string> mSDKFolderList;
  std::string mShareUrl;
};
