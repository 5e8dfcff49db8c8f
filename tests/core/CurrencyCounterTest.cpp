// The currency counters: redraws by currency, the flying-icon shots and arrivals, the pass
// button's level and tutorial rules, and the shop shortcut's timing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HudSceneFixture.h"
#include "core/DeferredCallHelper.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/model/Json_Model_PlayerInventory.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_PlayerInventory.h"

using testing_support::HudTest;

namespace {

// Records the categories selected on its object, with the frame and time of each.
class CategoryRecorder : public engine::Component {
 public:
  // Frame and time are both kept because the shortcut test measures one wait in frames and another
  // in seconds.
  struct Pick {
    std::string category;
    int64_t frame;
    double time;
  };
  std::vector<Pick> picks;
  // Tests register this under the operation name "SelectCategory", so it stands in for the shop's
  // own pages when the shortcut selects a category by name.
  void SelectCategory(std::string category) {
    picks.push_back({std::move(category), engine::Time::frameCount(), engine::Time::time()});
  }
};

// Loads the HUD for each test and holds its three counters with their labels and emitters, so
// tests can still reach a counter after hiding it.
class CurrencyCounterTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
    // Held now: hidden objects are not found by path.
    coin_ = Get<UI_Coin>("Canvas/UI_Coin");
    diamond_ = Get<UI_Diamond>("Canvas/UI_Diamond");
    pass_ = Get<UI_Pass>("Canvas/UI_Pass");
    coinLabel_ = Get<engine::ui::Text>("Canvas/UI_Coin/Txt");
    diamondLabel_ = Get<engine::ui::Text>("Canvas/UI_Diamond/Txt");
    coinEffect_ = &EffectOf("Canvas/UI_Coin");
    diamondEffect_ = &EffectOf("Canvas/UI_Diamond");
    passEffect_ = &EffectOf("Canvas/UI_Pass");
    // Lets the counters draw themselves and the pass button apply its level rule before a test
    // begins.
    RunFor(1);
  }
  UI_Coin* Coin() const { return coin_; }
  UI_Diamond* Diamond() const { return diamond_; }
  // Every path but the coin counter's gives the diamond label; the pass button has no label here.
  engine::ui::Text& Label(const std::string& counter) const {
    return counter == "Canvas/UI_Coin" ? *coinLabel_ : *diamondLabel_;
  }
  // Every path but the coin's and the diamond's gives the pass button's emitter.
  engine::ParticleSystem& Effect(const std::string& counter) const {
    if (counter == "Canvas/UI_Coin") return *coinEffect_;
    return counter == "Canvas/UI_Diamond" ? *diamondEffect_ : *passEffect_;
  }

  UI_Coin* coin_ = nullptr;
  UI_Diamond* diamond_ = nullptr;
  UI_Pass* pass_ = nullptr;
  engine::ui::Text* coinLabel_ = nullptr;
  engine::ui::Text* diamondLabel_ = nullptr;
  engine::ParticleSystem* coinEffect_ = nullptr;
  engine::ParticleSystem* diamondEffect_ = nullptr;
  engine::ParticleSystem* passEffect_ = nullptr;
};

