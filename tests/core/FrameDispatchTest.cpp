// Per-frame dispatch and the event hub's clear.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/UpdateManager.h"

namespace {

// Writes its name to a shared log and then runs an optional action, so a test can read the order
// of calls and make one object misbehave in the middle of a pass. The log is not owned and must
// outlive the recorder.
struct Recorder : ICustomUpdate {
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> action;
  Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  void CustomUpdate() override {
    // The name is logged before the action, so an object that throws or removes itself still shows
    // up in the frame where it did so.
    log->push_back(name);
    if (action) action();
  }
};

// Each case registers a, b and c, gives at most one of them a misbehaviour, and compares two
// frames. The second frame shows whether the effect was temporary or lasts.
TEST(UpdateManagerTest, PassRules) {
  struct Case {
    const char* what;
    // Which object misbehaves, and how: 0 none, 1 removes itself, 2 throws, 3 registers another.
    int culprit;
    int behaviour;
    std::vector<std::string> firstFrame;
    std::vector<std::string> secondFrame;
  };
  // In the second case b removes itself: frame one stops at a, b without reaching c, and frame two
  // runs a, c. In the third b stays registered and throws again, so c is not reached in either
  // frame. In the last a adds d, which cuts frame one short after a, and frame two runs all four.
  const Case cases[] = {
      {"plain", -1, 0, {"a", "b", "c"}, {"a", "b", "c"}},
      {"self removal ends the pass after the remover", 1, 1, {"a", "b"}, {"a", "c"}},
      {"an exception starves the later objects every frame", 1, 2, {"a", "b"}, {"a", "b"}},
      {"a registration during the pass ends it", 0, 3, {"a"}, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    // A new updater for each case keeps registrations from leaking into the next one.
    UpdateManager updater;
    std::vector<std::string> log;
    Recorder a("a", &log), b("b", &log), cc("c", &log), d("d", &log);
    Recorder* all[] = {&a, &b, &cc};
    for (Recorder* r : all) updater.RegisterCustomUpdate(r);
    // A culprit of -1 leaves every action empty, which gives the plain case.
    if (c.culprit >= 0) {
      Recorder* r = all[c.culprit];
      // The pointer r is captured by value because the variable ends with this block, while the
      // action runs later, inside OnUpdate.
      if (c.behaviour == 1) r->action = [&, r] { updater.RemoveCustomUpdate(r); };
      // The test does not catch anything around OnUpdate, so the updater has to keep this
      // exception from escaping.
      if (c.behaviour == 2) r->action = [] { throw std::runtime_error("x"); };
      if (c.behaviour == 3) r->action = [&, r] {
        updater.RegisterCustomUpdate(&d);
        r->action = nullptr;
      };
    }
    updater.OnUpdate();
    EXPECT_EQ(log, c.firstFrame) << c.what;
    // Emptying the log lets the second comparison cover the second frame alone.
    log.clear();
    updater.OnUpdate();
    EXPECT_EQ(log, c.secondFrame) << c.what;
  }
}

TEST(UpdateManagerTest, DoubleRegistrationAndUnknownRemovalChangeNothing) {
  UpdateManager updater;
  std::vector<std::string> log;
  Recorder a("a", &log), b("b", &log);
  updater.RegisterCustomUpdate(&a);
  updater.RegisterCustomUpdate(&a);
  EXPECT_EQ(updater.Count(), 1u);
  // A repeated registration or a removal of an absent object does not end a running pass.
  a.action = [&] {
    // This runs while the pass is under way. Both calls leave the list as it was, a being present
    // already and b never added, so the pass must go on to c.
    updater.RegisterCustomUpdate(&a);
    updater.RemoveCustomUpdate(&b);
  };
  Recorder c("c", &log);
  // c is registered after a so that there is a later object left to reach; if the pass ended early
  // the log would hold "a" alone.
  updater.RegisterCustomUpdate(&c);
  updater.OnUpdate();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
  updater.Clear();
  EXPECT_EQ(updater.Count(), 0u);
}

// Every event of the hub, in its order, with whether it keeps its handlers through Clear.
struct HubEvent {
  const char* name;
  bool survivesClear;
  // The events take handlers with different parameters, so they cannot share one pointer type.
  // Wrapping the access in functions lets a single loop handle them all.
  std::function<void(ObserverManager&, const void*)> add;
  std::function<bool(const ObserverManager&)> hasHandlers;
};

// E is deduced from the member pointer, so one template serves every event type. The handler added
// is a generic lambda that takes any arguments and does nothing, which fits whatever signature the
// event has. Both wrappers capture the member pointer and not a hub, so a table entry works with
// any hub passed to it.
template <class E>
HubEvent Ev(const char* name, E ObserverManager::*field, bool survivesClear = false) {
  return {name, survivesClear, [field](ObserverManager& hub, const void* owner) { (hub.*field).Add(owner, [](auto&&...) {}); },
          [field](const ObserverManager& hub) { return (hub.*field).HasHandlers(); }};
}

// The table is written by hand and must list each event of the hub once. A new event needs a row
// here, with true as the last argument if Clear is to leave its handlers alone. The four such rows
// are eResidentStart, eResidentEnd, eGainToken and eUseToken.
std::vector<HubEvent> AllHubEvents() {
  using O = ObserverManager;
  return {Ev("eSceneChange", &O::eSceneChange),
          Ev("eSelected", &O::eSelected),
          Ev("eDeselected", &O::eDeselected),
          Ev("eClicked", &O::eClicked),
          Ev("eLoadClothes", &O::eLoadClothes),
          Ev("eUpdateDaily", &O::eUpdateDaily),
          Ev("eUpdateWeekly", &O::eUpdateWeekly),
          Ev("eUpdateArcadeRotation", &O::eUpdateArcadeRotation),
          Ev("eEnableCameraUI", &O::eEnableCameraUI),
          Ev("eDisableCameraUI", &O::eDisableCameraUI),
          Ev("ePlayerLevelUp", &O::ePlayerLevelUp),
          Ev("eHousingStart", &O::eHousingStart),
          Ev("eHousingEnd", &O::eHousingEnd),
          Ev("eResidentStart", &O::eResidentStart, true),
          Ev("eResidentEnd", &O::eResidentEnd, true),
          Ev("eGhostEnabled", &O::eGhostEnabled),
          Ev("eGhostDisabled", &O::eGhostDisabled),
          Ev("eUnpaused", &O::eUnpaused),
          Ev("eStartTutorial", &O::eStartTutorial),
          Ev("eEndTutorial", &O::eEndTutorial),
          Ev("eGrideViewON", &O::eGrideViewON),
          Ev("eGrideViewOFF", &O::eGrideViewOFF),
          Ev("eReadText", &O::eReadText),
          Ev("eNightModed", &O::eNightModed),
          Ev("eDayModed", &O::eDayModed),
          Ev("eApartFloorFocus", &O::eApartFloorFocus),
          Ev("eApartFloorUnfocus", &O::eApartFloorUnfocus),
          Ev("eGainMoneyByType", &O::eGainMoneyByType),
          Ev("eUseMoneyByType", &O::eUseMoneyByType),
          Ev("eGainMoney", &O::eGainMoney),
          Ev("eUseMoney", &O::eUseMoney),
          Ev("eGainToken", &O::eGainToken, true),
          Ev("eUseToken", &O::eUseToken, true),
          Ev("eGainFurniture", &O::eGainFurniture),
          Ev("eGainCostume", &O::eGainCostume),
          Ev("eGainRecipe", &O::eGainRecipe),
          Ev("eMainSceneExpanded", &O::eMainSceneExpanded),
          Ev("eCookMissionInit", &O::eCookMissionInit),
          Ev("eCookMissionFurniture", &O::eCookMissionFurniture),
          Ev("eCookwareEnabled", &O::eCookwareEnabled),
          Ev("eCookwareOpend", &O::eCookwareOpend),
          Ev("eCookwareUpgraded", &O::eCookwareUpgraded),
          Ev("eChangeShopMode", &O::eChangeShopMode),
          Ev("eCheckAbility", &O::eCheckAbility),
          Ev("eFurnitureBreak", &O::eFurnitureBreak),
          Ev("eShowPopup", &O::eShowPopup),
          Ev("eHidePopup", &O::eHidePopup),
          Ev("eGainGachaExp", &O::eGainGachaExp),
          Ev("eGachaLevelUp", &O::eGachaLevelUp),
          Ev("eEnemyDeaded", &O::eEnemyDeaded),
          Ev("eMergeItemBeginDragged", &O::eMergeItemBeginDragged),
          Ev("eMergeItemEndDragged", &O::eMergeItemEndDragged),
          Ev("eGainMergeExp", &O::eGainMergeExp),
          Ev("eMergeLevelUp", &O::eMergeLevelUp),
          Ev("eMergeItemChanged", &O::eMergeItemChanged),
          Ev("eCookwareCoinGain", &O::eCookwareCoinGain),
          Ev("eFurniturePlacementUpdated", &O::eFurniturePlacementUpdated),
          Ev("eChackNotification", &O::eChackNotification),
          Ev("eUpdateTimer", &O::eUpdateTimer),
          Ev("eEventNotice", &O::eEventNotice),
          Ev("eFoodMarketDeskTutorialHandlerCreated", &O::eFoodMarketDeskTutorialHandlerCreated),
          Ev("eMoneyUseCheck", &O::eMoneyUseCheck),
          Ev("eDecoPointCounted", &O::eDecoPointCounted),
          Ev("eFriendCollectionApplied", &O::eFriendCollectionApplied),
          Ev("eResidentSlotApplied", &O::eResidentSlotApplied)};
}

TEST(ObserverManagerTest, ClearKeepsTheFourSurvivingEventsAndEmptiesTheOthers) {
  const std::vector<HubEvent> events = AllHubEvents();
  // Compares the table with the hub's own count, so an event added to the hub without a row here
  // stops the test before the loop.
  ASSERT_EQ(events.size(), static_cast<std::size_t>(ObserverManager::kEventCount));
  ObserverManager hub;
  const int owner = 0;
  for (const HubEvent& e : events) {
    // The address of owner serves as the key of the handler; its value has no meaning.
    e.add(hub, &owner);
    // Confirms that the handler arrived. Without this, an event that never took one would pass as
    // emptied after Clear.
    ASSERT_TRUE(e.hasHandlers(hub)) << e.name;
  }
  hub.Clear();
  int kept = 0;
  for (const HubEvent& e : events) {
    EXPECT_EQ(e.hasHandlers(hub), e.survivesClear) << e.name;
    // The bool adds 0 or 1, so kept ends as the number of rows marked as surviving. It guards the
    // table itself, since the check above would accept a flag changed together with the hub.
    kept += e.survivesClear;
  }
  EXPECT_EQ(kept, 4);
}

TEST(ObserverManagerTest, RaisingAnEventWithoutHandlersDoesNothing) {
  ObserverManager hub;
  int calls = 0;
  const int owner = 0;
  hub.eEventNotice.Add(&owner, [&] { ++calls; });
  hub.Clear();
  // After Clear there is no handler left, so the raise must return quietly and leave calls at 0.
  ObserverManager::Raise(hub.eEventNotice);
  EXPECT_EQ(calls, 0);
  // Adding again under the same owner shows that a cleared event stays usable: calls goes from 0
  // to 1.
  hub.eEventNotice.Add(&owner, [&] { ++calls; });
  ObserverManager::Raise(hub.eEventNotice);
  EXPECT_EQ(calls, 1);
}

TEST(ObserverManagerTest, SlotsKeepTheLastHandlerAndEmptyAfterRaising) {
  ObserverManager hub;
  std::vector<std::string> log;
  // Two separate variables give two different addresses and therefore two owners, though both hold
  // 0.
  const int first = 0, second = 0;
  ObserverManager::SetSlot(hub.eDeselected, &first, [&] { log.push_back("first"); });
  // The second handler replaces the first even though the owner differs; a slot holds one handler,
  // unlike an event filled through Add.
  ObserverManager::SetSlot(hub.eDeselected, &second, [&] { log.push_back("second"); });
  ObserverManager::RaiseSlot(hub.eDeselected);
  // The first raise ran "second" and emptied the slot, so this one finds nothing and the log keeps
  // a single entry.
  ObserverManager::RaiseSlot(hub.eDeselected);
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
  EXPECT_FALSE(hub.eDeselected.HasHandlers());
}

}  // namespace
