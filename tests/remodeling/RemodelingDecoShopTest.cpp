// The decoration shop: the type tabs, the decoration list's order and states, buying with Chur,
// wearing, the bonus line, the roads to the screens that offer a decoration elsewhere, and the
// purchase confirmation.
#include "remodeling/RemodelingWorldFixture.h"

#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "remodeling/deco/Box_RemodelingDecoDetail.h"
#include "remodeling/deco/Box_RemodelingDecoTap.h"
#include "remodeling/deco/Popup_RemodelingDecoPurchase.h"
#include "remodeling/deco/RemodelingDecoPanel.h"
#include "remodeling/deco/RemodelingDecoTypeInfo.h"
#include "remodeling/objects/RemodelablePictures.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "support/AccumulationProbe.h"
#include "world/camera/CameraController.h"
#include "support/StandInObject.h"

namespace {

using testing_support::RemodelingWorldTest;
using State = Box_RemodelingDecoDetail::State;

// Receives the toasts: SetUp registers ShowMessage under its name and puts the probe on an object
// called "UI_GameMessage", so a test can count and compare the texts that arrive.
class ToastProbe : public engine::Component {
 public:
  void ShowMessage(std::string message) { messages.push_back(std::move(message)); }
  std::vector<std::string> messages;
};

// Builds the panel on a bare host object instead of opening the remodeling popup. The tests
// therefore choose the tab and fill the lists themselves through SetType, SetTapBox and
// SetDetailBox.
class RemodelingDecoShopTest : public RemodelingWorldTest {
 protected:
  void SetUp() override {
    RemodelingWorldTest::SetUp();
    DataManager& data = Managers::Data();
    LoadShared("tables/PlayerInventory.json", data.Model_PlayerInventoryList);
    LoadShared("defaults/Json_Client_PlayerInventory.json", data.Client_PlayerInventoryList);
    for (const char* popup : {"Shop_NotEnough_Moneys", "Shop", "DessertCafe", "IAPSpecialPack", "Remodeling"})
      StandInPopup::Register(popup);
    engine::ComponentRegistry::RegisterOperation<ToastProbe, std::string>("ShowMessage", &ToastProbe::ShowMessage);
    // Drops the lines written during the set-up, as the purchase test counts audit lines and
    // expects exactly one.
    ServerManager::ClearAuditLines();
    // A failed load ends SetUp here with toast and panel still null. GoogleTest then skips the
    // test body but still runs TearDown, which uses neither pointer.
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(2);
    // Made after the scene change, like the panel below, so that loading "Main" cannot take them
    // away.
    toast = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<ToastProbe>();
    panel = RemodelingDecoPanel::Make(engine::GameObject::Create("Popup_Host"));
    // An empty list, not an absent one: the optional holds a value and says that no event is
    // running.
    EventLogic::EventList = std::vector<EventData>{};
    // Fixed texts, so the tests know the placeholders to be filled ("{n}", "Replace") and the name
    // lengths: "Square" has six characters and "Market floor" twelve, one on each side of the
    // scrolling limit.
    OxtelService::codeDict = {{"RemodelingCount", "Remodel\n{n} times to unlock"},
                              {"Set_Effect_24", "Remodel Chur +Replace%"},
                              {"FloorSquare", "Square"},
                              {"FloorMarket", "Market floor"},
                              {"OuterWall_101", "Lantern wall"}};
  }
  // The event list and the text dictionary are static and outlive the fixture, so they are emptied
  // here to keep one test's events and names out of the next.
  void TearDown() override {
    EventLogic::EventList.reset();
    OxtelService::codeDict.clear();
    RemodelingWorldTest::TearDown();
  }

