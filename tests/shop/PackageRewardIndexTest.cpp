// A package reward's inventory index read as a whole 32-bit number: an index beyond 32 bits names
// no row, so the cells show no icon and the grant pays nothing, where it once wrapped onto the
// index below (2^32 + 102 read as fish coins).
#include "shop/ShopTabFixture.h"

#include <string>
#include <vector>

#include "core/rewards/PackageGrant.h"
#include "core/rewards/RewardData.h"
#include "engine/ui/Text.h"
#include "shop/packages/PackageRewards.h"
#include "shop/packages/Popup_IAPPurchase_Customize.h"
#include "state/GameManager.h"

#include "support/GameFixture.h"

namespace {

class PackageRewardIndexTest : public testing_support::ShopTabTest {
 protected:
  void SetUp() override {
    ShopTabTest::SetUp();
    OpenTown();
  }
};

TEST_F(PackageRewardIndexTest, AnIndexBeyond32BitsShowsNoIconAndGrantsNothing) {
  struct Case {
    const char* index;
    const char* icon;
    const char* amount;  // the costume-package cell's, shown only for a row
    double fishCoins;
  };
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  const Case cases[] = {{"102", "FishCoin", "5", 5},
                        {"4294967398", "", "", 0},  // 2^32 + 102
                        {"-4294967194", "", "", 0},
                        {"fish", "", "", 0}};
  for (const Case& c : cases) {
    const RewardData reward{"Currency", c.index, "5"};
    EXPECT_EQ(package_rewards::LookOf(reward).icon, c.icon) << c.index;
    Box_IAPList_Customize* cell = Box_IAPList_Customize::Make(holder, "Cell");
    cell->Init(reward);
    EXPECT_EQ(cell->_valueTMP->text(), c.amount) << c.index;
    const double before = Managers::Game().FishCoin();
    package_grant::Grant({reward}, "Test");
    EXPECT_EQ(Managers::Game().FishCoin() - before, c.fishCoins) << c.index;
  }
}

}  // namespace
