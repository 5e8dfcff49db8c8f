// A resident's own house: the furniture mission's progress, placing one piece or every piece the
// held copies cover, the wallpaper and floor of a finished house, the costume of the first cycle
// and the server-granted diamonds of every later one, the popup's toggle, and a visited house.
#include "housing/ResidentFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "account/popups/Popup_MailReward.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "core/popups/StandInPopup.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/net/MemoryTransport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Text.h"
#include "housing/residents/house/Box_ResidentHouse.h"
#include "housing/residents/house/Popup_ResidentFurniturePlaceConfirm.h"
#include "housing/residents/house/Popup_ResidentHouse.h"
#include "housing/residents/house/ResidentEntranceButton.h"
#include "housing/residents/house/ResidentHouse.h"
#include "housing/residents/house/ResidentHouseFurniture.h"
#include "housing/residents/house/UI_ResidentHousePopupONOFF.h"
#include "missions/TutorialManager.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_ResidentHouseFurniture.h"
#include "state/records/Json_Client_ResidentHouseMission.h"

namespace {

using engine::net::MemoryTransport;

// Loads the house scene for one resident and plays through its furniture mission, from placing
// pieces to claiming the reward. Pieces in the house, boxes in the popup and saved rows describe
// the same furniture, tied together by the piece's index, and the tests change one and check the
// others. Held copies limit what can be placed, and a gain event tells the open popup to count
// them again. Server calls go to an in-memory transport whose replies are set before the claim.
// Layout swaps the scene's pieces for a chosen set when a test needs exact numbers.
constexpr const char* kHouse = "Resident_001_House";

// Resident_001's house scene; its reward row's house costume is "BigHat-0001".
class ResidentHouseTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (auto& line : data().Client_TutorialList) line->Clear = true;
    PlayerLogic::ResetStatics();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer is taken before the move, which leaves t empty. The HTTP layer then owns the
    // transport, so mem may be used only until TearDown replaces it.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    // Loading happens only when the atlas list is still empty, and it needs time to pass, hence
    // the run of 3 seconds before the scene is entered.
    if (Managers::Resource().FurnitureAtlasList().empty()) {
      Managers::Resource().Load();
      RunFor(3);
    }
    Enter(SceneType::ResidentHouse);
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    WorldTest::TearDown();
  }

  // The resident's name and the scene type are set before the load, since the scene builds itself
  // from them as it starts. A type other than ResidentHouse loads the visited house.
  void Enter(SceneType scene) {
    Managers::Resident().SelectedResidentName = "Resident_001";
    Managers::Scene().CurrentSceneType = scene;
    LoadWorldScene(scene == SceneType::ResidentHouse ? "ResidentHouse" : "OtherResidentHouse");
    RunFor(2);  // the popup's show animation
  }

  Popup_ResidentHouse* Popup() {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_ResidentHouse");
    return go ? go->GetComponent<Popup_ResidentHouse>() : nullptr;
  }
  // The house is made from a template, so its object carries the "(Clone)" ending and has to be
  // looked up with it.
  ResidentHouse* House() {
    engine::GameObject* go = engine::GameObject::FindGlobal("ResidentHouse_001(Clone)");
    return go ? go->GetComponent<ResidentHouse>() : nullptr;
  }
  // The house's pieces replaced by these codes (in sibling order), then the popup built again.
  void Layout(const std::vector<std::string>& codes) {
    // Children are destroyed immediately because the loop runs until the count is 0, and a delayed
    // destroy would leave the count unchanged.
    engine::GameObject* parent = House()->_furnitureParent.Get();
    while (parent->childCount() > 0) engine::DestroyImmediate(parent->child(0));
    for (const std::string& code : codes) {
      engine::GameObject* piece = engine::GameObject::Create(code, parent);
      // The renderer child is made before the furniture behaviour is added, so that it is already
      // there when the behaviour starts.
      engine::GameObject::Create("Renderer", piece)->AddComponent<engine::SpriteRenderer>();
      piece->AddComponent<ResidentHouseFurniture>();
    }
    // The popup still refers to the pieces just destroyed until Init builds its boxes from the new
    // ones.
    Popup()->Init();
  }
  // The copies held of code, announced as a furniture gain.
  void Hold(const std::string& code, int qty) {
    // Sets the number and does not add to it, so callers who want one more pass the present count
    // plus one.
    DataFinder::Furniture().FindClientFurnitureBy(code, true)->HeldQty = qty;
    ObserverManager::Raise(Managers::Observer().eGainFurniture);
  }
  int HeldQty(const std::string& code) { return DataFinder::Furniture().FindClientFurnitureBy(code, true)->HeldQty; }
  // Tests write through this right after clearing the list, so the lookup has to supply a row even
  // where none was saved. The index is the piece's place among its siblings as laid out by Layout.
  std::shared_ptr<Json_Client_ResidentHouseFurniture> Row(int index) {
    return DataFinder::Resident().FindResidentHouseFurnitureBy(kHouse, index);
  }
  std::shared_ptr<Json_Client_ResidentHouseMission> Mission() {
    return DataFinder::Resident().FindResidentHouseMissionBy(kHouse);
  }
  std::vector<ResidentHouseFurniture*> Pieces() {
    return House()->_furnitureParent->GetComponentsInChildren<ResidentHouseFurniture>(true);
  }
  // Each entry is written as code#index, as in "Chair_03#2", because a house can hold several
  // pieces with the same code. The order is that of the popup's own list.
  std::vector<std::string> Selected() {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_ResidentFurniturePlaceConfirm");
    std::vector<std::string> out;
    for (const auto& h : go->GetComponent<Popup_ResidentFurniturePlaceConfirm>()->_selectedBoxList)
      out.push_back(h->FurnitureName() + "#" + std::to_string(h->ConnectedFurniture()->Index));
    return out;
  }
  std::vector<RewardData> MailRewards() {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_MailReward");
    return go ? go->GetComponent<Popup_MailReward>()->RewardList() : std::vector<RewardData>{};
  }
  void PlaceEverything() {
    // Each piece adds one copy to what is already held, so two pieces sharing a code end up with
    // two copies. The landmark is no part of the mission and needs none.
    for (ResidentHouseFurniture* piece : Pieces())
      if (!piece->IsLandmark) Hold(piece->CodeName(), HeldQty(piece->CodeName()) + 1);
    const auto pressed = engine::ui::Press("Popup_ResidentHouse/Container/Btn_PlaceAll");
    // An ASSERT in a helper ends only the helper. The calling test goes on and shows the failure
    // again in its own checks.
    ASSERT_TRUE(pressed) << pressed.Describe();
    RunFor(0.5);
    const auto placed = engine::ui::Press("Popup_ResidentFurniturePlaceConfirm/Container/Btn_Place");
    ASSERT_TRUE(placed) << placed.Describe();
    RunFor(0.5);
  }

  // The icon's sprite name, or the name itself where the icons lack it.
  static std::string IconName(const std::string& name) {
    const auto sprite = Managers::Resource().GetSprite(AtlasType::Icon, name);
    return sprite ? sprite->name : name;
  }

  MemoryTransport* mem = nullptr;
};


