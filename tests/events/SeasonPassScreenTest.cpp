// The season-pass screens: the track's width and cell states, a diamond cell's claim through the
// server (refused taps meanwhile, a refused grant leaves it claimable), the paid track without the
// paid pass, the mission rows, the level purchase and its price, the buy button's product check,
// and the remodel pass's first close.
#include "support/RecordFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/PassDataHandler.h"
#include "engine/net/MemoryTransport.h"
#include "engine/platform/Store.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/PassManager.h"
#include "events/pass/Box_Pass_Mission.h"
#include "events/pass/Box_Pass_Reward.h"
#include "events/pass/Panel_SeasonPass.h"
#include "events/pass/PassLookups.h"
#include "events/pass/PassTypes.h"
#include "events/pass/Popup_SeasonPass.h"
#include "events/pass/Popup_SeasonPass_Mission.h"
#include "events/pass/Popup_SeasonPass_PurchaseLv.h"
#include "missions/TutorialManager.h"
#include "missions/guides/GuideLayout.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/http/HttpManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SeasonPass.h"
#include "support/StandInObject.h"

namespace {

using engine::net::MemoryTransport;
using testing_support::RecordTest;

class SeasonPassScreenTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    RegisterPassTypes();
    PlayerLogic::ResetStatics();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer is taken before the move, since the Http layer owns the transport afterwards
    // and t is empty. Tests use mem to set replies and to read back the requests sent.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"},"player_cash":{"cash":9}}})");
    for (const char* name : {"MailReward", "InvenInfo", "CheckError", "Shop_NotEnough_Moneys", "IAPSpecialPack", "CelebInfo"})
      StandInPopup::Register(name);
    EventData e;
    // One payload carries the kind, a colon and then both pass codes separated by a semicolon.
    e.payload = "SeasonPass:SeasonPass_Manco;Event_Remodel";
    // Unix seconds in the year 2096, so neither pass runs out during a test.
    e.end_at = 4000000000;
    EventLogic::EventList = std::vector<EventData>{e};
    data().PlayerData()->Level = 5;
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    EventLogic::EventList.reset();
    RecordTest::TearDown();
  }
  // Returns the live record, so writing through it changes what the screens read. The index must
  // exist, as the result is dereferenced at once: 10000 is SeasonPass_Manco and 10001 is
  // Event_Remodel.
  Json_Client_SeasonPass& Row(int32_t idx) { return *DataFinder::Pass().FindClientSeasonPassBy(idx); }
  // Initialises the pass manager before the popup, so row changes made by the test are taken in.
  // The callback holds its own copies of code and id and hands them to the popup instance; half a
  // second then lets the opening finish. Gives null when there is no instance.
  Popup_SeasonPass* Open(const std::string& code, int32_t id) {
    Managers::Pass().Init();
    Managers::UI().ShowPopup("SeasonPass", [code, id] {
      SendPopupInit(Managers::UI().Popups().Instance("Popup_SeasonPass"), code, id);
    });
    RunFor(0.5);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_SeasonPass");
    return go ? go->GetComponent<Popup_SeasonPass>() : nullptr;
  }
  static bool Shown(const char* popup) { return Managers::UI().IsPopupVisible(popup); }
  MemoryTransport* mem = nullptr;
};

TEST_F(SeasonPassScreenTest, TheTrackIsSizedByItsLevelsAndAtZeroExperienceOnlyLevelOneIsClaimable) {
  const struct {
    const char* code;
    int32_t id;
    float width;
  } cases[] = {{"SeasonPass_Manco", 10000, 2640}, {"Event_Remodel", 10001, 4100}};
  for (const auto& c : cases) {
    Popup_SeasonPass* popup = Open(c.code, c.id);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_listPanel->GetComponent<engine::ui::RectTransform>()->sizeDelta.x, c.width) << c.code;
    // The cell lists count from zero, so index 0 is level 1 and index 3 is level 4. With no
    // experience level 1 already counts as reached, while level 2 stays locked.
    EXPECT_TRUE(popup->_freeList[0]->Rewardable) << c.code;
    EXPECT_FALSE(popup->_freeList[1]->Rewardable) << c.code;
    EXPECT_TRUE(popup->_freeList[1]->_rewardLock->activeSelf()) << c.code;
    EXPECT_FALSE(popup->_payList[0]->Rewardable) << "reached, but the paid pass is not owned";
    // Reached and claimable are separate states: the paid cell has the reached sprite although
    // Rewardable is false.
    EXPECT_EQ(popup->_payList[0]->_boxPanel->sprite, "Pass_Box_Reached");
    EXPECT_TRUE(popup->_lockContent->activeSelf());
    // The next case opens the same popup with another pass, so this one is closed and given time
    // to finish first.
    popup->ForcedHide();
    RunFor(0.5);
  }
}

