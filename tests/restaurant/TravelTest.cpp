// The partner's travel outing: the bubble, the two questions, the customisation detour, the
// travel scene with its posed figures and the souvenir; the destination draw.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "core/widgets/UI_TravelSouvenirs.h"
#include "engine/host/Engine.h"
#include "engine/random/Random.h"
#include "engine/ui/UITree.h"
#include "restaurant/TravelManager.h"
#include "restaurant/travel/Speech_Travel.h"
#include "restaurant/travel/TravelController.h"
#include "restaurant/travel/TravelPlace.h"
#include "shop/gacha/Popup_Gacha.h"
#include "state/records/Json_Client_Furniture.h"
#include "world/CharacterFixture.h"
#include "world/DialogManager.h"
#include "world/characters/Partner.h"

namespace {

using testing_support::CharacterTest;

class TravelTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    StandInPopup::Register("Customize");
    StandInPopup::Register("Gacha");
    Managers::Dialog().CurrentDialogs.clear();
  }
  // The popup must have reached the Shown state; an instance that merely exists is not enough.
  static bool Shown(const char* popup) {
    engine::GameObject* p = Managers::UI().Popups().Instance(std::string("Popup_") + popup);
    return p && Managers::UI().Popups().StateOf(p) == PopupFacility::State::Shown;
  }
  bool WaitShown(const char* popup) { return RunUntil([popup] { return Shown(popup); }, 2); }
  // Waits for the popup to be invisible, which also holds for one that was not opened.
  bool WaitClosed(const char* popup) {
    return RunUntil([popup] { return !Managers::UI().IsPopupVisible(popup); }, 2);
  }
  // A failed press is reported with its path and the reason, and the returned false lets the
  // caller's ASSERT stop the test there.
  static bool Press(const std::string& path) {
    const engine::ui::PressResult r = engine::ui::Press(path);
    if (!r) ADD_FAILURE() << path << ": " << r.Describe();
    return static_cast<bool>(r);
  }
  // Asks for activity in the hierarchy, so a panel that is switched on inside a hidden popup does
  // not count. A missing panel gives false too.
  static bool PanelShown(const char* panel) {
    engine::GameObject* p = engine::ui::FindUIObject(std::string("Popup_Travel/Container/") + panel);
    return p && p->activeInHierarchy();
  }
};