  // The decoration view of a type, its active boxes in list order.
  std::vector<Box_RemodelingDecoDetail*> Open(RemodelingDecoType type) {
    // Boxes are reused from one call to the next, so a pointer kept from an earlier Open may show
    // another row afterwards. It keeps its row only when the same type is opened again with the
    // same order.
    panel->SetDetailBox(type);
    return ActiveDetails();
  }
  std::vector<Box_RemodelingDecoDetail*> ActiveDetails() const {
    std::vector<Box_RemodelingDecoDetail*> boxes;
    // The panel keeps surplus boxes from longer lists, and IsActivated tells the ones in use from
    // those left over.
    for (const auto& h : panel->BoxDetailList())
      if (h && h->IsActivated) boxes.push_back(h.Get());
    return boxes;
  }
  static Box_RemodelingDecoDetail* ByCode(const std::vector<Box_RemodelingDecoDetail*>& boxes, const std::string& code) {
    for (auto* b : boxes)
      if (b->CodeName() == code) return b;
    // ADD_FAILURE marks the test as failed and prints the missing code, but does not stop it; the
    // caller gets null.
    ADD_FAILURE() << code;
    return nullptr;
  }
  static Popup_RemodelingDecoPurchase* PurchasePopup() {
    // Instances are looked up by the full name with "Popup_", while IsPopupVisible takes the short
    // one. The result is null as long as no instance exists.
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_RemodelingDecoPurchase");
    return go ? go->GetComponent<Popup_RemodelingDecoPurchase>() : nullptr;
  }
  static void SetChur(double value) { Managers::Game().SetChur(engine::BigNumber(value)); }
  static std::string Hex(const engine::Color& c) {
    char buf[8];
    // The cast cuts off the fraction, so 0.5 is added to round: a channel stored as 119.9999 of
    // 255 still gives 120, printed as "78". Alpha is left out.
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                  static_cast<int>(c.b * 255 + 0.5f));
    return std::string("#") + buf;
  }

  ToastProbe* toast = nullptr;
  RemodelingDecoPanel* panel = nullptr;
};

TEST_F(RemodelingDecoShopTest, EachTabListsItsOwnTypesInOrderAndReusesItsBoxes) {
  struct Case {
    bool areaType;
    std::vector<int> types;
  };
  // Long list, short list, long list again: the third round shows that coming back to a tab reuses
  // the seven boxes instead of adding to them.
  const Case cases[] = {{true, {5, 6, 7, 8, 9, 10, 11}}, {false, {0, 1, 2, 3, 4}}, {true, {5, 6, 7, 8, 9, 10, 11}}};
  for (const Case& c : cases) {
    panel->SetType(c.areaType);
    panel->SetTapBox();
    std::vector<int> shown;
    for (const auto& h : panel->BoxTapList())
      if (h->IsActivated) shown.push_back(static_cast<int>(h->Type));
    EXPECT_EQ(shown, c.types) << c.areaType;
    EXPECT_EQ(panel->BoxTapList().size(), 7u) << "boxes are made only for the longest list";
    EXPECT_TRUE(panel->_panelList->activeSelf());
    EXPECT_FALSE(panel->_prevBtn->activeSelf());
  }
  // The loop ended on the seven-type tab. Going back to the five-type tab rewrites boxes 0 to 4
  // and leaves box 5 with its earlier content, which is checked below.
  panel->SetType(false);
  panel->SetTapBox();
  Box_RemodelingDecoTap* square = panel->BoxTapList()[0].Get();
  ASSERT_EQ(square->Type, RemodelingDecoType::Floor_Square);
  EXPECT_EQ(square->_nameTMP->text(), "Square");
  EXPECT_FALSE(square->_nameScroll->activeSelf());
  EXPECT_TRUE(panel->BoxTapList()[5]->_nameScroll->activeSelf()) << "\"Market floor\" scrolls, left from the other tab";
  // The two icons have different sources: this one follows the decoration now worn, the category
  // icon depends on the type alone.
  EXPECT_EQ(square->_decoIcon->sprite, "Icon_" + DataFinder::Remodeling().GetEquipped(RemodelingDecoType::Floor_Square).DecoName);
  EXPECT_EQ(square->_categoryIcon->sprite, "Icon_FloorSquare");
}

TEST_F(RemodelingDecoShopTest, NamesLongerThanSixCharactersScroll) {
  struct Case {
    const char* text;
    bool scrolls;
  };
  // Six characters stay still and seven scroll. The last text is six characters of three bytes
  // each, so a count of its 18 bytes would wrongly make it scroll.
  const Case cases[] = {{"ABCDEF", false}, {"ABCDEFG", true}, {"", false}, {"\xE5\xA3\x81\xE7\xB4\x99\xE5\xA3\x81\xE7\xB4\x99\xE5\xA3\x81\xE7\xB4\x99", false}};
  for (const Case& c : cases) EXPECT_EQ(remodeling_deco::NameScrolls(c.text), c.scrolls) << c.text;
  panel->SetType(true);
  panel->SetTapBox();
  for (const auto& h : panel->BoxTapList()) {
    const bool longName = h->_nameTMP->text().size() > 6;
    // The scrolling and the plain label exclude each other: a box shows one and hides the other.
    EXPECT_EQ(h->_nameScroll->activeSelf(), longName) << h->_nameTMP->text();
    EXPECT_EQ(h->_nameTMP->gameObject()->activeSelf(), !longName);
  }
}

