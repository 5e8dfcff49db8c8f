// The town scene's timed panels and message lines: placed, registered and reached by their callers
// (the toast by GameManager::SendMessage, the urgent banner by the urgent manager), and the gold
// advert panel pressed by its path once it has slid in.
#include <gtest/gtest.h>

#include <string>

#include "core/UIManager.h"
#include "core/hud/panels/UI_Banner.h"
#include "core/hud/panels/UI_GoldAD.h"
#include "core/hud/panels/UI_SpecialPack.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "server/AdvertFixture.h"
#include "server/UrgentManager.h"
#include "state/GameManager.h"
#include "support/ThousandAMinuteStation.h"

namespace {

// Loads the real Main scene and checks that its panels are found through the UI manager and by
// their paths in the UI tree. SetUp prepares the player, clears the managers and then loads, so
// the panels register with managers that have already been cleared. The tests act through the same
// managers the game uses and read the labels back with TextAt.
class TownPanelsSceneTest : public testing_support::AdvertTest {
 protected:
  void SetUp() override {
    AdvertTest::SetUp();
    // Set before the load, so the special-pack button comes up hidden.
    Managers::Data().PlayerData()->Count_Remodeling = 0;
    Managers::Clear();
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(2);
    // A log line naming the scene file fails the setup at once, before a test can trip over a
    // panel that did not load properly.
    for (const std::string& line : LogLines()) ASSERT_EQ(line.find("Main.json"), std::string::npos) << line;
  }
  // Gives back a marker with the path instead of failing on a missing object or label, so the
  // failed comparison names the path that was wrong.
  static std::string TextAt(const char* path) {
    engine::GameObject* go = engine::ui::FindUIObject(path);
    engine::ui::Text* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no label at " + std::string(path) + ">";
  }
};

TEST_F(TownPanelsSceneTest, TheTownHoldsThePanelsAndTheirCallersReachThem) {
  UIManager& ui = Managers::UI();
  ASSERT_NE(ui.GoldAD.Get(), nullptr);
  ASSERT_NE(ui.IAPSpecialPack.Get(), nullptr);
  ASSERT_NE(ui.Banner.Get(), nullptr);
  EXPECT_FALSE(ui.IAPSpecialPack.gameObject()->activeSelf()) << "this player never remodeled";
  EXPECT_FALSE(ui.Banner.gameObject()->activeSelf()) << "no banner entry applies";

  Managers::Game().SendMessage("Hello town");
  EXPECT_EQ(TextAt("Canvas - HUD Panels/UI_GameMessage/Txt_Message"), "Hello town");
  Managers::Urgent().ShowUrgent("Line one\\nLine two");
  EXPECT_EQ(TextAt("Canvas - HUD Panels/UI_UrgentMessage/Txt_Message"), "Line one\nLine two");
}

TEST_F(TownPanelsSceneTest, TheGoldAdvertPanelIsPressedByItsPathAndPays) {
  Managers::Tutorial().IsTutorial = false;
  StartAdverts();
  // The scene's stations have no records here: one found station earns for them.
  testing_support::ThousandAMinute station;
  // The station is a local of this test, so its entry is erased again at the end, before the
  // station goes out of scope.
  Managers::Cookware().EnabledCookwareList.emplace_back(&station);
  UI_GoldAD* panel = Managers::UI().GoldAD.Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return panel->SpawnType() == 1; }, 181));
  // Gives the panel time to finish sliding in before it is pressed.
  RunFor(1.2);
  const engine::BigNumber before = Managers::Game().Coin();
  // Taken before the press, together with the coin balance, so the payout is compared with what
  // the panel offered.
  const engine::BigNumber reward = panel->RewardValue();
  EXPECT_EQ(reward, Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(UI_GoldAD::kRewardMinutes));
  EXPECT_EQ(reward, engine::BigNumber(50000));
  // Goes through the UI tree like a real press, so a blocked or missing panel fails here with a
  // description.
  const engine::ui::PressResult pressed = engine::ui::Press("Canvas - HUD Panels/UI_GoldAD");
  ASSERT_TRUE(pressed) << pressed.Describe();
  RunFor(3);
  EXPECT_TRUE(panel->IsReward());
  EXPECT_EQ(Managers::Game().Coin(), before + reward);
  EXPECT_EQ(TextAt("Canvas - HUD Panels/UI_GoldAD/Txt_Reward"), "<sprite=0>+" + TranslateHandler::ConvertValue(reward));
  std::erase_if(Managers::Cookware().EnabledCookwareList, [&](const auto& h) { return h.Get() == &station; });
}

}  // namespace
