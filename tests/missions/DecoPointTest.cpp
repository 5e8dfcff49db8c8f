// The decoration-point ratings in the town against the local server: a rating becomes claimable
// when its row is drawn with the points at its end, a claim switches the effect on and pays coins
// by the market's income (listed after the effect), a claimed rating opens its effect's
// explanation, and points falling back keep a reached rating claimable.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/decopoint/Box_DecoPoint_Reward.h"
#include "missions/decopoint/Popup_DecoPoint.h"
#include "missions/decopoint/Popup_DecoPoint_EffectView.h"
#include "restaurant/CookwareManager.h"
#include "state/GameManager.h"
#include "support/ShippedTexts.h"
#include "support/SignedInServerFixture.h"
#include "support/ThousandAMinuteStation.h"

namespace {

using testing_support::StationEarning;

Json_Model_DecoPoint_Reward Rating(int index, int rating, int start, int end, std::string reward) {
  Json_Model_DecoPoint_Reward row;
  row.Index = index;
  row.Rating = rating;
  row.StartDecoPoint = start;
  row.EndDecoPoint = end;
  row.Effect_Kind = "Set_Effect_02";
  row.Effect_Value = 3;
  row.Reward = std::move(reward);
  return row;
}

class DecoPointTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // A fatal failure inside the base SetUp only returns from that function, so it has to be
    // checked here before the town is used.
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
    StandInPopup::Register("MailReward");
    StandInPopup::Register("DecoPoint_EffectView");
    ASSERT_TRUE(testing_support::LoadEnglishTexts());
    Managers::Resource().Load();
    RunFor(2);
    StationEarning::ClearPriceBonuses();
    Managers::Cookware().EnabledCookwareList.clear();
    // The list is emptied first so this station is the only income: exactly 2000 a minute. It
    // holds the address of a fixture member, which TearDown has to take out again.
    Managers::Cookware().EnabledCookwareList.emplace_back(&station);
    DataManager& data = Managers::Data();
    // The second range starts where the first ends, so 50 points fill one bar and leave the other
    // at zero.
    data.Model_DecoPoint_RewardList = {Rating(1, 2, 0, 50, "Currency/100/30"), Rating(2, 3, 50, 120, "Currency/102/5")};
    data.Client_DecoPoint_Reward.clear();
    for (int i : {1, 2}) {
      auto row = std::make_shared<Json_Client_DecoPoint_Reward>();
      // Index ties the saved row to its model row and starts at 1, while State(i) and Row(popup,
      // i) count positions from 0.
      row->Index = i;
      data.Client_DecoPoint_Reward.push_back(row);
    }
  }
  void TearDown() override {
    // The station dies with the fixture, so its pointer leaves the manager before the base class
    // shuts the session down.
    Managers::Cookware().EnabledCookwareList.clear();
    SignedInServerTest::TearDown();
  }
  Popup_DecoPoint* Open(int points) {
    // The points must be set before the popup is shown, because drawing the rows is what turns a
    // reached rating claimable.
    Managers::Data().DecoPoint = points;
    Managers::UI().ShowPopup("DecoPoint");
    RunFrames(PopupFacility::kShowFrames + 2);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_DecoPoint");
    return go ? go->GetComponent<Popup_DecoPoint>() : nullptr;
  }
  void Close() {
    Managers::UI().ForcedHideAllPopup();
    // Waits out the hiding, so that a following Open starts from a closed popup.
    RunFrames(PopupFacility::kHideFrames + 2);
  }
  static Box_DecoPoint_Reward* Row(Popup_DecoPoint* popup, std::size_t i) { return popup->_decoBoxLists.at(i).Get(); }
  static int State(int i) { return Managers::Data().Client_DecoPoint_Reward.at(i)->State; }

  StationEarning station{2000};
};

TEST_F(DecoPointTest, NoPointsShowEmptyBarsAndTheFirstRatingIsOne) {
  Popup_DecoPoint* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  // The first row leads to rating 2, so a player who has not reached it stands at rating 1.
  EXPECT_EQ(popup->_firstTMP->text(), "Rating 1");
  EXPECT_EQ(popup->_decopointTMP->text(), "My decoration points : 0");
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Row(popup, i)->_decoPointFill->fillAmount, 0.0f) << i;
    EXPECT_EQ(State(static_cast<int>(i)), 0) << i;
  }
  // A tap on a rating not reached pays nothing.
  Row(popup, 0)->OnReward();
  // Gives a wrongly opened reward popup time to appear before its absence is checked.
  RunFrames(3);
  EXPECT_EQ(StandInPopup::Find("MailReward"), nullptr);
}