TEST_F(RemodelingDecoShopTest, ATypeTapFocusesItsObjectAndListsFirstThenPackagesThenByPrice) {
  panel->SetType(true);
  panel->SetTapBox();
  Box_RemodelingDecoTap* wall = nullptr;
  for (const auto& h : panel->BoxTapList())
    if (h->Type == RemodelingDecoType::OuterWall) wall = h.Get();
  ASSERT_NE(wall, nullptr);
  CameraController* camera = Managers::Game().Camera.Get();
  ASSERT_NE(camera, nullptr);
  // One tap does two things: it starts the camera move and replaces the type list with the
  // decoration list.
  wall->OnSelected();
  EXPECT_TRUE(camera->IsFocusing());
  RunFor(0.3);
  EXPECT_NEAR(camera->MainCamera()->orthographicSize, 18, 0.01);
  const engine::Vector3 at = camera->transform().position();
  // The focus point passes through the same boundary correction as the camera, because the view at
  // size 18 may not be able to centre on the raw point.
  const engine::Vector3 expected = camera->GetPositionWithBoundary({-60, 10, 0}, 18);
  EXPECT_NEAR(at.x, expected.x, 0.01);
  EXPECT_NEAR(at.y, expected.y, 0.01);
  EXPECT_TRUE(panel->_panelDetail->activeSelf());
  EXPECT_TRUE(panel->_prevBtn->activeSelf());

  // Table order: first "0", "300", two Money 2 rows, "100", "200", then three event rows at "1000".
  const auto rows = Rows(RemodelingDecoType::OuterWall);
  // Row 1, priced "300", moves behind "100" and "200", and rows of equal price keep their table
  // order. Compared as text, "1000" would come before "200", so the prices have to be compared as
  // numbers.
  std::vector<std::string> expectedOrder{rows[0].CodeName, rows[2].CodeName, rows[3].CodeName, rows[4].CodeName,
                                         rows[5].CodeName, rows[1].CodeName, rows[6].CodeName, rows[7].CodeName,
                                         rows[8].CodeName};
  std::vector<std::string> listed;
  for (auto* b : ActiveDetails()) listed.push_back(b->CodeName());
  EXPECT_EQ(listed, expectedOrder);
  // The types end at 11, so 12 is the first value outside them.
  EXPECT_EQ(remodeling_deco::FocusPoint(static_cast<RemodelingDecoType>(12)).x, 0) << "outside the types: the origin";
}

TEST_F(RemodelingDecoShopTest, AShorterListHidesTheSurplusAndAddsNoBoxTwice) {
  auto& model = Managers::Data().Model_RemodelingList;
  // Keeps only the first three rows of this category, which gives one list that is shorter than
  // the others. It must happen before the list is opened.
  std::erase_if(model, [](const Json_Model_Remodeling& r) { return r.Category == 11 && r.Index % 100 > 3; });
  EXPECT_EQ(Open(RemodelingDecoType::OuterWall).size(), 9u);
  EXPECT_EQ(Open(RemodelingDecoType::BlockingRod).size(), 3u);
  EXPECT_EQ(Open(RemodelingDecoType::Tree).size(), 9u);
  EXPECT_EQ(panel->BoxDetailList().size(), 9u);
  // The size alone would not reveal a box entered twice; nine distinct pointers in a list of nine
  // do.
  std::set<const Box_RemodelingDecoDetail*> unique;
  for (const auto& h : panel->BoxDetailList()) unique.insert(h.Get());
  EXPECT_EQ(unique.size(), 9u);
  Open(RemodelingDecoType::BlockingRod);
  int hidden = 0;
  for (const auto& h : panel->BoxDetailList()) hidden += !h->gameObject()->activeSelf();
  // Nine boxes were made for the longest list and three are in use, which leaves six hidden.
  EXPECT_EQ(hidden, 6);
  panel->OnPrevButton();
  EXPECT_TRUE(panel->_panelList->activeSelf());
  EXPECT_FALSE(panel->_panelDetail->activeSelf());
}

