// The furniture tab's free furniture: a claim while ready opens the reveal of kind Shop_Furniture
// once, however often it is tapped; the box then counts its period, also while the shop is closed
// (the saved timer's end stamp), and is ready again when the period is over.
#include "shop/ShopTabFixture.h"

#include "shop/furniture/Box_Shop_Furniture_AD.h"
#include "shop/gacha/Popup_Gacha.h"
#include "state/records/Json_Client_Player.h"

namespace {

class FreeFurnitureTest : public testing_support::ShopTabTest {
 protected:
  Box_Shop_Furniture_AD* Box() { return At<Box_Shop_Furniture_AD>("Box_Shop_Furniture_AD"); }
  static bool Ready() { return Managers::Data().PlayerData()->ShopAdFurnitureEnable; }
};

TEST_F(FreeFurnitureTest, OneClaimARevealThenThePeriodCountsAlsoWhileTheShopIsClosed) {
  OpenTown();
  OpenShop("Furniture");
  Box_Shop_Furniture_AD* box = Box();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(Ready());
  EXPECT_TRUE(Shown(box->_textTMP));
  box->View_AD();
  box->View_AD();
  EXPECT_FALSE(Ready());
  EXPECT_TRUE(Shown(box->_countTMP->gameObject()));
  ShowFrames();
  ASSERT_TRUE(Open("Gacha"));
  auto* gacha = Managers::UI().Popups().Instance("Popup_Gacha")->GetComponent<Popup_Gacha>();
  EXPECT_EQ(gacha->Type(), GachaType::Shop_Furniture);
  gacha->Hide();
  RunFor(2);
  // Closed for ten seconds: the period went on meanwhile.
  shop->Hide();
  RunFor(10);
  EXPECT_FALSE(Open("Shop"));
  OpenShop("Furniture");
  box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(Ready());
  EXPECT_GE(box->SavedTime(), 10.0f);
  box->View_AD();
  ShowFrames();
  EXPECT_FALSE(Open("Gacha")) << "not ready: no second claim";
  // A shorter period runs out while shown.
  box->_destTime = box->SavedTime() + 2;
  RunFor(3);
  EXPECT_TRUE(Ready());
  EXPECT_TRUE(Shown(box->_textTMP));
  EXPECT_FALSE(Shown(box->_countTMP->gameObject()));
}

}  // namespace
