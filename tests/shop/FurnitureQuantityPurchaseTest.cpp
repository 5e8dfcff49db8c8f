// A set's single pieces: the list panel's two groups and box reuse, and the quantity face of the
// furniture purchase popup: its bounds (what the player can pay, the room below MaxQty), a piece at
// its MaxQty offered with no charge, one charge per purchase, and a diamond piece handed to the
// diamond face.
#include "support/SignedInServerFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/furniture/Box_Shop_Furniture.h"
#include "shop/furniture/Box_Shop_Furniture_Special.h"
#include "shop/furniture/Panel_Category_Furniture.h"
#include "shop/purchase/Popup_Shop_Purchase_Furniture.h"
#include "shop/purchase/Popup_Shop_Purchase_Furniture_.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Furniture.h"
#include "world/camera/CameraController.h"

namespace {

using testing_support::SignedInServerTest;

// An unknown code yields a default record instead of a null dereference, so a missing table row
// shows up later as failed expectations on name or price.
Json_Model_Furniture Row(const std::string& code) {
  auto row = DataFinder::Furniture().FindServerFurnitureBy(code);
  return row ? *row : Json_Model_Furniture{};
}

class FurnitureQuantityPurchaseTest : public SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    StandInPopup::Register("Shop_NotEnough_Moneys");
    LoadTownWithBalance(2000);
  }
  // Shows the popup by name, then fetches the quantity face through its own Instance, and Init
  // decides which face is active. The two types differ by a trailing underscore: the one shown
  // sits on the parent object, the one returned on a child. The result can be null, so callers
  // assert on it first.
  Popup_Shop_Purchase_Furniture_* Open(const std::string& code) {
    Managers::UI().ShowPopup<Popup_Shop_Purchase_Furniture>("Shop_Purchase_Furniture");
    Popup_Shop_Purchase_Furniture_* face = Popup_Shop_Purchase_Furniture_::Instance();
    if (face) face->Init(Row(code), nullptr);
    return face;
  }
  // A piece without a client record counts as 0 held, which is the state of a piece never bought.
  static int TotalQty(const std::string& code) {
    const auto r = DataFinder::Furniture().FindClientFurnitureBy(code, false);
    return r ? r->TotalQty : 0;
  }
};

// The upper bound is the smaller of the affordable count and the room left. With 150 coins and
// none held, 150 / 60 gives 2 and the room is 5, so 2. With 1000 coins and 3 held, 16 are
// affordable but the room is 2, so 2 again.
TEST_F(FurnitureQuantityPurchaseTest, TheQuantityIsBoundedByThePurseAndTheRoomBelowMaxQty) {
  // Lamp_01: 60 fish coins, MaxQty 5.
  struct Case {
    double fishCoins;
    // The total to be held when the popup opens, not an amount to add.
    int held;
    float min, max;
    bool interactable, canBuy;
    const char* count;
  };
  // Order matters: pieces can only be topped up between cases, so held must never fall from one
  // row to the next. It runs 0, 0, 0, 3, 5.
  const Case cases[] = {
      {1000, 0, 1, 5, true, true, "1 / 5"},   // the cap
      {150, 0, 1, 2, true, true, "1 / 2"},    // two affordable
      {60, 0, 0, 1, false, true, "1 / 1"},    // exactly one: fixed slider
      {1000, 3, 1, 2, true, true, "1 / 2"},   // room left below MaxQty
      {1000, 5, 0, 0, false, false, "0 / 0"}, // at MaxQty: nothing offered
  };
  for (const Case& c : cases) {
    Managers::Game().SetFishCoin(c.fishCoins);
    // Adds just the difference to the wanted total: 3 - 0 = 3 for the fourth case, then 5 - 3 = 2
    // for the fifth. The first three cases need nothing and skip the update.
    const int need = c.held - TotalQty("Lamp_01");
    if (need > 0) Managers::Game().UpdateFurnitureQty("Lamp_01", need, "Test", true, false);
    Popup_Shop_Purchase_Furniture_* face = Open("Lamp_01");
    ASSERT_NE(face, nullptr);
    // The lower bound is 1 while there is a choice to make. With a single affordable piece it
    // drops to 0 and the slider is locked, yet the count still reads 1 and the piece can be
    // bought.
    EXPECT_EQ(face->_Slider->minValue, c.min) << c.count;
    EXPECT_EQ(face->_Slider->maxValue, c.max) << c.count;
    EXPECT_EQ(face->_Slider->interactable, c.interactable) << c.count;
    EXPECT_EQ(face->CanBuy(), c.canBuy) << c.count;
    EXPECT_EQ(face->_Count->text(), c.count);
    EXPECT_EQ(face->_buyButtons->activeSelf(), c.canBuy) << c.count;
    EXPECT_EQ(face->_maxNotice->activeSelf(), !c.canBuy) << c.count;
    // Plus and minus move only a free slider, and never past its bounds.
    face->Button_ChangeValue(1);
    face->Button_ChangeValue(1);
    // With 150 coins the quantity starts at 1 and two presses would make 3, so this catches a step
    // past the bound of 2.
    EXPECT_LE(face->Quantity(), static_cast<int>(c.max)) << c.count;
    // On a locked slider the presses must leave the text as it was, both at "1 / 1" and at "0 /
    // 0".
    if (!c.interactable) {
      EXPECT_EQ(face->_Count->text(), c.count);
    }
    face->Hide();
    RunFrames(10);
  }
}

