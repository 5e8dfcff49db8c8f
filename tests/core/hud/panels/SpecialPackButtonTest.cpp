// The special-pack button: who sees it, the 14-day saved timer it counts down, the time away
// taken once, and the end of the offer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PopupFixture.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/hud/panels/UI_SpecialPack.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

using engine::DateTime;

// Exercises the special-pack button against a stopped clock, so time passes only where a test says
// so. Timer writes a saved record, MakeButton builds the button and runs its first frame, and Tick
// raises the periodic update that counts one second. The remaining time is the offer length less
// the record's SavedTime, and the button writes it to the label. Player flags and the saved record
// must be in place before the button is made or enabled, as those are the moments it decides
// whether to show.
class SpecialPackButtonTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    player = &EnterTown();
    // Cleared after entering the town, so a test that makes no timer really starts without one.
    Managers::Data().Client_SavedTimeList.clear();
    engine::Engine::Get().clock.SetNow(DateTime(2026, 3, 2, 9, 0, 0));
    // Frames no longer move the clock, so running them adds no time away and the expected sums are
    // exact.
    engine::Engine::Get().clock.SetFollowsFrames(false);
  }

  // A running offer: the saved timer with `elapsed` seconds counted, last stamped `awaySeconds`
  // before now.
  std::shared_ptr<Json_Client_SavedTime> Timer(int32_t elapsed, double awaySeconds = 0) {
    // True creates the record when it is missing; the tests pass false where they want to look
    // without creating.
    auto timer = DataFinder::General().FindSavedTimeBy(UI_SpecialPack::kTimerName, true);
    timer->SavedTime = elapsed;
    // EndTime holds the moment of the last count as text. With awaySeconds at 3600 the stamp lies
    // one hour before now, and that hour is still to be added.
    timer->EndTime = engine::text::FormatDateTime(ServerTime::Now().AddSeconds(-awaySeconds));
    return timer;
  }
  // The button as the town makes it, after its first frame.
  UI_SpecialPack* MakeButton() {
    // The popup name and the label handle are set before the first frame, so the button has them
    // when it starts. The label member is replaced on each call and belongs to the newest button.
    engine::GameObject* go = engine::GameObject::Create("UI_SpecialPack");
    label = engine::GameObject::Create("Txt_Time", go)->AddComponent<engine::ui::Text>();
    auto* button = go->AddComponent<UI_SpecialPack>();
    button->_popupName = "IAPSpecialPack";
    button->_timeTMP = engine::Handle<engine::ui::Text>(label);
    RunFrames(1);
    return button;
  }
  static void Tick() { ObserverManager::Raise(Managers::Time().ePeriodicUpdate); }

  Json_Client_Player* player = nullptr;
  engine::ui::Text* label = nullptr;
};

