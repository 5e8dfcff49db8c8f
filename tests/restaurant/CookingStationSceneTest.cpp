// The stations of the town scene: the seven places in opening order, the mission walk that opens
// stations and starts missions, the camera's extra width, the tap on a station, skins and records
// that are missing or malformed.
#include "restaurant/StationSceneFixture.h"

#include <algorithm>

#include "data/DataFinder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/platform/Analytics.h"
#include "missions/TutorialManager.h"
#include "missions/stations/DecoMission.h"
#include "missions/stations/RecipeMission.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/stations/panels/UI_CookwareMission.h"
#include "world/camera/CameraController.h"

namespace {

using testing_support::StationSceneTest;

// Loads the town scene and checks how its places, stations, missions and skins follow the player's
// records. Records are prepared before LoadTown, because loading already runs the mission walk
// that opens stations; a later change counts only from the next CheckMission. Some tests then
// point OnMissionArea at a place, which is what the level lookup and the mission button read.
// Sales are followed through the reports, the audit lines and the analytics. ExtraWidth here is
// the part of the camera's map width above 40, so a width of 45 gives 5.
float ExtraWidth() { return Managers::Game().Camera->MapSize().x - 40; }

TEST_F(StationSceneTest, TheTownHoldsTheSevenPlacesInOpeningOrderWithTheirStations) {
  LoadTown();
  ASSERT_NE(Controller(), nullptr);
  const auto& places = Controller()->CookwareAreaList();
  ASSERT_EQ(places.size(), 7u);
  for (std::size_t i = 0; i < places.size(); ++i) {
    // kCookwareTypeNames sets the opening order, so each place must carry the name found at its
    // own position.
    const std::string name(kCookwareTypeNames[i].first);
    ASSERT_TRUE(places[i]) << i;
    EXPECT_EQ(places[i]->CookwareName(), name);
    Cookware* station = places[i]->GetCookware();
    ASSERT_NE(station, nullptr) << name;
    // The part after the underscore names the objects: "Cookware_Cauldron" gives "Cauldron
    // Mission" for the station and "Cauldron-0001" for its default skin.
    EXPECT_EQ(station->gameObject()->name(), name.substr(name.find('_') + 1) + " Mission");
    EXPECT_EQ(station->CodeName(), name);
    ASSERT_NE(station->Skeleton(), nullptr) << name;
    EXPECT_TRUE(station->Skeleton()->valid()) << name;
    EXPECT_EQ(station->Skeleton()->skeleton().skin(), name.substr(name.find('_') + 1) + "-0001");
    EXPECT_NE(places[i]->GetRecipeMission(), nullptr) << name;
    EXPECT_NE(places[i]->CurrentDecoMission(), nullptr) << name;
  }
  EXPECT_NE(OpenPanel(), nullptr);
  EXPECT_NE(UpgradePanel(), nullptr);
  EXPECT_NE(QuickUpgrade(), nullptr);
  // A log line that mentions the scene file would mean that something was reported while it was
  // being loaded.
  for (const std::string& line : LogLines()) EXPECT_EQ(line.find("Main.json"), std::string::npos) << line;

  // The defaults open only the first station; the second's opening mission runs.
  EXPECT_TRUE(Station("Cookware_Cauldron")->IsActivated);
  EXPECT_FALSE(Station("Cookware_FishGrill")->IsActivated);
  EXPECT_TRUE(Area("Cookware_FishGrill")->GetRecipeMission()->IsRunningMission());
  // The list holds open stations only, so the one whose opening mission is running does not count
  // yet.
  EXPECT_EQ(Managers::Cookware().EnabledCookwareList.size(), 1u);
  EXPECT_FLOAT_EQ(ExtraWidth(), 5);
}

TEST_F(StationSceneTest, TheMissionWalkOpensClearStationsAndStopsAtTheFirstClosedOne) {
  // Set before loading, so the walk that runs during LoadTown finds two stations clear and stops
  // at the third.
  SetFound({"Cookware_Cauldron", "Cookware_FishGrill"});
  LoadTown();
  EXPECT_TRUE(Station("Cookware_Cauldron")->IsActivated);
  EXPECT_TRUE(Station("Cookware_FishGrill")->IsActivated);
  EXPECT_FALSE(Station("Cookware_BrickOven")->IsActivated);
  EXPECT_EQ(Managers::Cookware().EnabledCookwareList.size(), 2u);
  // Open places run their decoration missions; the first closed place its opening mission.
  EXPECT_EQ(Area("Cookware_Cauldron")->CurrentMission(), Area("Cookware_Cauldron")->CurrentDecoMission());
  EXPECT_EQ(Area("Cookware_FishGrill")->CurrentMission(), Area("Cookware_FishGrill")->CurrentDecoMission());
  // The first closed place. Its opening mission both runs and is activated, while the places
  // behind it have no current mission at all.
  RecipeMission* third = Area("Cookware_BrickOven")->GetRecipeMission();
  EXPECT_EQ(Area("Cookware_BrickOven")->CurrentMission(), third);
  EXPECT_TRUE(third->IsRunningMission());
  EXPECT_TRUE(third->IsActivated());
  EXPECT_FALSE(Area("Cookware_Kalguksu")->GetRecipeMission()->IsRunningMission());
  EXPECT_EQ(Area("Cookware_Kalguksu")->CurrentMission(), nullptr);
  // The brown ground marks just the place whose turn it is, not every closed one.
  EXPECT_TRUE(Area("Cookware_BrickOven")->_brownGround->activeSelf());
  EXPECT_FALSE(Area("Cookware_Kalguksu")->_brownGround->activeSelf());
  // Two open stations give 10, where the first alone gave 5. The third brings it to 45 below.
  EXPECT_FLOAT_EQ(ExtraWidth(), 10);

  // A station that opens later joins at the next walk, once.
  SetFound({"Cookware_BrickOven"});
  // Walked twice on purpose: a second walk must neither add the station to the enabled list again
  // nor widen the map a second time.
  Managers::Cookware().CheckMission();
  Managers::Cookware().CheckMission();
  EXPECT_TRUE(Station("Cookware_BrickOven")->IsActivated);
  EXPECT_EQ(Managers::Cookware().EnabledCookwareList.size(), 3u);
  EXPECT_FLOAT_EQ(ExtraWidth(), 45);
  // Later places do not widen the map.
  SetFound({"Cookware_Kalguksu"});
  Managers::Cookware().CheckMission();
  EXPECT_TRUE(Station("Cookware_Kalguksu")->IsActivated);
  EXPECT_FLOAT_EQ(ExtraWidth(), 45);
}

TEST_F(StationSceneTest, ATapPlaysThePunchesAndTheGlitterOnlyWhileAGuestEats) {
  LoadTown();
  Cookware* station = Station("Cookware_Cauldron");
  engine::GameObject* glitter = station->_glitter.Get();
  ASSERT_NE(glitter, nullptr);
  // Kept before the tap, as the punch moves the station and has to bring it back to exactly this
  // height.
  const engine::Vector3 rest = station->transform().position();

  // The station hears of taps through the eSelected slot, so it must subscribe before the slot is
  // raised.
  station->Subscribe();
  ObserverManager::RaiseSlot(Managers::Observer().eSelected);
  EXPECT_TRUE(engine::tween::IsTweening(station->gameObject()));
  RunFrames(1);
  // One frame into the punch the station sits lower and is stretched sideways.
  EXPECT_LT(station->transform().position().y, rest.y);
  EXPECT_GT(station->transform().localScale().x, 1);
  // Nobody is eating yet, so the tap moves the station but leaves the glitter off.
  EXPECT_FALSE(glitter->activeSelf());
  // Long enough for the punch to end, after which the height must match the resting one.
  RunFor(0.5);
  EXPECT_FLOAT_EQ(station->transform().position().y, rest.y);

  auto* guest = engine::GameObject::Create("Guest")->AddComponent<PurchaserController>();
  // Gives the station its purchaser, the condition for the glitter on the next tap. That tap calls
  // Selected directly instead of going through the slot.
  station->StartCooking(guest);
  EXPECT_TRUE(station->HasPurchaser());
  station->Selected();
  EXPECT_TRUE(glitter->activeSelf());
  EXPECT_EQ(glitter->GetComponent<engine::Animator>()->currentStateName(), Cookware::kGlitterState);

  // Selling the food pays it (no draw hits), ends the serving and reports the sale.
  reports.clear();
  // The scripted draws replace chance, so the amount paid is exactly FoodPrice and can be compared
  // as text.
  engine::Random::Script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  station->FoodSold();
  EXPECT_FALSE(station->HasPurchaser());
  // Comparing the whole list checks the order too, the coins before the sale, and rules out
  // further reports.
  EXPECT_EQ(reports, (std::vector<std::string>{"Get_Coin:" + station->FoodPrice().ToString(), "SellFood:1"}));
}

TEST_F(StationSceneTest, InAVisitedTownTheStationsShowThatPlayersRecordsAndIgnoreTaps) {
  // Set before loading, since the scene type decides whether the stations take their records from
  // the player's own data or from the PlayerLogic lists.
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  auto cauldron = std::make_shared<Json_Client_Cookware>();
  cauldron->Index = 1;
  cauldron->CookwareLv = 9;
  cauldron->IsFound = true;
  PlayerLogic::OtherPlayer_Cookware = {cauldron};
  auto skin = std::make_shared<Json_Client_Cookware_Skin>();
  skin->Index = 3;
  // With this state the skin is the one worn, and index 3 is the skin shown as "Cauldron-02".
  skin->State = 3;
  PlayerLogic::OtherPlayer_CookwareSkin = {skin};
  LoadTown();
  Cookware* station = Station("Cookware_Cauldron");
  EXPECT_TRUE(station->IsActivated);
  EXPECT_EQ(station->Level(), 9);
  EXPECT_EQ(station->SkinName(), "Cauldron-02");
  // The visited player has no record for the fish grill, so it stays closed. Its opening mission
  // is not activated either, unlike that of the first closed place in the player's own town.
  EXPECT_FALSE(Station("Cookware_FishGrill")->IsActivated);
  EXPECT_FALSE(Area("Cookware_FishGrill")->GetRecipeMission()->IsActivated());

  station->Selected();
  EXPECT_FALSE(engine::tween::IsTweening(station->gameObject()));
  // The visited player's lists are static and outlive the test, so they are emptied here to keep
  // them out of later tests.
  PlayerLogic::ResetStatics();
}

TEST_F(StationSceneTest, SkinsShowTheirSkeletonSkinAndEpicSkinsTheirEffect) {
  LoadTown();
  Cookware* station = Station("Cookware_Cauldron");
  // The skin effects hang below the station as separate objects, and the first one belongs to the
  // skin "Cauldron-03". It stays off until that skin is put on.
  auto* effect = station->_cookwareSkinEffecter->_effects.at(0).Get();
  ASSERT_EQ(effect->name(), "Cauldron_Cauldron_03");
  EXPECT_FALSE(effect->activeSelf());

  auto epic = DataFinder::Cookware().FindClientCookwareSkinIdxBy(4);
  station->UpdateSkin(epic);
  EXPECT_EQ(station->Skeleton()->skeleton().skin(), "Cauldron-03");
  EXPECT_TRUE(effect->activeSelf());

  // Changing to a skin without an effect must also switch off the effect of the one before.
  station->UpdateSkin(DataFinder::Cookware().FindClientCookwareSkinIdxBy(3));
  EXPECT_EQ(station->Skeleton()->skeleton().skin(), "Cauldron-02");
  EXPECT_FALSE(effect->activeSelf());

  // A skin code of fewer than three parts shows the station's default skin.
  Managers::Data().Model_CookwareSkinList[1].CodeName = "Cauldron_01";
  station->UpdateSkin(DataFinder::Cookware().FindClientCookwareSkinIdxBy(2));
  EXPECT_EQ(station->Skeleton()->skeleton().skin(), "Cauldron-0001");
}

TEST_F(StationSceneTest, AStationWithoutItsRecordOrSkinStaysClosedWithOneLogLine) {
  // Both stations are marked as found, so only the missing skin and the missing record can be what
  // keeps them closed.
  SetFound({"Cookware_FishGrill", "Cookware_BrickOven"});
  DataManager& data = Managers::Data();
  // The fish grill wears no skin; the brick oven has no station record.
  for (auto& skin : data.Client_CookwareSkinList)
    if (skin->Index == 5) skin->State = 0;
  // Index 3 is the brick oven. The record has to go before LoadTown, as the stations look theirs
  // up while the scene loads.
  std::erase_if(data.Client_CookwareList, [](const auto& r) { return r->Index == 3; });
  LoadTown();
  EXPECT_TRUE(Station("Cookware_Cauldron")->IsActivated);
  EXPECT_FALSE(Station("Cookware_FishGrill")->IsActivated);
  EXPECT_FALSE(Station("Cookware_BrickOven")->IsActivated);
  int grill = 0, oven = 0;
  for (const std::string& line : LogLines()) {
    // Each comparison adds 0 or 1, so the sums count matching lines and would show a message that
    // is repeated at every walk.
    grill += line.find("Cookware_FishGrill wears no skin") != std::string::npos;
    oven += line.find("Cookware_BrickOven has no station record") != std::string::npos;
  }
  EXPECT_EQ(grill, 1);
  EXPECT_EQ(oven, 1);
  // Without a record the opening mission is never clear, so the walk stops there.
  EXPECT_EQ(Area("Cookware_BrickOven")->CurrentMission(), Area("Cookware_BrickOven")->GetRecipeMission());
}

TEST_F(StationSceneTest, TheStationLevelLookupFollowsThePlaceOpenedLast) {
  LoadTown();
  // Right after loading the lookup reads 0. It gives a level once OnMissionArea points to a place
  // with a running mission.
  EXPECT_EQ(DataFinder::Cookware().GetCookwareLevel(), 0);
  Controller()->OnMissionArea = Area("Cookware_Cauldron");
  // The level is changed in the record alone, which shows that the lookup reads the record at each
  // call.
  DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron")->CookwareLv = 4;
  EXPECT_EQ(DataFinder::Cookware().GetCookwareLevel(), 4);
  // A place with no running mission reads 0.
  Controller()->OnMissionArea = Area("Cookware_Millstone");
  EXPECT_EQ(DataFinder::Cookware().GetCookwareLevel(), 0);
}

TEST_F(StationSceneTest, InTheStationTutorialASaleAdvancesTheTutorialInsteadOfPaying) {
  LoadTown();
  Cookware* station = Station("Cookware_Cauldron");
  auto* guest = engine::GameObject::Create("Guest")->AddComponent<PurchaserController>();
  TutorialManager& tutorial = Managers::Tutorial();
  // Earlier events are dropped so that the count of 1 below belongs to this sale.
  engine::platform::Analytics::Clear();

  tutorial.AddKey(TutorialKey::EatFood);
  station->StartCooking(guest);
  // Cleared after StartCooking, so that only what the sale itself reports is looked at.
  reports.clear();
  station->FoodSold();
  EXPECT_FALSE(station->HasPurchaser());
  // The sale uses the key up, so the tutorial step cannot be taken twice.
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::EatFood));
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(engine::platform::Analytics::Count("StartTutorial_06_Step4_SellFood"), 1);

  // The second tutorial step: a sale under this key earns one fish coin, again in place of the
  // normal payment.
  tutorial.AddKey(TutorialKey::GetFurnitureCoin);
  const double fish = Managers::Game().FishCoin();
  station->StartCooking(guest);
  station->FoodSold();
  EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), fish + 1);
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::GetFurnitureCoin));
  bool audited = false;
  // The coin must also be logged as an earned item, with the tutorial named in its data. The other
  // lines are passed over.
  for (const AuditLine& line : ServerManager::AuditLines())
    audited = audited || (line.type == "item_earn" && line.data.find("Tutorial") != std::string::npos);
  EXPECT_TRUE(audited);
  // Only the sale report is ruled out here, while the first step above allowed no report at all.
  EXPECT_EQ(std::find(reports.begin(), reports.end(), "SellFood:1"), reports.end());
}

