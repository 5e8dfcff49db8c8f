// The town hosts: level locks, the seasonal host's event window, its first talk, the remodeling
// bubble and the tap order of the layer rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "missions/TutorialManager.h"
#include "server/EventLogic.h"
#include "state/records/Json_Client_Cookware.h"
#include "world/CharacterFixture.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/dialog/DialogController.h"
#include "world/dialog/DialogPanel.h"
#include "world/npc/NPC_DessertCafe.h"
#include "world/npc/NPC_Delivery.h"
#include "world/npc/NPC_FoodMarket.h"
#include "world/npc/NPC_Halloween.h"
#include "world/npc/NPC_Remodeling.h"
#include "world/npc/Speech_Halloween.h"
#include "support/StandInObject.h"

namespace {

using engine::DateTime;
using testing_support::CharacterTest;

// Stands in for the message window and keeps each text it is told to show, in order, so a test can
// read what the player would have seen.
class MessageProbe : public engine::Component {
 public:
  std::vector<std::string> messages;
  void ShowMessage(std::string m) { messages.push_back(std::move(m)); }
};

class NPCTest : public CharacterTest {
 protected:
  // The operation is registered under the name "ShowMessage", which lets calls made by that name
  // reach the probe. The talk table is loaded for the test that plays the host's gossip.
  void SetUp() override {
    CharacterTest::SetUp();
    engine::ComponentRegistry::RegisterOperation<MessageProbe, std::string>("ShowMessage", &MessageProbe::ShowMessage);
    messages = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<MessageProbe>();
    LoadTable("CharTalk", Managers::Data().Model_CharTalkList);
  }
  // The required level is set after the component is added, so a host that reads it at its start
  // sees it only if no frame has run in between. The caller runs the first frame once the
  // remaining fields are filled in.
  template <class T>
  T* MakeHost(const std::string& name, int reqLevel) {
    auto* go = engine::GameObject::Create(name);
    T* npc = go->AddComponent<T>();
    npc->_reqLevel = reqLevel;
    return npc;
  }
  Json_Client_Player& row() { return *Managers::Data().PlayerData(); }
  MessageProbe* messages = nullptr;
};

// Two kinds of lock, with the player at level 3. The cafe (level 4) stays in the scene, swaps its
// panels and answers a tap with the level text. The clerk (level 5) switches its own object off
// and shows a separate lock panel.
TEST_F(NPCTest, LockedHostsNameTheirLevels) {
  TranslateHandler::ReadText("LvOpen");
  row().Level = 3;
  auto* cafe = MakeHost<NPC_DessertCafe>("NPC_DessertCafe", 4);
  auto* open = engine::GameObject::Create("Open", cafe->gameObject());
  auto* closed = engine::GameObject::Create("Closed", cafe->gameObject());
  cafe->_enablePanel = open;
  cafe->_disablePanel = closed;
  auto* clerk = MakeHost<NPC_Delivery>("NPC_001", 5);
  // Created without a parent, so it stays visible while the clerk's own object is inactive.
  auto* lock = engine::GameObject::Create("Lock");
  clerk->_lockedPanel = lock;
  clerk->_lockedTMP = engine::GameObject::Create("Txt", lock)->AddComponent<engine::ui::Text>();
  RunFrames(1);
  EXPECT_EQ(Managers::Character().DessertCafe.Get(), cafe);
  EXPECT_EQ(Managers::Character().NPCList.size(), 2u);

  EXPECT_TRUE(cafe->_isLock);
  EXPECT_TRUE(closed->activeSelf());
  EXPECT_FALSE(open->activeSelf());
  cafe->Selected();
  ASSERT_EQ(messages->messages.size(), 1u);
  EXPECT_EQ(messages->messages[0], TranslateHandler::ConvertLvText("LvOpen", 4));

  EXPECT_TRUE(lock->activeSelf());
  EXPECT_EQ(clerk->_lockedTMP->text(), TranslateHandler::ConvertLvText("LvOpen", 8)) << "the clerk always names 8";
  EXPECT_FALSE(clerk->isActive());
  EXPECT_FALSE(clerk->gameObject()->activeSelf());

  // Level-ups: the cafe opens and stops listening; the clerk keeps listening.
  for (int level : {4, 5}) {
    // Level 4 opens the cafe and level 5 the clerk. The clerk's object is inactive at that time,
    // so its level-up listener must not depend on the object being active.
    row().Level = level;
    Managers::Observer().ePlayerLevelUp.Invoke();
  }
  EXPECT_FALSE(cafe->_isLock);
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_TRUE(clerk->isActive());
  // Locks the cafe by hand at level 5, above its 4. Had it still been listening, the level-up
  // below would have opened it again.
  cafe->SetLock();
  Managers::Observer().ePlayerLevelUp.Invoke();
  EXPECT_TRUE(cafe->_isLock) << "an open cafe no longer re-checks on level-ups";
}

// The event's times are taken as UTC dates and compared with the device's local time as plain
// clock readings. With the device 9 hours ahead, the host appears at local midnight on 25 October,
// when it is still 15:00 on the 24th in UTC. Converting the start to local time would delay it to
// 09:00.
TEST_F(NPCTest, TheSeasonalHostShowsBetweenTheEventsEndsReadAsUtcOnTheLocalClock) {
  engine::DeviceClock& clock = engine::Engine::Get().clock;
  clock.SetUtcOffset(engine::TimeSpan::FromHours(9));
  const int64_t start = DateTime(2026, 10, 25).ToUnixSeconds();
  const int64_t end = DateTime(2026, 11, 1).ToUnixSeconds();
  EventData event;
  event.payload = "{\"code\":\"Event_Halloween25\"}";
  event.start_at = start;
  event.end_at = end;
  EventLogic::EventList = std::vector<EventData>{event};
  row().Level = 5;
  auto* host = MakeHost<NPC_Halloween>("NPC_Halloween", 4);
  RunFrames(1);
  struct Case {
    const char* name;
    DateTime local;
    int level;
    bool shown;
  };
  // Both ends are inclusive: the host still shows at the end itself and is gone one second later.
  // The level bound is inclusive too, 4 being enough for a host of level 4.
  for (const Case& c : {Case{"a second before the start", DateTime(2026, 10, 24, 23, 59, 59), 5, false},
                        Case{"the start on the device clock", DateTime(2026, 10, 25), 5, true},
                        Case{"the end", DateTime(2026, 11, 1), 5, true},
                        Case{"after the end", DateTime(2026, 11, 1, 0, 0, 1), 5, false},
                        Case{"below its level", DateTime(2026, 10, 28), 3, false},
                        Case{"at its level", DateTime(2026, 10, 28), 4, true}}) {
    SCOPED_TRACE(c.name);
    // The clock is detached from the frames before it is set, so the one-second differences
    // between the cases hold exactly.
    clock.SetFollowsFrames(false);
    clock.SetNow(c.local);
    row().Level = c.level;
    // The level-up event is what makes the host check again, including when only the clock has
    // changed. It has to reach a hidden host as well, since the second case turns it on after the
    // first has turned it off.
    Managers::Observer().ePlayerLevelUp.Invoke();
    EXPECT_EQ(host->isActive(), c.shown);
    EXPECT_EQ(host->gameObject()->activeSelf(), c.shown);
  }
  // A list that is present but empty means there is no event, so a host that was showing is
  // hidden. The reset at the end is a different state, no list at all, and keeps this test's data
  // from reaching the next one.
  EventLogic::EventList = std::vector<EventData>{};
  Managers::Observer().ePlayerLevelUp.Invoke();
  EXPECT_FALSE(host->isActive());
  EXPECT_TRUE(LogContains("[NPC] No Event"));
  EventLogic::EventList.reset();
}

// The first tap plays the gossip and leaves the popup to the dialog's close; the saved flag then
// sends later taps straight to the popup.
TEST_F(NPCTest, TheFirstTalkWithTheSeasonalHostIsItsGossipThenTheEventPopup) {
  StandInPopup::Register("EventPlay_Halloween25");
  // The dialog needs its canvas, found by this name and carrying the panel, before a talk can
  // start.
  auto* canvas = engine::GameObject::Create(DialogManager::kCanvasName);
  canvas->AddComponent<engine::ui::RectTransform>()->StretchToParent();
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<engine::ui::GraphicRaycaster>();
  canvas->AddComponent<DialogPanel>();
  auto* go = engine::GameObject::Create("NPC_Halloween");
  go->AddComponent<DialogController>()->CharName = "NPC_Halloween";
  auto* host = go->AddComponent<NPC_Halloween>();
  host->_eventCode.clear();
  RunFrames(1);
  host->Selected();
  DialogManager& dialog = Managers::Dialog();
  ASSERT_EQ(dialog.CurrentDialogs.size(), 2u) << "the host's gossip rows";
  // The flag is set as the talk begins, not when it closes, so a talk broken off halfway still
  // counts as the first one.
  EXPECT_TRUE(row().EventHalloween_NPC_Talk);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("EventPlay_Halloween25"));
  // Four steps are enough to get through the two rows and close the dialog.
  for (int i = 0; i < 4; ++i) dialog.Next();
  EXPECT_TRUE(Managers::UI().IsPopupVisible("EventPlay_Halloween25")) << "the gossip's close opens the popup";
  StandInPopup::Find("EventPlay_Halloween25")->Close();
  RunFrames(10);