TEST_F(SeasonPassScreenTest, ADiamondCellWaitsForTheServerAndARefusalLeavesItClaimable) {
  Row(10000).PassExp = 1000;  // level 5: level 4's free reward is five diamonds
  Popup_SeasonPass* popup = Open("SeasonPass_Manco", 10000);
  ASSERT_NE(popup, nullptr);
  Box_Pass_Reward* cell = popup->_freeList[3];
  ASSERT_TRUE(cell->Rewardable);
  // Holding the answer back for ten frames leaves a span in which the claim is still open, so the
  // second tap falls inside it. The 20 frames run below outlast the delay.
  mem->SetDelayFrames(10);
  mem->Reply("cash/earn", 422, R"({"message":"refused"})");
  cell->OnSelect();
  EXPECT_TRUE(cell->Claiming());
  cell->OnSelect();
  RunFrames(20);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1) << "the second tap was refused";
  const auto call = mem->RequestsTo("cash/earn").back();
  EXPECT_NE(call.url.find("type=Reward_SeasonPass&sub_id=5"), std::string::npos) << call.url;
  // The request already carries the record with the fourth flag set, while the live row changes
  // only after a granted answer. That is why the row still reads false for level 4 after the
  // refusal.
  EXPECT_NE(call.body.find("false/false/false/true/false"), std::string::npos) << "the dump marks level 4 claimed";
  EXPECT_FALSE(cell->Claiming());
  EXPECT_TRUE(cell->Rewardable);
  // Four times "false/" is 24 characters, so this compares the flags of levels 1 to 4. After the
  // grant the fourth entry is "true/", one character shorter, hence 23 below.
  EXPECT_EQ(Row(10000).FreeOwned.substr(0, 24), "false/false/false/false/");

  mem->Reply("cash/earn", 200, R"({"response":{}})");
  // The same cell is tapped again with nothing reset by the test, so this also shows that the
  // refusal ended the earlier claim.
  cell->OnSelect();
  RunFor(0.5);
  EXPECT_EQ(Row(10000).FreeOwned.substr(0, 23), "false/false/false/true/");
  EXPECT_TRUE(cell->Owned());
  EXPECT_TRUE(cell->_rewardOwned->activeSelf()) << "the pass save redrew the open popup";
  EXPECT_TRUE(Shown("MailReward"));

  // A reached paid cell without the paid pass shows what it holds.
  popup->_payList[0]->OnSelect();
  RunFor(0.5);
  EXPECT_TRUE(Shown("InvenInfo"));
  const auto args = StandInPopup::Find("InvenInfo")->InitArgs<std::string, std::string>(0);
  EXPECT_EQ(args, std::make_tuple(std::string("Item"), std::string("101")));
}

