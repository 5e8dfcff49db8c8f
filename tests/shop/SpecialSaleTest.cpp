// The special sale against the local server: the first opening's draw (no currencies, distinct
// items, a short pool filling what it can), a sale price charged through its reason code, the
// box's truncated balance check before the popup's exact one, one charge per tap, the cap refused
// before any charge, the rotation clock across a restart and the paid rotations of the day; a
// purchase's and a paid rotation's call carry the records as they leave them, so the server's
// copies (which a run cut off before the reply takes in at its next start) hold the sale too.
#include "shop/ShopTabFixture.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "shop/specialsale/Box_SpecialSale.h"
#include "shop/specialsale/Popup_Purchase_Item.h"
#include "shop/specialsale/Popup_RotationConfirm_SpecialSale.h"
#include "shop/specialsale/ShopRotationController_SpecialSale.h"
#include "shop/specialsale/ShopSpecialSalePanel.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_ShopSpecialSale.h"
#include "state/Compression.h"
#include "state/ReadWriteJsonData.h"
#include "state/StorableDataType.h"

namespace {

using engine::BigNumber;

class SpecialSaleTest : public testing_support::ShopTabTest {
 protected:
  void SetUp() override {
    ShopTabTest::SetUp();
    OpenTown();
  }
  ShopSpecialSalePanel* OpenSale() {
    if (!OpenShop("SpecialSale")) return nullptr;
    return dynamic_cast<ShopSpecialSalePanel*>(shop->PanelOf("SpecialSale"));
  }
  // Row i offers code at discount, not yet bought.
  static void Offer(std::size_t i, const std::string& code, double discount) {
    auto& row = *Managers::Data().Client_ShopSpecialSaleList.at(i);
    row.CodeName = code;
    row.Discount = discount;
    row.BuyLimit = 0;
  }
  static int64_t Held(const std::string& code) {
    const auto row = DataFinder::General().FindClientPlayerInventoryCodeNameBy(code);
    return row ? static_cast<int64_t>(BigNumber::Parse(row->value).value_or(BigNumber(0)).ToDouble()) : -1;
  }
  static void Hold(const std::string& code, const char* value) {
    DataFinder::General().FindClientPlayerInventoryCodeNameBy(code)->value = value;
  }
  static Popup_Purchase_Item* PurchasePopup() {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Purchase_Item");
    return go && Open("Purchase_Item") ? go->GetComponent<Popup_Purchase_Item>() : nullptr;
  }
  // The server's stored rows of a kind.
  template <class T>
  RecordList<T> ServerRows(StorableDataType kind) {
    const auto dumps = server->store().LoadDumps(account, {ServerManager::GetKeyString(kind)});
    if (dumps.empty()) return {};
    const std::string& data = dumps.front().data;
    return ParseRecordRows<T>(Compression::IsCompressedForm(data) ? Compression::DeCompression(data) : data);
  }
  // The rows as text, to compare a server copy with the live rows.
  template <class T>
  static std::string Text(const RecordList<T>& rows) {
    return RecordRowsToJson(rows);
  }
  // The saved clock as a quit left it, secondsAgo before now.
  static void Stamped(int secondsAgo, float saved) {
    auto timer = DataFinder::General().FindSavedTimeBy(ShopRotationController_SpecialSale::kSaveTimeName, true);
    timer->EndTime = engine::text::FormatDateTime(ServerTime::Now().AddSeconds(-secondsAgo));
    timer->SavedTime = saved;
  }
};

TEST_F(SpecialSaleTest, TheFirstOpeningDrawsDistinctItemsWithoutCurrencies) {
  ShopSpecialSalePanel* panel = OpenSale();
  ASSERT_NE(panel, nullptr);
  std::set<std::string> codes;
  for (const auto& row : Managers::Data().Client_ShopSpecialSaleList) {
    EXPECT_EQ(row->CodeName.find("Slot"), std::string::npos);
    const auto item = DataFinder::General().FindModelPlayerInventoryCodeNameBy(row->CodeName);
    ASSERT_TRUE(item) << row->CodeName;
    EXPECT_LT(item->Index, 500);
    for (int currency : {100, 101, 102, 104, 106, 107}) EXPECT_NE(item->Index, currency);
    EXPECT_TRUE(row->Discount == 0.1 || row->Discount == 0.3 || row->Discount == 0.5 || row->Discount == 0.7);
    EXPECT_EQ(row->BuyLimit, 0);
    codes.insert(row->CodeName);
  }
  EXPECT_EQ(codes.size(), Managers::Data().Client_ShopSpecialSaleList.size());
  // Opened again, the offers stay.
  const std::string first = Managers::Data().Client_ShopSpecialSaleList.front()->CodeName;
  panel->Init();
  EXPECT_EQ(Managers::Data().Client_ShopSpecialSaleList.front()->CodeName, first);
}

TEST_F(SpecialSaleTest, APoolSmallerThanTheRowsFillsWhatItCanAndShowsTheRestSold) {
  auto& items = Managers::Data().Model_PlayerInventoryList;
  std::erase_if(items, [](const auto& r) { return r->Index >= 200 && r->Index < 500; });
  ASSERT_EQ(ShopSpecialSalePanel::Pool().size(), 2u);  // catnip and gold scoops
  ShopSpecialSalePanel* panel = OpenSale();
  ASSERT_NE(panel, nullptr);
  const auto& rows = Managers::Data().Client_ShopSpecialSaleList;
  ASSERT_GT(rows.size(), 2u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->BuyLimit, i < 2 ? 0 : 1) << i;
    EXPECT_EQ(Shown(panel->_boxList[i]->_sold), i >= 2) << i;
  }
}

