// The advert-for-coins panel: its 180 s / 30 s cycle, the slide positions, the 50-minute reward
// and its line, the advert that pays once, the countdown held during a tutorial and kept while the
// main-screen controls are hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/hud/panels/UI_GoldAD.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Adverts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "server/AdvertFixture.h"
#include "support/ThousandAMinuteStation.h"

namespace {

using engine::BigNumber;
using engine::platform::FallbackAdNetwork;
using engine::platform::PrimaryAdNetwork;
using testing_support::StationEarning;

// Runs the coin advert panel through its whole cycle against a known income of 120 coins a minute.
// The fixture registers one earning station, builds the panel with its label by hand and starts
// the adverts; SpawnType is 0 while the panel waits and 1 while it is offered. Tests move time
// forward and read the slide position, the remaining time, the player's coins and the audit lines.
// The waits are chosen to land just before or just after a switch, so a changed duration in the
// panel needs new numbers here.
class GoldAdvertPanelTest : public testing_support::AdvertTest {
 protected:
  void SetUp() override {
    AdvertTest::SetUp();
    // Price bonuses would change the income, and the exact 120 asserted below is what all the
    // reward amounts build on.
    StationEarning::ClearPriceBonuses();
    // The list refers to a station that this fixture owns, so TearDown has to empty it before the
    // station is destroyed.
    Managers::Cookware().EnabledCookwareList.emplace_back(&station);
    ASSERT_EQ(Managers::Cookware().GetCookwarePricePerMin(), BigNumber(120));

    engine::GameObject* go = engine::GameObject::Create("UI_GoldAD");
    rect = go->AddComponent<engine::ui::RectTransform>();
    // Starts the panel at its hidden position, from which the first slide in is measured.
    rect->anchoredPosition = {UI_GoldAD::kHiddenX, -150};
    label = engine::GameObject::Create("Txt_Reward", go)->AddComponent<engine::ui::Text>();
    panel = go->AddComponent<UI_GoldAD>();
    panel->_rewardTMP = engine::Handle<engine::ui::Text>(label);
    StartAdverts();
  }
  void TearDown() override {
    Managers::Cookware().EnabledCookwareList.clear();
    AdvertTest::TearDown();
  }

  // Runs until the panel has slid in (its countdown from 180 s has run out).
  void RunUntilShown() {
    // The limit of 200 s leaves room for a full 180 s countdown. If the panel is already shown,
    // this returns at once.
    ASSERT_TRUE(RunUntil([&] { return panel->SpawnType() == 1; }, 200));
  }
  // Collects the cause of each coin gain from the audit, so a test can tell both how often coins
  // were paid and why.
  static std::vector<std::string> CoinCauses() {
    std::vector<std::string> out;
    for (const AuditLine& a : Audits("item_earn"))
      if (a.value == "Coin") out.push_back(a.data);
    return out;
  }
  float X() const { return rect->anchoredPosition.x; }