TEST_F(ResidentHouseTest, UpdatingTheFurnitureMakesEachPieceAgainFromItsTemplateInPlace) {
  engine::GameObject* parent = House()->_furnitureParent.Get();
  ASSERT_NE(parent, nullptr);
  // A piece whose furniture has no template stays as it is.
  engine::GameObject* stray = engine::GameObject::Create("Nothing_01", parent);
  stray->AddComponent<ResidentHouseFurniture>();
  // These pointers serve as identities after the update: they are compared but no longer followed,
  // as the objects behind them have been replaced.
  std::vector<engine::GameObject*> before;
  std::vector<std::string> names;
  std::vector<engine::Vector3> places;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    before.push_back(parent->child(i));
    names.push_back(parent->child(i)->name());
    places.push_back(parent->child(i)->transform().localPosition());
  }
  // The scene brings three mission pieces and a landmark, and the stray makes five.
  ASSERT_EQ(names.size(), 5u);
  // A mirrored piece shows that the scale is carried over to the new object along with the name
  // and position.
  before.front()->transform().SetLocalScale({-1, 1, 1});
  // Cleared here so that the message looked for at the end can only come from the update.
  engine::Debug::ClearLines();
  House()->UpdateFurniture();
  RunFrames(2);
  ASSERT_EQ(parent->childCount(), names.size());
  // The bound stops one short of the end, because the last child is the stray, which must stay the
  // same object.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    engine::GameObject* piece = parent->child(i);
    EXPECT_NE(piece, before[i]) << names[i] << " is made again";
    EXPECT_EQ(piece->name(), names[i]);
    EXPECT_EQ(piece->transform().localPosition(), places[i]) << names[i];
    EXPECT_NE(piece->GetComponent<ResidentHouseFurniture>(), nullptr) << names[i];
    // The house behaviour itself counts as a Furniture, so a second one would mean that the
    // template's own behaviour was left on the piece.
    EXPECT_EQ(piece->GetComponents<Furniture>().size(), 1u) << names[i] << ": only the house piece's behaviour";
  }
  EXPECT_EQ(parent->child(0)->transform().localScale(), (engine::Vector3{-1, 1, 1}));
  EXPECT_EQ(parent->child(4), stray);
  EXPECT_TRUE(LogContains("[ResidentHouse] no furniture template for Nothing_01"));
}

