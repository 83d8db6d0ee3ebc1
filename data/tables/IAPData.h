/*
 * Describes one product row, whose fields keep these defaults until ReadFromStream fills them.
 */
#pragma once

#include <string>

#include "data/tables/BaseDataObject.h"

// One in-app product of the product table.
class IAPData : public BaseDataObject {
 public:
  // Tables store these numbers and the reader casts them unchecked, so existing values must not be
  // renumbered.
  enum class EChannel : uint16_t { AppStore = 0, GooglePlay = 1 };
  enum class EIAPFunction : uint16_t { BuyItem = 0, RemoveAd = 1 };

  bool ReadFromStream(Engine::BinaryReader& reader, std::string* dataError) override;

  std::string mRefName;
  EChannel mChanel = EChannel::AppStore;
  float mPrice = 0;
  std::string mIAPID;
  EIAPFunction mIAPFunction = EIAPFunction::BuyItem;
  uint16_t mParamID = 0;
  int mParamCount = 0;
  bool mRemoveAd = false;
};
