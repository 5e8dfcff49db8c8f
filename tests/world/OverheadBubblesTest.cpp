// The widgets over characters: the level badge's slow fill with its level-ups, speed-up, delayed
// hide and the stop at a level without a requirement; the talk bubble's icon, bobbing, following
// and tap; the seat hint's following.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "housing/residents/ResidentController.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Resident.h"
#include "world/CharacterFixture.h"
#include "world/DialogManager.h"
#include "world/dialog/DialogController.h"
#include "world/ui/UI_CharacterStateSpeech.h"
#include "world/ui/UI_GuestLevel.h"
#include "world/ui/UI_GuestSpeech.h"

namespace {

using testing_support::CharacterTest;

// The sample requirements: level 1 needs 100, 2 needs 150, ... 9 needs 1000, 10 none.
class OverheadBubblesTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    LoadTable("NpcExp", Managers::Data().Model_NpcExpList);
    LoadTable("Collect_Friend", Managers::Data().Model_CollectFriendList);
    if (!DataFinder::Library().FindClientFriendBy("Resident_001")) {
      auto entry = std::make_shared<Json_Client_Collect_Friend>();
      entry->Index = 1;
      Managers::Data().Client_FriendEncycList.push_back(entry);
    }
    resident = MakeCharacter<ResidentController>("Resident_001", {2, 1});
    resident->ModelCodeName = "Resident_001";
    resident->gameObject()->AddComponent<DialogController>()->CharName = "Resident_001";
    if (!DataFinder::Resident().FindClientResidentBy("Resident_001")) {
      auto row = std::make_shared<Json_Client_Resident>();
      row->Index = DataFinder::Resident().FindModelResidentBy("Resident_001").Index;
      Managers::Data().Client_ResidentList.push_back(row);
    }
    record = DataFinder::Resident().FindClientResidentBy("Resident_001");
    ASSERT_NE(record, nullptr);
    badge = engine::GameObject::Create("UI_GuestLevel")->AddComponent<UI_GuestLevel>();
    badge->gameObject()->SetActive(false);
    RunFrames(1);
  }
  // The resident's side of a gain: the badge starts from the record, then the record is saved
  // with the gain already counted.
  void Gain(int level, int exp, int gain, int savedLevel, int savedExp) {
    record->Level = level;
    record->Exp = exp;
    badge->Init(resident);
    badge->Enable();
    badge->GainExp(gain);
    record->Level = savedLevel;
    record->Exp = savedExp;
  }
  // Runs until the bar has started and stopped filling.
  void FillToEnd() {
    ASSERT_TRUE(RunUntil([this] { return badge->IsRunning(); }, 1));
    ASSERT_TRUE(RunUntil([this] { return !badge->IsRunning(); }, 30));
  }
  float Fill() const { return badge->_fill->fillAmount; }

  ResidentController* resident = nullptr;
  std::shared_ptr<Json_Client_Resident> record;
  UI_GuestLevel* badge = nullptr;
};

TEST_F(OverheadBubblesTest, AGainPastTheRequirementLevelsUpOnceAndFillsTheRestOfTheNextLevel) {
  Gain(1, 90, 25, 2, 15);
  EXPECT_EQ(badge->_levelTMP->text(), "1");
  EXPECT_FLOAT_EQ(Fill(), 0.9f);
  FillToEnd();
  EXPECT_EQ(badge->CurLevel(), 2);
  EXPECT_EQ(badge->MaxExp(), 150);
  EXPECT_FLOAT_EQ(badge->CurExp(), 15);
  EXPECT_EQ(badge->TargetExp(), 15);
  EXPECT_FLOAT_EQ(Fill(), 0.1f);
  EXPECT_EQ(badge->_levelTMP->text(), "2");
  // The level-up line plays with the reward popup on its close, and the encyclopedia counts the
  // saved level.
  ASSERT_EQ(Managers::Dialog().CurrentDialogs.size(), 1u);
  EXPECT_TRUE(static_cast<bool>(Managers::Dialog().eHided));
  const auto entry = DataFinder::Library().FindClientFriendBy("Resident_001");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->CurrentCount, 2);

  // Idle for 2 s, the badge hides and is free again.
  RunFor(1.9);
  EXPECT_TRUE(badge->gameObject()->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(badge->gameObject()->activeSelf());
  EXPECT_TRUE(badge->IsPoolable());
}

