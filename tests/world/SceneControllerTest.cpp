// The scene controllers: the town's start and its tutorial gate, the long press that opens housing
// for a furniture, and the pause report.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/camera/Camera.h"
#include "engine/host/Engine.h"
#include "housing/HousingFixture.h"
#include "housing/ResidentManager.h"
#include "housing/residents/ResidentController.h"
#include "housing/UI_HousingProgress.h"
#include "missions/MissionManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_CustomizeSlot.h"
#include "state/records/Json_Client_Tutorial.h"
#include "state/records/Json_Client_WearingCostume.h"
#include "world/camera/CameraController.h"
#include "world/characters/PlayerHouseCharacter.h"
#include "world/scenes/SceneController.h"

namespace {

using housing_test::HousingTest;

// Drives the start of a scene and watches its traces. A test first writes the player and save
// data, then starts the town, then reads the player's counters, the bus stop's state and the
// collected mission reports. The data has to be in place before the start, since the start is what
// reads it.
class TownStartTest : public world_test::WorldTest {
 protected:
  // Looks up the tutorial's index by its line name, then changes the player's record for it or
  // adds one if there is none. Index 0 counts as an unknown name; the assert then ends this helper
  // but not the calling test, which goes on marked as failed.
  void SetClear(const std::string& line, bool clear) {
    const int index = DataFinder::General().FindModelTutorialBy(line).Index;
    ASSERT_NE(index, 0) << line;
    for (auto& r : data().Client_TutorialList)
      if (r->Index == index) {
        r->Clear = clear;
        return;
      }
    auto r = std::make_shared<Json_Client_Tutorial>();
    r->Index = index;
    r->Clear = clear;
    data().Client_TutorialList.push_back(r);
  }
  // Loads the town and a bus stop, and lets the start-up queues run.
  // The town's stop, replaced by a bare one that no bus serves: its state shows the gate's calls.
  BusStation* StartTown() {
    Managers::Clear();  // as a scene change does; it drops the mission listeners too
    // Added after the Clear above, which would drop it, and added anew on each start. The reports
    // are not emptied in between, so they add up over the starts of one test.
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      reports.emplace_back(std::move(key), count);
    });
    EXPECT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(1);
    // The old stop goes at once, before the new one is made, so the two never stand side by side.
    if (engine::GameObject* town = engine::GameObject::FindGlobal("Bus Station")) engine::DestroyImmediate(town);
    BusStation* bus = engine::GameObject::Create("BusStation")->AddComponent<BusStation>();
    RunFrames(1);
    // Wait is the mark for "not called": a stop still in Wait after the frames below was left
    // alone by the gate, while Ready shows that the gate reached it.
    bus->SetBusState(BusIncomingState::Wait, true);
    RunFrames(12);
    return bus;
  }
  // Counts the reports with this key by adding the result of the comparison, 0 or 1. The reported
  // amount plays no part.
  int Reports(std::string_view key) const {
    int n = 0;
    for (const auto& [k, c] : reports) n += k == key;
    return n;
  }
  void TearDown() override {
    // The listener holds a pointer to this fixture, so it has to go before the fixture does.
    Managers::Mission().eMissionProgressReported.Remove(this);
    WorldTest::TearDown();
  }
  std::vector<std::pair<std::string, int32_t>> reports;
};

// From level 3 the list grows at its end: 24 is last at level 3, 22 at level 4, 12 at level 5. The
// line of levels 1 and 2 is not carried over, since both places at level 3 are taken by 23 and 24.
TEST_F(TownStartTest, TheGateTestsTheLinesDueAtTheLevelInOrder) {
  const std::vector<const char*> from3 = {"Tutorial_23_Content_00", "Tutorial_24_Content_00"};
  struct Case {
    int level;
    std::size_t count;
    const char* last;
  };
  // Levels 2, 7 and 30 repeat the count and last line of the row before them: a level that brings
  // no new line leaves the gate as it was.
  const Case cases[] = {{1, 1, "Tutorial_07_Content_03"}, {2, 1, "Tutorial_07_Content_03"},
                        {3, 2, "Tutorial_24_Content_00"}, {4, 3, "Tutorial_22_Content_08"},
                        {5, 4, "Tutorial_12_Content_01"}, {6, 5, "Tutorial_20_Content_01"},
                        {7, 5, "Tutorial_20_Content_01"}, {8, 6, "Tutorial_16_Content_01"},
                        {30, 6, "Tutorial_16_Content_01"}};
  for (const Case& c : cases) {
    const auto lines = MainSceneController::GateLines(c.level);
    // Has to stop the test on a wrong count, because back() and the indexes 0 and 1 below rely on
    // the list being long enough.
    ASSERT_EQ(lines.size(), c.count) << c.level;
    EXPECT_STREQ(lines.back(), c.last) << c.level;
    if (c.level >= 3) {
      EXPECT_STREQ(lines[0], from3[0]);
      EXPECT_STREQ(lines[1], from3[1]);
    }
  }
}