TEST_F(SpecialSaleTest, ThirtyPercentOffAHundredIsChargedAsSeventyThroughItsReasonCode) {
  ShopSpecialSalePanel* panel = OpenSale();
  ASSERT_NE(panel, nullptr);
  Offer(0, "CelebPiece", 0.3);
  panel->Init_Box();
  Box_SpecialSale* box = panel->_boxList[0];
  EXPECT_DOUBLE_EQ(box->_price, 70);
  EXPECT_EQ(box->_saleTMP->text(), "30%");
  box->PurchaseItem();
  ShowFrames();
  Popup_Purchase_Item* popup = PurchasePopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_sale, 30);
  popup->PurchaseItem();
  popup->PurchaseItem();  // a second tap while the first waits
  ASSERT_TRUE(RunUntil([&] { return Held("CelebPiece") == 1; }, 5));
  RunFor(1);
  EXPECT_EQ(ServerBalance(), 430) << "one tap, one charge";
  EXPECT_EQ(Held("CelebPiece"), 1);
  EXPECT_EQ(Managers::Data().Client_ShopSpecialSaleList[0]->BuyLimit, 1);
  EXPECT_TRUE(Shown(box->_sold));
  EXPECT_FALSE(Shown(box->_buyBtn));
  EXPECT_FALSE(Open("Purchase_Item"));
  // The server holds the item as the grant left it (owned, its notice up) and the offer sold.
  const auto items = ServerRows<Json_Client_PlayerInventory>(StorableDataType::PlayerInventory);
  const auto live = DataFinder::General().FindClientPlayerInventoryCodeNameBy("CelebPiece");
  ASSERT_TRUE(live);
  bool found = false;
  for (const auto& row : items)
    if (row && row->Index == live->Index) {
      found = true;
      EXPECT_EQ(row->value, "1");
      EXPECT_TRUE(row->owned);
      EXPECT_EQ(row->notice, live->notice);
    }
  EXPECT_TRUE(found);
  const auto sales = ServerRows<Json_Client_ShopSpecialSale>(StorableDataType::ShopSpecialSale);
  ASSERT_FALSE(sales.empty());
  EXPECT_EQ(sales[0]->CodeName, "CelebPiece");
  EXPECT_EQ(sales[0]->BuyLimit, 1);
  EXPECT_EQ(Text(sales), Text(Managers::Data().Client_ShopSpecialSaleList));
}