  // Emptied by hand, so that the check after the tap shows whether new gossip was started.
  dialog.CurrentDialogs.clear();
  host->Selected();
  EXPECT_TRUE(Managers::UI().IsPopupVisible("EventPlay_Halloween25")) << "later taps open it at once";
  EXPECT_TRUE(dialog.CurrentDialogs.empty());
  RunFrames(10);
  host->Selected();  // a popup is up: ignored
  EXPECT_TRUE(dialog.CurrentDialogs.empty());
}

// The bubble depends on the sum of the levels of the stations found: 299 hides it, 300 and 301
// show it. No frame is run here, so the host has to switch the bubble within the upgrade event
// itself.
TEST_F(NPCTest, TheRemodelingBubbleShowsFromATotalStationLevelOfThreeHundred) {
  auto* host = MakeHost<NPC_Remodeling>("NPC_Remodeling", 0);
  auto* speech = engine::GameObject::Create("Speech", host->gameObject());
  host->_speech = speech;
  auto& list = Managers::Data().Client_CookwareList;
  // The list is shared data, so it is emptied first; stations already in it would add to the sums.
  list.clear();
  for (int i = 0; i < 3; ++i) {
    auto record = std::make_shared<Json_Client_Cookware>();
    record->IsFound = true;
    list.push_back(record);
  }
  struct Case {
    int a, b, c;
    bool shown;
  };
  for (const Case& c : {Case{100, 100, 99, false}, Case{100, 100, 100, true}, Case{150, 150, 1, true}}) {
    list[0]->CookwareLv = c.a;
    list[1]->CookwareLv = c.b;
    list[2]->CookwareLv = c.c;
    Managers::Observer().eCookwareUpgraded.Invoke();
    EXPECT_EQ(speech->activeSelf(), c.shown) << c.a + c.b + c.c;
  }
  // The found stations now give 150 + 149 = 299. The third still holds level 1, so counting it
  // would make 300 and keep the bubble up.
  list[1]->CookwareLv = 149;
  list[2]->IsFound = false;
  Managers::Observer().eCookwareUpgraded.Invoke();
  EXPECT_FALSE(speech->activeSelf()) << "a station not found does not count";
}