TEST_F(FurnitureQuantityPurchaseTest, APurchaseChargesOnceForTheWholeQuantityAndAtMaxQtyChargesNothing) {
  Managers::Game().SetFishCoin(1000);
  Popup_Shop_Purchase_Furniture_* face = Open("Lamp_01");
  ASSERT_NE(face, nullptr);
  // The face opens at quantity 1, so two presses make 3, and 3 * 60 gives the price of 180.
  face->Button_ChangeValue(1);
  face->Button_ChangeValue(1);
  EXPECT_EQ(face->Price(), 180);
  // Three purchase calls follow with no frame between them, the last through the buy-and-place
  // route, so both routes must share one guard. One charge leaves 1000 - 180 = 820; three would
  // leave 460.
  face->Puchase_Furniture();
  face->Puchase_Furniture();
  face->Purchase_Housing();
  EXPECT_EQ(Managers::Game().FishCoin(), 820);
  EXPECT_EQ(TotalQty("Lamp_01"), 3);
  RunFrames(10);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop_Purchase_Furniture"));

  // Tops the 3 bought pieces up to MaxQty 5. The purchase is then called directly, without the
  // buttons, so the method itself has to refuse: coins stay at 820 and the total at 5.
  Managers::Game().UpdateFurnitureQty("Lamp_01", 2, "Test", true, false);
  face = Open("Lamp_01");
  ASSERT_NE(face, nullptr);
  face->Puchase_Furniture();
  EXPECT_EQ(Managers::Game().FishCoin(), 820);
  EXPECT_EQ(TotalQty("Lamp_01"), 5);
}

TEST_F(FurnitureQuantityPurchaseTest, BuyAndPlaceBringsTheCameraToTheTownsMiddle) {
  Managers::Game().SetFishCoin(1000);
  CameraController* camera = Managers::Game().Camera.Get();
  ASSERT_NE(camera, nullptr);
  // Starts away from the middle on both axes, so the zeros expected below can come only from the
  // purchase moving the camera.
  camera->transform().SetPosition({6, -4, -10});
  const float size = camera->CurrentOrthographicSize();
  Popup_Shop_Purchase_Furniture_* face = Open("Lamp_01");
  ASSERT_NE(face, nullptr);
  face->Purchase_Housing();
  RunFrames(2);
  EXPECT_NEAR(camera->transform().position().x, 0, 1e-4);
  EXPECT_NEAR(camera->transform().position().y, 0, 1e-4);
  EXPECT_FLOAT_EQ(camera->CurrentOrthographicSize(), size) << "the zoom stays";
}

TEST_F(FurnitureQuantityPurchaseTest, ADiamondPieceIsOfferedOneAtATimeOnTheDiamondFace) {
  // Table_03: a basic piece priced in diamonds.
  Popup_Shop_Purchase_Furniture_* face = Open("Table_03");
  ASSERT_NE(face, nullptr);
  // The diamond face is the component on the parent object, and "Container" is its visible part.
  // The quantity face is a child beside it, so exactly one of the two should be active. An
  // inactive face can still be called, which the switch back at the end relies on.
  engine::GameObject* root = face->gameObject()->parent();
  ASSERT_NE(root, nullptr);
  auto* single = root->GetComponent<Popup_Shop_Purchase_Furniture>();
  ASSERT_NE(single, nullptr);
  EXPECT_FALSE(face->gameObject()->activeSelf());
  EXPECT_TRUE(root->FindChild("Container")->activeSelf());
  EXPECT_EQ(single->ModelData().CodeName, "Table_03");
  EXPECT_EQ(single->Type(), GachaType::Shop_Furniture);
  // The price is that of one piece, with no quantity multiplied in.
  EXPECT_EQ(single->Price(), Row("Table_03").Price);
  EXPECT_EQ(Popup_Shop_Purchase_Furniture::ReasonCode(single->Type(), single->ModelData()), "Shop_Buy_Furniture");
  // The fish-coin piece shows the quantity face again.
  face->Init(Row("Lamp_01"), nullptr);
  EXPECT_TRUE(face->gameObject()->activeSelf());
  EXPECT_FALSE(root->FindChild("Container")->activeSelf());
}