// One of eight is 12.5 percent and shows as 12%, where rounding halves up would give 13%. A house
// with no pieces shows 0% and still counts as complete. With a sofa placed beside a landmark the
// share is one of one, so 100%.
TEST_F(ResidentHouseTest, TheProgressIsTheShareOfPiecesPlacedRoundedHalvesToEven) {
  struct Case {
    std::vector<std::string> codes;
    std::vector<int> placed;
    const char* text;
    double fill;
    bool complete;
  };
  const std::vector<std::string> three = {"Sofa_01", "Table_01", "Lamp_01"};
  const std::vector<std::string> eight = {"Sofa_01", "Table_01", "Lamp_01", "Bench_01",
                                          "Flower_01", "Tent_01", "Lamp_02", "Clock_01"};
  const std::vector<Case> cases = {
      {three, {}, "0%", 0, false},
      {three, {0}, "33%", 1.0 / 3, false},
      {three, {0, 2}, "67%", 2.0 / 3, false},
      {three, {0, 1, 2}, "100%", 1, true},
      {eight, {3}, "12%", 0.125, false},
      {{}, {}, "0%", 0, true},
      {{"Sofa_01", "Landmark_Windmill"}, {0}, "100%", 1, true},  // the landmark stands outside the mission
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" of ") + std::to_string(c.codes.size()));
    data().Client_ResidentHouseFurnitureList.clear();
    // Rows are marked before Layout, because the popup reads them while it is being built again.
    for (int i : c.placed) Row(i)->IsClear = true;
    Layout(c.codes);
    Popup_ResidentHouse* popup = Popup();
    EXPECT_EQ(popup->_missionPercentTMP->text(), c.text);
    EXPECT_EQ(popup->IsComplete(), c.complete);
    EXPECT_EQ(popup->_redDotIcon->activeSelf(), c.complete);
    // The bar takes the unrounded share: 0.125 for one of eight, although the text says 12%.
    EXPECT_NEAR(popup->_missionFill->fillAmount, c.fill, 1e-6);
  }
}

TEST_F(ResidentHouseTest, PlacingEveryPieceFinishesTheHouseAndUsesOneCopyEach) {
  Popup_ResidentHouse* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("ResidentHouse")) << "shown when the house scene starts";
  EXPECT_EQ(popup->_houseNameTMP->text(), TranslateHandler::ReadText(kHouse));
  EXPECT_EQ(popup->_boxList.size(), 3u) << "the landmark has no box";
  for (ResidentHouseFurniture* piece : Pieces()) {
    if (piece->IsLandmark) continue;
    // A piece without model data gives -1, so it fails as a mismatch instead of following a null.
    EXPECT_EQ(piece->ModelData ? piece->ModelData->Category : -1, 3) << piece->CodeName();
  }
  // Must be hidden here for the check after placing to mean anything: finishing the house is what
  // brings it out.
  EXPECT_FALSE(House()->_flat->activeSelf());

  PlaceEverything();
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentFurniturePlaceConfirm"));
  for (ResidentHouseFurniture* piece : Pieces()) {
    if (piece->IsLandmark) continue;
    SCOPED_TRACE(piece->CodeName());
    EXPECT_TRUE(piece->IsClear());
    // Each piece was given one copy more than was held, so 0 shows both that none was held at the
    // start and that placing used up exactly one.
    EXPECT_EQ(HeldQty(piece->CodeName()), 0);
    EXPECT_TRUE(Row(piece->Index)->IsClear);
  }
  EXPECT_EQ(popup->_missionPercentTMP->text(), "100%");
  EXPECT_TRUE(House()->_flat->activeSelf());
  for (const auto& wall : House()->_wallRenderers) {
    ASSERT_TRUE(wall->sprite);
    // The walls are compared with the name the house itself stores, so a different wallpaper in
    // the scene does not break the test.
    EXPECT_EQ(wall->spriteName(), House()->_wallPaperName);
  }
  EXPECT_EQ(popup->_rewardButtonImage->color, popup->_lightGreen);
  EXPECT_TRUE(popup->_redDotIcon->activeSelf());
  // The button is dimmed once nothing is left to place, while the reward button turns green.
  EXPECT_FLOAT_EQ(popup->_placeAllBtn->color.r, 0.5f);
  for (Box_ResidentHouse* box : popup->ShownBoxes()) {
    EXPECT_TRUE(box->_completedPanel->activeSelf());
    EXPECT_EQ(box->_qtyTMP->text(), "");
  }
}

