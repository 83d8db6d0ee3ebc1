#pragma once

namespace Engine {
class Object;
}

// The advertising networks' wrapper components where the game keeps them:
// the interstitial and video wrappers on the long-lived object (with the
// first network's waiting overlay), the banners in the game scene. With no
// network client in this build each says so once and does nothing.
class AdNetworks {
 public:
  static void InstallLongLived(Engine::Object& globalObjs);
  static void AddBanners();
};