TEST_F(DecoPointTest, PointsExactlyAtTheEndMakeTheRatingClaimableAndSaveIt) {
  Popup_DecoPoint* popup = Open(50);
  ASSERT_NE(popup, nullptr);
  // The end itself counts as reached: 50 points against an end of 50 give state 1.
  EXPECT_EQ(State(0), 1);
  EXPECT_EQ(State(1), 0);
  EXPECT_EQ(Row(popup, 0)->_decoPointFill->fillAmount, 1.0f);
  EXPECT_EQ(Row(popup, 1)->_decoPointFill->fillAmount, 0.0f);
  EXPECT_TRUE(Row(popup, 0)->_progressStartLine->activeSelf());
  EXPECT_FALSE(Row(popup, 1)->_progressStartLine->activeSelf());
  // Reopened with fewer points, the rating stays claimable; the rows are reused, not doubled.
  Close();
  popup = Open(10);
  // 10 points are below the end of 50, so state 1 can only come from the saved row.
  EXPECT_EQ(State(0), 1);
  EXPECT_EQ(popup->_decoBoxLists.size(), 2u);
  EXPECT_EQ(Row(popup, 0)->_panel->color, Row(popup, 0)->_panelColor[1]);
}

TEST_F(DecoPointTest, AClaimPaysMinutesOfIncomeAfterTheEffectEntryAndThenExplainsTheEffect) {
  // The expected payout rests on this income, so a wrong rate stops the test here.
  ASSERT_EQ(Managers::Cookware().GetCookwarePricePerMin(), engine::BigNumber(2000));
  Popup_DecoPoint* popup = Open(60);
  ASSERT_NE(popup, nullptr);
  const engine::BigNumber before = Managers::Game().Coin();
  Row(popup, 0)->OnReward();
  RunFrames(UIManager::kShowCallbackFrames + PopupFacility::kShowFrames + 2);
  EXPECT_EQ(State(0), 2);
  EXPECT_TRUE(Row(popup, 0)->_rewarded->activeSelf());
  // The reward's last part is minutes, not coins: 30 minutes at 2000 a minute give 60000.
  EXPECT_EQ(Managers::Game().Coin() - before, engine::BigNumber(60000));
  StandInPopup* rewards = StandInPopup::Find("MailReward");
  ASSERT_NE(rewards, nullptr);
  ASSERT_EQ(rewards->initCalls.size(), 1u);
  const auto [list] = rewards->InitArgs<std::vector<RewardData>>(0);
  // The list carries the converted 60000 rather than the 30 from the table, and the effect comes
  // first with an amount of 1.
  EXPECT_EQ(list, (std::vector<RewardData>{{"Set_Effect", "Set_Effect_02", "1"}, {"Currency", "100", "60000"}}));

  // The claimed rating opens the explanation and pays nothing more.
  rewards->Close();
  RunFrames(PopupFacility::kHideFrames + 2);
  Row(popup, 0)->OnReward();
  RunFrames(UIManager::kShowCallbackFrames + PopupFacility::kShowFrames + 2);
  EXPECT_EQ(Managers::Game().Coin() - before, engine::BigNumber(60000));
  // Still one Init call: the second tap did not list rewards again.
  EXPECT_EQ(rewards->initCalls.size(), 1u);
  StandInPopup* view = StandInPopup::Find("DecoPoint_EffectView");
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->initCalls.size(), 1u);
  EXPECT_EQ(std::get<0>(view->InitArgs<Json_Model_DecoPoint_Reward>(0)).Index, 1);
}

TEST_F(DecoPointTest, TheEffectViewPutsTheValueIntoItsTitle) {
  auto* holder = engine::GameObject::Create("EffectView");
  auto* view = holder->AddComponent<Popup_DecoPoint_EffectView>();
  // Init writes into these three parts, so they are attached before it runs.
  view->_icon = engine::GameObject::Create("Icon", holder)->AddComponent<engine::ui::Image>();
  view->_titleTMP = engine::GameObject::Create("Title", holder)->AddComponent<engine::ui::Text>();
  view->_contentTMP = engine::GameObject::Create("Content", holder)->AddComponent<engine::ui::Text>();
  view->Init(Rating(1, 2, 0, 50, "Currency/100/30"));
  EXPECT_EQ(view->_titleTMP->text(), "Fish coin drop chance +3");
  EXPECT_EQ(view->_contentTMP->text(), "Guests drop fish coins more often.");
  // The sprite name is the row's Effect_Kind with Icon_ in front.
  EXPECT_EQ(view->_icon->sprite, "Icon_Set_Effect_02");
}

}  // namespace
