/*
 * Plays the shop through from launch to result: a test picks a channel and a store, shows the
 * shop, presses its buttons and checks the texts, the hint count, the saved values and the events
 * that follow. A purchase starts at a product button or at IAPManager and is judged by the
 * IapSuccess or IapFailed event it ends in. Most tests start with Open(), which has to run before
 * the shop pointer and the recorder are of use. The last test needs no shop and checks IAPManager
 * without an instance.
 */
#include <memory>
#include <string>
#include <vector>

#include "data/tables/IAPData.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/VersionInfo.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rewards/shop/DemoStore.h"
#include "rewards/shop/IAPItemButton.h"
#include "rewards/shop/IAPManager.h"
#include "rewards/shop/ShopMgr.h"
#include "rewards/shop/ShopPanel.h"
#include "rewards/shop/ShopPrefab.h"
#include "rewards/shop/StoreSettings.h"
#include "tests/rewards/RewardsFixture.h"

namespace {

using Channel = VersionInfo::EChannel;

// The shop on a "Menu" of its own, the shipped products in the table, on
// the channel and with the store a test chooses.
class ShopFixture : public RewardsFixture {
 protected:
  ShopFixture() {
    game.RegisterScene("Menu", [] { ShopPrefab::Create(); });
  }
  // Channel and store mode are static, so a test's choice would carry over to the next one. The
  // channel goes back to the value it had when the fixture was built, and nullopt withdraws the
  // chosen store mode.
  ~ShopFixture() override {
    VersionInfo::mCurChannel = mSavedChannel;
    StoreSettings::SetMode(std::nullopt);
  }

  // The order matters. Channel and store are chosen before the launch, so the services start with
  // them in place. The products go in right after it, ahead of the delayed read. The recorder
  // listens last, so events fired while starting up do not show in a test's expectations.
  void Open(Channel channel, const char* store) {
    VersionInfo::mCurChannel = channel;
    StoreSettings::SetMode(store);
    Launch();
    AddProducts();
    // At 60 frames a second ten frames are about 0.17 s, which leaves a margin over the 0.1 s.
    game.RunFrames(10);  // the products are read 0.1 s after the start
    Load("Menu");
    game.RunFrames(1);  // the shop starts
    shop = ShopMgr::mInstance;
    ASSERT_NE(shop, nullptr);
    recorder.Listen({"IapSuccess", "IapFailed", "ItemPriceUpdated"});
  }

  static void AddProducts() {
    struct Row {
      uint16_t id;
      const char* ref;
      Channel channel;
      float price;
      const char* iapID;
      IAPData::EIAPFunction function;
      int count;
    };
    using F = IAPData::EIAPFunction;
    // Rows 1 and 5 share a name but differ in channel and id, so a lookup by name has to take the
    // channel into account: on AppStore the name must give com.shunt.tips5, not shunt_tips5. Ids
    // are unique, and the product that removes ads carries a count of 0.
    const Row rows[] = {{1, "小道具包", Channel::AppStore, 0.99f, "com.shunt.tips5", F::BuyItem, 5},
                        {2, "中道具包", Channel::AppStore, 1.99f, "com.shunt.tips15", F::BuyItem, 15},
                        {3, "大道具包", Channel::AppStore, 4.99f, "com.shunt.tips40", F::BuyItem, 40},
                        {4, "去广告", Channel::AppStore, 2.99f, "com.shunt.removeads", F::RemoveAd, 0},
                        {5, "小道具包", Channel::GooglePlay, 0.99f, "shunt_tips5", F::BuyItem, 5}};
    auto& map = StaticDataMgr::mInstance().mIAPDataMap;
    for (const Row& row : rows) {
      auto product = std::make_unique<IAPData>();
      product->mID = row.id;
      product->mRefName = row.ref;
      product->mChanel = row.channel;
      product->mPrice = row.price;
      product->mIAPID = row.iapID;
      product->mIAPFunction = row.function;
      product->mParamID = 1;
      product->mParamCount = row.count;
      map.Add(std::move(product));
    }
  }