TEST_F(CurrencyCounterTest, EnabledCountersStandInTheirPropertiesAndRedrawOnlyForTheirOwnMoney) {
  EXPECT_EQ(Managers::UI().Coin.Get(), Coin());
  EXPECT_EQ(Managers::UI().Diamond.Get(), Diamond());
  EXPECT_EQ(Label("Canvas/UI_Coin").text(), "0");  // drawn once when enabled
  // Set directly and without a message, so the labels keep their old text until an event is
  // raised.
  Managers::Game().PlayerCash = 1234.4;

  ObserverManager& hub = Managers::Observer();
  // The dash is a text no redraw writes: a label that still shows it was not redrawn.
  Label("Canvas/UI_Coin").SetText("-");
  Label("Canvas/UI_Diamond").SetText("-");
  // Only the coin counter answers. It draws 0 again, since the amount set above is the diamonds'.
  ObserverManager::Raise(hub.eGainMoneyByType, MoneyType::Coin);
  EXPECT_EQ(Label("Canvas/UI_Coin").text(), "0");
  EXPECT_EQ(Label("Canvas/UI_Diamond").text(), "-");

  // Spending redraws a counter as gaining does, and 1234.4 loses its fraction on the label.
  ObserverManager::Raise(hub.eUseMoneyByType, MoneyType::Diamond);
  EXPECT_EQ(Label("Canvas/UI_Diamond").text(), "1234");  // whole, no separators

  // A hidden counter hears nothing.
  Coin()->gameObject()->SetActive(false);
  Label("Canvas/UI_Coin").SetText("-");
  ObserverManager::Raise(hub.eGainMoneyByType, MoneyType::Coin);
  EXPECT_EQ(Label("Canvas/UI_Coin").text(), "-");
}

TEST_F(CurrencyCounterTest, AnInventoryGainOfACurrencyRowRedrawsItsCounter) {
  DataManager& data = Managers::Data();
  // Each item needs a model row, which ties its index to its code, and a client row, which holds
  // the amount. All start at 10, so a gain of 30 shows 40 and 5 more shows 45.
  for (const auto& [index, code] : {std::pair{100, "Coin"}, std::pair{101, "Diamond"}, std::pair{200, "Gift_Yarn"}}) {
    auto model = std::make_shared<Json_Model_PlayerInventory>();
    model->Index = index;
    model->CodeName = code;
    data.Model_PlayerInventoryList.push_back(model);
    auto row = std::make_shared<Json_Client_PlayerInventory>();
    row->Index = index;
    row->value = "10";
    data.Client_PlayerInventoryList.push_back(row);
  }
  GameManager& game = Managers::Game();
  Label("Canvas/UI_Coin").SetText("-");
  Label("Canvas/UI_Diamond").SetText("-");
  // A reward paid as an inventory item (as a mission claim pays it), by index and by name.
  game.GainPlayerItem(100, "DailyMission", engine::BigNumber(30), nullptr);
  EXPECT_EQ(Label("Canvas/UI_Coin").text(), "40");
  EXPECT_EQ(Label("Canvas/UI_Diamond").text(), "-") << "only the gained money's counter redraws";
  game.GainPlayerItem("Coin", "DailyMission", engine::BigNumber(5), nullptr);
  EXPECT_EQ(Label("Canvas/UI_Coin").text(), "45");
  // An item that is no money redraws no counter.
  Label("Canvas/UI_Coin").SetText("-");
  game.GainPlayerItem(200, "DailyMission", engine::BigNumber(1), nullptr);
  EXPECT_EQ(Label("Canvas/UI_Coin").text(), "-");
}

TEST_F(CurrencyCounterTest, ShotRateAndDurationFollowTheAmountWithItsFraction) {
  struct Case {
    double amount;
    float rate;
    float duration;
  };
  // The rate is a tenth of the amount held between 1 and 10, and the duration is 0.1 plus 0.05
  // times the rate. An amount of 25 gives 2.5 and 0.225, 3 is raised to 1 and 0.15, and 250 is cut
  // to 10 and 0.6. The values 0 and 1e30 show that the limits hold at the extremes.
  const Case cases[] = {{3, 1, 0.15f}, {25, 2.5f, 0.225f}, {250, 10, 0.6f}, {0, 1, 0.15f}, {1e30, 10, 0.6f}};
  engine::GameObject* origin = Find("Origin");
  engine::ParticleSystem& effect = Effect("Canvas/UI_Coin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // The emitter's count adds up over the loop, so each case compares with the count just before
    // its shot.
    const int plays = effect.playCount();
    Coin()->Shot(engine::BigNumber(c.amount), origin);
    EXPECT_FLOAT_EQ(effect.rateOverTime, c.rate);
    EXPECT_FLOAT_EQ(effect.duration, c.duration);
    EXPECT_EQ(effect.playCount(), plays + 1);
    EXPECT_EQ(effect.anchor.Get(), origin);
    EXPECT_EQ(effect.transform().position(), origin->transform().position());
  }
  // The emitter follows the object it started from, and a shot without one lets go of it.
  origin->transform().SetPosition({7, 8, 0});
  // The emitter is expected at the object's new position only after a frame has run.
  RunFrames(1);
  EXPECT_EQ(effect.transform().position(), engine::Vector3(7, 8, 0));
  Coin()->Shot(engine::BigNumber(10), nullptr);
  EXPECT_FALSE(effect.anchor);
}

