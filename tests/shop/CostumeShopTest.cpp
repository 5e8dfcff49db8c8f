// The costume shop tab against the local server: nine slots of costumes not owned, none twice; a
// slot bought sends "Shop_Buy_Customize" once with the compressed costume records and is granted
// with the server's acceptance, the reveal showing it; the advert slot gives its costume once per
// rotation; early rotations run free, two adverts, three of 30 diamonds (one charge a tap), then
// nothing; the countdown follows the saved timer "ShopPopup_Customize".
#include "shop/ShopTabFixture.h"

#include <set>

#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "server/IAPManager.h"
#include "shop/costume/Box_Shop_Customize.h"
#include "shop/costume/Popup_RotationConfirm_Customize.h"
#include "shop/costume/Popup_Shop_Buy_Customize.h"
#include "shop/costume/ShopCostumePanel.h"
#include "shop/costume/ShopRotationController_Customize.h"
#include "shop/gacha/Popup_Gacha.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"
#include "state/records/Json_Client_ShopCustomizeSlot.h"

namespace {

// The tests open the costume tab as a level-5 player, act through its boxes and popups, and
// compare three things: the slot's look, the costume record, and the balance in the server's
// ledger. OpenTown comes first in each test, then OpenTab, which prepares the player before
// opening the shop. Buying goes from a box to its purchase popup, then to the server, and on
// acceptance to the reveal popup. Rotation goes through the panel and its controller, which keeps
// the countdown.
class CostumeShopTest : public testing_support::ShopTabTest {
 protected:
  ShopCostumePanel* OpenTab() {
    // A level-5 player past the lessons: the town's start-up resumes none.
    for (const auto& line : Managers::Data().Client_TutorialList) line->Clear = true;
    // The slot test depends on this number: it expects no costume above level 5.
    Managers::Data().PlayerData()->Level = 5;
    // A player past the level lessons.
    for (auto& row : Managers::Data().Client_TutorialList) row->Clear = true;
    OpenShop("Customize");
    return shop ? dynamic_cast<ShopCostumePanel*>(shop->PanelOf("Customize")) : nullptr;
  }
  // A costume without a client record counts as not owned.
  static bool Owned(const std::string& code) {
    const auto record = DataFinder::Customize().FindClientCustomizeBy(code, false);
    return record && record->Owned;
  }
  static Popup_Gacha* Reveal() {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Gacha");
    return go ? go->GetComponent<Popup_Gacha>() : nullptr;
  }
  // Looks the popup up under "Popup_" plus the name. The result is null if there is no such
  // instance or if it has no component of type T.
  template <class T>
  static T* Instance(const std::string& name) {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + name);
    return go ? go->GetComponent<T>() : nullptr;
  }
};