  // The index counts from 0 while the cards are named from 1, so Product(0) finds "Product_1". It
  // looks only in the App Store variant, and a missing card would be a null dereference, so use it
  // for products that are listed.
  IAPItemButton* Product(size_t index) const {
    return shop->m_ShopCanvasAppStore->GetComponentInChildren<ShopPanel>()->GetObject()->FindChild(
                                                                                    "Product_" + std::to_string(index + 1))
        ->GetComponent<IAPItemButton>();
  }
  DemoStore* Demo() const { return Engine::Object::FindObjectOfType<DemoStore>(); }

  ShopMgr* shop = nullptr;
  EventRecorder recorder;
  // Read while the fixture is being built, before Open() or a test body can change the channel.
  Channel mSavedChannel = VersionInfo::mCurChannel;
};

}  // namespace

TEST_F(ShopFixture, TheVideoChannelOpensTheVideoVariant) {
  Open(Channel::GooglePlay, "none");
  // Loading the menu creates the shop but shows neither variant; that waits for Show().
  EXPECT_EQ(shop->ShownVariant(), nullptr);
  ShopMgr::Show();
  EXPECT_EQ(shop->ShownVariant(), shop->m_ShopCanvasGP);
  EXPECT_EQ(shop->m_TipCountText_GP->mText, "3");
  EXPECT_FALSE(shop->m_WatchAdBtn_GP->mInteractable) << "no video, no offer";
  EXPECT_TRUE(shop->m_NoVideo->IsShownSelf());
  // A product button's press does nothing on this channel.
  IAPManager::BuyIAP("shunt_tips5");
  // No failure is reported either, although the id is in the table for this very channel.
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(ShopFixture, ThePurchaseChannelListsTheProductsOfItsChannel) {
  Open(Channel::AppStore, "demo");
  ShopMgr::Show();
  EXPECT_EQ(shop->ShownVariant(), shop->m_ShopCanvasAppStore);
  game.RunFrames(1);
  // Count and price come from the table rows: 5 and 0.99f become "×5" and "$0.99". The fourth
  // product, which has no count to show, is left out.
  const std::vector<std::pair<std::string, std::string>> expected{{"×5", "$0.99"}, {"×15", "$1.99"}, {"×40", "$4.99"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Product(i)->m_ItemCountText->mText, expected[i].first);
    EXPECT_EQ(Product(i)->m_ItemPriceText->mText, expected[i].second);
  }
  EXPECT_FALSE(shop->m_StoreUnavailable->IsShownSelf());
  // The pile of bulbs stays clear of the product's name.
  for (size_t i = 0; i < expected.size(); ++i) {
    Engine::Object* card = Product(i)->GetObject();
    // Both edges are taken in canvas coordinates, so they can be compared whatever the parents of
    // the two elements are. Card 3 checks its "Hint3": the right edge may touch the name's left
    // edge but not pass it.
    const float nameLeft = card->FindChild("Name")->GetComponent<Engine::RectTransform>()->GetCanvasRect().x;
    const std::string top = "Hint" + std::to_string(i + 1);
    EXPECT_LE(card->FindChild(top)->GetComponent<Engine::RectTransform>()->GetCanvasRect().xMax(), nameLeft)
        << "product " << i + 1;
  }
  EXPECT_EQ(IAPManager::GetIApID("小道具包"), "com.shunt.tips5");
  // Disabled, the button and everything in it is tinted; enabled, white again.
  Product(2)->SetEnable(false);
  EXPECT_FALSE(Product(2)->GetComponent<Engine::Button>()->mInteractable);
  EXPECT_FLOAT_EQ(Product(2)->m_ItemPriceText->mColor.r, 0.8f);
  Product(2)->SetEnable(true);
  EXPECT_TRUE(Product(2)->GetComponent<Engine::Button>()->mInteractable);
  EXPECT_FLOAT_EQ(Product(2)->m_ItemPriceText->mColor.g, 1.0f);
  // An unknown name yields an empty id instead of an error.
  EXPECT_EQ(IAPManager::GetIApID("no such product"), "");

  // Opening it again while it is shown changes nothing.
  auto* rect = shop->m_ShopCanvasAppStore->GetComponentInChildren<ShopPanel>()->GetComponent<Engine::RectTransform>();
  // Half a second lets the panel come to rest first. If the second Show() started the opening
  // again, the position one frame later would differ from the one noted here.
  game.RunFrames(30);
  const Engine::Vector2 rest = rect->mAnchoredPosition;
  ShopMgr::Show();
  game.RunFrames(1);
  EXPECT_EQ(rect->mAnchoredPosition.y, rest.y);

  shop->m_ReturnBtnList.front()->onClick.Emit();
  // The variant is checked only after 18 frames, which leaves the closing time to finish.
  RunSeconds(0.3f);
  EXPECT_EQ(shop->ShownVariant(), nullptr);
}

TEST_F(ShopFixture, ADemoPurchaseAddsItsItemsOnce) {
  Open(Channel::AppStore, "demo");
  ShopMgr::Show();
  game.RunFrames(1);
  Product(1)->OnClick();
  // The press only opens the question: the id stays pending and the mask stays up until Buy or
  // Cancel answers it.
  ASSERT_EQ(Demo()->Pending(), "com.shunt.tips15");
  EXPECT_TRUE(Demo()->m_Dialog->IsShownSelf());
  EXPECT_TRUE(IAPManager::mInstance->m_BlackMask->IsShownSelf());
  EXPECT_EQ(Demo()->m_Question->mText.find("[%"), std::string::npos);

  Demo()->m_BuyBtn->onClick.Emit();
  // The second press must find nothing left to buy. Paid out twice, the count would be 3 + 15 + 15
  // = 33 instead of 18.
  Demo()->m_BuyBtn->onClick.Emit();
  EXPECT_EQ(GlobalData::TipItemCount(), 3 + 15);
  // The new count must have been saved too, not just held in memory.
  EXPECT_EQ(OnDisk("TipItemCount"), "18");
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"IapSuccess"}));
  // The recorder keeps events and parameters in step, so params[0] belongs to events[0].
  EXPECT_EQ(*EventMgr::TextOf(recorder.params[0]), "com.shunt.tips15");
  EXPECT_EQ(shop->m_TipCountText_AppStore->mText, "18");
  EXPECT_FALSE(IAPManager::mInstance->m_BlackMask->IsShownSelf());
  EXPECT_FALSE(Demo()->m_Dialog->IsShownSelf());

  // Cancelled: a failure, nothing granted.
  Product(0)->OnClick();
  // Cancelling names the product in its failure event, and the count stays at 18.
  Demo()->m_CancelBtn->onClick.Emit();
  EXPECT_EQ(GlobalData::TipItemCount(), 18);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"IapSuccess", "IapFailed"}));
  EXPECT_EQ(*EventMgr::TextOf(recorder.params[1]), "com.shunt.tips5");
}