TEST_F(CurrencyCounterTest, AShotWithoutAnObjectStartsAtTheTouchInTheCanvas) {
  engine::TouchInjector::Down(0, {100, 300});
  // Gives the input a frame to take up the injected touch before the shot is fired.
  RunFrames(1);
  Coin()->Shot(engine::BigNumber(10), nullptr);
  // Canvas positions count from the middle of the screen, so half its size is taken off the touch.
  // On a screen of 400 by 800, the touch at (100, 300) would become (-100, -100).
  const engine::Vector3 centre(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0);
  EXPECT_EQ(Effect("Canvas/UI_Coin").transform().position(), engine::Vector3(100, 300, 0) - centre);
}

TEST_F(CurrencyCounterTest, AShotOnAHiddenCounterDoesNothing) {
  engine::ParticleSystem& effect = Effect("Canvas/UI_Coin");
  // Kept to show that a shot on a hidden counter leaves the emitter wholly alone: no play, no rate
  // and no move.
  const engine::Vector3 before = effect.transform().position();
  Coin()->gameObject()->SetActive(false);
  Coin()->Shot(engine::BigNumber(100), Find("Origin"));
  EXPECT_EQ(effect.playCount(), 0);
  EXPECT_FLOAT_EQ(effect.rateOverTime, 0);
  EXPECT_EQ(effect.transform().position(), before);
}

TEST_F(CurrencyCounterTest, TheWalletsShotMessageReachesTheCounter) {
  // Goes through the wallet instead of calling the counter. The amount of 25 must arrive whole, as
  // the rate of 2.5 shows, and only at the coin counter.
  Managers::Game().GainMoney(MoneyType::Coin, engine::BigNumber(25), "Test", Find("Origin"), true);
  EXPECT_EQ(Effect("Canvas/UI_Coin").playCount(), 1);
  EXPECT_FLOAT_EQ(Effect("Canvas/UI_Coin").rateOverTime, 2.5f);
  EXPECT_EQ(Effect("Canvas/UI_Diamond").playCount(), 0);
}

