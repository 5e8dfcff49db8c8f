// The information desk's special-decoration tab: the list and the detail page, the purchase with
// the server's acceptance or refusal, and the Chur upgrade after the first remodel.
#include "restaurant/StationSceneFixture.h"

#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/UpgradeDataHandler.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "data/handlers/TranslateHandler.h"
#include "housing/decorations/SpecialDeco.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/management/Box_SpecialDeco.h"
#include "restaurant/management/Panel_Management_SpecialDeco.h"
#include "restaurant/management/Panel_Management_SpecialDeco_Detail.h"
#include "restaurant/management/Popup_Management_Infodesk.h"
#include "server/DumpData.h"
#include "server/OxtelService.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SpecialDeco.h"

namespace {

using testing_support::StationSceneTest;

// Follows a special decoration from its purchase request in town, through the information desk's
// tab and detail page, to the purchase, the reveal and later upgrades. The tests share the loaded
// town, in which decoration 1 is the usual subject, and an in-memory server whose replies are set
// before a purchase is tried. A purchase changes the record only after the server's reply has been
// handled, whereas an upgrade takes Chur and raises the level within the call. Much of the
// checking is about which of the detail page's three panels is showing.
class SpecialDecoPanelTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    mem = UseMemoryServer();
    DataManager& data = Managers::Data();
    // The table and records are loaded before the town, because a decoration looks up its static
    // row as it starts and joins no list without one.
    LoadTable("SpecialDeco", data.Model_SpecialDecoList);
    LoadRecords("SpecialDeco", data.Client_SpecialDecoList);
    Managers::Resource().Load();  // the icon atlases
    RunFor(2);
    // The word Replace in the effect text is filled in with the decoration's value, so the detail
    // page reads "Food price +5%".
    OxtelService::codeDict = {{"Set_Effect_01", "Food price +Replace%"}, {"SpecialDeco_Carousel", "Carousel"}};
    OxtelService::DumpLists.clear();
    LoadTown();
  }
  static engine::GameObject* Instance(const std::string& name) { return Managers::UI().Popups().Instance("Popup_" + name); }
  static bool DeskShown() {
    return Managers::UI().Popups().StateOf(Instance("Management_Infodesk")) == PopupFacility::State::Shown;
  }
  // Skips handles that no longer lead to a decoration and returns null when none has index 1.
  static SpecialDeco* Carousel() {
    for (const auto& h : Managers::FoodMarket().SpecialDecoList)
      if (SpecialDeco* deco = h.Get(); deco && deco->Index() == 1) return deco;
    return nullptr;
  }
  static Popup_Management_Infodesk* Desk() {
    engine::GameObject* go = Instance("Management_Infodesk");
    return go ? go->GetComponent<Popup_Management_Infodesk>() : nullptr;
  }
  // Goes through Desk() without a null check, so it may be called only once the desk popup exists.
  static Panel_Management_SpecialDeco_Detail* Detail() { return Desk()->_specialDecoSwitch->_detailPanel; }
  static bool Shown(const engine::GameObject* go) { return go->activeSelf(); }
  static bool SilhouetteShown(const SpecialDeco* deco) { return deco->_silhouettes.at(0)->activeSelf(); }
  static std::shared_ptr<Json_Client_SpecialDeco> Record(int32_t index) {
    return DataFinder::Upgrade().FindClientSpecialDecoIdxBy(index);
  }
  // The decoration's own purchase request in town, up to its detail page.
  Panel_Management_SpecialDeco_Detail* RequestPurchase(SpecialDeco* deco) {
    deco->ShowPurchasePopup();
    // The desk and the detail page appear one after the other, so each gets its own wait. Detail()
    // is first used when the desk is known to be shown.
    EXPECT_TRUE(RunUntil(DeskShown, 2));
    EXPECT_TRUE(RunUntil([] { return Shown(Detail()->gameObject()); }, 1));
    return Detail();
  }

  engine::net::MemoryTransport* mem = nullptr;
};