TEST_F(StationSceneTest, TheMissionButtonShowsTheRunningMissionAndLeadsToIt) {
  LoadTown();
  auto* button = engine::GameObject::FindGlobal("Canvas - Main")->Find("UI_CookwareMission")->GetComponent<UI_CookwareMission>();
  ASSERT_NE(button, nullptr);
  button->UpdateMission();
  // No place is in focus after loading, so the button has no mission to show and stays off.
  EXPECT_FALSE(button->IsActivated());

  // The cauldron's decoration mission "SellFood/50", completable.
  Controller()->OnMissionArea = Area("Cookware_Cauldron");
  DecoMission* deco = Area("Cookware_Cauldron")->CurrentDecoMission();
  // 20 of 50 gives the text "20/50" and a bar filled to 20 / 50 = 0.4.
  deco->CurProgressCount = 20;
  button->UpdateMission();
  EXPECT_TRUE(button->IsActivated());
  EXPECT_EQ(button->_countTMP->text(), "20/50");
  EXPECT_FLOAT_EQ(button->_progress->fillAmount, 0.4f);
  EXPECT_FALSE(button->_completeDot->activeSelf());
  EXPECT_EQ(button->_background->sprite, "Btn_Mission");
  // Reaching the goal exactly is enough to switch the button to its reward look.
  deco->CurProgressCount = 50;
  button->UpdateMission();
  // Compared with the looked-up text, so the check holds whatever the translation says.
  EXPECT_EQ(button->_countTMP->text(), TranslateHandler::ReadText("Button_Reward"));
  EXPECT_TRUE(button->_completeDot->activeSelf());
  EXPECT_EQ(button->_background->sprite, "Btn_Mission_Complete");
  button->OnSeleted();
  // The popup gets a few frames to appear, whereas the opening panel below is shown within the
  // call itself.
  RunFrames(3);
  EXPECT_NE(StandInPopup::Find("CookwareMission"), nullptr);

  // On an opening mission the button opens the opening panel.
  Controller()->OnMissionArea = Area("Cookware_FishGrill");
  button->UpdateMission();
  EXPECT_EQ(button->_countTMP->text(), "0/1");
  button->OnSeleted();
  EXPECT_TRUE(OpenPanel()->IsShown());
  EXPECT_EQ(OpenPanel()->Data().CodeName, "Cookware_FishGrill");
}

}  // namespace