TEST_F(CostumeShopTest, NineSlotsOfUnownedCostumesAndABoughtSlotIsChargedOnceAndRevealed) {
  OpenTown();
  ShopCostumePanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->Boxes().size(), 9u);
  std::set<std::string> codes;
  int shown = 0;
  for (Box_Shop_Customize* box : panel->Boxes()) {
    if (!box->gameObject()->activeSelf()) continue;
    ++shown;
    ASSERT_TRUE(box->Data);
    EXPECT_FALSE(Owned(box->Data->CodeName));
    EXPECT_EQ(box->Data->Currency, 1);
    EXPECT_EQ(box->Data->SetKind, 0);
    EXPECT_LE(box->Data->Level, 5);
    codes.insert(box->Data->CodeName);
  }
  // A set keeps each code once, so a costume in two slots would make it smaller than the number of
  // visible boxes.
  EXPECT_EQ(static_cast<std::size_t>(shown), codes.size()) << "two slots never hold the same costume";
  // One of the nine boxes may be hidden, so eight are enough.
  EXPECT_GE(shown, 8);
  Box_Shop_Customize* box = panel->Boxes()[3];
  ASSERT_TRUE(box->gameObject()->activeSelf());
  // Code and price are copied before the purchase, so the later checks do not depend on what the
  // box holds by then.
  const std::string code = box->Data->CodeName;
  const int price = box->Data->Price;
  box->Select();
  ShowFrames();
  auto* buy = Instance<Popup_Shop_Buy_Customize>("Shop_Buy_Customize");
  ASSERT_NE(buy, nullptr);
  ASSERT_NE(buy->_categoryIcon, nullptr);
  EXPECT_TRUE(buy->_categoryIcon->gameObject()->activeSelf()) << "the costume's category mark";
  EXPECT_EQ(buy->_categoryIcon->sprite, buy->_categorySprites[static_cast<std::size_t>(box->Data->Category)]);
  buy->Puchase_Customize();
  // The second call plays a double tap while the first is still waiting for the server.
  buy->Puchase_Customize();
  EXPECT_FALSE(Owned(code)) << "nothing before the server's answer and the reveal";
  // The popup's instance can exist without being visible, so both are asked for.
  ASSERT_TRUE(RunUntil([] { return Reveal() && Managers::UI().IsPopupVisible("Gacha"); }, 5));
  EXPECT_EQ(ServerBalance(), kStartBalance - price) << "one tap, one charge";
  // Granted in the frame the server accepted, while the wardrobe still plays: a quit or a crash
  // now keeps it.
  EXPECT_TRUE(Reveal()->RevealPending());
  EXPECT_TRUE(Owned(code));
  EXPECT_EQ(Reveal()->Type(), GachaType::Shop_Customize);
  RunFor(2);
  EXPECT_TRUE(box->_soldObj->activeSelf());
  // The balance is read again two seconds later, so that a second charge arriving late would be
  // noticed.
  EXPECT_EQ(ServerBalance(), kStartBalance - price);
}

TEST_F(CostumeShopTest, ARefusedPurchaseGrantsNothingAndTheSlotStaysForSale) {
  OpenTown();
  ShopCostumePanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  // Only the server's balance is lowered. The game still believes it can pay, so the refusal has
  // to come from the server.
  ASSERT_TRUE(Ledger().SetBalance(account, 10));  // the wallet still says 500
  Box_Shop_Customize* box = panel->Boxes()[2];
  const std::string code = box->Data->CodeName;
  box->Select();
  ShowFrames();
  auto* buy = Instance<Popup_Shop_Buy_Customize>("Shop_Buy_Customize");
  ASSERT_NE(buy, nullptr);
  buy->Puchase_Customize();
  // Nothing is expected to happen, so there is no condition to wait for and a fixed time is run
  // instead.
  RunFor(5);
  EXPECT_FALSE(Open("Gacha"));
  EXPECT_FALSE(Owned(code));
  EXPECT_TRUE(box->_crystalBtn->activeSelf());
  EXPECT_FALSE(box->_soldObj->activeSelf());
  EXPECT_EQ(ServerBalance(), 10);
  // A category without a mark (7 and above) hides it.
  box->Data->Category = 7;
  // Init draws the popup again, now with the changed category.
  buy->Init();
  EXPECT_FALSE(buy->_categoryIcon->gameObject()->activeSelf());
}

TEST_F(CostumeShopTest, TheAdvertSlotGivesItsCostumeOncePerRotation) {
  OpenTown();
  ShopCostumePanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  Box_Shop_Customize* ad = panel->Boxes()[0];
  ASSERT_TRUE(ad->IsAD);
  ASSERT_TRUE(ad->AdBtn->activeSelf());
  const std::string code = ad->Data->CodeName;
  // With this flag the reward comes inside the call itself, so the second ViewAD already meets a
  // used slot without a frame in between.
  Managers::IAP().Apply_RemoveAD = true;  // the advert's reward at once
  ad->ViewAD();
  ad->ViewAD();
  Managers::IAP().Apply_RemoveAD = false;
  // The first slot record is the advert's. SlotAD is true while the advert can still be watched
  // and false once it is used.
  EXPECT_FALSE(Managers::Data().Client_ShopCustomizeSlotList.front()->SlotAD);
  EXPECT_FALSE(ad->AdBtn->activeSelf());
  EXPECT_TRUE(ad->_soldObj->activeSelf());
  EXPECT_TRUE(Owned(code)) << "granted with the advert's end";
  ASSERT_NE(Reveal(), nullptr);
  EXPECT_EQ(Reveal()->Type(), GachaType::Shop_Customize);
  EXPECT_FALSE(ad->AdBtn->activeSelf()) << "sold until the next rotation";
}