// The choice goes through the pieces in order and stops at the copies held. With one chair for the
// pieces 0 and 2, piece 0 is taken and piece 2 is left out.
TEST_F(ResidentHouseTest, PlaceAllSelectsNoMorePiecesOfACodeThanCopiesHeld) {
  struct Case {
    const char* what;
    int chairs, tables;
    std::vector<std::string> selected;
  };
  const std::vector<Case> cases = {
      {"one chair for two pieces: the first", 1, 0, {"Chair_03#0"}},
      {"two chairs for two pieces", 2, 1, {"Chair_03#0", "Chair_03#2", "Table_03#1"}},
      {"more copies than pieces", 5, 3, {"Chair_03#0", "Chair_03#2", "Table_03#1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data().Client_ResidentHouseFurnitureList.clear();
    Hold("Chair_03", c.chairs);
    Hold("Table_03", c.tables);
    Layout({"Chair_03", "Table_03", "Chair_03"});
    Popup()->PlaceAll();
    RunFrames(3);
    ASSERT_TRUE(Managers::UI().IsPopupVisible("ResidentFurniturePlaceConfirm"));
    std::vector<std::string> selected = Selected();
    // The test is about which pieces are chosen, so both sides are put in one order. The expected
    // lists above are already written sorted.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, c.selected);
    Managers::UI().Popups().Instance("Popup_ResidentFurniturePlaceConfirm")
        ->GetComponent<Popup_ResidentFurniturePlaceConfirm>()
        ->Hide();
    // The popup needs time to close, or the next round could find this one still visible and pass
    // by mistake.
    RunFor(0.5);
  }
  // No copy of any piece: the no-furniture notice.
  Hold("Chair_03", 0);
  Hold("Table_03", 0);
  // With no copy of either code there is nothing to confirm, so the notice takes the place of the
  // confirm popup.
  Popup()->PlaceAll();
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("AskOpinion"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentFurniturePlaceConfirm"));
}

TEST_F(ResidentHouseTest, EveryBoxOfTheListCanBeTouched) {
  Layout({"Sofa_01", "Table_01", "Lamp_01", "Chair_03"});
  // Each code gets a copy, so that the tap further down leads to the confirm popup and not to the
  // notice.
  for (const char* code : {"Sofa_01", "Table_01", "Lamp_01", "Chair_03"}) Hold(code, 1);
  const std::vector<Box_ResidentHouse*> boxes = Popup()->ShownBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  for (Box_ResidentHouse* box : boxes) {
    engine::GameObject* hit = engine::ui::EventSystem::TopmostAt(engine::ui::ScreenRectOf(*box->gameObject()).center());
    engine::GameObject* owner = nullptr;
    // The topmost object may be a part inside the box, so the object that handles the click is
    // compared instead. With nothing under the point the owner stays null and the check fails.
    if (hit) engine::ui::FindHandler<engine::ui::IPointerClickHandler>(hit, &owner);
    EXPECT_EQ(owner, box->gameObject()) << box->FurnitureName() << " is under another box";
  }
  // A tap on the second box asks about its own piece.
  Box_ResidentHouse* second = boxes[1];
  // The tap goes through the screen position, not straight to the box, so a box lying on top would
  // receive it and give another piece.
  engine::ui::EventSystem::PressAt(engine::ui::ScreenRectOf(*second->gameObject()).center());
  RunFor(0.5);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("ResidentFurniturePlaceConfirm"));
  EXPECT_EQ(Selected(), std::vector<std::string>{second->FurnitureName() + "#" +
                                                 std::to_string(second->ConnectedFurniture()->Index)});
}

TEST_F(ResidentHouseTest, ATappedPieceAsksToPlaceItselfOrTellsThatNoneIsHeld) {
  Layout({"Sofa_01", "Table_01"});
  Hold("Sofa_01", 1);
  Hold("Table_01", 0);
  ResidentHouseFurniture* sofa = Pieces()[0];
  ResidentHouseFurniture* table = Pieces()[1];
  table->Selected();
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("AskOpinion"));
  // The notice is put away before the second half, which looks for another popup.
  Managers::UI().HidePopup("AskOpinion");
  RunFrames(3);

  // The first tap went to the piece in the room and this one goes to its box in the list. Both
  // must lead to the same question.
  sofa->_myBox->OnSeleted();
  RunFor(0.5);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("ResidentFurniturePlaceConfirm"));
  EXPECT_EQ(Selected(), std::vector<std::string>{"Sofa_01#0"});
  ASSERT_TRUE(engine::ui::Press("Popup_ResidentFurniturePlaceConfirm/Container/Btn_Place"));
  RunFrames(3);
  EXPECT_TRUE(sofa->IsClear());
  EXPECT_EQ(HeldQty("Sofa_01"), 0);
  EXPECT_EQ(Popup()->_missionPercentTMP->text(), "50%");
  // Placed: a tap does nothing more.
  Hold("Sofa_01", 1);
  // A copy is in hand again, so only the piece being placed already can stop the popup. The count
  // staying at 1 shows that nothing was used.
  sofa->Selected();
  RunFrames(3);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentFurniturePlaceConfirm"));
  EXPECT_EQ(HeldQty("Sofa_01"), 1);
}

