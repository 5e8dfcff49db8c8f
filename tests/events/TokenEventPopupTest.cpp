// The token event popup and its shop: the guarded start steps and their log lines, the level gates
// of the ways to earn, slider buys of income minutes, a slider total above the balance, the
// diamond bonus and the diamond product through the server (dumps before and after).
#include "support/RecordFixture.h"
#include "support/ShippedTexts.h"

#include <memory>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/TokenEventManager.h"
#include "events/popups/token/Box_TokenEventAcquisition.h"
#include "events/popups/token/Box_TokenEventShop.h"
#include "events/popups/token/Panel_TokenEventAcquisition.h"
#include "events/popups/token/Panel_TokenEventShop.h"
#include "events/popups/token/Panel_TokenEventShopItem.h"
#include "events/popups/token/Popup_TokenEvent.h"
#include "events/popups/token/Popup_TokenEventShop.h"
#include "events/popups/token/Popup_TokenEventShopConfirm.h"
#include "restaurant/CookwareManager.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerRecords.h"
#include "server/ServerTime.h"
#include "server/http/HttpManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

using engine::net::MemoryTransport;
using testing_support::RecordTest;

// Runs the token event popup, its shop and its purchase confirmation over real records and English
// texts, with an in-memory transport in place of the server. SetUp lists two token events and
// initialises the manager; a test then grants tokens, opens the popup and runs time so that its
// start steps can finish. Coin purchases change the records directly, while diamonds pass through
// cash/earn and change nothing before the answer. Tests that look at requests therefore run frames
// past the reply's delay first.
class TokenEventPopupTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    // The tests compare whole displayed lines such as "Opens at level 8", so the texts have to be
    // loaded.
    ASSERT_TRUE(testing_support::LoadEnglishTexts());
    data().FirstDumpLoad();
    PlayerLogic::ResetStatics();
    auto t = std::make_unique<MemoryTransport>();
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"},"player_cash":{"cash":9}}})");
    StandInPopup::Register("MailReward");
    StandInPopup::Register("CheckError");
    EventData hopi;
    hopi.payload = "TokenEvent:Event_Hopi";
    hopi.end_at = 4000000000;
    EventData circus;
    circus.payload = "TokenEvent:Event_Circus";
    circus.end_at = 4000000000;
    EventLogic::EventList = std::vector<EventData>{hopi, circus};
    // Level 5 lies between two gates checked below: gifts open at 5, delivery at 8.
    data().PlayerData()->Level = 5;
    // Comes last, when the records, the event list and the level are all in place.
    Managers::TokenEvent().Init();
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    EventLogic::EventList.reset();
    RecordTest::TearDown();
  }
  // Fetches the popup without showing it and sends it the event code, which begins the start
  // steps. The popup becomes visible by itself at the last step, so callers run time before they
  // use its contents.
  Popup_TokenEvent* Open(const std::string& code) {
    engine::GameObject* go = Managers::UI().GetPopup("TokenEvent", false);
    if (!go) return nullptr;
    go->SendMessage("Init", code);
    return go->GetComponent<Popup_TokenEvent>();
  }
  // Takes the full name with the Popup_ prefix, unlike IsPopupVisible, which is given the short
  // name.
  static bool Shown(const char* popup) {
    PopupFacility& popups = Managers::UI().Popups();
    return popups.IsVisible(popups.Instance(popup));
  }
  TokenEventData& Hopi() { return *Managers::TokenEvent().FindTokenEventBy("Event_Hopi"); }
  // Finds a product's box by kind and index together, and gives null when the shop has no such
  // box.
  Box_TokenEventShop* ShopBox(Popup_TokenEvent& popup, const std::string& type, const std::string& index) {
    for (Box_TokenEventShop* box : popup._shopPanel->Boxes())
      if (box->Product()->Products_Type == type && box->Product()->Products_Index == index) return box;
    return nullptr;
  }
  // Returns the slider or the single-buy panel whether or not it is showing, so tests check
  // activeSelf to learn which one the product opened.
  Panel_TokenEventShopItem* ConfirmPanel(bool slider) {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_TokenEventShopConfirm");
    if (!go) return nullptr;
    auto* confirm = go->GetComponent<Popup_TokenEventShopConfirm>();
    return slider ? confirm->_sliderPanel : confirm->_basicPanel;
  }
  MemoryTransport* mem = nullptr;
};