TEST_F(SpecialPackButtonTest, WhoSeesTheButton) {
  struct Case {
    const char* name;
    int32_t remodels;
    bool opened;
    std::optional<int32_t> elapsed;  // the saved timer, when it exists
    bool shown;
    bool packable;
  } cases[] = {
      {"never remodeled, even with a running offer", 0, true, 100, false, false},
      {"never remodeled, nothing opened", 0, false, std::nullopt, false, false},
      {"remodeled with a running offer", 2, true, 100, true, true},
      {"remodeled, the offer ran out", 1, true, UI_SpecialPack::kOfferSeconds, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Managers::Data().Client_SavedTimeList.clear();
    player->Count_Remodeling = c.remodels;
    player->IAP_Open_Deco_SpecialPack = c.opened;
    // With no value no record is made, which differs from a record with zero seconds counted.
    if (c.elapsed) Timer(*c.elapsed);
    UI_SpecialPack* button = MakeButton();
    button->Enable();
    EXPECT_EQ(button->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(button->IsActivated(), c.shown);
    EXPECT_EQ(button->SpecialPackable(), c.packable);
    EXPECT_EQ(Managers::UI().IAPSpecialPack.Get(), button);
    // The frame after the destroy lets the old button go before the next case makes and registers
    // its own.
    engine::Destroy(button->gameObject());
    RunFrames(1);
  }
}

TEST_F(SpecialPackButtonTest, AnUnopenedOfferLeavesTheButtonUntouchedByEnable) {
  player->Count_Remodeling = 1;
  player->IAP_Open_Deco_SpecialPack = false;
  UI_SpecialPack* button = MakeButton();
  // Starting from off shows that Enable does not turn the button on while the offer is unopened.
  button->Disable();
  button->Enable();
  EXPECT_FALSE(button->gameObject()->activeSelf());
  EXPECT_FALSE(button->IsActivated());
  EXPECT_FALSE(button->SpecialPackable());
  EXPECT_EQ(DataFinder::General().FindSavedTimeBy(UI_SpecialPack::kTimerName, false), nullptr)
      << "no timer is made before the offer opens";
}

TEST_F(SpecialPackButtonTest, OpeningTheOfferStartsFourteenDays) {
  player->Count_Remodeling = 1;
  UI_SpecialPack* button = MakeButton();
  // Set after the first frame, so the button started without an offer and SetTimeKeeper has to
  // begin it.
  player->IAP_Open_Deco_SpecialPack = true;
  button->SetTimeKeeper();
  EXPECT_TRUE(button->SpecialPackable());
  auto timer = DataFinder::General().FindSavedTimeBy(UI_SpecialPack::kTimerName, false);
  ASSERT_NE(timer, nullptr);
  // 14 days of 86400 seconds are 1209600; the two ticks below leave 1209598.
  EXPECT_EQ(label->text(), TimeManager::ConvertTimeText(int64_t{1209600}));
  Tick();
  Tick();
  EXPECT_EQ(timer->SavedTime, 2);
  EXPECT_EQ(label->text(), TimeManager::ConvertTimeText(int64_t{1209598}));
}

TEST_F(SpecialPackButtonTest, TheTimeAwayIsTakenOnceHoweverOftenTheButtonIsShown) {
  player->Count_Remodeling = 1;
  player->IAP_Open_Deco_SpecialPack = true;
  auto timer = Timer(1000, 3600);
  UI_SpecialPack* button = MakeButton();
  button->Enable();
  Managers::UI().HideCameraUI();
  Managers::UI().ShowCameraUI();
  button->Enable();
  // 1000 counted seconds plus 3600 away. The button is shown several times, and taking the same
  // hour twice would give 8200.
  EXPECT_EQ(timer->SavedTime, 4600);
  EXPECT_EQ(label->text(), TimeManager::ConvertTimeText(int64_t{1209600 - 4600}));
  EXPECT_TRUE(button->SpecialPackable());
}

TEST_F(SpecialPackButtonTest, TheButtonHidesForGoodWhenTheOfferRunsOut) {
  player->Count_Remodeling = 1;
  player->IAP_Open_Deco_SpecialPack = true;
  // Two ticks bring the count exactly to the offer length. The button is still up then and reads
  // zero; the tick after that hides it. Enable is stricter: a record already at the full length
  // keeps the button hidden.
  auto timer = Timer(UI_SpecialPack::kOfferSeconds - 2);
  UI_SpecialPack* button = MakeButton();
  button->Enable();
  ASSERT_TRUE(button->gameObject()->activeSelf());
  Tick();
  Tick();
  EXPECT_TRUE(button->gameObject()->activeSelf());
  EXPECT_EQ(label->text(), TimeManager::ConvertTimeText(int64_t{0}));
  Tick();
  EXPECT_FALSE(button->gameObject()->activeSelf());
  EXPECT_FALSE(button->IsActivated());
  button->Enable();
  EXPECT_FALSE(button->gameObject()->activeSelf());
  EXPECT_FALSE(button->SpecialPackable());
}

}  // namespace