TEST_F(ResidentHouseTest, BoxesSortByCodeDescendingWithPlacedAboveAndFollowNewFurniture) {
  data().Client_ResidentHouseFurnitureList.clear();
  // Index 2 is the second chair, which makes the two chairs differ only in being placed.
  Row(2)->IsClear = true;
  Layout({"Chair_03", "Table_03", "Chair_03", "Bench_01"});
  const auto order = [this] {
    std::vector<std::string> out;
    for (Box_ResidentHouse* box : Popup()->ShownBoxes())
      out.push_back(box->FurnitureName() + "#" + std::to_string(box->ConnectedFurniture()->Index));
    return out;
  };
  // The code decides first, descending: Table, Chair, Bench. Being placed counts only between
  // equal codes, so chair 2 comes before chair 0 but not before the table.
  EXPECT_EQ(order(), (std::vector<std::string>{"Table_03#1", "Chair_03#2", "Chair_03#0", "Bench_01#3"}));
  Box_ResidentHouse* bench = Popup()->ShownBoxes().back();
  EXPECT_EQ(bench->_qtyTMP->text(), "<color=#FF6666>0</color>/1");

  // A furniture gained while the popup is open refreshes the counts.
  Hold("Bench_01", 2);
  // The same box object is read again, so the gain has to update it in place. With enough copies
  // the red colour around the number is gone.
  EXPECT_EQ(bench->_qtyTMP->text(), "2/1");
}

TEST_F(ResidentHouseTest, TheFirstClaimGivesTheHouseCostumeOnce) {
  Popup_ResidentHouse* popup = Popup();
  EXPECT_TRUE(popup->_costumeIcon->activeSelf());
  // The icon's name is written with a hyphen and the customize record with an underscore, so the
  // two strings are not interchangeable.
  EXPECT_EQ(popup->_rewardIcon->sprite, IconName("BigHat-0001"));
  popup->OnGainReward();  // not complete yet: nothing
  EXPECT_EQ(Mission()->Count, 0);

  PlaceEverything();
  ASSERT_TRUE(engine::ui::Press("Popup_ResidentHouse/Container/Btn_Reward"));
  RunFrames(3);
  EXPECT_TRUE(DataFinder::Customize().FindClientCustomizeBy("BigHat_0001", false)->Owned);
  EXPECT_EQ(Mission()->Count, 1);
  EXPECT_TRUE(Mission()->IsCompleted);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("MailReward"));
  EXPECT_EQ(MailRewards(), (std::vector<RewardData>{{"Customize", "BigHat_0001", "1"}}));
  EXPECT_TRUE(popup->_checkIcon->activeSelf());
  EXPECT_FALSE(popup->_redDotIcon->activeSelf());
  // The costume is given without asking the server. Only later cycles send the cash request.
  EXPECT_EQ(mem->CountTo("cash/earn"), 0);

  popup->OnGainReward();
  // Every piece is placed and the reward is claimed, so neither call may change the count or open
  // a popup.
  popup->PlaceAll();
  RunFrames(3);
  EXPECT_EQ(Mission()->Count, 1) << "claimed: nothing more";
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentFurniturePlaceConfirm"));
}