TEST_F(CostumeShopTest, EarlyRotationsRunFreeTwoAdvertsThreeForThirtyDiamondsThenNothing) {
  OpenTown();
  ShopCostumePanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  ShopRotationController_Customize* rotation = panel->_customizeRotationController;
  ASSERT_NE(rotation, nullptr);
  // No rotation is due yet, so the ones below are early and use up the limited steps.
  EXPECT_FALSE(rotation->Rotatable);
  // Each confirmed rotation moves one step along this list. The seventh step is the end, where
  // confirming has no effect.
  const RotationState expected[] = {RotationState::Free,     RotationState::ShowAds,  RotationState::ShowAds,
                                    RotationState::Purchase, RotationState::Purchase, RotationState::Purchase,
                                    RotationState::Disable};
  int64_t balance = kStartBalance;
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    panel->ShowPopup_Rotation_Customize();
    ShowFrames();
    auto* confirm = Instance<Popup_RotationConfirm_Customize>("RotationConfirm_Customize");
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->State(), expected[i]);
    confirm->Confirm();
    if (expected[i] == RotationState::Purchase) {
      confirm->Confirm();  // a second tap while the server is asked
      // Two taps cost 30 once. After the three paid steps the balance is 90 below its start.
      balance -= 30;
    }
    RunFor(3);
    EXPECT_EQ(ServerBalance(), balance);
    if (expected[i] == RotationState::Disable) {
      EXPECT_TRUE(Open("RotationConfirm_Customize")) << "nothing happens";
      // The popup stays open in this state, so the test has to close it itself.
      confirm->Hide();
      RunFor(1);
    } else {
      EXPECT_FALSE(Open("RotationConfirm_Customize"));
      // SavedTime counts the seconds since the last rotation. About three have passed in
      // RunFor(3), so a value under 4 shows that it began again at zero.
      EXPECT_LT(rotation->SavedTime(), 4.0f) << "the countdown starts again";
    }
  }
  // This field counts the paid rotations still left, so three purchases bring it to 0.
  EXPECT_EQ(Managers::Data().PlayerData()->ShopRotationCutomizePurchaseCount, 0);
}

TEST_F(CostumeShopTest, ADueRotationIsFreeAndTheCountdownIsReadFromTheSavedTimer) {
  OpenTown();
  ShopCostumePanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  ShopRotationController_Customize* rotation = panel->_customizeRotationController;
  // Four hours and more away: due at once, never rotated by itself.
  Managers::Time().UpdateNowTime(ShopRotationController_Customize::kSaveTimeName, 20000);
  rotation->Check_Now_SaveTime();
  // The saved 20000 seconds are more than a full rotation, and SavedTime stops at
  // kRotationSeconds.
  EXPECT_FLOAT_EQ(rotation->SavedTime(), ShopRotationController_Customize::kRotationSeconds);
  // The costume is copied now and compared after two frames, to show that a due rotation waits for
  // the player.
  const std::string slot1 = Managers::Data().Client_ShopCustomizeSlotList[1]->CodeName;
  RunFrames(2);
  EXPECT_TRUE(rotation->Rotatable);
  EXPECT_TRUE(rotation->_rotationNotice->activeSelf());
  EXPECT_EQ(Managers::Data().Client_ShopCustomizeSlotList[1]->CodeName, slot1);
  const int32_t freeLeft = Managers::Data().PlayerData()->ShopRotationCutomizeCount;
  panel->ShowPopup_Rotation_Customize();
  ShowFrames();
  // A due rotation runs straight away without the confirm popup, and afterwards the controller is
  // no longer Rotatable.
  EXPECT_FALSE(Open("RotationConfirm_Customize"));
  EXPECT_FALSE(rotation->Rotatable);
  EXPECT_EQ(Managers::Data().PlayerData()->ShopRotationCutomizeCount, freeLeft) << "a due rotation costs nothing";
  EXPECT_TRUE(Managers::Data().Client_ShopCustomizeSlotList.front()->SlotAD);
}

}  // namespace