TEST_F(SeasonPassScreenTest, AMissionPastItsTargetShowsItAtTheTopAndItsClaimRaisesTheLevel) {
  // The missions are separated by @, each holding its count and its claimed flag. The second one
  // stands at 12 against a target of 10 and is unclaimed, so it is ready to claim. The row is
  // written before Open because the pass reads it while opening.
  Row(10000).PassMissionState = "0/False@12/False@0/False@0/False@0/False@0/False@0/False@0/False@0/False@0/False@0/False";
  Popup_SeasonPass* pass = Open("SeasonPass_Manco", 10000);
  ASSERT_NE(pass, nullptr);
  EXPECT_TRUE(pass->_panelPass->_missionNotice->activeSelf());
  Managers::UI().ShowPopup("SeasonPass_Mission");
  // The pass popup stays open beneath the mission popup, which lets the checks after the claim see
  // its level text and notice change.
  RunFor(0.5);
  auto* popup = Managers::UI().Popups().Instance("Popup_SeasonPass_Mission")->GetComponent<Popup_SeasonPass_Mission>();
  // The ready mission is second in the record but first on screen, because claimable rows are
  // sorted to the top.
  Box_Pass_Mission* top = popup->_content->FirstChild()->GetComponent<Box_Pass_Mission>();
  ASSERT_EQ(top->missionData.Name, "SellFood");
  EXPECT_EQ(top->_progressTMP->text(), "10/10");
  EXPECT_TRUE(top->_panelCompleteable->activeSelf());
  // The cut to the target is made in the loaded mission data too, not just in the text: 12 becomes
  // 10.
  EXPECT_EQ(Managers::Pass().FindPass("SeasonPass_Manco")->PassMissionDataList[1].Count, 10);

  // The claim takes effect within the call, so no time is run before the checks. Its 100
  // experience lifts the row from 0 to level 2.
  top->OnCopmlete();
  EXPECT_EQ(Row(10000).PassExp, 100);
  EXPECT_EQ(Row(10000).PassLevel, 2);
  EXPECT_TRUE(top->_panelComplete->activeSelf());
  EXPECT_EQ(popup->_content->child(popup->_content->childCount() - 1), top->gameObject()) << "claimed rows go last";
  EXPECT_EQ(pass->_panelPass->_levelTMP->text(), "2");
  EXPECT_FALSE(pass->_panelPass->_missionNotice->activeSelf());
}

TEST_F(SeasonPassScreenTest, ALevelCostsExactlyOneHundredDiamondsAndTheLiveRowTakesTheLevelsEnd) {
  // Level 4 of thresholds 1000 apart, 3500 experience.
  for (auto& model : data().Model_SeasonPassList)
    if (model.Index == 10000) model.TargetExp = "1000/2000/3000/4000/5000/6000/7000/8000/9000/10000/11000/12000/13000/14000/15000/16000/17000/18000/19000/20000";
  // Only the experience is written; the level is worked out from it during opening. 3500 has
  // passed 1000, 2000 and 3000 but not 4000, which gives level 4.
  Row(10000).PassExp = 3500;
  Popup_SeasonPass* pass = Open("SeasonPass_Manco", 10000);
  ASSERT_EQ(Row(10000).PassLevel, 4);
  EXPECT_TRUE(pass->_purchaseLvBtn->gameObject()->activeSelf());

  // One diamond below the price. The shortage is found before any request is sent: the purchase
  // popup closes, the shortage popup opens and cash/use is never called.
  Managers::Game().PlayerCash = 99;
  pass->OnPurchaseLv();
  RunFor(0.5);
  Managers::UI().Popups().Instance("Popup_SeasonPass_PurchaseLv")->GetComponent<Popup_SeasonPass_PurchaseLv>()->OnPurchase();
  RunFor(0.5);
  EXPECT_TRUE(Shown("Shop_NotEnough_Moneys"));
  EXPECT_FALSE(Shown("SeasonPass_PurchaseLv"));
  EXPECT_EQ(mem->CountTo("cash/use"), 0);

  // Exactly the price is enough, so the limit itself counts as affordable.
  Managers::Game().PlayerCash = 100;
  mem->Reply("cash/use", 200, R"({"response":{}})");
  pass->OnPurchaseLv();
  RunFor(0.5);
  auto* buy = Managers::UI().Popups().Instance("Popup_SeasonPass_PurchaseLv")->GetComponent<Popup_SeasonPass_PurchaseLv>();
  EXPECT_EQ(buy->_curLvTMP->text(), "4");
  EXPECT_EQ(buy->_nextLvTMP->text(), "5");
  buy->OnPurchase();
  RunFor(0.5);
  ASSERT_EQ(mem->CountTo("cash/use"), 1);
  const auto call = mem->RequestsTo("cash/use").back();
  EXPECT_NE(call.url.find("type=Buy_SeasonPassLevel&sub_id=1"), std::string::npos) << call.url;
  // The pass record travels as a JSON string inside the JSON body, which is why its quotes are
  // escaped. The record sent and the live row hold different experience: 4500 in the request, 4000
  // in the row. Both lie in level 5, which runs from 4000 up to 5000.
  EXPECT_NE(call.body.find("\\\"PassLevel\\\":5,\\\"PassExp\\\":4500"), std::string::npos) << call.body;
  EXPECT_EQ(Row(10000).PassExp, 4000) << "the live row jumps to level 4's end";
  // Standing exactly on the threshold of 4000 already counts as the next level.
  EXPECT_EQ(Row(10000).PassLevel, 5);
  EXPECT_FALSE(Shown("SeasonPass_PurchaseLv"));

  // At the last level the button hides; on the remodel pass it never shows.
  Row(10000).PassExp = 20000;
  // Writing the row does not redraw anything by itself. UpdateLevel works the level out again and
  // refreshes the open popup; 20000 equals the last threshold.
  Managers::Pass().UpdateLevel();
  EXPECT_FALSE(pass->_purchaseLvBtn->gameObject()->activeSelf());
  pass->ForcedHide();
  RunFor(0.5);
  EXPECT_FALSE(Open("Event_Remodel", 10001)->_purchaseLvBtn->gameObject()->activeSelf());
}

