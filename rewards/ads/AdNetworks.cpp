/*
 * Creates the objects on which the advertising wrappers live. The long-lived ones go under the
 * caller's object: one network's interstitial wrapper on a child with its own waiting overlay, the
 * others together on the parent. The banner components go on an object of their own, made by a
 * separate call.
 */
#include "rewards/ads/AdNetworks.h"

#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rewards/ads/AdmobManagerInt.h"
#include "rewards/ads/AdmobvideoReward.h"
#include "rewards/ads/FacebookAdManager.h"
#include "rewards/ads/FacebookBaner.h"
#include "rewards/ads/StartappAds.h"
#include "rewards/ads/VideoAdsFull.h"

void AdNetworks::InstallLongLived(Engine::Object& globalObjs) {
  Engine::Object* networks = Engine::Object::Create("AdNetworks", &globalObjs);
  Engine::Object* facebook = Engine::Object::Create("FacebookAdManager", networks);
  // The overlay shown while an interstitial is fetched: its first child.
  Engine::Canvas* waiting = Engine::UiFactory::CreateCanvas("Waiting", 850);
  // Must stay the first thing parented here, because the overlay is known by its position as first
  // child.
  waiting->GetObject()->SetParent(facebook, false);
  Engine::Image* shade = Engine::UiFactory::CreateImage(waiting->GetObject(), "Shade",
                                                        Engine::SpriteLibrary::Shared().Find("Sprites/UI/White"),
                                                        {0.5f, 0.5f}, {}, {640, 960});
  shade->GetRectTransform()->Stretch(-40);
  shade->mColor = {0.06f, 0.03f, 0.1f, 0.5f};
  Engine::UiFactory::CreateText(waiting->GetObject(), "Dots", "…", 72, {0.5f, 0.5f}, {}, {200, 100});
  // The overlay starts hidden and has to be shown explicitly.
  waiting->GetObject()->Hide();
  // The component comes after its overlay, so the child already exists when the component first
  // runs.
  facebook->AddComponent<FacebookAdManager>();
  networks->AddComponent<AdmobManagerInt>();
  networks->AddComponent<AdmobvideoReward>();
  networks->AddComponent<VideoAdsFull>();
}

void AdNetworks::AddBanners() {
  // Has no parent, so its lifetime does not follow that of the long-lived object.
  Engine::Object* banners = Engine::Object::Create("AdBanners");
  banners->AddComponent<FacebookBaner>();
  banners->AddComponent<StartappAds>();
}