TEST_F(TokenEventPopupTest, TheStartStepsRunInOrderAndThePopupShowsAtTheLastOne) {
  Popup_TokenEvent* popup = Open("Event_Hopi");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Shown("Popup_TokenEvent")) << "hidden until the tab is selected";
  // Right after Open the first step has been logged and the last has not: the steps are spread
  // over later frames.
  EXPECT_TRUE(LogContains("[EventInit] SettingEvent Init Success"));
  EXPECT_FALSE(LogContains("[EventInit] SelectCategory Init Success"));
  RunFor(0.5);
  // Walks the popup's own list of steps, so a step added there is checked here too.
  for (const char* step : Popup_TokenEvent::kSteps)
    EXPECT_TRUE(LogContains(std::string("[EventInit] ") + step + " Init Success")) << step;
  EXPECT_TRUE(Shown("Popup_TokenEvent"));
  EXPECT_EQ(popup->SelectedCategory(), "Shop");
  EXPECT_EQ(popup->_todayLineTMP->text(), "Hopi tokens collected today");
  EXPECT_EQ(popup->_todayTMP->text(), "0/100");
  EXPECT_EQ(popup->_bonusTMP->text(), "0/60");
  EXPECT_EQ(popup->_shopPanel->Boxes().size(), 3u);
  const auto audit = ServerManager::AuditLines();
  ASSERT_FALSE(audit.empty());
  EXPECT_EQ(audit.front().type, "TokenEvent_Init");
  EXPECT_EQ(audit.front().value, "Cur_EventCode");

  // Level 5: the delivery way opens at 8, the residents' gifts at 5.
  popup->SelectCategory("Acquisition");
  bool sawDelivery = false, sawGift = false;
  for (Box_TokenEventAcquisition* box : popup->_acquisitionPanel->Boxes()) {
    if (box->Acquisition().Acquisition_Type == "Delivery") {
      sawDelivery = true;
      EXPECT_TRUE(box->IsLocked());
      EXPECT_EQ(box->_levelTMP->text(), "Opens at level 8");
      EXPECT_FALSE(box->_guideButton->activeSelf());
    }
    if (box->Acquisition().Acquisition_Type == "Resident_Gift") {
      sawGift = true;
      EXPECT_FALSE(box->IsLocked());
      EXPECT_TRUE(box->_guideButton->activeSelf());
    }
  }
  // Without these two flags the loop would pass even if neither way to earn had a box.
  EXPECT_TRUE(sawDelivery && sawGift);
}

TEST_F(TokenEventPopupTest, AnEventWithoutBonusesReportsItsStepAndTheLaterStepsRun) {
  // Opened for Hopi first: the kept popup shows the circus's own products the next time.
  Open("Event_Hopi");
  RunFor(0.5);
  Managers::UI().Popups().Instance("Popup_TokenEvent")->GetComponent<Popup_TokenEvent>()->Hide();
  RunFor(1);
  // Hopi's opening logged the same step names, so both logs are emptied; what is found below must
  // come from the circus.
  engine::Debug::ClearLines();
  ServerManager::ClearAuditLines();
  Popup_TokenEvent* popup = Open("Event_Circus");
  ASSERT_NE(popup, nullptr);
  RunFor(0.5);
  // A failed step is logged and audited under its own name, and the steps after it still run to
  // the end, so the popup shows.
  EXPECT_TRUE(LogContains("[EventInit] SettingBonusReward Init Failed"));
  EXPECT_TRUE(LogContains("[EventInit] CheckNotice Init Success"));
  EXPECT_TRUE(LogContains("[EventInit] SelectCategory Init Success"));
  bool audited = false;
  for (const auto& line : ServerManager::AuditLines())
    audited = audited || (line.type == "TokenEvent_Init" && line.value == "SettingBonusReward");
  EXPECT_TRUE(audited);
  EXPECT_TRUE(Shown("Popup_TokenEvent"));
  // Boxes kept from Hopi's shop may still be there but switched off, so only active ones are
  // collected. The order is compared as well.
  std::vector<std::string> products;
  for (Box_TokenEventShop* box : popup->_shopPanel->Boxes())
    if (box->gameObject()->activeSelf()) products.push_back(box->Product()->Products_Index);
  EXPECT_EQ(products, (std::vector<std::string>{"100", "200", "Hat_0004"}));
}