TEST_F(RemodelingDecoShopTest, TheStateFollowsTheRecordThePackagesAndTheEventWindow) {
  const auto rows = Rows(RemodelingDecoType::Statue);
  // Set before the list is opened, so that the boxes find the record already owned when they are
  // built.
  Record(rows[1].Index)->Owned = true;
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  EventData running;
  running.payload = "{\"code\":\"Event_Remodel\"}";
  // The window reaches an hour to either side of the server's time, so the time the test itself
  // takes cannot move it out.
  running.start_at = now - 3600;
  running.end_at = now + 3600;
  EventData over = running;
  over.payload = "{\"code\":\"Event_Xmas25\"}";
  // The start is copied from the running event and lies in the past, so only the end, one second
  // ago, rules this event out.
  over.end_at = now - 1;
  EventLogic::EventList = std::vector<EventData>{running, over};

  struct Case {
    std::size_t row;
    State state;
    // Index into _stateObjects of the single active marker. The state alone does not decide it:
    // NeedToIAP shows object 4 for rows 2 and 7, but none for row 6.
    int shownObject;  // -1: none shown
  };
  const Case cases[] = {
      {0, State::Equipped, 0},   {1, State::Owned, 1}, {5, State::NeedToPurchase, 2}, {2, State::NeedToIAP, 4},
      {6, State::NeedToIAP, -1},  // "SpecialPack" while the pack is not offered: no marker
      {7, State::NeedToIAP, 4},   // "Event_Remodel" running
      {8, State::None, 3},        // "Event_Xmas25" over
  };
  const auto boxes = Open(RemodelingDecoType::Statue);
  for (const Case& c : cases) {
    Box_RemodelingDecoDetail* box = ByCode(boxes, rows[c.row].CodeName);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CurrentState(), c.state) << rows[c.row].CodeName;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(box->_stateObjects[static_cast<std::size_t>(i)]->activeSelf(), i == c.shownObject)
          << rows[c.row].CodeName << " object " << i;
  }
  EventLogic::EventList = std::vector<EventData>{};  // the event left the list: not running
  // The boxes were built while the event ran. This call makes them work out their state again, and
  // row 7 goes from NeedToIAP to None.
  panel->UpdateStateAllBox();
  EXPECT_EQ(ByCode(boxes, rows[7].CodeName)->CurrentState(), State::None);
  ByCode(boxes, rows[8].CodeName)->OnSelected();  // nothing to do
  ByCode(boxes, rows[0].CodeName)->OnSelected();
  // Neither a row with nothing to offer nor the one already worn opens the purchase.
  EXPECT_FALSE(Managers::UI().IsPopupVisible("RemodelingDecoPurchase"));
}

TEST_F(RemodelingDecoShopTest, BuyingAWallSpendsItsChurReportsOwnedPricedDecorationsAndRecolours) {
  // One remodel is what the "OuterWall_101" row asks for; with zero the tap would end in a toast
  // instead of the popup.
  Managers::Data().PlayerData()->Count_Remodeling = 1;
  testing_support::AccumulationProbe probe("Get_RemodelingDeco");
  // Lies between the prices 200 and 300, so the list starts with one price in each colour.
  SetChur(250);
  const auto boxes = Open(RemodelingDecoType::OuterWall);
  Box_RemodelingDecoDetail* wall = ByCode(boxes, "OuterWall_101");
  ASSERT_NE(wall, nullptr);
  ASSERT_EQ(wall->ModelData().Index, Box_RemodelingDecoDetail::kFirstRemodelIndex);
  // List order: "0", the two Money 2 rows, "100", "200", "300". That puts "200" at index 4 and
  // "300" at index 5.
  Box_RemodelingDecoDetail* dearer = boxes[4];  // "200"
  ASSERT_EQ(dearer->ModelData().Price, "200");
  EXPECT_EQ(Hex(dearer->_priceTMP->color), "#784800");
  EXPECT_EQ(Hex(boxes[5]->_priceTMP->color), "#FF8080") << "300 is beyond 250";
  EXPECT_EQ(wall->_priceTMP->text(), "<sprite=4>" + TranslateHandler::ConvertValue(engine::BigNumber(100)));

  wall->OnSelected();
  // Enough frames for the opening animation to end, which is checked below before the confirm is
  // pressed.
  RunFrames(8);
  Popup_RemodelingDecoPurchase* popup = PurchasePopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("RemodelingDecoPurchase"));
  EXPECT_FALSE(popup->IsPlayingAnimation);
  EXPECT_EQ(popup->_nameTMP->text(), "Lantern wall");
  EXPECT_EQ(popup->_priceTMP->color, engine::Color::White());
  EXPECT_FALSE(Record(25101)->Owned) << "nothing changes before the confirm";

  popup->OnConfirm();
  popup->OnConfirm();  // the second press finds the popup closing
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("RemodelingDecoPurchase"));
  // 250 less one payment of 100; a second payment would leave 50.
  EXPECT_EQ(Managers::Game().Chur(), engine::BigNumber(150));
  EXPECT_TRUE(Record(25101)->Owned);
  EXPECT_EQ(wall->CurrentState(), State::Owned);
  EXPECT_EQ(probe.Last(), 1) << "the default walls priced 0 do not count";
  int purchased = 0;
  for (const AuditLine& line : ServerManager::AuditLines())
    if (line.type == "RemodelingDeco" && line.value == "Purchased" && line.data == "OuterWall_101") ++purchased;
  EXPECT_EQ(purchased, 1);
  // The box was not rebuilt: the spend itself made the open list colour its prices again.
  EXPECT_EQ(Hex(dearer->_priceTMP->color), "#FF8080") << "200 is beyond 150 now";

  // Brings the balance from 150 to 1150, well above 200, yet the colour stays until the list is
  // rebuilt or Chur is spent.
  Managers::Game().GainMoney(MoneyType::Chur, engine::BigNumber(1000), "test");
  EXPECT_EQ(Hex(dearer->_priceTMP->color), "#FF8080") << "a gain does not recolour";
  EXPECT_EQ(panel->_effectValueTMP->text(), "Remodel Chur +1%") << "the bonus line follows two frames later";

  Open(RemodelingDecoType::OuterWall);  // rebuilt with 1150 Chur: 200 is affordable again
  ASSERT_EQ(Hex(dearer->_priceTMP->color), "#784800");
  panel->gameObject()->SetActive(false);  // a hidden list hears no spend
  // Leaves 150, below the 200 asked, but the hidden panel misses it and showing it again does not
  // repaint. The next spend, down to 149, does.
  Managers::Game().UseMoney(MoneyType::Chur, engine::BigNumber(1000), "test");
  panel->gameObject()->SetActive(true);
  EXPECT_EQ(Hex(dearer->_priceTMP->color), "#784800");
  Managers::Game().UseMoney(MoneyType::Chur, engine::BigNumber(1), "test");
  EXPECT_EQ(Hex(dearer->_priceTMP->color), "#FF8080");
}