// At level 3 the due lines are 23 and 24. One uncleared line is enough to keep the gate closed, so
// the first start has 23 cleared and 24 open, and the second start differs in 24 alone.
TEST_F(TownStartTest, AClosedGateQueuesNoBusAndAnOpenOneDecidesTheFirstBus) {
  player().Level = 3;
  SetClear("Tutorial_23_Content_00", true);
  SetClear("Tutorial_24_Content_00", false);
  BusStation* bus = StartTown();
  EXPECT_FALSE(Managers::Game().IsMainCheckComplete);
  EXPECT_EQ(bus->State(), BusIncomingState::Wait);
  // The first-start mark is set even though the gate stayed closed, so it says nothing about the
  // tutorial check.
  EXPECT_TRUE(Managers::Instance()->MainFirstInit);

  SetClear("Tutorial_24_Content_00", true);
  // The second start makes a new stop, so the pointer from the first start must be replaced before
  // the state is read.
  bus = StartTown();
  EXPECT_TRUE(Managers::Game().IsMainCheckComplete);
  // Forced Ready, then the decision: with no bus to send (no generator) it stays Ready.
  EXPECT_EQ(bus->State(), BusIncomingState::Ready);
}

TEST_F(TownStartTest, TheStartCountsLandsAndFloorsAndReportsTheFirstLoginOfTheDayOnce) {
  data().Client_PlacementAreaList.clear();
  // Of these purchased areas, 12, 13 and 20 count as land and 0 and 2 as floors, while 4 and 11
  // count as neither. Area 14 has a record but is not purchased; counting it would give 4 lands
  // instead of 3.
  for (int num : {0, 2, 4, 11, 12, 13, 20}) SetPurchased(num, true);
  SetPurchased(14, false);
  // With the flag down, the first start has a login to report. The second start adds none, so the
  // total over both stays 1.
  player().DailyFirstLogin = false;
  StartTown();
  EXPECT_EQ(player().MainExpansionCount, 3);  // 12, 13, 20
  EXPECT_EQ(player().FloorsOwnedCount, 2);    // 0, 2
  EXPECT_EQ(Reports("LoginGame"), 1);
  StartTown();
  EXPECT_EQ(Reports("LoginGame"), 1);
}

TEST_F(TownStartTest, WornCostumesAreCopiedIntoTheInUsePresetsOncePerPlayer) {
  // The first preset of the player in use takes the copy.
  std::shared_ptr<Json_Client_CustomizeSlot> slot;
  // Mirrors the choice of the code under test: the first preset named "Player" that is in use.
  // Without such a preset in the data, the test adds its own, so there is a target for the copy.
  for (auto& c : data().Client_CustomizeSlotList)
    if (c->Name == "Player" && c->Using) {
      slot = c;
      break;
    }
  if (!slot) {
    slot = std::make_shared<Json_Client_CustomizeSlot>();
    slot->Index = 900;
    slot->Name = "Player";
    slot->Using = true;
    data().Client_CustomizeSlotList.push_back(slot);
  }
  Json_Client_WearingCostume* worn = nullptr;
  for (auto& w : data().Client_CustomizeDataList)
    if (!worn && w->Name == "Player") worn = w.get();
  ASSERT_NE(worn, nullptr);
  worn->Hair = "Hair_77";
  worn->BigHat = "BigHat_03";
  // This flag lets the copy happen: down, the next start copies the costume and raises it.
  player().Update_CustomizeSlot = false;
  StartTown();
  EXPECT_TRUE(player().Update_CustomizeSlot);
  EXPECT_EQ(slot->Hair, "Hair_77");
  EXPECT_EQ(slot->BigHat, "BigHat_03");
  // Worn and preset now differ. As the flag is up, the second start must leave Hair_77 in the
  // preset, which keeps a later edit of the preset from being overwritten.
  worn->Hair = "Hair_01";
  StartTown();
  EXPECT_EQ(slot->Hair, "Hair_77");
}

TEST_F(TownStartTest, AResidentsHouseBuildsTheHouseAndTheResidentAsAHouseFigure) {
  Managers::Clear();
  // Chosen before the scene loads, because the name picks the house: Resident_001 leads to
  // ResidentHouse_001.
  Managers::Resident().SelectedResidentName = "Resident_001";
  Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
    reports.emplace_back(std::move(key), count);
  });
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("ResidentHouse"));
  RunFrames(2);
  EXPECT_NE(engine::GameObject::FindGlobal("ResidentHouse_001(Clone)"), nullptr);
  engine::GameObject* parent = engine::GameObject::FindGlobal("Character Parent");
  ASSERT_NE(parent, nullptr);
  ASSERT_EQ(parent->transform().childCount(), 1u);
  engine::GameObject* resident = parent->transform().GetChild(0)->gameObject();
  EXPECT_NE(resident->GetComponent<ResidentHouseCharacter>(), nullptr);
  // The figure starts from a resident that carries a ResidentController; one more frame passes
  // before the check that this component is gone.
  RunFrames(1);
  EXPECT_EQ(resident->GetComponent<ResidentController>(), nullptr);
  EXPECT_EQ(Reports("Resident_House_Entry"), 1);
  EXPECT_EQ(resident->transform().position().z, 0);
}

