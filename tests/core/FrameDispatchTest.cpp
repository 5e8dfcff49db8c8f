// Per-frame dispatch and the event hub's clear.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/UpdateManager.h"

namespace {

struct Recorder : ICustomUpdate {
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> action;
  Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  void CustomUpdate() override {
    log->push_back(name);
    if (action) action();
  }
};

TEST(UpdateManagerTest, PassRules) {
  struct Case {
    const char* what;
    // Which object misbehaves, and how: 0 none, 1 removes itself, 2 throws, 3 registers another.
    int culprit;
    int behaviour;
    std::vector<std::string> firstFrame;
    std::vector<std::string> secondFrame;
  };
  const Case cases[] = {
      {"plain", -1, 0, {"a", "b", "c"}, {"a", "b", "c"}},
      {"self removal ends the pass after the remover", 1, 1, {"a", "b"}, {"a", "c"}},
      {"an exception starves the later objects every frame", 1, 2, {"a", "b"}, {"a", "b"}},
      {"a registration during the pass ends it", 0, 3, {"a"}, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    UpdateManager updater;
    std::vector<std::string> log;
    Recorder a("a", &log), b("b", &log), cc("c", &log), d("d", &log);
    Recorder* all[] = {&a, &b, &cc};
    for (Recorder* r : all) updater.RegisterCustomUpdate(r);
    if (c.culprit >= 0) {
      Recorder* r = all[c.culprit];
      if (c.behaviour == 1) r->action = [&, r] { updater.RemoveCustomUpdate(r); };
      if (c.behaviour == 2) r->action = [] { throw std::runtime_error("x"); };
      if (c.behaviour == 3) r->action = [&, r] {
        updater.RegisterCustomUpdate(&d);
        r->action = nullptr;
      };
    }
    updater.OnUpdate();
    EXPECT_EQ(log, c.firstFrame) << c.what;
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
    updater.RegisterCustomUpdate(&a);
    updater.RemoveCustomUpdate(&b);
  };
  Recorder c("c", &log);
  updater.RegisterCustomUpdate(&c);
  updater.OnUpdate();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
  updater.Clear();
  EXPECT_EQ(updater.Count(), 0u);
}

TEST(ObserverManagerTest, ClearKeepsTheFourSurvivingEvents) {
  ObserverManager hub;
  int calls = 0;
  const int owner = 0;
  auto count = [&] { ++calls; };
  hub.eResidentStart.Add(&owner, count);
  hub.eResidentEnd.Add(&owner, count);
  hub.eGainToken.Add(&owner, count);
  hub.eUseToken.Add(&owner, count);
  hub.eUpdateDaily.Add(&owner, count);
  hub.eShowPopup.Add(&owner, count);
  hub.eGainMoneyByType.Add(&owner, [&](MoneyType) { ++calls; });
  hub.eUnpaused.Add(&owner, [&](int) { ++calls; });
  hub.eFoodMarketDeskTutorialHandlerCreated.Add(&owner, [&](FoodMarketDeskTutorialHandler*) { ++calls; });
  hub.Clear();
  EXPECT_TRUE(hub.eResidentStart.HasHandlers());
  EXPECT_TRUE(hub.eResidentEnd.HasHandlers());
  EXPECT_TRUE(hub.eGainToken.HasHandlers());
  EXPECT_TRUE(hub.eUseToken.HasHandlers());
  EXPECT_FALSE(hub.eUpdateDaily.HasHandlers());
  EXPECT_FALSE(hub.eShowPopup.HasHandlers());
  EXPECT_FALSE(hub.eGainMoneyByType.HasHandlers());
  EXPECT_FALSE(hub.eUnpaused.HasHandlers());
  EXPECT_FALSE(hub.eFoodMarketDeskTutorialHandlerCreated.HasHandlers());
  // Raising an event without handlers does nothing.
  ObserverManager::Raise(hub.eEventNotice);
  EXPECT_EQ(calls, 0);
}

TEST(ObserverManagerTest, SlotsKeepTheLastHandlerAndEmptyAfterRaising) {
  ObserverManager hub;
  std::vector<std::string> log;
  const int first = 0, second = 0;
  ObserverManager::SetSlot(hub.eDeselected, &first, [&] { log.push_back("first"); });
  ObserverManager::SetSlot(hub.eDeselected, &second, [&] { log.push_back("second"); });
  ObserverManager::RaiseSlot(hub.eDeselected);
  ObserverManager::RaiseSlot(hub.eDeselected);
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
  EXPECT_FALSE(hub.eDeselected.HasHandlers());
}

}  // namespace