TEST_F(SpecialDecoPanelTest, APurchaseRequestOpensTheDetailAShortWhileAfterTheTab) {
  SpecialDeco* deco = Carousel();
  ASSERT_NE(deco, nullptr);
  deco->ShowPurchasePopup();
  // Waiting for the tab and not for the page stops the run in the short gap between them, where
  // touches are blocked and the detail is still hidden.
  ASSERT_TRUE(RunUntil([] { return Desk() && Desk()->SelectedCategory() == "SpecialDeco"; }, 2));
  EXPECT_TRUE(Managers::Game().IsTouchBlock()) << "touches wait for the detail";
  EXPECT_FALSE(Shown(Detail()->gameObject()));
  ASSERT_TRUE(RunUntil([] { return Shown(Detail()->gameObject()); }, 1));
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  Panel_Management_SpecialDeco_Detail* detail = Detail();
  EXPECT_FALSE(Shown(Desk()->_specialDecoSwitch->_defaultPanel));
  EXPECT_EQ(detail->Deco(), deco);
  EXPECT_TRUE(SilhouetteShown(deco));
  EXPECT_EQ(detail->_imgIcon->sprite, "Icon_SpecialDeco_Carousel_Off");
  EXPECT_EQ(detail->_txtName->text(), "Carousel");
  EXPECT_EQ(detail->_txtStats->text(), "Food price +5%\n<sprite=11>40");
  EXPECT_EQ(detail->_txtPrice->text(), "<sprite=1>200");
  EXPECT_TRUE(Shown(detail->_purchasePanel));
  EXPECT_FALSE(Shown(detail->_upgradePanel));
  EXPECT_FALSE(Shown(detail->_notUpgradablePanel));

  detail->OnHide();  // the detail's back button
  EXPECT_TRUE(Shown(Desk()->_specialDecoSwitch->_defaultPanel));
  EXPECT_FALSE(Shown(detail->gameObject()));
  EXPECT_FALSE(SilhouetteShown(deco));

  // With the tab open already, a cell's detail control and a second request open the page at once.
  Desk()->BoxSpecialDecoList().at(0)->OnShowUpgrade();
  EXPECT_TRUE(Shown(detail->gameObject()));
  EXPECT_TRUE(SilhouetteShown(deco));
  auto* other = engine::GameObject::Create("Deco_2");
  // The object stays inactive until the index is set, so the component starts with index 2 already
  // in place.
  other->SetActive(false);
  auto* second = other->AddComponent<SpecialDeco>();
  second->_index = 2;
  other->SetActive(true);
  RunFrames(1);
  Desk()->_specialDecoSwitch->OnSelect(second);
  EXPECT_EQ(detail->Deco(), second);
  EXPECT_FALSE(SilhouetteShown(deco)) << "the page moved to another decoration";
  detail->OnHide();
  // The desk is still open here, so the page shows without any frame being run, unlike the first
  // request.
  deco->ShowPurchasePopup();
  EXPECT_TRUE(Shown(detail->gameObject()));
}

TEST_F(SpecialDecoPanelTest, AnAcceptedPurchaseMarksTheDecorationRevealsItAndClosesTheDesk) {
  mem->Reply("cash/use", 200, R"({"response":{}})");
  mem->Reply("player/info", 200, R"({"response":{"player_cash":{"cash":0}}})");
  Managers::Game().PlayerCash = 500;
  Managers::Data().Check_DecoPoint();
  // The total is taken after Check_DecoPoint and before the purchase, so the 40 points checked
  // later are the gain from this decoration alone.
  const int decoPoints = Managers::Data().DecoPoint;
  SpecialDeco* deco = Carousel();
  Panel_Management_SpecialDeco_Detail* detail = RequestPurchase(deco);

  detail->TryPurchase();
  const auto calls = mem->RequestsTo("cash/use");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].url, "http://game.test/cash/use?type=FoodmarketDecoPurchase&sub_id=1");
  Dump dump;
  ASSERT_TRUE(engine::json::FromJson(calls[0].body, dump));
  ASSERT_EQ(dump.dump.size(), 1u);
  EXPECT_EQ(dump.dump[0].key, "SpecialDeco");
  std::vector<Json_Client_SpecialDeco> sent;
  ASSERT_TRUE(engine::json::FromJson(dump.dump[0].data, sent));
  // The request already marks decoration 1 as found while the live record does not, so what is
  // sent is the state as it will be after the sale.
  for (const auto& row : sent) EXPECT_EQ(row.IsFound, row.Index == 1) << row.Index;
  EXPECT_FALSE(Record(1)->IsFound) << "the record waits for the server";
  // The purchase panel goes away as soon as the request is sent, before any answer.
  EXPECT_FALSE(Shown(detail->_purchasePanel));
  detail->TryPurchase();  // a second press while waiting sends nothing
  EXPECT_EQ(mem->CountTo("cash/use"), 1);

  ASSERT_TRUE(RunUntil([] { return Record(1)->IsFound; }, 2));
  EXPECT_EQ(Managers::Data().DecoPoint, decoPoints + 40);
  // SetUp emptied DumpLists, so this entry was added since then.
  EXPECT_TRUE(OxtelService::DumpLists.count("SpecialDeco"));
  EXPECT_TRUE(RunUntil(
      [] { return Managers::UI().Popups().StateOf(Instance("Management_Infodesk")) == PopupFacility::State::Hidden; }, 1));
  EXPECT_FALSE(SilhouetteShown(deco));
  EXPECT_TRUE(RunUntil([deco] { return deco->_objects.at(0)->activeSelf(); }, 3)) << "the reveal";
}