TEST_F(OverheadBubblesTest, TheFillWaitsAThenthOfASecondAndSpeedsUpWithTime) {
  Gain(5, 0, 390, 5, 390);
  RunFor(0.09);
  EXPECT_FLOAT_EQ(badge->CurExp(), 0) << "nothing fills in the first 0.1 s";
  ASSERT_TRUE(RunUntil([this] { return badge->IsRunning(); }, 1));
  const double start = engine::Time::timeAsDouble();
  RunUntil([&] { return engine::Time::timeAsDouble() - start >= 1.0; }, 2);
  const float before = badge->CurExp();
  RunFrames(6);
  const float rate = (badge->CurExp() - before) / (6.0f / 60.0f);
  EXPECT_NEAR(rate, 40 + 20 * 0.05f, 1.5f) << "at acceleration 2 after a second: 40 a second";
  // 390 at 20 x (1 + t) a second takes t + t^2 / 2 = 19.5: about 5.34 s.
  ASSERT_TRUE(RunUntil([this] { return !badge->IsRunning(); }, 10));
  EXPECT_NEAR(engine::Time::timeAsDouble() - start, 5.34, 0.1);
  EXPECT_FLOAT_EQ(badge->CurExp(), 390);
}

TEST_F(OverheadBubblesTest, AHideDuringTheFillWaitsForItsEndLookingEveryTwoSeconds) {
  Gain(5, 0, 390, 5, 390);  // fills for about 5.34 s
  ASSERT_TRUE(RunUntil([this] { return badge->IsRunning(); }, 1));
  const double asked = engine::Time::timeAsDouble();
  badge->Disable();
  ASSERT_TRUE(RunUntil([this] { return !badge->gameObject()->activeSelf(); }, 10));
  // Looked at 0 (running), 2 and 4 (running), 6 (done): hidden at the look after the end.
  EXPECT_NEAR(engine::Time::timeAsDouble() - asked, 6.0, 0.05);
  EXPECT_FLOAT_EQ(badge->CurExp(), 390);
  EXPECT_FALSE(badge->IsActivated);

  // Enable cancels a pending hide.
  Gain(5, 0, 390, 5, 390);
  ASSERT_TRUE(RunUntil([this] { return badge->IsRunning(); }, 1));
  badge->Disable();
  badge->Enable();
  RunFor(7);
  EXPECT_TRUE(badge->gameObject()->activeSelf()) << "the idle hide comes 2 s after the end, not the cancelled one";
}

TEST_F(OverheadBubblesTest, ASecondGainStartsFromTheSavedValues) {
  Gain(1, 10, 30, 1, 40);
  ASSERT_TRUE(RunUntil([this] { return badge->CurExp() > 20; }, 5));
  // The second gain while the first still fills: the bar restarts from the saved 40.
  Gain(1, 40, 30, 1, 70);
  EXPECT_FLOAT_EQ(badge->CurExp(), 40);
  EXPECT_EQ(badge->TargetExp(), 70);
  FillToEnd();
  EXPECT_EQ(badge->CurLevel(), 1);
  EXPECT_FLOAT_EQ(badge->CurExp(), 70);
}