TEST_F(CurrencyCounterTest, ArrivalsPunchTheIconAndPlayTheCoinSound) {
  Audio();
  Coin()->Shot(engine::BigNumber(30), Find("Origin"));
  // The icons need time to fly, so the punch and the sound are checked only once the first has
  // arrived.
  ASSERT_TRUE(RunUntil([this] { return Effect("Canvas/UI_Coin").arrivedCount() > 0; }, 2));
  EXPECT_TRUE(Coin()->iconAttractedTween()->IsPlaying());
  EXPECT_GE(Playing("Effect_CoinGet"), 1);
  RunFor(1);
  EXPECT_TRUE(Coin()->gameObject()->activeSelf());  // the coin counter does not hide itself
  // The punch must end at the scale it began with, or repeated arrivals would leave the icon at a
  // wrong size.
  EXPECT_EQ(Find("Canvas/UI_Coin/Icon")->transform().localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(CurrencyCounterTest, AnArrivalWithDisableHidesTheCounterAfterAPauseWithTouchesBlocked) {
  Diamond()->AttractedWithDisable();
  // Touches are blocked from the call itself, before the pause has run, and must be free again
  // once the counter is hidden.
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  // Still shown after 0.25 s and gone after 0.35 s, so the pause has to end between the two.
  RunFor(0.25);
  EXPECT_TRUE(Diamond()->gameObject()->activeSelf());
  RunFor(0.1);
  EXPECT_FALSE(Diamond()->gameObject()->activeSelf());
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
}

TEST_F(CurrencyCounterTest, EnableOnlyShowsAndDisableStopsTheIcons) {
  Managers::Tutorial().IsTutorial = true;  // no tutorial test
  // Starts the emitter first, so that Disable has something to stop.
  Diamond()->Shot(engine::BigNumber(100), Find("Origin"));
  Diamond()->Disable();
  EXPECT_FALSE(Effect("Canvas/UI_Diamond").isEmitting());
  EXPECT_FALSE(Diamond()->gameObject()->activeSelf());
  Diamond()->Enable();
  EXPECT_TRUE(Diamond()->gameObject()->activeSelf());
  // Being shown and being activated are separate states for this counter: Enable changes only the
  // first.
  EXPECT_FALSE(Diamond()->IsActivated());
}

TEST_F(CurrencyCounterTest, DuringATutorialAPressDoesNothingAndIsSilent) {
  // With the popup registered, its absence at the end is due to the tutorial and not to an unknown
  // name.
  StandInPopup::Register("Shop");
  Audio();
  Managers::Tutorial().IsTutorial = true;
  Coin()->TryShowPopup();
  // An accepted press opens the shop only after a delay, so a check made at once would prove
  // nothing.
  RunFor(2);
  EXPECT_EQ(Playing("Effect_Shop"), 0);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop"));
}

TEST_F(CurrencyCounterTest, TheShopShortcutOpensTheCurrencyTabThenTheCategory) {
  engine::ComponentRegistry::RegisterOperation<CategoryRecorder>("SelectCategory", &CategoryRecorder::SelectCategory);
  StandInPopup::Register("Shop");
  Audio();
  // A bare object with the panel's name receives the second selection in place of the real panel.
  engine::GameObject* panel = engine::GameObject::Create("ShopMoneysPanel");
  auto* panelPicks = panel->AddComponent<CategoryRecorder>();

  struct Case {
    const char* counter;
    const char* panelCategory;
  };
  const Case cases[] = {{"Canvas/UI_Coin", "Moneys"}, {"Canvas/UI_Diamond", "Diamond"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    // The panel serves both cases, so the picks of the one before must go first.
    panelPicks->picks.clear();
    (std::string(c.counter) == "Canvas/UI_Coin" ? static_cast<UI_Currency*>(Coin()) : Diamond())->TryShowPopup();
    EXPECT_EQ(Playing("Effect_Shop"), 1);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop"));  // opens at the ink's midpoint
    ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Shop"); }, 3));
    const int64_t opened = engine::Time::frameCount();
    // Added as soon as the popup is visible, because the category is selected only two frames
    // later; added after that, the recorder would miss it.
    auto* shopPicks = Managers::UI().Popups().Instance("Popup_Shop")->AddComponent<CategoryRecorder>();
    ASSERT_TRUE(RunUntil([&] { return !shopPicks->picks.empty(); }, 3));
    EXPECT_EQ(shopPicks->picks[0].category, "Currency");
    // The wait is exact: a popup seen in frame 100 gets its category in frame 102.
    EXPECT_EQ(shopPicks->picks[0].frame, opened + 2);
    // The panel's category must not come together with the shop's; it follows about 0.2 s later.
    EXPECT_TRUE(panelPicks->picks.empty());
    RunFrames(1);
    EXPECT_TRUE(Managers::Game().IsTouchBlock());  // until the panel's category
    ASSERT_TRUE(RunUntil([&] { return !panelPicks->picks.empty(); }, 3));
    EXPECT_FALSE(Managers::Game().IsTouchBlock());
    ASSERT_EQ(shopPicks->picks.size(), 1u);
    ASSERT_EQ(panelPicks->picks.size(), 1u);
    EXPECT_EQ(panelPicks->picks[0].category, c.panelCategory);
    // Calls can fall only on a frame, so the gap may differ from 0.2 s by one frame at 60 a
    // second, plus a little for rounding.
    EXPECT_NEAR(panelPicks->picks[0].time - shopPicks->picks[0].time, 0.2, 1.0 / 60 + 1e-6);
    // Closes the shop and lets it settle, so the next case again starts with no shop in view.
    Managers::UI().HidePopup("Shop");
    RunFor(2);
  }
}

TEST_F(CurrencyCounterTest, OtherCountersStopAtTheCurrencyTab) {
  // A fish-coin counter built alone: the tab, and no panel category after it.
  engine::ComponentRegistry::RegisterOperation<CategoryRecorder>("SelectCategory", &CategoryRecorder::SelectCategory);
  StandInPopup::Register("Shop");
  engine::GameObject* panel = engine::GameObject::Create("ShopMoneysPanel");
  auto* panelPicks = panel->AddComponent<CategoryRecorder>();
  engine::GameObject* fish = engine::GameObject::Create("UI_FishCoin", Find("Canvas"));
  fish->AddComponent<UI_FishCoin>()->TryShowPopup();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Shop"); }, 3));
  auto* shopPicks = Managers::UI().Popups().Instance("Popup_Shop")->AddComponent<CategoryRecorder>();
  // Much longer than the 0.2 s after which the coin and diamond counters select on the panel, so
  // an empty list means that nothing was sent.
  RunFor(1);
  ASSERT_EQ(shopPicks->picks.size(), 1u);
  EXPECT_TRUE(panelPicks->picks.empty());
}

// ---- the pass button

TEST_F(CurrencyCounterTest, ThePassButtonShowsFromLevelThreeAndDuringATutorialOnlyWithItsKey) {
  struct Case {
    int level;
    bool tutorial;
    bool seasonPassKey;
    bool shown;
  };
  // The level comes first: at level 2 even the tutorial key does not show the button. From level 3
  // it shows outside a tutorial, and within one only when the key is held.
  const Case cases[] = {
      {1, false, false, false}, {2, false, false, false}, {2, true, true, false}, {3, false, false, true},
      {3, true, false, false},  {3, true, true, true},    {12, false, false, true},
  };
  UI_Pass* pass = pass_;
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(Managers::UI().Pass.Get(), pass);
  EXPECT_FALSE(pass->gameObject()->activeSelf());  // level 1 at its first frame
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.tutorial << " " << c.seasonPassKey);
    // Hides the button before each case, so that being shown can only come from the Enable below.
    pass->Disable();
    player->Level = c.level;
    TutorialManager& tutorial = Managers::Tutorial();
    tutorial.IsTutorial = c.tutorial;
    // The key is set or deleted in every case, because one left over from an earlier case would
    // change the result.
    if (c.seasonPassKey) tutorial.AddKey(TutorialKey::SeasonPass);
    else tutorial.DeleteKey(TutorialKey::SeasonPass);
    pass->Enable();
    EXPECT_EQ(pass->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(pass->IsActivated(), c.shown);
  }
}

TEST_F(CurrencyCounterTest, ThePassAndCatJellyPressesPunchAndOpenTheirPopupWhenTheAnimationCallsIt) {
  // Below level 3 Enable would leave the pass button hidden.
  player->Level = 3;
  pass_->Enable();
  // A cat-jelly counter as the town holds it: the press punches its own rectangle.
  engine::GameObject* jellyObject = engine::GameObject::Create("UI_CatJelly", Find("Canvas"));
  // The rectangle must exist before the handle to it is taken below.
  jellyObject->AddComponent<engine::ui::RectTransform>();
  auto* jelly = jellyObject->AddComponent<UI_CatJelly>();
  jelly->_popupName = "EventRelease";
  jelly->_targetRect = engine::Handle<engine::ui::RectTransform>(jellyObject->GetComponent<engine::ui::RectTransform>());
  RunFrames(1);
  Audio();
  struct Case {
    UI_Currency* button;
    const char* popup;
    int buttonSounds;  // the pass plays the button sound; the plain press plays none
  };
  for (const Case& c : {Case{pass_, "UI_PassPopup", 1}, Case{jelly, "EventRelease", 0}}) {
    SCOPED_TRACE(c.popup);
    StandInPopup::Register(c.popup);
    auto* rect = c.button->gameObject()->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Kept to check at the end that the press brings the button back to its own scale.
    const engine::Vector3 scale = c.button->transform().localScale();

    // Two fingers: no press.
    engine::TouchInjector::Down(0, {10, 10});
    engine::TouchInjector::Down(1, {30, 10});
    RunFrames(1);
    c.button->TryShowPopup();
    EXPECT_FALSE(c.button->IsPressPlaying());
    engine::TouchInjector::Up(0);
    engine::TouchInjector::Up(1);
    // The lifted fingers need frames to leave the input. The check after it makes sure the next
    // press is not refused because of them.
    RunFrames(2);
    ASSERT_EQ(engine::Input::touchCount(), 0);

    c.button->TryShowPopup();
    EXPECT_TRUE(c.button->IsPressPlaying());
    EXPECT_EQ(Playing("Effect_Button"), c.buttonSounds);
    // Early in the animation, while the rectangle is still away from its resting place.
    RunFor(0.05);
    EXPECT_NE(rect->anchoredPosition.y, 0.0f) << "the rectangle punches";
    // A second press while the animation plays changes nothing: the popup still opens 0.175 s
    // after the first one.
    c.button->TryShowPopup();
    // This is 0.15 s after the first press, and the next step 0.2 s, so the popup opens in
    // between. Had the second press at 0.05 s begun the wait anew, it would open at 0.225 s and
    // the check at 0.2 s would fail.
    RunFor(0.1);
    EXPECT_FALSE(Managers::UI().IsPopupVisible(c.popup));
    RunFor(0.05);
    EXPECT_TRUE(Managers::UI().IsPopupVisible(c.popup));
    // Brings the time to 0.5 s after the first press, by when the animation must be over and the
    // rectangle back at 0.
    RunFor(0.3);
    EXPECT_FALSE(c.button->IsPressPlaying());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f);
    EXPECT_EQ(c.button->transform().localScale(), scale);
    Managers::UI().HidePopup(c.popup);
    RunFor(2);
  }
}

TEST_F(CurrencyCounterTest, EventCurrencyIconsTakeTheEventsSprite) {
  struct Case {
    const char* code;
    const char* sprite;
  };
  // A leading "Event_" is dropped, also when it is written twice; a code without it is used as it
  // is, and an empty code leaves just the sprite prefix.
  const Case cases[] = {{"Event_Halloween25", "EventCurrency_Halloween25"},
                        {"Halloween25", "EventCurrency_Halloween25"},
                        {"Event_Event_X", "EventCurrency_X"},
                        {"", "EventCurrency_"}};
  for (const Case& c : cases) EXPECT_EQ(UI_Pass::EventSpriteName(c.code), c.sprite) << c.code;

  player->Level = 3;
  UI_Pass* pass = pass_;
  pass->Enable();
  engine::TouchInjector::Down(0, {10, 20});
  RunFrames(1);
  pass->ShotEffect("Event_Halloween25", 40);
  engine::ParticleSystem& effect = Effect("Canvas/UI_Pass");
  const auto sprite = Managers::Resource().GetSprite(AtlasType::Icon, "EventCurrency_Halloween25");
  // Stops the test here when the sprite is missing, since the next line reads its name.
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(effect.sprite, sprite->name);
  // The same rule as for coins: a tenth of 40 is 4. No object is passed to this shot, so the
  // emitter has no anchor.
  EXPECT_FLOAT_EQ(effect.rateOverTime, 4);
  EXPECT_FALSE(effect.anchor);
  EXPECT_EQ(effect.playCount(), 1);
}

}  // namespace
