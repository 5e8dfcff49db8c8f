// The cafe screen's counters: the coffee-bean counter (registered while enabled, redrawn for
// coffee beans only) and the level badge of the board on display.
#include "merge/MergeBoardFixture.h"

#include <climits>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/MergeDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "merge/ui/UI_CoffeeBeans.h"
#include "merge/ui/UI_MergeLevel.h"
#include "state/GameManager.h"

namespace {

// Drives the coffee-bean counter and the level badge through observer events and direct calls,
// then compares the text, sprite and fill they show. MakeBeans and MakeBadge build a widget on an
// inactive object, wire its fields and activate it last, so its first enable finds them set. The
// amounts come from shared game state: the bean balance in the game manager, and the level and
// experience in the player record or the Christmas event. A test therefore sets that state first
// and then triggers the redraw it expects.
class MergeCountersTest : public testing_support::MergeBoardTest {
 protected:
  UI_CoffeeBeans* MakeBeans(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* counter = go->AddComponent<UI_CoffeeBeans>();
    counter->_heldTMP = engine::GameObject::Create("Txt_Held", go)->AddComponent<engine::ui::Text>();
    go->SetActive(true);
    return counter;
  }
  UI_MergeLevel* MakeBadge() {
    auto* go = engine::GameObject::Create("UI_MergeLevel");
    go->SetActive(false);
    auto* badge = go->AddComponent<UI_MergeLevel>();
    badge->_levelIcon = engine::GameObject::Create("Img_Icon", go)->AddComponent<engine::ui::Image>();
    badge->_levelTMP = engine::GameObject::Create("Txt_Level", go)->AddComponent<engine::ui::Text>();
    badge->_progressFill = engine::GameObject::Create("Img_Fill", go)->AddComponent<engine::ui::Image>();
    go->SetActive(true);
    return badge;
  }
  static GameManager& game() { return Managers::Game(); }
};

TEST_F(MergeCountersTest, TheCoffeeBeanCounterRedrawsForCoffeeBeansOnly) {
  // The balance is set before the counter exists because activation already draws it.
  game().SetCoffeeBeans(0);
  UI_CoffeeBeans* counter = MakeBeans("UI_CoffeeBeans");
  EXPECT_EQ(Managers::UI().CoffeeBeans.Get(), counter);
  EXPECT_EQ(counter->_heldTMP->text(), "0") << "zero shows the formatter's text for 0";

  game().SetCoffeeBeans(1500);
  struct Case {
    MoneyType type;
    bool gain;
    bool redraws;
  };
  // Both directions are covered for coffee beans, while the other currencies must leave the text
  // alone whichever event carries them.
  const std::vector<Case> cases = {
      {MoneyType::Coin, true, false},       {MoneyType::Diamond, true, false}, {MoneyType::EventCurrency, false, false},
      {MoneyType::CoffeeBeans, true, true}, {MoneyType::CoffeeBeans, false, true},
  };
  for (const Case& c : cases) {
    // The marker makes a redraw visible: the balance stays at 1500 through the loop, so comparing
    // amounts alone could not tell a fresh drawing from an old one.
    counter->_heldTMP->SetText("unchanged");
    auto& event = c.gain ? Managers::Observer().eGainMoneyByType : Managers::Observer().eUseMoneyByType;
    // The event carries a currency type and no amount, so the counter has to read the balance
    // itself.
    event.Invoke(c.type);
    EXPECT_EQ(counter->_heldTMP->text(), c.redraws ? TranslateHandler::ConvertValue(engine::BigNumber(1500)) : "unchanged")
        << static_cast<int>(c.type) << (c.gain ? " gain" : " use");
  }

  // A real gain redraws; the last enabled counter is the registered one; a disabled one is deaf.
  game().GainMoney(MoneyType::CoffeeBeans, engine::BigNumber(20), "Test", nullptr, false);
  EXPECT_EQ(counter->_heldTMP->text(), TranslateHandler::ConvertValue(engine::BigNumber(1520)));
  UI_CoffeeBeans* second = MakeBeans("UI_CoffeeBeans_2");
  // The newcomer takes over the registration although the first counter is still enabled.
  EXPECT_EQ(Managers::UI().CoffeeBeans.Get(), second);
  counter->gameObject()->SetActive(false);
  counter->_heldTMP->SetText("off");
  Managers::Observer().eGainMoneyByType.Invoke(MoneyType::CoffeeBeans);
  EXPECT_EQ(counter->_heldTMP->text(), "off");
  EXPECT_EQ(second->_heldTMP->text(), TranslateHandler::ConvertValue(engine::BigNumber(1520)));

  // A tap opens nothing.
  second->_popupName = "Shop";
  // A popup name is set beforehand, so an empty name cannot be the reason nothing opens.
  second->TryShowPopup();
  RunFrames(3);
  EXPECT_EQ(Managers::UI().Popups().Instance("Popup_Shop"), nullptr);
}

TEST_F(MergeCountersTest, TheLevelBadgeShowsTheBoardOnDisplay) {
  UI_MergeLevel* badge = MakeBadge();
  const MergeDataHandler& merge = DataFinder::Merge();
  struct Case {
    const char* code;
    int level, exp;
    float fill;
  };
  // The fill is experience divided by the level's need. The halves and quarters are integer
  // divisions, hence the 0.01 tolerance below: a need of 101 would give 50 / 101 = 0.495.
  const std::vector<Case> cases = {
      {"Normal", 1, 0, 0.0f},
      {"Normal", 5, merge.GetMergeMaxExp(5) / 2, 0.5f},
      {"Normal", 19, merge.GetMergeMaxExp(19) / 4, 0.25f},
      {"Normal", 20, 0, 1.0f},  // the top level: full whatever the experience
      {"Normal", 20, 123, 1.0f},
      {"Event_Xmas25", 3, merge.GetMergeMaxExp(3) / 2, 0.5f},
      {"Event_Xmas25", 1, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.level));
    // Both boards get decoy values that match no case. A badge reading the wrong board would show
    // 7 or 2 instead of the expected level.
    player().MergeLevel = 7;
    player().MergeExp = 1;
    xmas().MergeEventLv = 2;
    xmas().MergeEventExp = 1;
    if (std::string(c.code) == "Normal") {
      player().MergeLevel = c.level;
      player().MergeExp = c.exp;
    } else {
      xmas().MergeEventLv = c.level;
      xmas().MergeEventExp = c.exp;
    }
    const std::string icon = std::string("Badge_") + c.code;
    badge->InitData(c.code, icon);
    EXPECT_EQ(badge->_levelIcon->sprite, icon);
    EXPECT_EQ(badge->_levelTMP->text(), std::to_string(c.level));
    EXPECT_NEAR(badge->_progressFill->fillAmount, c.fill, 0.01);
  }
  EXPECT_EQ(badge->MaxLevel(), MergeDataHandler::kMaxMergeLevel) << "a board never passes level 20";
  // With this need, 123 points at level 20 would fill almost nothing, so the full bar has to be a
  // case of its own.
  EXPECT_EQ(merge.GetMergeMaxExp(20), INT_MAX);

  // An experience gain of either board redraws the one on display.
  badge->InitData("Normal", "Badge_Normal");
  player().MergeLevel = 4;
  player().MergeExp = merge.GetMergeMaxExp(4) / 2;
  // Writing the fields redraws nothing; the 7 left by the loop stays until the event is raised.
  EXPECT_EQ(badge->_levelTMP->text(), "7");
  Managers::Observer().eGainMergeExp.Invoke();
  EXPECT_EQ(badge->_levelTMP->text(), "4");
  EXPECT_NEAR(badge->_progressFill->fillAmount, 0.5f, 0.01);
  badge->gameObject()->SetActive(false);
  player().MergeLevel = 6;
  Managers::Observer().eGainMergeExp.Invoke();
  EXPECT_EQ(badge->_levelTMP->text(), "4") << "not listening while disabled";
}

}  // namespace
