// The town's currency counters against the local server: the amounts they show, the redraw of one
// counter on a gain, and the flying-icon effects and profile card the town registers.
#include <gtest/gtest.h>

#include <string>

#include "core/UIManager.h"
#include "core/hud/AttractedEffect.h"
#include "core/hud/UI_CurrencyCounters.h"
#include "core/hud/UI_Pass.h"
#include "core/hud/UI_Profile.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "support/SignedInServerFixture.h"

namespace {

// Signs in to the local server, loads the town and finds its widgets by scene path. The first test
// marks the labels that must stay untouched, makes one coin gain through the game manager, then
// checks which label was redrawn and how the flying-icon effect was set up. The second compares
// the effects registered on the UI manager with the objects their particles fly to.
constexpr const char* kCounters = "Canvas - Main/UI_Currencies/";

class CurrencyTownTest : public testing_support::SignedInServerTest {
 protected:
  static engine::ui::Text* Label(const std::string& counter) {
    engine::GameObject* go = engine::GameObject::FindGlobal(kCounters + counter + "/Txt_Amount");
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
  }
};

TEST_F(CurrencyTownTest, TheCountersShowTheWalletAndACoinGainRedrawsOnlyTheCoins) {
  LoadTownWithBalance(1234);
  ASSERT_NE(Managers::UI().Coin.Get(), nullptr);
  ASSERT_NE(Label("UI_Diamond"), nullptr);
  // The diamond counter drew when it was enabled and again on the balance reply.
  EXPECT_EQ(Label("UI_Diamond")->text(), "1234");

  // No redraw would write a dash, so one that survives shows the label was left alone. Comparing
  // amounts could not show this, as a redraw of an unchanged balance gives the same text.
  for (const char* other : {"UI_Diamond", "UI_FishCoin", "UI_Chur"}) Label(other)->SetText("-");
  // Read before the gain, because the expected text is this balance plus 5000.
  const engine::BigNumber before = Managers::Game().Coin();
  engine::GameObject* from = engine::GameObject::FindGlobal("Canvas - Main/UI_Customize");
  Managers::Game().GainMoney(MoneyType::Coin, engine::BigNumber(5000), "Test", from, true);
  EXPECT_EQ(Label("UI_Coin")->text(), TranslateHandler::ConvertValue(before + engine::BigNumber(5000)));
  for (const char* other : {"UI_Diamond", "UI_FishCoin", "UI_Chur"}) EXPECT_EQ(Label(other)->text(), "-") << other;

  auto* effect = engine::GameObject::FindGlobal(std::string(kCounters) + "UI_Coin/AttractedEffect")
                     ->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(effect->playCount(), 1);
  // A tenth of 5000 is 500, which the icon count caps at 10.
  EXPECT_FLOAT_EQ(effect->rateOverTime, 10);
  EXPECT_EQ(effect->anchor.Get(), from);
  // Icons need game time to fly, so the test runs frames until one arrives, for at most 3 seconds.
  ASSERT_TRUE(RunUntil([effect] { return effect->arrivedCount() > 0; }, 3));
}

TEST_F(CurrencyTownTest, TheTownRegistersItsFlyingIconEffectsAndProfileCard) {
  LoadTownWithBalance();
  UIManager& ui = Managers::UI();
  ASSERT_NE(ui.Profile.Get(), nullptr);
  ASSERT_NE(ui.Pass.Get(), nullptr);
  struct Case {
    engine::Component* effect;
    const char* lands;
  };
  const Case cases[] = {
      {ui.CatnipAttractedEffect.component(), "Canvas - Main/UI_Currencies/UI_Catnip/Icon"},
      {ui.ChurAttractedEffect.component(), "Canvas - Main/UI_Currencies/UI_Chur/Icon"},
      {ui.CustumeAttractedEffect.component(), "Canvas - Main/UI_Customize"},
      {ui.ProfileImageAttractedEffect.component(), "Canvas - Main/UI_Profile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lands);
    ASSERT_NE(c.effect, nullptr);
    // The particle system sits on a child named Effect, not on the object that holds the
    // registered component.
    auto* ps = c.effect->gameObject()->FindChild("Effect")->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(ps->attractor.Get(), engine::GameObject::FindGlobal(c.lands));
  }
}

}  // namespace
