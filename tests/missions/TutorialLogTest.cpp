// Tutorial logs: counted outside the steps, complete for good, out of the way of steps and popups.
#include <gtest/gtest.h>

#include "world/WorldFixture.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataManager.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "missions/logs/TutorialLog.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_TutorialLog.h"

namespace {

class TutorialLogTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // With no saved row a log has to make a fresh one. Rows left by another test would let it
    // start already complete.
    Managers::Data().Client_TutorialLogList.clear();
  }
  void TearDown() override {
    Managers::Tutorial().IsTutorial = false;
    WorldTest::TearDown();
  }
  // The text is assigned after AddComponent but before the first frame, so it is in place when
  // that frame runs the log. T needs a public _text member.
  template <class T>
  T* MakeLog(const char* name) {
    auto* go = engine::GameObject::Create(name);
    auto* log = go->AddComponent<T>();
    log->_text = go->AddComponent<engine::ui::Text>();
    RunFrames(1);
    return log;
  }
  static ObserverManager& hub() { return Managers::Observer(); }
};

TEST_F(TutorialLogTest, OneBurnOutsideAStepCompletesAFreshBreakFurnitureLogForGood) {
  auto* log = MakeLog<TutoBreakFurnitureLog>("BreakLog");
  ASSERT_NE(log->_clientData(), nullptr);
  EXPECT_EQ(log->_clientData()->Index, 100) << "a fresh row";
  EXPECT_TRUE(log->gameObject()->activeSelf());
  EXPECT_EQ(log->_text->text(), "TutoBreakFurniture\n0/1");

  Managers::Tutorial().IsTutorial = true;
  hub().eFurnitureBreak.Invoke();
  EXPECT_EQ(log->_clientData()->CurrentCount, 0) << "not counted during a step";
  Managers::Tutorial().IsTutorial = false;

  hub().eFurnitureBreak.Invoke();
  EXPECT_EQ(log->_clientData()->CurrentCount, 1);
  EXPECT_FALSE(log->gameObject()->activeSelf());
  // Both events are sent because a closing popup brings an unfinished log back, as the next test
  // shows; a complete one must ignore them.
  hub().eHidePopup.Invoke();
  hub().eEndTutorial.Invoke();
  EXPECT_FALSE(log->gameObject()->activeSelf()) << "complete: it never shows again";

  // A second object of the same type finds the row the first one filled to 1 of 1, so completion
  // lives in the saved row and not in the component.
  auto* later = MakeLog<TutoBreakFurnitureLog>("BreakLogLater");
  EXPECT_FALSE(later->gameObject()->activeSelf()) << "the saved row completes it at once";
}

TEST_F(TutorialLogTest, LogsHideForStepsAndPopupsAndComeBackWhileShort) {
  auto* log = MakeLog<TutoBreakFurnitureLog>("BreakLog");
  // Either event hides the log, and one eHidePopup is enough to bring it back while its count is
  // short.
  for (auto* hide : {&hub().eStartTutorial, &hub().eShowPopup}) {
    hide->Invoke();
    EXPECT_FALSE(log->gameObject()->activeSelf());
    hub().eHidePopup.Invoke();
    EXPECT_TRUE(log->gameObject()->activeSelf());
  }
  // The same eHidePopup that showed the log above must now leave it hidden, so the handler has to
  // look at IsTutorial as well.
  Managers::Tutorial().IsTutorial = true;
  hub().eHidePopup.Invoke();
  hub().eStartTutorial.Invoke();
  hub().eHidePopup.Invoke();
  EXPECT_FALSE(log->gameObject()->activeSelf()) << "never shown while a step runs";
}

TEST_F(TutorialLogTest, TheCookingLogCompletesAtLevelThree) {
  Json_Client_Player& player = EnterTown();
  player.Level = 2;
  auto* log = MakeLog<TutoCookwareLog>("CookLog");
  EXPECT_TRUE(log->gameObject()->activeSelf());
  player.Level = 3;
  hub().ePlayerLevelUp.Invoke();
  EXPECT_FALSE(log->gameObject()->activeSelf());
  // Reaching level 3 fills the row's count up to its goal. That stored count, not the player's
  // present level, decides from then on, so the later drop to 2 changes nothing.
  EXPECT_EQ(log->_clientData()->CurrentCount, log->_clientData()->SuccessCount);
  player.Level = 2;  // even a lower level later does not bring it back
  hub().eHidePopup.Invoke();
  EXPECT_FALSE(log->gameObject()->activeSelf());
}

}  // namespace
