// The town's banner holder in the shipped scene: its paging view, its carousel and its page dots
// are wired to one another, and a shown entry gets its dot.
#include <gtest/gtest.h>

#include <string>

#include "core/UIManager.h"
#include "core/hud/panels/UI_Banner.h"
#include "core/widgets/scroll/AutoHorizontalBannerScroll.h"
#include "core/widgets/scroll/ScrollSnapIndicator.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/UITree.h"
#include "server/AdvertFixture.h"
#include "shop/banner/Box_CustomizeBanner.h"

namespace {

class BannerSceneTest : public testing_support::AdvertTest {
 protected:
  void SetUp() override {
    AdvertTest::SetUp();
    Managers::Clear();
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(2);
    for (const std::string& line : LogLines()) ASSERT_EQ(line.find("Main.json"), std::string::npos) << line;
  }
};

TEST_F(BannerSceneTest, TheHoldersDotsFollowItsShownEntriesAndItsPagingView) {
  UI_Banner* banner = Managers::UI().Banner.Get();
  ASSERT_NE(banner, nullptr);
  engine::GameObject* holder = banner->gameObject();
  EXPECT_FALSE(holder->activeSelf()) << "no entry applies yet";
  auto* dots = holder->Find("Indicator")->GetComponent<ScrollSnapIndicator>();
  auto* carousel = holder->Find("Scroll")->GetComponent<AutoHorizontalBannerScroll>();
  ASSERT_NE(dots, nullptr);
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(dots->ShownCount(), 0);

  // An entry that shows itself (as a shop banner does once its level is reached).
  holder->SetActive(true);
  engine::GameObject* entry = holder->Find("Scroll/Content/Box_CustomizeBanner");
  ASSERT_NE(entry, nullptr);
  // Its level is reached.
  entry->GetComponent<Box_CustomizeBanner>()->_lvCondition = 0;
  entry->SetActive(true);
  holder->Find("Indicator")->SendMessage("UpdateState");
  RunFrames(1);
  EXPECT_EQ(dots->ShownCount(), 1);
  ASSERT_EQ(dots->Indicators().size(), 1u);
  EXPECT_EQ(dots->Indicators()[0]->color, dots->_selectedColor);
  EXPECT_EQ(dots->Indicators()[0]->sprite, "Banner_Dot");
  EXPECT_TRUE(dots->Indicators()[0]->gameObject()->activeInHierarchy()) << engine::ui::DumpUITree(*holder);
  EXPECT_EQ(dots->Indicators()[0]->gameObject()->parent(), holder->Find("Indicator"));
  ASSERT_NE(carousel->SnapView(), nullptr);
  EXPECT_EQ(carousel->SnapView()->PageCount(), 1);
  EXPECT_TRUE(carousel->IsTurning());
  carousel->CheckEvent();
  EXPECT_EQ(carousel->ActivePage(), 1);
}

}  // namespace