  StationEarning station{120};
  engine::ui::RectTransform* rect = nullptr;
  engine::ui::Text* label = nullptr;
  UI_GoldAD* panel = nullptr;
};

TEST_F(GoldAdvertPanelTest, SlidesInAfterThreeMinutesStaysHalfAMinuteAndComesBackThreeMinutesLater) {
  RunFrames(1);
  EXPECT_EQ(Managers::UI().GoldAD.Get(), panel);
  EXPECT_EQ(panel->SpawnType(), 0);
  // Together with the frame above, this stops just short of 180 s, and the 0.3 s that follow cross
  // it.
  RunFor(179.8);
  EXPECT_EQ(panel->SpawnType(), 0) << "still waiting just before 180 s";
  EXPECT_FLOAT_EQ(X(), UI_GoldAD::kHiddenX);

  RunFor(0.3);
  EXPECT_EQ(panel->SpawnType(), 1);
  EXPECT_FALSE(panel->IsReward());
  // The slide in overshoots x 0 with its back-out easing and settles on it after 1 s.
  float furthest = X();
  for (int i = 0; i < 70; ++i) {
    RunFrames(1);
    furthest = std::max(furthest, X());
  }
  EXPECT_GT(furthest, UI_GoldAD::kShownX);
  EXPECT_FLOAT_EQ(X(), UI_GoldAD::kShownX);

  // The 70 frames of the slide count towards the 30 s, so 28.5 s more still falls short of the end
  // and another 0.4 s passes it.
  RunFor(28.5);
  EXPECT_EQ(panel->SpawnType(), 1) << "shown for 30 s";
  RunFor(0.4);
  EXPECT_EQ(panel->SpawnType(), 0);
  // The countdown may already have run for up to 0.4 s since the switch, which the tolerance of
  // 0.5 covers.
  EXPECT_NEAR(panel->SpawnTime(), UI_GoldAD::kHiddenSeconds, 0.5);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(X(), UI_GoldAD::kHiddenX);

  // With the 1.1 s before it this makes 178.1 s, plus the fraction since the switch: still under
  // 180 s. Two more seconds go past it.
  RunFor(177);
  EXPECT_EQ(panel->SpawnType(), 0);
  RunFor(2);
  EXPECT_EQ(panel->SpawnType(), 1) << "the next appearance after another 180 s";
}

TEST_F(GoldAdvertPanelTest, OffersFiftyMinutesOfIncomeWithTheCoinSprite) {
  RunUntilShown();
  // 120 coins a minute for 50 minutes make 6000.
  EXPECT_EQ(panel->RewardValue(), BigNumber(6000));
  EXPECT_EQ(label->text(), "<sprite=0>+" + TranslateHandler::ConvertValue(BigNumber(6000)));
  EXPECT_GT(label->refreshCount(), 0) << "the label's font is set up";

  // The amount is fixed at each appearance from the income of that moment.
  RunFor(31);
  StationEarning second(240);
  Managers::Cookware().EnabledCookwareList.emplace_back(&second);
  RunUntilShown();
  // Both stations count now: (120 + 240) * 50 = 18000.
  EXPECT_EQ(panel->RewardValue(), BigNumber(18000));
  // The second station is a local variable, so its entry has to leave the list before the test
  // returns.
  Managers::Cookware().EnabledCookwareList.pop_back();
}

TEST_F(GoldAdvertPanelTest, TheAdvertPaysOnceAndEndsTheAppearance) {
  RunUntilShown();
  RunFor(5);
  const BigNumber before = Managers::Game().Coin();
  panel->ShowAD();
  // The reward may come with a debug toast or through an advert that is now showing, and either
  // one is accepted.
  EXPECT_TRUE(Toasted("ADDBG reward entered: Main_GoldAD") || Managers::Ads().IsShow);
  RunFor(3);
  EXPECT_EQ(Managers::Game().Coin(), before + BigNumber(6000));
  ASSERT_EQ(CoinCauses().size(), 1u);
  EXPECT_NE(CoinCauses()[0].find("ADReward_Main_GoldAD"), std::string::npos) << CoinCauses()[0];
  EXPECT_TRUE(panel->IsReward());
  EXPECT_EQ(panel->SpawnType(), 0) << "paying slides the panel out at once";
  // The countdown restarts at the payment, which falls within the 3 s just run, so at most about 3
  // s of the 180 can be gone.
  EXPECT_GT(panel->SpawnTime(), UI_GoldAD::kHiddenSeconds - 3.5f);

  // A second touch while it slides out (and later) plays no advert and pays nothing.
  const int shows = PrimaryAdNetwork::Shows() + FallbackAdNetwork::Shows();
  panel->ShowAD();
  RunFor(3);
  EXPECT_EQ(PrimaryAdNetwork::Shows() + FallbackAdNetwork::Shows(), shows);
  EXPECT_EQ(Managers::Game().Coin(), before + BigNumber(6000));
  EXPECT_FLOAT_EQ(X(), UI_GoldAD::kHiddenX);

  // The next appearance offers the advert again.
  RunUntilShown();
  EXPECT_FALSE(panel->IsReward());
}

TEST_F(GoldAdvertPanelTest, ATutorialHoldsTheCountdownAndRefusesTheAdvert) {
  RunFor(100);
  const float left = panel->SpawnTime();
  Managers::Tutorial().IsTutorial = true;
  // Longer than a full cycle of 180 + 30 s, so a countdown that was still running could not go
  // unnoticed.
  RunFor(300);
  EXPECT_FLOAT_EQ(panel->SpawnTime(), left);
  EXPECT_EQ(panel->SpawnType(), 0);
  Managers::Tutorial().IsTutorial = false;
  RunUntilShown();

  Managers::Tutorial().IsTutorial = true;
  const int shows = PrimaryAdNetwork::Shows() + FallbackAdNetwork::Shows();
  panel->ShowAD();
  RunFor(3);
  EXPECT_EQ(PrimaryAdNetwork::Shows() + FallbackAdNetwork::Shows(), shows);
  EXPECT_FALSE(panel->IsReward());
  EXPECT_EQ(panel->SpawnType(), 1) << "and the shown time stands still too";
  // The TearDown of this fixture does not touch the tutorial flag, so the test clears it itself.
  Managers::Tutorial().IsTutorial = false;
}

TEST_F(GoldAdvertPanelTest, HiddenControlsScaleThePanelToZeroWithoutStoppingItsCountdown) {
  // The panel registers itself with the UIManager during its first frame, and hiding the controls
  // reaches it from then on.
  RunFrames(1);
  UIManager& ui = Managers::UI();
  ui.HideCameraUI();
  // The panel is hidden by its scale and its object is not switched off, which lets the countdown
  // go on underneath.
  EXPECT_EQ(panel->gameObject()->transform().localScale(), (engine::Vector3{0, 0, 0}));
  RunUntilShown();
  EXPECT_EQ(panel->gameObject()->transform().localScale(), (engine::Vector3{0, 0, 0}))
      << "it slid in while invisible";
  ui.ShowCameraUI();
  EXPECT_EQ(panel->gameObject()->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

}  // namespace