TEST_F(SpecialDecoPanelTest, ARefusedPurchaseShowsTheUnboughtPageAgain) {
  mem->Reply("cash/use", 422, R"({"message":"NOT_ENOUGH_CASH"})");
  Managers::Game().PlayerCash = 500;
  Panel_Management_SpecialDeco_Detail* detail = RequestPurchase(Carousel());
  detail->TryPurchase();
  EXPECT_FALSE(Shown(detail->_purchasePanel));
  // The refusal is handled during these frames. It brings the purchase panel back and ends the
  // wait, which is why the next attempt sends a second request.
  RunFrames(10);
  EXPECT_FALSE(Record(1)->IsFound);
  EXPECT_FALSE(detail->IsPurchased());
  EXPECT_TRUE(Shown(detail->_purchasePanel));
  EXPECT_FALSE(Shown(detail->_notUpgradablePanel));
  detail->TryPurchase();  // may be tried again
  EXPECT_EQ(mem->CountTo("cash/use"), 2);
}

TEST_F(SpecialDecoPanelTest, ABoughtDecorationUpgradesWithChurOnceTheTownWasRemodelled) {
  // The record is set directly to bought at level 1, so this test needs no server reply.
  Record(1)->IsFound = true;
  Record(1)->SpecialDecoLv = 1;
  const struct {
    int32_t remodels;
    bool upgrade;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remodels);
    Managers::Data().PlayerData()->Count_Remodeling = c.remodels;
    Panel_Management_SpecialDeco_Detail* detail = RequestPurchase(Carousel());
    EXPECT_FALSE(Shown(detail->_purchasePanel));
    EXPECT_EQ(Shown(detail->_upgradePanel), c.upgrade);
    EXPECT_EQ(Shown(detail->_notUpgradablePanel), !c.upgrade);
    EXPECT_FALSE(SilhouetteShown(Carousel())) << "a bought decoration shows no silhouette";
  }

  Panel_Management_SpecialDeco_Detail* detail = Detail();
  UpgradeDataHandler& upgrade = DataFinder::Upgrade();
  // Builds the expected text with the value at the given level, then the value one level higher.
  // For level 1 it compares the values of levels 1 and 2.
  auto coinText = [&](int32_t level) {
    return "<sprite=0>" + TranslateHandler::ConvertValue(upgrade.CalculateSpecialDecoCoinValue(1, level)) +
           " > <color=#009D2F>" + TranslateHandler::ConvertValue(upgrade.CalculateSpecialDecoCoinValue(1, level + 1)) +
           "</color>";
  };
  EXPECT_EQ(detail->_txtCoinValue->text(), coinText(1));
  // The price and its text are kept from before the upgrade, because the page shows a different
  // price once the level has gone up.
  const engine::BigNumber price = detail->UpgradePrice();
  const std::string priceText = detail->_txtUpgradePrice->text();
  EXPECT_EQ(priceText, "<sprite=4>" + TranslateHandler::ConvertValue(price));

  // One Chur below the price is the closest amount that must still fail. The balance is set from
  // outside the page, so Check_Upgradeable is called by hand to refresh the button, which then
  // uses sprite 1.
  Managers::Game().SetChur(price - engine::BigNumber(1));
  detail->Check_Upgradeable();
  EXPECT_EQ(detail->_btnUpgradeImage->sprite, detail->_upgradeSprites[1]);
  detail->TryUpgrade();  // short of Chur: nothing
  EXPECT_EQ(Record(1)->SpecialDecoLv, 1);

  // Three times the price leaves exactly two after one upgrade, which shows that the price of
  // level 1 was taken once.
  Managers::Game().SetChur(price * engine::BigNumber(3));
  detail->Check_Upgradeable();
  EXPECT_EQ(detail->_btnUpgradeImage->sprite, detail->_upgradeSprites[0]);
  detail->TryUpgrade();
  EXPECT_EQ(Record(1)->SpecialDecoLv, 2);
  EXPECT_EQ(Managers::Game().Chur(), price * engine::BigNumber(2));
  EXPECT_EQ(detail->_txtCoinValue->text(), coinText(2));
  EXPECT_NE(detail->_txtUpgradePrice->text(), priceText);
}

TEST_F(SpecialDecoPanelTest, ADecorationIndexWithoutAStaticRowJoinsNoList) {
  // Index 99 gets a record but no static row, so the missing row alone must keep the decoration
  // out of the list. Its Index() then reads 0 and not 99.
  auto record = std::make_shared<Json_Client_SpecialDeco>();
  record->Index = 99;
  Managers::Data().Client_SpecialDecoList.push_back(record);
  auto* go = engine::GameObject::Create("Deco_99");
  go->SetActive(false);
  auto* deco = go->AddComponent<SpecialDeco>();
  deco->_index = 99;
  go->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(deco->Index(), 0);
  for (const auto& h : Managers::FoodMarket().SpecialDecoList) EXPECT_NE(h.Get(), deco);
}

}  // namespace