TEST_F(TokenEventPopupTest, ThreeCoinBuysAtOncePayNinetyMinutesAndSpendThreePrices) {
  // The coin product costs 20 tokens. A balance of 70 therefore covers three buys (60) but not
  // four (80).
  Managers::TokenEvent().GainToken("Event_Hopi", 70, "Test", false);
  Popup_TokenEvent* popup = Open("Event_Hopi");
  RunFor(0.5);
  Box_TokenEventShop* coins = ShopBox(*popup, "Currency", "100");
  ASSERT_NE(coins, nullptr);
  const engine::BigNumber before = Managers::Game().Coin();
  coins->OnTryPurchase();
  RunFor(0.5);
  Panel_TokenEventShopItem* panel = ConfirmPanel(true);
  ASSERT_TRUE(panel && panel->gameObject()->activeSelf()) << "a coin product buys with the slider";
  // The slider reaches as far as the buys left today, not as far as the balance: 70 tokens would
  // cover only three.
  EXPECT_EQ(panel->_slider->maxValue, 5);
  panel->_slider->SetValue(4);
  EXPECT_EQ(panel->_priceTMP->text(), "<sprite name=Event_Hopi>80");
  EXPECT_EQ(panel->_priceTMP->color, engine::Color(1, 0, 0, 1)) << "above the balance of 70";
  // The total of 80 is refused at this point: the panel closes, and both the tokens and the
  // remaining buys stay as they were.
  panel->OnPurchase();
  RunFor(0.5);
  EXPECT_FALSE(Shown("Popup_TokenEventShopConfirm")) << "closed without buying";
  EXPECT_EQ(Hopi().TokenValue, 70);
  EXPECT_EQ(coins->Product()->Products_CurBuy, 5);

  coins->OnTryPurchase();
  RunFor(0.5);
  panel = ConfirmPanel(true);
  // A touch at the middle of the slider's bar picks three of one to five.
  engine::ui::EventSystem::PressAt(engine::ui::ScreenRectOf(*panel->_slider->gameObject()).center());
  EXPECT_EQ(panel->_slider->value(), 3);
  panel->OnPurchase();
  RunFor(0.5);
  // Three buys of 30 income minutes each make 90, paid at the current cookware income per minute.
  const engine::BigNumber minutes = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(90);
  EXPECT_EQ((Managers::Game().Coin() - before).ToString(), minutes.ToString());
  // 70 tokens less three times 20.
  EXPECT_EQ(Hopi().TokenValue, 10);
  EXPECT_EQ(Hopi().TokenBonusValue, 60) << "the spend moves the bonus bar";
  EXPECT_EQ(coins->Product()->Products_CurBuy, 2);
  EXPECT_EQ(coins->_buyLimitTMP->text(), "Today 5 times\n2/5");
  // Two buys are left today, yet the button is dimmed because 10 tokens are less than the price of
  // 20.
  EXPECT_FLOAT_EQ(coins->_buyButton->color.a, 0.4f) << "10 tokens no longer cover a price";
  StandInPopup* rewards = StandInPopup::Find("MailReward");
  ASSERT_NE(rewards, nullptr);
  // Also guards the index below: with no recorded calls, size() - 1 would wrap around to a huge
  // number.
  ASSERT_FALSE(rewards->initCalls.empty());
  // Reads the latest opening of the reward popup. The three buys arrive as one reward with the
  // whole sum, not as three.
  const auto shown = std::get<0>(rewards->InitArgs<std::vector<RewardData>>(rewards->initCalls.size() - 1));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rewardValue, minutes.ToString());
}

TEST_F(TokenEventPopupTest, AfterTheEventsEndTheCountdownStopsAtZero) {
  EventData hopi;
  hopi.payload = "TokenEvent:Event_Hopi";
  // Replaces the far end date from SetUp with one ten seconds ahead, before either popup starts
  // its countdown.
  hopi.end_at = ServerTime::Now().AddSeconds(10).ToUnixSeconds();
  EventLogic::EventList = std::vector<EventData>{hopi};
  Popup_TokenEvent* popup = Open("Event_Hopi");
  ASSERT_NE(popup, nullptr);
  engine::GameObject* shopGo = Managers::UI().GetPopup("TokenEventShop", false);
  ASSERT_NE(shopGo, nullptr);
  // The shop popup is given its code as a std::string, the same type that Open sends.
  shopGo->SendMessage("Init", std::string("Event_Hopi"));
  auto* shop = shopGo->GetComponent<Popup_TokenEventShop>();
  ASSERT_NE(shop, nullptr);
  RunFor(1);
  EXPECT_EQ(popup->_timerTMP->text(), "8s");
  EXPECT_EQ(shop->_timerTMP->text(), "8s");
  // Now 21 seconds have passed, well beyond the end, and the text has to rest at zero instead of
  // going negative.
  RunFor(20);
  EXPECT_EQ(popup->_timerTMP->text(), "0s");
  EXPECT_EQ(shop->_timerTMP->text(), "0s") << "the token shop's countdown too";
}