// Places one table at the origin with housing mode off, then presses it with a simulated finger.
// The tests hold, move or lift that finger and watch the scene controller's press, the progress
// ring and the request for the housing popup.
class LongPressTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    controllerObject->SetActive(false);
    housing().IsHousing = false;
    Own("Table_03", 2);
    table = housing().PlaceFurniture(world_test::PlacementRow("Table_03", 2, {0, 0}, 9999), {0, 0});
    housing().DeselectFurniture();
    RunFrames(30);
    scene = FindInScene("SceneController")->GetComponent<SceneController>();
    ring = engine::GameObject::FindGlobal("Ring")->GetComponent<UI_HousingProgress>();
    // The popup check also searches the log, so a line left over from the set-up would pass for an
    // opened popup.
    engine::Debug::ClearLines();
  }
  // Holds the finger still for seconds.
  void Hold(double seconds) { RunFor(seconds); }
  // The popup is built when first asked for (a host without it logs the missing name).
  bool HousingPopupAsked() const {
    return Managers::UI().Popups().Instance("Popup_MainHousing") != nullptr || LogContains("Popup_MainHousing");
  }

  Furniture* table = nullptr;
  SceneController* scene = nullptr;
  UI_HousingProgress* ring = nullptr;
};

// The holds add up: no ring at 0.50 s, a ring at 0.58 s, no popup at 1.28 s, the popup at 1.33 s.
// The two thresholds must lie inside these narrow gaps, so a change to either delay shows up here.
TEST_F(LongPressTest, TheRingShowsAfterAboutHalfASecondAndTheHousingPopupOpensAfterAboutOneAndAThird) {
  Down({0, 1});
  ASSERT_TRUE(scene->IsPress());
  EXPECT_EQ(scene->PressedFurniture.Get(), table);
  Hold(0.50);
  EXPECT_FALSE(ring->IsActive());
  Hold(0.08);
  EXPECT_TRUE(ring->IsActive());
  Hold(0.70);
  EXPECT_FALSE(HousingPopupAsked());
  Hold(0.05);
  EXPECT_TRUE(HousingPopupAsked());
  EXPECT_FALSE(ring->IsActive());
  EXPECT_EQ(scene->LongPressedFurniture.Get(), table);
  CameraController* camera = Managers::Game().Camera.Get();
  ASSERT_NE(camera, nullptr);
  // The camera aims 1.5 units below the table's own position, not at its centre.
  EXPECT_FLOAT_EQ(camera->TargetPos().y, table->gameObject()->transform().position().y - 1.5f);
}

TEST_F(LongPressTest, MovingAwayOrAnEarlyClickEndsThePressAndAPopupOrTutorialPreventsIt) {
  Down({0, 1});
  Hold(0.3);
  Move({0.5f, 1});
  EXPECT_FALSE(scene->IsPress());
  Up();
  // Two seconds is well past the 1.33 s at which a held press opens housing, so a press that was
  // merely suspended would show itself here.
  Hold(2);
  EXPECT_FALSE(HousingPopupAsked());

  Down({0, 1});
  Hold(0.2);
  Up();  // a click
  EXPECT_FALSE(scene->IsPress());
  Hold(2);
  EXPECT_FALSE(HousingPopupAsked());

  tutorial().IsTutorial = true;
  Down({0, 1});
  EXPECT_FALSE(scene->IsPress());
  Up();
  tutorial().IsTutorial = false;
}

TEST_F(LongPressTest, AResumeReportsTheWholeSecondsPaused) {
  std::vector<int> unpaused;
  Managers::Observer().eUnpaused.Add(this, [&](int s) { unpaused.push_back(s); });
  engine::DeviceClock& clock = engine::Engine::Get().clock;
  // The pause is noted as text to the second.
  clock.SetUtcNow(engine::DateTime::FromUnixSeconds(1'800'000'000));
  scene->OnApplicationPause(false);  // no pause noted: nothing
  scene->OnApplicationPause(true);
  clock.SetUtcNow(clock.UtcNow().AddSeconds(75.9));
  scene->OnApplicationPause(false);
  EXPECT_EQ(unpaused, (std::vector<int>{75}));
  // The listener refers to a local vector, so it must not outlive this test.
  Managers::Observer().eUnpaused.Remove(this);
}

}  // namespace