TEST_F(ResidentHouseTest, AfterAnExpelAndANewInvitationTheClaimPaysTenDiamondsThroughTheServer) {
  // Stands for a cycle already claimed. The reset clears the completed flag and the pieces but
  // keeps Count, and a Count of 1 is what turns the reward from the costume into diamonds.
  Mission()->Count = 1;
  Mission()->IsCompleted = true;
  Managers::Resident().ResetHouseMission("Resident_001");
  // The scene is entered again so that the house and popup are built from the reset mission.
  Enter(SceneType::ResidentHouse);
  Popup_ResidentHouse* popup = Popup();
  EXPECT_FALSE(popup->_costumeIcon->activeSelf());
  EXPECT_EQ(popup->_rewardIcon->sprite, IconName("Diamond"));
  auto* rect = popup->_rewardIcon->gameObject()->GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(rect->sizeDelta, (engine::Vector2{42, 38}));
  EXPECT_EQ(popup->_missionPercentTMP->text(), "0%") << "the reset pieces stand empty again";

  PlaceEverything();
  // Refused first: nothing claimed, the button stays.
  mem->Reply("cash/earn", 422, R"({"message":"REFUSED"})");
  StandInPopup::Register("CheckError");
  popup->OnGainReward();
  RunFrames(10);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1);
  EXPECT_EQ(mem->RequestsTo("cash/earn")[0].url,
            "http://game.test/cash/earn?type=ResidentHouse_RepeatReward&sub_id=0");
  EXPECT_EQ(Mission()->Count, 1);
  EXPECT_FALSE(Mission()->IsCompleted);
  EXPECT_TRUE(popup->_redDotIcon->activeSelf());
  // The earning flag must fall after a refusal too, or the next claim would be turned away as
  // still running.
  EXPECT_FALSE(popup->IsEarning());

  // The refused request is dropped, so the count below covers only the two claims that follow.
  mem->ClearRequests();
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  mem->Reply("player/info", 200, R"({"response":{"player":{"id":"7"},"player_cash":{"cash":10}}})");
  popup->OnGainReward();
  popup->OnGainReward();  // while the first asks: refused
  RunFrames(10);
  // Two calls were made but one request may leave, since the second came while the first was
  // waiting. A second request would pay the reward twice.
  const auto requests = mem->RequestsTo("cash/earn");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].body.find("RHMission"), std::string::npos) << requests[0].body;
  EXPECT_EQ(Mission()->Count, 2);
  EXPECT_TRUE(Mission()->IsCompleted);
  EXPECT_EQ(MailRewards(), (std::vector<RewardData>{{"Currency", "101", "10"}}));
}

TEST_F(ResidentHouseTest, TheToggleShowsAndHidesThePopupAndTheExitButton) {
  auto* toggle = engine::GameObject::FindGlobal("UI_ResidentHousePopupONOFF")->GetComponent<UI_ResidentHousePopupONOFF>();
  engine::GameObject* exit = toggle->_exitBtn.Get();
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(toggle->_isOn);
  // The exit button is shown exactly when the popup is not.
  EXPECT_FALSE(exit->activeSelf());
  toggle->OnSeleted();
  RunFor(0.5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentHouse"));
  EXPECT_TRUE(exit->activeSelf());
  toggle->OnSeleted();
  RunFor(0.5);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("ResidentHouse"));
  // The back key closes it through the toggle.
  Popup()->Hider()->_hideAction.Invoke();
  RunFrames(3);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentHouse"));
  // The flag has to change together with the popup. Were the popup hidden alone, the toggle would
  // still count it as shown and the next tap would try to hide it again.
  EXPECT_FALSE(toggle->_isOn);
  EXPECT_TRUE(exit->activeSelf());
}