// Facing right leaves this host's x scale positive and facing left makes it negative, the opposite
// of the walking characters, whose scale turns negative to the right. A change to shared facing
// code has to keep both signs.
TEST_F(NPCTest, AHostWithoutSortingGroupOrSkeletonIsOnLayerZeroAndFacesByItsScale) {
  auto* host = MakeHost<NPC_FoodMarket>("NPC_FoodMarket", 0);
  RunFrames(1);
  EXPECT_EQ(host->GetLayer(), 0);
  auto* target = engine::GameObject::Create("Target");
  target->transform().SetPosition({5, 0, 0});
  host->LookAtTarget(target->transform());
  EXPECT_TRUE(host->FlipX());
  EXPECT_GT(host->transform().localScale().x, 0);
  target->transform().SetPosition({-5, 0, 0});
  host->LookAtTarget(target->transform());
  EXPECT_LT(host->transform().localScale().x, 0);
  host->Selected();
  EXPECT_TRUE(LogContains("NPC_FoodMarket : Selected."));
}

// The notice event works out whether the bubble's condition is met and sets the icons; OnUpdate
// then decides what is visible. The target is a plain host without a lock, so the test can turn it
// on and off directly.
TEST_F(NPCTest, TheSeasonalBubbleFollowsItsHostThePlaysLeftAndTheTutorial) {
  auto* host = MakeHost<NPC_FoodMarket>("NPC_Host", 0);
  auto* go = engine::GameObject::Create("Speech_Halloween");
  auto* bubble = go->AddComponent<Speech_Halloween>();
  bubble->_targetNPC = host;
  bubble->_speech = engine::GameObject::Create("Bubble", go);
  bubble->_arrow = engine::GameObject::Create("Arrow", go);
  bubble->_completableIcon = engine::GameObject::Create("Completable", go);
  bubble->_dotIcon = engine::GameObject::Create("Dot", go);
  bubble->_chewyTweener = engine::GameObject::Create("Squash", go)->AddComponent<ChewyTweener>();
  RunFrames(1);
  struct Case {
    const char* name;
    bool hostOn;
    int plays;
    bool met, completable;
  };
  for (const Case& c : {Case{"host off", false, 3, false, false}, Case{"plays left", true, 3, true, true},
                        Case{"no plays, no advert", true, 0, false, false}}) {
    SCOPED_TRACE(c.name);
    if (c.hostOn) host->Enable();
    else host->Disable();
    row().EventPlay_TrickorTreat25 = c.plays;
    // Cleared before each notice, so a true result must come from this case's event and not from
    // the one before.
    bubble->_isConditionMet = false;
    ObserverManager::Raise(Managers::Observer().eEventNotice);
    EXPECT_EQ(bubble->_isConditionMet, c.met);
    // The icons are checked only with the host on. Exactly one of the two is up: the completable
    // icon, with its tween playing, while plays are left, and the dot otherwise.
    if (c.hostOn) {
      EXPECT_EQ(bubble->_completableIcon->activeSelf(), c.completable);
      EXPECT_EQ(bubble->_dotIcon->activeSelf(), !c.completable);
      EXPECT_EQ(bubble->_chewyTweener->IsPlaying(), c.completable);
    }
    // Called directly rather than through a frame. Even with the condition met the bubble stays
    // hidden here, because the host is out of view.
    bubble->OnUpdate();
    EXPECT_FALSE(bubble->_speech->activeSelf()) << "out of view or not met: no bubble";
    if (!c.met) {
      EXPECT_FALSE(bubble->_arrow->activeSelf());
    }
  }
  ObserverManager::Raise(Managers::Observer().eEventNotice);
  // The last case left the host on with no plays, so raising the count to 2 is what meets the
  // condition again. The tutorial's start must then clear it without another notice.
  row().EventPlay_TrickorTreat25 = 2;
  ObserverManager::Raise(Managers::Observer().eEventNotice);
  ASSERT_TRUE(bubble->_isConditionMet);
  ObserverManager::Raise(Managers::Observer().eStartTutorial);
  EXPECT_FALSE(bubble->_isConditionMet) << "no bubble during a tutorial";
}

}  // namespace