TEST_F(OverheadBubblesTest, ALevelWithoutARequirementShowsAnEmptyBarAndStopsTheFill) {
  // Past the table's last level the requirement is 0: the badge stops there instead of levelling
  // up every frame.
  Gain(9, 990, 25, 10, 15);
  FillToEnd();
  EXPECT_EQ(badge->CurLevel(), 10);
  EXPECT_EQ(badge->MaxExp(), 0);
  EXPECT_FLOAT_EQ(Fill(), 0);
  RunFor(1);
  EXPECT_EQ(badge->CurLevel(), 10);

  Gain(10, 5, 10, 10, 15);
  EXPECT_FLOAT_EQ(Fill(), 0) << "a level without a requirement shows an empty bar";
  RunFor(1);
  EXPECT_FALSE(badge->IsRunning());
  EXPECT_EQ(badge->CurLevel(), 10);
}

TEST_F(OverheadBubblesTest, TheBadgeAndTheTalkBubbleFollowTheirResidentAtEveryFixedStep) {
  auto* bubble = engine::GameObject::Create("UI_GuestSpeech")->AddComponent<UI_GuestSpeech>();
  bubble->_icons = {"Speech_FirstTalk", "Speech_Gift"};
  RunFrames(1);
  struct Case {
    int type;
    std::string sprite;
  };
  for (const Case& c : {Case{0, "Speech_FirstTalk"}, Case{1, "Speech_Gift"}, Case{7, ""}}) {
    bubble->Init(resident, c.type);
    EXPECT_EQ(bubble->_icon->sprite, c.sprite) << c.type;
  }
  bubble->Init(resident, 0);
  bubble->Enable();
  badge->Init(resident);
  badge->Enable();
  EXPECT_FALSE(bubble->IsPoolable());
  resident->transform().SetPosition({-3, 5, 0});
  RunFor(0.1);
  EXPECT_EQ(bubble->transform().position(), (engine::Vector3{-3, 9.5f, 0}));
  EXPECT_EQ(badge->transform().position(), (engine::Vector3{-3, 9, 0}));
  // The bubble bobs: up 15 in half a second and back.
  bubble->Enable();  // the bob restarts from its rest height
  const float rest = bubble->_bubble->transform().localPosition().y;
  EXPECT_FLOAT_EQ(rest, 0);
  RunFor(0.5);
  EXPECT_NEAR(bubble->_bubble->transform().localPosition().y - rest, 15, 0.5);
  RunFor(0.5);
  EXPECT_NEAR(bubble->_bubble->transform().localPosition().y - rest, 0, 0.5);
  // A resident that is gone leaves the widgets where they are.
  engine::Destroy(resident->gameObject());
  RunFor(0.1);
  EXPECT_EQ(bubble->transform().position(), (engine::Vector3{-3, 9.5f, 0}));
  bubble->Disable();
  EXPECT_TRUE(bubble->IsPoolable());
  EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

TEST_F(OverheadBubblesTest, TappingTheTalkBubbleTapsTheResident) {
  auto* bubble = engine::GameObject::Create("UI_GuestSpeech")->AddComponent<UI_GuestSpeech>();
  RunFrames(1);
  bubble->Init(resident, 0);
  bubble->Enable();
  resident->GuestLevelUI = engine::Handle<UI_GuestLevel>(badge);
  resident->State = CharacterState::Idle;
  auto* button = bubble->_bubble->GetComponent<engine::ui::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
  EXPECT_EQ(resident->State, CharacterState::Selected);
  bubble->Disable();
  bubble->Selected();  // no resident any more: nothing
}

TEST_F(OverheadBubblesTest, TheSeatHintSitsAboveItsCharacterEveryFrame) {
  CharacterController* carried = MakeCharacter("Carried", {1, 2});
  RunFrames(1);
  carried->StartDrag();
  UI_CharacterStateSpeech* hint = carried->StateSpeech();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->IsPoolable());
  hint->Enable();
  EXPECT_EQ(hint->transform().position(), (engine::Vector3{1, 6.5f, 0})) << "placed before it shows";
  carried->Dragging({4, -1});
  hint->Enable();
  RunFrames(1);
  EXPECT_EQ(hint->transform().position(), (engine::Vector3{4, 3.5f, 0}));
  carried->EndDrag(true);
  EXPECT_FALSE(hint->gameObject()->activeSelf());
}

}  // namespace