TEST_F(RemodelingDecoShopTest, TheFirstRemodelWallWaitsForARemodelAndShortChurOpensOnlyTheNotice) {
  Managers::Data().PlayerData()->Count_Remodeling = 0;
  // Far more than the price, so the number of remodels is the only thing that can stop the
  // purchase.
  SetChur(1000);
  auto boxes = Open(RemodelingDecoType::OuterWall);
  ByCode(boxes, "OuterWall_101")->OnSelected();
  RunFrames(8);
  ASSERT_EQ(toast->messages.size(), 1u);
  std::string expected = TranslateHandler::ReadText("RemodelingCount");
  // Replaces four characters, the line break and "{n}", with a space and the number: "Remodel 1
  // times to unlock" on a single line.
  expected.replace(expected.find("\n{n}"), 4, " 1");
  EXPECT_EQ(toast->messages[0], expected);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("RemodelingDecoPurchase"));

  // The list is not opened again, so the second tap shows that the count is read at the moment of
  // the tap.
  Managers::Data().PlayerData()->Count_Remodeling = 1;
  // One short of the price of 100.
  SetChur(99);
  ByCode(boxes, "OuterWall_101")->OnSelected();
  RunFrames(8);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_NotEnough_Moneys"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("RemodelingDecoPurchase"));
  EXPECT_FALSE(Record(25101)->Owned);
  EXPECT_EQ(Managers::Game().Chur(), engine::BigNumber(99));
}