TEST_F(TokenEventPopupTest, DiamondsWaitForTheServerWithTheDumpOfTheirCase) {
  // The diamond product costs 80, so the purchase leaves 20 tokens and counts 80 as spent. That is
  // past the first bonus at 60, which the second half of the test needs.
  Managers::TokenEvent().GainToken("Event_Hopi", 100, "Test", false);
  Popup_TokenEvent* popup = Open("Event_Hopi");
  RunFor(0.5);
  // The delay opens a gap between the tap and the answer, in which the unchanged records and the
  // refused second tap can be seen.
  mem->SetDelayFrames(10);
  mem->Reply("cash/earn", 200, R"({"response":{}})");

  // The diamond product: one buy, the records as they stand before it.
  Box_TokenEventShop* dia = ShopBox(*popup, "Currency", "101");
  ASSERT_NE(dia, nullptr);
  dia->OnTryPurchase();
  RunFor(0.5);
  ASSERT_TRUE(ConfirmPanel(false)->gameObject()->activeSelf()) << "a diamond product buys once";
  ConfirmPanel(false)->OnPurchase();
  // No frame has run since the tap, so the request cannot have been answered yet.
  EXPECT_EQ(dia->Product()->Products_CurBuy, 5) << "nothing changes before the answer";
  EXPECT_EQ(Hopi().TokenValue, 100);
  RunFrames(20);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1);
  auto call = mem->RequestsTo("cash/earn").back();
  EXPECT_NE(call.url.find("type=TokenEvent_Purchase"), std::string::npos) << call.url;
  EXPECT_NE(call.body.find("5/5/1"), std::string::npos) << "the buys as before the buy: " << call.body;
  EXPECT_EQ(dia->Product()->Products_CurBuy, 4);
  EXPECT_EQ(Hopi().TokenValue, 20);
  EXPECT_EQ(Hopi().TokenBonusValue, 80);

  // The first bonus (20 diamonds at 60 spent) is reached: the claim sends the claimed flag.
  popup->OnBonusReward();
  EXPECT_TRUE(popup->IsBonusClaiming());
  // A tap during an open claim is dropped, otherwise the bonus could be requested twice.
  popup->OnBonusReward();
  RunFrames(20);
  ASSERT_EQ(mem->CountTo("cash/earn"), 2) << "the second tap started nothing";
  call = mem->RequestsTo("cash/earn").back();
  EXPECT_NE(call.url.find("type=TokenEvent_Bonus"), std::string::npos) << call.url;
  // The two bonuses' claimed flags, the first already set. The claim sends the record as it will
  // be after the grant, whereas the purchase above sent it as it was before.
  EXPECT_NE(call.body.find("True/False"), std::string::npos) << call.body;
  RunFor(0.5);
  EXPECT_TRUE(Hopi().TokenEventBonusList[0].Bonus_Get);
  EXPECT_FALSE(popup->IsBonusClaiming());
  // Once the first bonus is claimed the bar moves on to the second. The spent total is kept, so 80
  // now counts towards 200.
  EXPECT_EQ(popup->TargetBonus(), &Hopi().TokenEventBonusList[1]);
  EXPECT_EQ(popup->_bonusTMP->text(), "80/200");
}

TEST_F(TokenEventPopupTest, AProductsInformationOpensTheScreenOfItsKind) {
  struct Case {
    const char* event;
    const char* type;
    const char* index;
    const char* screen;
  };
  // Currency opens the inventory information, while furniture and clothing share the item screen.
  for (const Case& c : {Case{"Event_Hopi", "Currency", "100", "InvenInfo"},
                        Case{"Event_Hopi", "Furniture", "Sunflower_01", "ItemInfo"},
                        Case{"Event_Circus", "Customize", "Hat_0004", "ItemInfo"}}) {
    SCOPED_TRACE(c.index);
    Popup_TokenEvent* popup = Open(c.event);
    ASSERT_NE(popup, nullptr);
    RunFor(0.5);
    Box_TokenEventShop* box = ShopBox(*popup, c.type, c.index);
    ASSERT_NE(box, nullptr);
    box->OnShowItemInfo();
    RunFrames(4);
    EXPECT_TRUE(Managers::UI().IsPopupVisible(c.screen));
    // Two cases in a row expect ItemInfo, so each screen is closed again; otherwise the next check
    // could pass on the one still open.
    Managers::UI().HidePopup(c.screen);
    RunFrames(30);
  }
}

}  // namespace