TEST_F(ShopFixture, WithoutAStoreAPressEndsAsAFailure) {
  Open(Channel::AppStore, "none");
  ShopMgr::Show();
  game.RunFrames(1);
  EXPECT_TRUE(shop->m_StoreUnavailable->IsShownSelf());
  EXPECT_EQ(Product(0)->m_ItemPriceText->mText, "");  // the fixture's table has no word for it
  Product(0)->OnClick();
  // The event comes within the press itself, with no frame run in between.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"IapFailed"}));
  EXPECT_EQ(*EventMgr::TextOf(recorder.params[0]), "com.shunt.tips5");
  EXPECT_EQ(GlobalData::TipItemCount(), 3);
}

TEST_F(ShopFixture, StoreReportsBecomeEvents) {
  Open(Channel::AppStore, "none");
  IAPManager* iap = IAPManager::mInstance;
  Engine::LogCapture log;

  // Called directly, as a store's report would arrive. The id is in the table but under
  // GooglePlay, so on AppStore the reported success turns into a failure.
  iap->OnIAPSucceeded("shunt_tips5");  // a product of the other channel
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"IapFailed"}));

  // The switch is off before anyone hears of the success.
  bool offWhenHeard = false;
  // Reads the saved switch at the moment the event arrives; checking it after the call could not
  // tell which of the two came first.
  struct Probe {
    bool* seen;
    void On(const std::any&) { *seen = CryptoPrefs::GetBool("AdIsOff", false); }
  } probe{&offWhenHeard};
  EventMgr::AddEventHandler("IapSuccess", EventCallBack(&probe, &Probe::On));
  iap->OnIAPSucceeded("com.shunt.removeads");
  // The probe lives on this test's stack, so its handler has to go before the test ends. An equal
  // callback, built from the same object and method, identifies it.
  EventMgr::RemoveEventHandler("IapSuccess", EventCallBack(&probe, &Probe::On));
  EXPECT_TRUE(offWhenHeard);
  EXPECT_EQ(OnDisk("AdIsOff"), "1");
  EXPECT_EQ(GlobalData::TipItemCount(), 3);

  // Only the events are cleared, so the checks below see price events alone.
  recorder.events.clear();
  // The event's name stands before "&&" and its parameter after it, here the product id and the
  // new price split by a bar. The price goes from 4.99 to 3.49.
  EventMgr::mInstance->FireEventFromMessage("UpdateProductPrice&&com.shunt.tips40|3.49");
  EXPECT_FLOAT_EQ(IAPManager::GetIAPData("大道具包")->mPrice, 3.49f);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"ItemPriceUpdated"}));
  for (const char* message : {"UpdateProductPrice&&com.nobody|1.00", "UpdateProductPrice&&no bar",
                              "UpdateProductPrice&&com.shunt.tips5|cheap"}) {
    EventMgr::mInstance->FireEventFromMessage(message);
  }
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"ItemPriceUpdated"}));
  EXPECT_TRUE(log.Contains("UpdateProductPrice: iap id not found:com.nobody"));
  // Two of the three messages are malformed, one without a bar and one whose price is not a
  // number. The unknown id is well formed and gets a log line of its own.
  EXPECT_EQ(log.Count("UpdateProductPrice: bad message:"), 2u);
}

