// The currency shortage popup: a short balance check opens it with the currency; its message and
// the shop sub-tab it stands for follow the currency, the short messages of catnip and coffee beans
// sit in the middle, and its close button closes it.
#include "support/RecordFixture.h"

#include <string>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "shop/popup/Popup_Shop_NotEnough_Moneys.h"
#include "state/GameManager.h"

namespace {

using testing_support::RecordTest;

class ShortagePopupTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    Popup_Shop_NotEnough_Moneys::Register();
  }
  // The popup as a short check of type leaves it, once its Init has arrived.
  Popup_Shop_NotEnough_Moneys* ShortOf(MoneyType type) {
    EXPECT_FALSE(Managers::Game().CheckMoney(type, engine::BigNumber(1e30), true));
    RunFrames(PopupFacility::kShowFrames + 1);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Shop_NotEnough_Moneys");
    return go ? go->GetComponent<Popup_Shop_NotEnough_Moneys>() : nullptr;
  }
  static engine::Vector2 ContentPosition(const Popup_Shop_NotEnough_Moneys* popup) {
    return popup->_content->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition;
  }
  void Close() {
    ASSERT_TRUE(engine::ui::Press("Popup_Shop_NotEnough_Moneys/Container/Btn_Close"));
    RunFrames(PopupFacility::kHideFrames + 1);
    ASSERT_FALSE(Managers::UI().IsPopupVisible("Shop_NotEnough_Moneys"));
  }
};

TEST_F(ShortagePopupTest, TheMessageAndTheShopTabFollowTheShortCurrency) {
  struct Case {
    MoneyType type;
    const char* message;
    const char* shopType;
    bool centred;
  };
  const Case cases[] = {
      {MoneyType::Coin, "Message_CoinShortage\nMessage_GoShop", "Currency", false},
      {MoneyType::Diamond, "Message_DiaShortage\nMessage_GoShop", "Diamond", false},
      {MoneyType::FishCoin, "Message_FurnitureCoinShortage\nMessage_GoShop", "Currency", false},
      {MoneyType::Chur, "Message_ChurShortage", "Currency", false},
      {MoneyType::Catnip, "Message_CatnipShortage", "Currency", true},
      {MoneyType::CoffeeBeans, "Message_CoffeeBeansShortage", "Currency", true},
  };
  for (const Case& c : cases) {
    Popup_Shop_NotEnough_Moneys* popup = ShortOf(c.type);
    ASSERT_NE(popup, nullptr) << static_cast<int>(c.type);
    ASSERT_TRUE(Managers::UI().IsPopupVisible("Shop_NotEnough_Moneys"));
    EXPECT_EQ(popup->_content->text(), c.message);
    EXPECT_EQ(popup->ShopType(), c.shopType);
    const engine::Vector2 expected = c.centred ? engine::Vector2{0, 0} : Popup_Shop_NotEnough_Moneys::kContentPosition;
    EXPECT_EQ(ContentPosition(popup), expected) << c.message;
    Close();
  }
}

TEST_F(ShortagePopupTest, AnotherCurrencyKeepsTheTemplatesMessageAndNoShopTab) {
  Popup_Shop_NotEnough_Moneys* popup = ShortOf(MoneyType::Diamond);
  ASSERT_NE(popup, nullptr);
  Close();
  // Opened again for a currency the table does not name: the template's own message.
  Managers::UI().ShowPopup("Shop_NotEnough_Moneys");
  RunFrames(PopupFacility::kShowFrames + 1);
  popup->Init(MoneyType::GoldScoop);
  EXPECT_EQ(popup->_content->text(), "Message_Shortage");
  EXPECT_EQ(popup->ShopType(), "");
  EXPECT_EQ(ContentPosition(popup), Popup_Shop_NotEnough_Moneys::kContentPosition);
}

}  // namespace