TEST_F(RemodelingDecoShopTest, WearingAnOwnedWallChangesTheTownAndTheBonusCountsWornOrNot) {
  const auto rows = Rows(RemodelingDecoType::OuterWall);
  Record(rows[1].Index)->Owned = true;  // "300", value 3
  Record(rows[4].Index)->Owned = true;  // "100", value 1
  auto boxes = Open(RemodelingDecoType::OuterWall);
  // 3 from the "300" wall plus 1 from the "100" wall; both are owned and neither is worn.
  EXPECT_EQ(panel->_effectValueTMP->text(), "Remodel Chur +4%");
  auto* wall = static_cast<Remodelable_OuterWall*>(Managers::Remodeling().GetRemodelableObject(RemodelingDecoType::OuterWall));
  ASSERT_NE(wall, nullptr);

  ByCode(boxes, rows[1].CodeName)->OnSelected();
  // Wearing one wall takes off the other: the former one falls back to Owned, so a type has one
  // worn decoration at a time.
  EXPECT_TRUE(Record(rows[1].Index)->IsEquipped);
  EXPECT_FALSE(Record(rows[0].Index)->IsEquipped);
  EXPECT_EQ(ByCode(boxes, rows[1].CodeName)->CurrentState(), State::Equipped);
  EXPECT_EQ(ByCode(boxes, rows[0].CodeName)->CurrentState(), State::Owned);
  for (const auto& r : wall->_outerWallRenderers) EXPECT_EQ(r->spriteName(), rows[1].DecoName);
  EXPECT_EQ(panel->_effectValueTMP->text(), "Remodel Chur +4%") << "wearing changes no bonus";

  // With the town objects gone there is nothing to dress, so the records must stay as they were:
  // row 4 is not marked worn and row 1 does not lose its mark.
  Managers::Remodeling().ClearRemodelableObjects();  // no town object: the tap changes nothing
  ByCode(boxes, rows[4].CodeName)->OnSelected();
  EXPECT_FALSE(Record(rows[4].Index)->IsEquipped);
  EXPECT_TRUE(Record(rows[1].Index)->IsEquipped);
}

TEST_F(RemodelingDecoShopTest, DecorationsOfferedElsewhereLeadToTheirScreens) {
  Managers::Data().PlayerData()->Count_Remodeling = 1;
  const auto rows = Rows(RemodelingDecoType::Tree);
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  EventData xmas;
  // The payload here is the bare code, while the state test wraps it in an object with a "code"
  // field. The shop has to recognise both forms.
  xmas.payload = "Event_Xmas25";
  xmas.start_at = now - 60;
  xmas.end_at = now + 60;
  EventLogic::EventList = std::vector<EventData>{xmas};
  auto boxes = Open(RemodelingDecoType::Tree);

  ByCode(boxes, rows[8].CodeName)->OnSelected();  // "Event_Xmas25": the cafe behind the ink
  EXPECT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("DessertCafe"); }, 300));
  // Closed again so that the next step starts without the cafe on screen.
  Managers::UI().HidePopup("DessertCafe");
  RunFrames(10);

  // The shop panel sits on its own host, not in this popup. The popup is opened only to see it
  // close, and the boxes stay usable afterwards.
  Managers::UI().ShowPopup("Remodeling");
  RunFrames(8);
  ByCode(boxes, rows[2].CodeName)->OnSelected();  // Money 2: the shop's special packages
  EXPECT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Shop"); }, 300));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Remodeling")) << "the remodeling popup closes behind the ink";

  ByCode(boxes, rows[6].CodeName)->OnSelected();  // "SpecialPack" while not offered
  RunFrames(10);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("IAPSpecialPack"));
}

TEST_F(RemodelingDecoShopTest, TheConfirmationClosesOnceTakesNoBackKeyAndShowsTheTutorialPrice) {
  Managers::Data().PlayerData()->Count_Remodeling = 1;
  // Half the price of 100, so the purchase can only go through at the tutorial price.
  SetChur(50);
  auto boxes = Open(RemodelingDecoType::OuterWall);
  Box_RemodelingDecoDetail* wall = ByCode(boxes, "OuterWall_101");
  // Affects this box alone. It lets the tap reach the purchase popup despite the low balance, but
  // the popup still starts with the row's own price until it is told about the tutorial too.
  wall->SetInTutorial();
  EXPECT_EQ(wall->_priceTMP->text(), "<sprite=4>0");
  EXPECT_EQ(Hex(wall->_priceTMP->color), "#784800");
  wall->OnSelected();
  RunFrames(8);
  Popup_RemodelingDecoPurchase* popup = PurchasePopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Hex(popup->_priceTMP->color), "#FF0000") << "the row's own price is beyond 50";
  popup->SetInTutorial();
  EXPECT_EQ(popup->_priceTMP->text(), "<sprite=4>0");
  EXPECT_EQ(popup->_priceTMP->color, engine::Color::White());

  // The popup must survive this key, as the confirm below needs it open.
  engine::TouchInjector::BackKey();
  RunFrames(8);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("RemodelingDecoPurchase")) << "no back-key handler";

  popup->OnConfirm();
  RunFrames(8);
  EXPECT_TRUE(Record(25101)->Owned);
  EXPECT_EQ(Managers::Game().Chur(), engine::BigNumber(50)) << "the tutorial price spends nothing";
}

}  // namespace