TEST_F(SpecialSaleTest, TheDiscountReadsWithASpaceAndSwapsPlacesInGerman) {
  ShopSpecialSalePanel* panel = OpenSale();
  ASSERT_NE(panel, nullptr);
  Offer(0, "Gift_Mouse", 0.7);
  struct Case {
    const char* language;
    const char* text;
    float badgeY;
    float labelY;
  };
  for (const Case c : {Case{"German", "70 %", 76, 124}, Case{"English", "70%", 124, 76}}) {
    Managers::Data().PlayerData()->Language = c.language;
    panel->Init_Box();
    Box_SpecialSale* box = panel->_boxList[0];
    EXPECT_EQ(box->_saleTMP->text(), c.text) << c.language;
    EXPECT_FLOAT_EQ(box->_sale->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, c.badgeY) << c.language;
    EXPECT_FLOAT_EQ(box->_saleTMP->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, c.labelY)
        << c.language;
  }
}

TEST_F(SpecialSaleTest, TheBoxChecksTheTruncatedPriceAndThePopupTheExactOne) {
  ShopSpecialSalePanel* panel = OpenSale();
  ASSERT_NE(panel, nullptr);
  Offer(0, "Gift_Mouse", 0.3);  // 15 at 30 % off: 10.5
  panel->Init_Box();
  Box_SpecialSale* box = panel->_boxList[0];
  EXPECT_DOUBLE_EQ(box->_price, 10.5);
  Managers::Game().PlayerCash = 10;
  box->PurchaseItem();
  ShowFrames();
  Popup_Purchase_Item* popup = PurchasePopup();
  ASSERT_NE(popup, nullptr) << "10 diamonds pass the box's check of 10";
  popup->PurchaseItem();
  ShowFrames();
  EXPECT_TRUE(Open("Shop_NotEnough_Moneys")) << "but not the popup's of 10.5";
  EXPECT_EQ(ServerBalance(), 500);
  EXPECT_EQ(Held("Gift_Mouse"), 0);
}

TEST_F(SpecialSaleTest, AnItemAtItsCapIsRefusedBeforeAnyCharge) {
  ShopSpecialSalePanel* panel = OpenSale();
  ASSERT_NE(panel, nullptr);
  Hold("Gift_Yarn", "9999");
  Offer(0, "Gift_Yarn", 0.5);
  Offer(2, "Gift_Yarn", 0.5);  // the advert box
  panel->Init_Box();
  panel->_boxList[0]->PurchaseItem();
  ShowFrames();
  Popup_Purchase_Item* popup = PurchasePopup();
  ASSERT_NE(popup, nullptr);
  popup->PurchaseItem();
  panel->_boxList[2]->PurchaseItem();
  RunFor(2);
  EXPECT_EQ(ServerBalance(), 500);
  EXPECT_EQ(Held("Gift_Yarn"), 9999);
  EXPECT_EQ(Managers::Data().Client_ShopSpecialSaleList[0]->BuyLimit, 0);
  EXPECT_EQ(Managers::Data().Client_ShopSpecialSaleList[2]->BuyLimit, 0);
}

TEST_F(SpecialSaleTest, AfterFourHoursAwayTheFreeRotationShowsAndRestartsTheClock) {
  Stamped(14000, 401);  // 14,401 s in all
  ShopSpecialSalePanel* panel = OpenSale();
  ASSERT_NE(panel, nullptr);
  ShopRotationController_SpecialSale* clock = panel->_rotationController;
  RunFrames(1);
  EXPECT_TRUE(clock->Rotatable);
  EXPECT_EQ(clock->_rotationTimeTMP->text(), TranslateHandler::ReadText("Button_Rotation"));
  EXPECT_TRUE(Shown(clock->_rotationNotice));
  const std::string before = Managers::Data().Client_ShopSpecialSaleList.front()->CodeName;
  Managers::Data().Client_ShopSpecialSaleList.front()->BuyLimit = 1;
  clock->TryChangeRotation();
  EXPECT_FALSE(clock->Rotatable);
  EXPECT_FLOAT_EQ(clock->_savedTime, 0);
  EXPECT_EQ(Managers::Data().Client_ShopSpecialSaleList.front()->BuyLimit, 0);
  EXPECT_FALSE(Open("RotationConfirm_SpecialSale")) << "the free rotation asks nothing";
  RunFor(2);
  EXPECT_EQ(ServerBalance(), 500);
  // The clock is saved: a new opening counts on from the stamp.
  auto saved = DataFinder::General().FindSavedTimeBy(ShopRotationController_SpecialSale::kSaveTimeName, false);
  ASSERT_TRUE(saved);
  EXPECT_LT(saved->SavedTime, 3);
}