// Follows the whole trip in one test, since each stage depends on what the one before left in the
// travel manager.
TEST_F(TravelTest, TheBubbleLeadsThroughBothQuestionsAndTheCustomisationToTheTravelScene) {
  Json_Client_Player& row = *Managers::Data().PlayerData();
  row.Level = 6;
  Partner* partner = MakeCharacter<Partner>("Partner", {0, 0}, 4, "Spine/Character/Partner_SkeletonData");
  auto* bubble = engine::GameObject::Create("Speech_Travel", partner->gameObject());
  partner->_speech = bubble;
  auto* speech = bubble->AddComponent<Speech_Travel>();
  speech->_partner = partner;
  // The bubble starts hidden, so its later appearance must come from the partner's behaviour.
  bubble->SetActive(false);
  RunFrames(1);
  partner->StartBehaviour();
  EXPECT_TRUE(bubble->activeSelf()) << "from level 6 the behaviour loop shows the bubble";
  // The highest possible layer lets a tap on the bubble win over whatever lies beneath it.
  EXPECT_EQ(speech->GetLayer(), INT_MAX);

  // No trip conversation exists: the travel question opens at once.
  speech->Selected();
  ASSERT_TRUE(WaitShown("Travel"));
  TravelManager& travel = Managers::Travel();
  EXPECT_TRUE(travel.GuestName.empty());
  EXPECT_TRUE(PanelShown("TravelPanel"));
  EXPECT_FALSE(PanelShown("CustomizePanel"));

  ASSERT_TRUE(Press("Popup_Travel/Container/TravelPanel/Confirm_Travel"));
  EXPECT_TRUE(travel.IsTravelAgreed);
  EXPECT_EQ(travel.DialogID, TravelManager::kAgreedDialog);
  // Both conditions are needed: the same popup was shown before with the other panel.
  ASSERT_TRUE(RunUntil([] { return Shown("Travel") && PanelShown("CustomizePanel"); }, 2))
      << "the popup comes back with the customisation question";
  EXPECT_FALSE(PanelShown("TravelPanel"));

  ASSERT_TRUE(Press("Popup_Travel/Container/CustomizePanel/Confirm_Customize"));
  ASSERT_TRUE(WaitShown("Customize"));
  RunFor(1);
  EXPECT_TRUE(travel.IsTravelAgreed) << "the trip waits for the customisation to close";
  // The destination was drawn before the scene change. It is kept here to compare with the place
  // that the new scene builds.
  const int place = travel.CurID;
  // Closing the customisation popup, not confirming the question, is what sets off the trip.
  StandInPopup::Find("Customize")->Close();
  ASSERT_TRUE(WaitForScene("Travel"));
  EXPECT_FALSE(travel.IsTravelAgreed) << "the trip has started";
  RunFor(3);  // the transition ends

  // The travel scene: the place of the destination, its figures posed, the souvenir box.
  auto* controller = engine::GameObject::FindGlobal("TravelController")->GetComponent<TravelController>();
  ASSERT_NE(controller->Place(), nullptr);
  // Searching from position 0 tests for a prefix: destination 2 needs a name that starts with
  // Place_02, whatever follows it.
  EXPECT_EQ(controller->Place()->gameObject()->name().rfind("Place_0" + std::to_string(place), 0), 0u)
      << controller->Place()->gameObject()->name();
  // The arrival talk is computed from the destination, one fixed step further for each place
  // number.
  EXPECT_EQ(travel.DialogID, TravelController::kArrivalDialogBase + TravelController::kArrivalDialogStep * place);
  EXPECT_FALSE(controller->Place()->GuestFigure()->gameObject()->activeSelf()) << "no guest came along";
  UI_TravelSouvenirs* souvenirs = Managers::UI().TravelSouvenirs.Get();
  ASSERT_NE(souvenirs, nullptr);
  EXPECT_TRUE(souvenirs->IsShown());
  EXPECT_FALSE(souvenirs->_isReceived);

  // A later customisation close starts nothing.
  Managers::UI().ShowPopup("Customize");
  ASSERT_TRUE(WaitShown("Customize"));
  StandInPopup::Find("Customize")->Close();
  RunFor(2);
  EXPECT_EQ(engine::Engine::Get().scenes.ActiveScene()->name(), "Travel");

  // The souvenir: the gift popup, the reveal with the travel draw, then home.
  souvenirs->Select();
  EXPECT_FALSE(souvenirs->IsShown());
  ASSERT_TRUE(WaitShown("Travel_Gift"));
  Popup_Gacha::Register();  // the reveal itself: it grants the gift, from the destination's set
  LoadShared("tables/Furniture.json", Managers::Data().Model_FurnitureList);
  LoadShared("defaults/Json_Client_Furniture.json", Managers::Data().Client_FurnitureList);
  // Sums the held quantity over all furniture rows and takes a null row as 0. The drawn item does
  // not have to be known, as any gift raises the total by 1.
  auto held = [] {
    int n = 0;
    for (const auto& row : Managers::Data().Client_FurnitureList) n += row ? row->HeldQty : 0;
    return n;
  };
  const int heldBefore = held();
  ASSERT_TRUE(Press("Popup_Travel_Gift/Container/Travel_GetGift"));
  // The gift is granted in the tap's frame, before the reveal has shown a thing: a quit or a crash
  // while it opens keeps it.
  EXPECT_EQ(held(), heldBefore + 1);
  engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Gacha");
  ASSERT_NE(go, nullptr);
  auto* reveal = go->GetComponent<Popup_Gacha>();
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(reveal->Type(), GachaType::Travel);
  ASSERT_TRUE(WaitShown("Gacha"));
  // Gives the reveal time to play before it is confirmed.
  RunFor(8);
  reveal->Confirm();
  ASSERT_TRUE(WaitClosed("Gacha"));
  EXPECT_EQ(held(), heldBefore + 1) << "granted once";
  // The reveal's close lets the souvenir button lead home.
  souvenirs->Select();
  EXPECT_TRUE(WaitForScene("Main", 5));
}

