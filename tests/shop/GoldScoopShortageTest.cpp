// The gold-scoop shortage against the local server: a five-draw asks for the scoops it lacks at
// 150 diamonds each, a single draw for one; the purchase is charged once however often the
// button is tapped and the scoops arrive with the server's answer; too few diamonds open the
// currency shortage popup instead.
#include "shop/ShopTabFixture.h"

#include <string>

#include "engine/ui/Text.h"
#include "shop/popup/Popup_NotEnoughGoldScoop.h"

namespace {

class GoldScoopShortageTest : public testing_support::ShopTabTest {
 protected:
  Popup_NotEnoughGoldScoop* Show(int gachaNum) {
    auto* popup = Managers::UI().ShowPopup<Popup_NotEnoughGoldScoop>("NotEnoughGoldScoop");
    if (popup) popup->Init(gachaNum);
    ShowFrames();
    return popup;
  }
};

TEST_F(GoldScoopShortageTest, AFiveDrawWithTwoScoopsBuysThreeForFourHundredFiftyOnce) {
  OpenTown();
  Managers::Game().SetGoldScoop(2);
  Popup_NotEnoughGoldScoop* popup = Show(5);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_reqScoop, 3);
  EXPECT_EQ(popup->_price, 450);
  popup->Purchase();
  EXPECT_TRUE(popup->IsPurchasing());
  EXPECT_DOUBLE_EQ(Managers::Game().GoldScoop(), 2) << "nothing before the server's answer";
  popup->Purchase();
  ASSERT_TRUE(RunUntil([] { return Managers::Game().GoldScoop() == 5; }, 5));
  RunFor(1);
  EXPECT_EQ(ServerBalance(), 50) << "one tap, one charge";
  EXPECT_DOUBLE_EQ(Managers::Game().GoldScoop(), 5);
  EXPECT_FALSE(Open("NotEnoughGoldScoop"));
}

TEST_F(GoldScoopShortageTest, ASingleDrawAsksForOneAndTooFewDiamondsOpenTheShortage) {
  OpenTown(100);
  Managers::Game().SetGoldScoop(4);
  Popup_NotEnoughGoldScoop* popup = Show(1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_reqScoop, 1);
  EXPECT_EQ(popup->_price, 150);
  popup->Purchase();
  ShowFrames();
  EXPECT_TRUE(Open("Shop_NotEnough_Moneys"));
  EXPECT_TRUE(Open("NotEnoughGoldScoop"));
  EXPECT_FALSE(popup->IsPurchasing());
  RunFor(1);
  EXPECT_EQ(ServerBalance(), 100);
}

}  // namespace