TEST_F(ResidentHouseTest, AVisitedHouseShowsTheOtherPlayersPiecesAndAllowsNothing) {
  // Only piece 0 is marked as placed. It is set before the visited scene is entered, because the
  // pieces take their state from it there.
  PlayerLogic::OtherPlayer_ResidentFurniture = {std::make_shared<Json_Client_ResidentHouseFurniture>(0, kHouse, true)};
  Hold("Table_01", 3);
  Managers::UI().HidePopup("ResidentHouse");
  RunFor(0.5);
  // The player's own rows are emptied first, so that a row appearing by the end could only have
  // been written by the visit.
  data().Client_ResidentHouseFurnitureList.clear();
  Enter(SceneType::OtherResidentHouse);
  Popup_ResidentHouse* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("ResidentHouse"));
  EXPECT_FALSE(popup->_rewardBtn->activeSelf());
  EXPECT_FALSE(popup->_placeAllBtn->gameObject()->activeSelf());
  std::vector<ResidentHouseFurniture*> pieces = Pieces();
  EXPECT_TRUE(pieces[0]->IsClear());
  EXPECT_FALSE(pieces[1]->IsClear());
  for (Box_ResidentHouse* box : popup->ShownBoxes()) EXPECT_EQ(box->_qtyTMP->text(), "");
  pieces[1]->Selected();
  // Called directly as well as through the tap, so the refusal must lie in the placing itself and
  // not just in the touch.
  pieces[1]->TryPlace();
  popup->PlaceAll();
  RunFrames(3);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentFurniturePlaceConfirm"));
  // Three copies are held, so a lack of furniture cannot be why nothing was placed.
  EXPECT_EQ(HeldQty("Table_01"), 3);
  EXPECT_TRUE(data().Client_ResidentHouseFurnitureList.empty()) << "the player's own rows are untouched";
}

}  // namespace

namespace {

TEST_F(ResidentHouseTest, TheEntranceButtonRunsItsLayoutCallsAndWinsEveryTap) {
  engine::GameObject* toggleObject = engine::GameObject::FindGlobal("UI_ResidentHousePopupONOFF");
  ASSERT_NE(toggleObject, nullptr);
  engine::GameObject* go = engine::GameObject::Create("Entrance");
  go->transform().SetPosition({0, -3, 0});
  auto* entrance = go->AddComponent<ResidentEntranceButton>();
  engine::ui::PersistentCall call;
  call.target = toggleObject;
  // The call names its operation as text, so this string must match the toggle's spelling exactly,
  // odd as it is.
  call.operation = "OnSeleted";
  entrance->_onClocked.push_back(call);
  // The largest possible layer puts the entrance ahead of everything else under the same tap.
  EXPECT_EQ(entrance->GetLayer(), INT_MAX);
  EXPECT_FLOAT_EQ(entrance->GetYPos(), -3);
  entrance->Selected();
  RunFor(0.5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentHouse")) << "the toggle ran";
  EXPECT_FALSE(toggleObject->GetComponent<UI_ResidentHousePopupONOFF>()->_isOn);
  // The object made by this test is called "Entrance", so this finds the one that came with the
  // scene.
  EXPECT_NE(engine::GameObject::FindGlobal("ResidentEntranceButton"), nullptr) << "the house scene has its own";
}

}  // namespace

namespace {

TEST_F(ResidentHouseTest, InTheHouseLessonTheToggleHandsOverToPlacingAndTheBackKeyWaits) {
  auto* toggle = engine::GameObject::FindGlobal("UI_ResidentHousePopupONOFF")->GetComponent<UI_ResidentHousePopupONOFF>();
  // The lesson starts from a closed popup, so opening it later can be seen as the toggle's doing.
  toggle->HidePopup();
  RunFor(0.5);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  // During a lesson the toggle acts only while its key is up, so this tap must leave the popup
  // closed.
  toggle->OnSeleted();  // the lesson's key is not up yet
  RunFor(0.5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentHouse"));

  tutorial.AddKey(TutorialKey::ResidentHousePopup);
  toggle->OnSeleted();
  RunFor(0.5);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("ResidentHouse"));
  // Opening uses up the popup's key and raises the one for placing, which moves the lesson on by
  // one step.
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::ResidentHousePopup));
  EXPECT_TRUE(tutorial.ContainsKey(TutorialKey::ResidentHousePlace));
  Popup()->Hider()->_hideAction.Invoke();
  RunFor(0.5);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("ResidentHouse")) << "no back key inside a lesson";
  // The tutorial manager is shared, so the key and the flag are put back to keep the lesson from
  // reaching into later tests.
  tutorial.DeleteKey(TutorialKey::ResidentHousePlace);
  tutorial.IsTutorial = false;
}

}  // namespace