// Saying no forgets the guest, starts the decline talk and leaves the agreement unset, so the
// customisation question does not follow.
TEST_F(TravelTest, DecliningPlaysTheDeclineTalkAndAsksNothingMore) {
  DialogManager& dialog = Managers::Dialog();
  DialogData line;
  line.Dialogue = "Maybe later";
  // With a line in the list Init starts a talk and holds back the popup. With an empty list, as in
  // the test above, the question opens at once.
  dialog.CurrentDialogs = {line};
  TravelManager& travel = Managers::Travel();
  travel.Init("Resident_003");
  EXPECT_EQ(travel.GuestName, "Resident_003");
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Travel")) << "the talk plays first";
  // Two steps are needed to get past a talk of one line.
  dialog.Next();
  dialog.Next();
  ASSERT_TRUE(WaitShown("Travel"));
  ASSERT_TRUE(Press("Popup_Travel/Container/TravelPanel/Cancle_Travel"));
  EXPECT_TRUE(travel.GuestName.empty());
  EXPECT_EQ(travel.DialogID, TravelManager::kDeclinedDialog);
  EXPECT_FALSE(travel.IsTravelAgreed);
  dialog.Next();
  dialog.Next();
  ASSERT_TRUE(WaitClosed("Travel"));
  // The extra second would reveal a popup that came back with another question.
  RunFor(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Travel"));
}

// The pose puts the player at a point, the partner on a seat and gives the guest nothing. All
// three start at (3, 3), so a figure that was not moved would be noticed.
TEST_F(TravelTest, PosesPlaceSeatOrHideEachFigure) {
  auto* go = engine::GameObject::Create("Place");
  auto* player = MakeCharacter<Travel_Player>("Travel_Player", {3, 3});
  auto* partner = MakeCharacter<Travel_Partner>("Travel_Partner", {3, 3});
  auto* guest = MakeCharacter<Travel_Guest>("Travel_Guest", {3, 3});
  for (CharacterController* c : {static_cast<CharacterController*>(player), static_cast<CharacterController*>(partner),
                                 static_cast<CharacterController*>(guest)})
    c->gameObject()->SetParent(go);
  auto* point = engine::GameObject::Create("Point", go);
  point->transform().SetPosition({-2, 1, 0});
  SeatGroup* group = MakeSeatGroup("Bench", {4, 0}, {"Sit"});
  auto* place = go->AddComponent<TravelPlace>();
  TravelData pose;
  pose.PlayerTarget = point;
  pose.PlayerAnim = "Hello_1";
  pose.IsPlayerFlip = true;
  pose.PartnerSeat = group->Seats()[0];
  // With a single entry in the list the pose that is used is known.
  place->_travelDataList = {pose};
  RunFrames(1);

  // A name of just a space must be treated like an empty one.
  Managers::Travel().GuestName = " ";
  place->SetCharacters();
  EXPECT_EQ(At(player), (engine::Vector2{-2, 1}));
  EXPECT_EQ(Playing(player), "Hello_1");
  // A negative horizontal scale is the mirrored figure.
  EXPECT_LT(player->transform().localScale().x, 0) << "flipped: faces right";
  EXPECT_EQ(group->Seats()[0]->SeatCharacter.Get(), partner);
  EXPECT_FALSE(guest->gameObject()->activeSelf()) << "a blank guest name brings no guest";

  // A bare pose: everyone at the origin; a named guest is dressed as that character.
  place->_travelDataList = {TravelData{}};
  // The first posing hid the guest. It is switched on again so that the check below shows that a
  // named guest stays visible.
  guest->gameObject()->SetActive(true);
  Managers::Travel().GuestName = "Resident_001";
  place->SetCharacters();
  for (CharacterController* c : {static_cast<CharacterController*>(player), static_cast<CharacterController*>(guest)}) {
    EXPECT_EQ(At(c), (engine::Vector2{0, 0}));
    EXPECT_EQ(Playing(c), "Idle_1");
    EXPECT_GT(c->transform().localScale().x, 0);
  }
  EXPECT_TRUE(guest->gameObject()->activeSelf());
  EXPECT_EQ(guest->Spine()->CharacterName(), "Resident_001");
}

// Each Init draws a destination, and 4000 draws are counted by place.
TEST_F(TravelTest, EachDestinationIsDrawnWithEqualChance) {
  std::array<int, TravelManager::kPlaceCount> counts{};
  TravelManager& travel = Managers::Travel();
  constexpr int kDraws = 4000;
  DialogData line;
  line.Dialogue = "Let's go";
  for (int i = 0; i < kDraws; ++i) {
    // The list is filled again in each round, so Init starts a talk instead of opening the popup
    // 4000 times.
    Managers::Dialog().CurrentDialogs = {line};
    travel.Init("");
    // The range is asserted first because the number is used as an array index below.
    ASSERT_GE(travel.CurID, 0);
    ASSERT_LT(travel.CurID, TravelManager::kPlaceCount);
    ++counts[static_cast<std::size_t>(travel.CurID)];
  }
  // Four places should get about 1000 draws each, and 800 to 1200 is accepted. The standard
  // deviation is about 27, so a fair draw practically cannot fail by chance.
  for (int n : counts) EXPECT_NEAR(n, kDraws / 4, kDraws / 20);
}

}  // namespace