TEST_F(ShopFixture, AWatchedVideoGivesTwoHintItems) {
  // Done by hand instead of with Open(), because the fake network goes in between the launch and
  // the loading of the menu. No products are needed here.
  VersionInfo::mCurChannel = Channel::GooglePlay;
  Launch();
  auto video = VideoNetwork();
  Load("Menu");
  game.RunFrames(1);
  shop = ShopMgr::mInstance;
  ShopMgr::Show();
  ASSERT_TRUE(shop->m_WatchAdBtn_GP->mInteractable);
  shop->m_WatchAdBtn_GP->onClick.Emit();
  // The test plays the network's part and reports the result itself: success adds two to the
  // starting three, and the failure further down leaves the five alone.
  video->succ();
  game.RunFrames(1);
  EXPECT_EQ(GlobalData::TipItemCount(), 5);
  EXPECT_EQ(shop->m_TipCountText_GP->mText, "5");
  EXPECT_EQ(CryptoPrefs::GetInt("AwardedAdShowCountToday", 0), 1) << "shop videos count towards the limit";
  shop->m_WatchAdBtn_GP->onClick.Emit();
  video->failed();
  game.RunFrames(1);
  EXPECT_EQ(GlobalData::TipItemCount(), 5);
}

// BuyIAP is static and can be called with no instance. The caller still gets an IapFailed, but
// with an empty parameter where the other failures carry the product id.
TEST(IAPManagerAlone, BuyingWithoutAManagerFailsWithoutAnId) {
  ServicesFixture services;
  EventMgr::CreateInstance();
  EventRecorder recorder;
  recorder.Listen({"IapFailed"});
  IAPManager::BuyIAP("com.shunt.tips5");
  ASSERT_EQ(recorder.events.size(), 1u);
  EXPECT_FALSE(recorder.params[0].has_value());
}