TEST_F(SeasonPassScreenTest, ThePaidPassIsBuyableOnlyWhenTheServerAnswersTrue) {
  // The comparison is exact: "True" enables the button, while "true" or a missing field leaves it
  // visible but not pressable.
  const struct {
    const char* reply;
    bool enabled;
  } cases[] = {{R"({"response":{"available":"True"}})", true},
               {R"({"response":{"available":"true"}})", false},
               {R"({"response":{}})", false}};
  for (const auto& c : cases) {
    mem->Reply("shop/product_check", 200, c.reply);
    Popup_SeasonPass* popup = Open("SeasonPass_Manco", 10000);
    // The product check is sent when the popup opens, so its reply is set before Open and a few
    // frames are run for the answer to arrive.
    RunFrames(5);
    EXPECT_TRUE(popup->_purchaseBtn->gameObject()->activeSelf());
    EXPECT_EQ(popup->_purchaseBtn->interactable, c.enabled) << c.reply;
    popup->ForcedHide();
    RunFor(0.5);
  }
}

TEST_F(SeasonPassScreenTest, OnlyACompletedStorePurchaseOpensThePaidTrack) {
  using engine::platform::PurchaseOutcome;
  using engine::platform::Store;
  // The purchase needs a store that knows the product. Together with the "True" reply this makes
  // the button pressable, which is asserted before any purchase is tried.
  Store::SetProducts({{"morvantle.pass.seasonmanco", 9.99, "USD", "Season pass"}});
  mem->Reply("shop/product_check", 200, R"({"response":{"available":"True"}})");
  Popup_SeasonPass* popup = Open("SeasonPass_Manco", 10000);
  RunFrames(5);
  ASSERT_TRUE(popup->_purchaseBtn->interactable);
  // Both outcomes run on the same open popup, so an unsuccessful try also has to leave it ready
  // for the next one.
  for (PurchaseOutcome outcome : {PurchaseOutcome::Failed, PurchaseOutcome::Cancelled}) {
    Store::SetOutcome(outcome);
    popup->OnPurchase();
    RunFrames(5);
    EXPECT_FALSE(Row(10000).PassPurchase) << engine::platform::PurchaseOutcomeName(outcome);
    EXPECT_TRUE(popup->_lockContent->activeSelf());
    EXPECT_FALSE(popup->_payList[0]->Rewardable);
  }
  EXPECT_TRUE(mem->RequestsTo("shop/purchase").empty()) << "nothing to check";
  // Completed: the server checks it, keeping the pass record as it will be, before it opens.
  mem->Reply("shop/purchase", 200, R"({"response":{"player_cash":{"cash":9},"diamonds":0}})");
  Store::SetOutcome(PurchaseOutcome::Complete);
  popup->OnPurchase();
  RunFrames(5);
  ASSERT_EQ(mem->RequestsTo("shop/purchase").size(), 1u);
  const std::string body = mem->RequestsTo("shop/purchase").front().body;
  // The product is a plain field of the body, whereas PassPurchase sits inside the escaped record
  // string, hence the backslashes in the second pattern.
  EXPECT_NE(body.find(R"("product":"morvantle.pass.seasonmanco")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"(\"PassPurchase\":true)"), std::string::npos) << body;
  EXPECT_TRUE(Row(10000).PassPurchase);
  // The popup was not reopened: the lock, the buy button and the paid cells are all redrawn in
  // place once the purchase is granted.
  EXPECT_FALSE(popup->_lockContent->activeSelf());
  EXPECT_FALSE(popup->_purchaseBtn->gameObject()->activeSelf());
  EXPECT_TRUE(popup->_payList[0]->Rewardable) << "the reached paid cell can be claimed now";
  // The store is static, so the product set here is removed again for later tests.
  Store::Clear();
}

TEST_F(SeasonPassScreenTest, TheLessonsHandPointsAtTheRemodelPassesLevelAreaAndElsewhereAtTheMissions) {
  // The layer that guides are placed on is built by hand and has to exist before Open, because the
  // guide is created while the popup opens.
  engine::GameObject* layer = testing_support::CreateStandInObject("UI_TouchGuide");
  auto* layerRect = layer->AddComponent<engine::ui::RectTransform>();
  auto* guides = layer->AddComponent<UI_TouchGuide>();
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  // The tutorial flag and this key together let the opening popup start its lesson.
  tutorial.AddKey(TutorialKey::SeasonPass);
  const struct {
    const char* code;
    int32_t id;
    const char* target;
  } cases[] = {{"Event_Remodel", 10001, "LevelProgress"}, {"SeasonPass_Manco", 10000, "Btn_Mission"}};
  for (const auto& c : cases) {
    Popup_SeasonPass* popup = Open(c.code, c.id);
    ASSERT_FALSE(guides->Guides().empty()) << c.code;
    // The newest guide is the last in the list. The list holds handles, so the guide behind one is
    // checked for null before use.
    TouchGuide* guide = guides->Guides().back().Get();
    ASSERT_NE(guide, nullptr);
    engine::GameObject* target = pass_lookups::FindDescendant(popup->gameObject(), c.target);
    ASSERT_NE(target, nullptr);
    // The target and the ring have different parents, so the target's place is first converted to
    // the layer's local coordinates; only then can the two positions be compared.
    const engine::Vector2 expected = guide_layout::LocalPointOf(target, layerRect);
    const engine::Vector3 ring = guide->_circleRect->gameObject()->transform().localPosition();
    EXPECT_FLOAT_EQ(ring.x, expected.x) << c.code;
    EXPECT_FLOAT_EQ(ring.y, expected.y) << c.code;
    popup->ForcedHide();
    RunFor(0.5);
    // Clears the guide of this case, so the next one reads the guide made by its own opening.
    guides->Disable(false);
  }
  tutorial.IsTutorial = false;
}

TEST_F(SeasonPassScreenTest, OnlyTheFirstCloseOfTheRemodelPassOpensTheStepPackOffer) {
  Popup_SeasonPass* popup = Open("Event_Remodel", 10001);
  // Uses Hide, the ordinary close, rather than ForcedHide, because the offer follows from this
  // path.
  popup->Hide();
  RunFor(0.5);
  EXPECT_EQ(Managers::Pass().CurSeasonPass, nullptr);
  EXPECT_FALSE(Shown("IAPSpecialPack")) << "0.55 s later";
  // Brings the total to 0.7 seconds, past the delay of 0.55 that the check at 0.5 had not yet
  // reached.
  RunFor(0.2);
  EXPECT_TRUE(Shown("IAPSpecialPack"));
  // This flag is kept in the player record and marks the offer as made, so the second close below
  // brings nothing.
  EXPECT_TRUE(data().PlayerData()->IAP_Open_Deco_SpecialPack);
  // Closed here so that the last check cannot see the popup left over from the first offer.
  StandInPopup::Find("IAPSpecialPack")->Close();
  RunFor(0.5);

  popup = Open("Event_Remodel", 10001);
  popup->Hide();
  // Waits far beyond the 0.55 seconds, so a late offer would be noticed as well.
  RunFor(1.5);
  EXPECT_FALSE(Shown("IAPSpecialPack"));
}

}  // namespace