TEST_F(SpecialSaleTest, APaidRotationSendsItsClockStartedAgainWithTheCharge) {
  Stamped(6000, 4000);  // 10,000 s of 14,400 gone: the rotation is paid
  ShopSpecialSalePanel* panel = OpenSale();
  ASSERT_NE(panel, nullptr);
  RunFrames(1);
  ASSERT_FALSE(panel->_rotationController->Rotatable);
  panel->_rotationController->TryChangeRotation();
  ShowFrames();
  engine::GameObject* go = Managers::UI().Popups().Instance("Popup_RotationConfirm_SpecialSale");
  ASSERT_TRUE(go && Open("RotationConfirm_SpecialSale"));
  go->GetComponent<Popup_RotationConfirm_SpecialSale>()->Confirm();
  ASSERT_TRUE(RunUntil([] { return Managers::Data().PlayerData()->ShopRotationSpecialSaleCount == 1; }, 5));
  EXPECT_EQ(ServerBalance(), 470);
  // The server holds the clock as the device restarted it: a run ended before the reply finds it
  // there, not the old clock that would give the next free rotation hours early.
  const auto timers = ServerRows<Json_Client_SavedTime>(StorableDataType::SavedTime);
  const auto timer = std::find_if(timers.begin(), timers.end(), [](const auto& row) {
    return row && row->CodeName == ShopRotationController_SpecialSale::kSaveTimeName;
  });
  ASSERT_NE(timer, timers.end());
  EXPECT_EQ((*timer)->SavedTime, 0);
  EXPECT_LT(TimeManager::LoadUnixTime((*timer)->EndTime.value_or("")), 10);
}

TEST_F(SpecialSaleTest, PaidRotationsCostThirtyOncePerTapAndStopAtFiveADay) {
  ShopSpecialSalePanel* panel = OpenSale();
  ASSERT_NE(panel, nullptr);
  Managers::Data().PlayerData()->ShopRotationSpecialSaleCount = 3;
  panel->_rotationController->TryChangeRotation();
  ShowFrames();
  engine::GameObject* go = Managers::UI().Popups().Instance("Popup_RotationConfirm_SpecialSale");
  ASSERT_TRUE(go && Open("RotationConfirm_SpecialSale"));
  auto* confirm = go->GetComponent<Popup_RotationConfirm_SpecialSale>();
  EXPECT_EQ(confirm->_rotCountTMP->text(), "2/5");
  Managers::Data().Client_ShopSpecialSaleList.front()->BuyLimit = 1;  // bought in this rotation
  confirm->Confirm();
  confirm->Confirm();
  ASSERT_TRUE(RunUntil([] { return Managers::Data().PlayerData()->ShopRotationSpecialSaleCount == 4; }, 5));
  RunFor(1);
  EXPECT_EQ(ServerBalance(), 470);
  EXPECT_EQ(Managers::Data().PlayerData()->ShopRotationSpecialSaleCount, 4);
  EXPECT_FALSE(Open("RotationConfirm_SpecialSale"));
  // The offers the call carried are the new ones the boxes show.
  EXPECT_EQ(Managers::Data().Client_ShopSpecialSaleList.front()->BuyLimit, 0);
  EXPECT_EQ(Text(ServerRows<Json_Client_ShopSpecialSale>(StorableDataType::ShopSpecialSale)),
            Text(Managers::Data().Client_ShopSpecialSaleList));
  Managers::Data().PlayerData()->ShopRotationSpecialSaleCount = 5;
  panel->_rotationController->TryChangeRotation();
  ShowFrames();
  EXPECT_EQ(confirm->_rotCountTMP->text(), "<color=red>0/5</color>");
  EXPECT_FALSE(Shown(confirm->_Btn_Dia));
  EXPECT_TRUE(Shown(confirm->_sold));
  confirm->Confirm();
  RunFor(1);
  EXPECT_EQ(ServerBalance(), 470);
}

}  // namespace
