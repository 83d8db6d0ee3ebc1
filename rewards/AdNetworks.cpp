/*
 * Builds the objects that carry the advertising wrappers. InstallLongLived hangs a tree under the
 * object it is given: the first network's interstitial wrapper gets a child object of its own,
 * with a dimming canvas prepared below it, while three more wrappers share the parent. AddBanners
 * makes a separate object for the two banner components.
 */
#include "rewards/AdNetworks.h"

#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rewards/AdmobManagerInt.h"
#include "rewards/AdmobvideoReward.h"
#include "rewards/FacebookAdManager.h"
#include "rewards/FacebookBaner.h"
#include "rewards/StartappAds.h"
#include "rewards/VideoAdsFull.h"

void AdNetworks::InstallLongLived(Engine::Object& globalObjs) {
  Engine::Object* networks = Engine::Object::Create("AdNetworks", &globalObjs);
  Engine::Object* facebook = Engine::Object::Create("FacebookAdManager", networks);
  // The overlay shown while an interstitial is fetched: its first child.
  Engine::Canvas* waiting = Engine::UiFactory::CreateCanvas("Waiting", 850);
  // Nothing else is parented to this object before the canvas, which is what makes it the first
  // child.
  waiting->GetObject()->SetParent(facebook, false);
  Engine::Image* shade = Engine::UiFactory::CreateImage(waiting->GetObject(), "Shade",
                                                        Engine::SpriteLibrary::Shared().Find("Sprites/UI/White"),
                                                        {0.5f, 0.5f}, {}, {640, 960});
  shade->GetRectTransform()->Stretch(-40);
  shade->mColor = {0.06f, 0.03f, 0.1f, 0.5f};
  Engine::UiFactory::CreateText(waiting->GetObject(), "Dots", "…", 72, {0.5f, 0.5f}, {}, {200, 100});
  // Hidden at once, so the shade does not darken the screen until the overlay is asked for.
  waiting->GetObject()->Hide();
  // Added after the overlay is in place, so the component can count on finding it there.
  facebook->AddComponent<FacebookAdManager>();
  networks->AddComponent<AdmobManagerInt>();
  networks->AddComponent<AdmobvideoReward>();
  networks->AddComponent<VideoAdsFull>();
}

void AdNetworks::AddBanners() {
  // Created without a parent, so the banners are not tied to the long-lived object.
  Engine::Object* banners = Engine::Object::Create("AdBanners");
  banners->AddComponent<FacebookBaner>();
  banners->AddComponent<StartappAds>();
}