TEST_F(FurnitureQuantityPurchaseTest, TheListSplitsASetIntoSpecialAndBasicBoxesAndReusesThemForASmallerSet) {
  auto owner = Panel_Category_Furniture::Build();
  // Attach takes over the built object and hands back a plain pointer, so the test has to destroy
  // it at the end.
  engine::GameObject* object = engine::GameObject::Attach(std::move(owner), nullptr);
  ASSERT_NE(object, nullptr);
  auto* panel = object->GetComponent<Panel_Category_Furniture>();
  Json_Model_ShopFurnitureSlot big = DataFinder::Furniture().FindModelShopFurnitureSlotSetKindBy(5);
  big.Set_Kind = 5;
  panel->Init_FurnitureSet(big, nullptr);
  std::vector<std::string> special;
  for (const auto& r : panel->SpecialRows()) special.push_back(r->CodeName);
  // Houses, then landmarks, then category 2, each in table order.
  EXPECT_EQ(special, (std::vector<std::string>{"House_Sunflower", "Landmark_Lighthouse", "Field_Sunflower",
                                               "Sunflower_Field_01"}));
  EXPECT_EQ(panel->BasicRows().size(), 10u);
  EXPECT_EQ(panel->BasicRows().front()->CodeName, "Sunflower_01");
  EXPECT_EQ(panel->BasicRows().back()->Category, 5);
  ASSERT_EQ(panel->BasicBoxes().size(), 10u);
  // The row is as wide as its fourteen boxes and scrolls; another set starts again at its left end.
  auto* row = panel->_Scroll->GetComponent<engine::ui::RectTransform>();
  auto* scroll = object->GetComponent<engine::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->content.Get(), row);
  // Four special and ten basic boxes make fourteen, with 13 steps of 150 between them and 170 at
  // either end: 2290 in all.
  EXPECT_FLOAT_EQ(row->sizeDelta.x, 170 + 13 * 150 + 170);
  // Scrolled to the far right first, otherwise the reset to the left end could not be told from a
  // row that never moved.
  scroll->SetHorizontalNormalizedPosition(1);

  Json_Model_ShopFurnitureSlot small = big;
  small.Set_Kind = 3;
  panel->Init_FurnitureSet(small, nullptr);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  EXPECT_FLOAT_EQ(row->anchoredPosition.x, 0);
  // One special and three basic boxes would need 170 + 3 * 150 + 170 = 790, which is less than the
  // 1080 used as the least width.
  EXPECT_FLOAT_EQ(row->sizeDelta.x, 1080) << "four boxes fit the screen";
  // The box lists keep their length from the larger set. Surplus boxes are switched off rather
  // than removed, so the number shown has to be counted by active state, not by list size.
  EXPECT_EQ(panel->SpecialBoxes().size(), 4u);
  EXPECT_EQ(panel->BasicBoxes().size(), 10u);
  int shown = 0;
  for (Box_Shop_Furniture* box : panel->BasicBoxes()) shown += box->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
  // The first boxes are filled again with the new set's rows, so reuse must replace the old row
  // data too.
  EXPECT_EQ(panel->BasicBoxes()[0]->Row().CodeName, "Tent_01");
  EXPECT_EQ(panel->SpecialBoxes()[0]->Row().CodeName, "House_Camping");
  EXPECT_FALSE(panel->SpecialBoxes()[1]->gameObject()->activeSelf());
  engine::Destroy(object);
}

TEST_F(FurnitureQuantityPurchaseTest, ASpecialBoxOnlyChecksThePriceAndABasicBoxAtMaxQtyShowsSold) {
  auto* special = engine::GameObject::Attach(Box_Shop_Furniture_Special::Build(), nullptr)
                      ->GetComponent<Box_Shop_Furniture_Special>();
  // Field_Sunflower costs coins, House_Sunflower diamonds (2000 held).
  special->Init(Row("House_Sunflower"));
  EXPECT_TRUE(special->_btn_Buy_Crystal->activeSelf());
  EXPECT_FALSE(special->_btn_Buy_Gold->activeSelf());
  const double diamonds = Managers::Game().Diamond();
  // The purchase call opens neither the purchase popup nor the shortage popup, and the diamonds
  // stay as they were.
  special->Buy_Furniture();
  RunFrames(10);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop_Purchase_Furniture"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop_NotEnough_Moneys"));
  EXPECT_EQ(Managers::Game().Diamond(), diamonds);

  auto* box = engine::GameObject::Attach(Box_Shop_Furniture::Build(), nullptr)->GetComponent<Box_Shop_Furniture>();
  Managers::Game().SetFishCoin(0);
  box->Init(Row("Lamp_01"));
  // Having no coins does not hide the buy button; the shortage is reported on the tap. Only
  // reaching MaxQty swaps the button for the sold mark.
  EXPECT_TRUE(box->_btn_Buy_Token->activeSelf());
  EXPECT_FALSE(box->_face.sold->activeSelf());
  // Short of fish coins: the shortage popup, no purchase popup.
  box->Buy_Furniture();
  RunFrames(10);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_NotEnough_Moneys"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop_Purchase_Furniture"));
  // Nothing was bought before in this test, so adding 5 reaches MaxQty exactly. Init then runs
  // again to draw the box from the new total.
  Managers::Game().UpdateFurnitureQty("Lamp_01", 5, "Test", true, false);
  box->Init(Row("Lamp_01"));
  EXPECT_FALSE(box->_btn_Buy_Token->activeSelf());
  EXPECT_TRUE(box->_face.sold->activeSelf());
  engine::Destroy(special->gameObject());
  engine::Destroy(box->gameObject());
}

}  // namespace
