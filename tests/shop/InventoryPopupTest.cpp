// The bag: its boxes (held items only, the cap in light red, the empty notice), the new-item dots
// cleared by its close, the detail popups' text codes, and the main-screen button that opens
// nothing over another popup and plays its flying icons only while shown.
#include "support/RecordFixture.h"

#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchReach.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "server/Setting.h"
#include "shop/inventory/Box_InventoryItem.h"
#include "shop/inventory/Popup_InvenInfo.h"
#include "shop/inventory/Popup_Inventory.h"
#include "shop/inventory/Popup_ItemInfo.h"
#include "shop/inventory/UI_Inventory.h"
#include "state/records/Json_Client_PlayerInventory.h"

namespace {

using testing_support::RecordTest;

// Works on the loaded inventory rows: a test writes amounts into them, opens the bag and reads its
// boxes. The main-screen button is built by hand from an object, a canvas and particle effects,
// since these tests load no scene. Popups take some frames to show and hide, and the helpers or
// the tests wait for them before checking.
class InventoryPopupTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
  }
  // Changes the live row, so the bag sees it at its next opening. The amount is kept as text. The
  // code must exist in the tables, because the row is used without a null check.
  static void Hold(const std::string& code, const char* value, bool notice = false) {
    auto row = DataFinder::General().FindClientPlayerInventoryCodeNameBy(code);
    row->value = value;
    row->owned = true;
    row->notice = notice;
  }
  Popup_Inventory* OpenBag() {
    auto* popup = Managers::UI().ShowPopup<Popup_Inventory>("Inventory");
    // One frame more than showing takes, so the boxes are filled and placed when the caller reads
    // them.
    RunFrames(PopupFacility::kShowFrames + 1);
    return popup;
  }
  // Finds a box whether it is shown or not, and returns null if the bag has none for the code.
  static Box_InventoryItem* BoxOf(Popup_Inventory* bag, const std::string& code) {
    for (Box_InventoryItem* box : bag->_boxList)
      if (box->_itemName == code) return box;
    return nullptr;
  }
  // Asks for the whole hierarchy, so an object that is active under a hidden parent counts as
  // hidden. Null counts as hidden as well.
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
};

TEST_F(InventoryPopupTest, EveryItemHeldLiesInsideTheBagWhereATouchReachesIt) {
  // Types 0 and 4 have no box in the bag. Holding the rest fills it as far as it goes, which is
  // the hardest case for the layout.
  for (const auto& row : Managers::Data().Model_PlayerInventoryList)
    if (row && row->type != 0 && row->type != 4) Hold(row->CodeName, "3");
  Popup_Inventory* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  RunFrames(1);
  const engine::Rect panel = engine::ui::ScreenRectOf(*bag->_panel);
  int shown = 0;
  for (Box_InventoryItem* box : bag->_boxList) {
    ASSERT_TRUE(Shown(box->gameObject()));
    ++shown;
    // The centre is compared with the panel, so a box may stick out a little but must lie mostly
    // inside.
    const engine::Vector2 centre = engine::ui::ScreenRectOf(*box->gameObject()).center();
    EXPECT_TRUE(centre.x >= panel.x && centre.x <= panel.x + panel.width && centre.y >= panel.y &&
                centre.y <= panel.y + panel.height)
        << box->_itemName << " lies outside the bag";
  }
  EXPECT_GT(shown, 5) << "more boxes than one row holds";
  // Reports each control that a touch cannot reach, with its path and reason, and goes on to the
  // next, so one run lists them all.
  for (const engine::ui::UnreachableControl& c : engine::ui::FindUnreachableControls(*bag->gameObject()))
    ADD_FAILURE() << c.path << ": " << c.why;
}

TEST_F(InventoryPopupTest, AnEmptyBagShowsItsNoticeAndHeldItemsShowTheirAmounts) {
  Popup_Inventory* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(Shown(bag->_emptyNotice));
  // An empty bag may still have boxes, just hidden ones, and none of them may belong to type 0 or
  // 4.
  for (Box_InventoryItem* box : bag->_boxList) {
    ASSERT_TRUE(box->_model);
    EXPECT_NE(box->_model->type, 0);
    EXPECT_NE(box->_model->type, 4);
  }
  // The bag is closed before the rows change, so the second opening has to read them afresh.
  bag->ForcedHide();
  RunFrames(PopupFacility::kHideFrames + 1);
  Hold("Gift_Yarn", "9999");
  // The row is marked as owned but holds 0, which shows that the amount decides and not the owned
  // flag.
  Hold("Gift_Bell", "0");
  Hold("RecipePiece_01", "12");
  bag = OpenBag();
  EXPECT_FALSE(Shown(bag->_emptyNotice));
  EXPECT_FALSE(Shown(BoxOf(bag, "Gift_Bell")->gameObject())) << "held 0: left out";
  Box_InventoryItem* yarn = BoxOf(bag, "Gift_Yarn");
  EXPECT_EQ(yarn->_QtyTMP->text(), "9999");
  // 9999 is the cap and turns the amount light red, while the 12 recipe pieces below stay white.
  EXPECT_EQ(yarn->_QtyTMP->color, (engine::Color{1, 0.5f, 0.5f, 1}));
  Box_InventoryItem* piece = BoxOf(bag, "RecipePiece_01");
  EXPECT_EQ(piece->_QtyTMP->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(piece->_background->sprite, piece->_bgSprites[1]) << "types 3 and 4 take the second background";
  EXPECT_EQ(yarn->_background->sprite, yarn->_bgSprites[0]);
}

TEST_F(InventoryPopupTest, ClosingTheBagClearsEveryNewItemDotAndTheButtonsDot) {
  engine::GameObject* go = engine::GameObject::Create("UI_Inventory");
  engine::GameObject* dot = engine::GameObject::Create("NoticeDot", go);
  auto* button = go->AddComponent<UI_Inventory>();
  // The dot is linked before the first frame runs, so the button has it when it looks for new
  // items.
  button->_ui_Notice = engine::Handle<engine::GameObject>(dot);
  Hold("Gift_Mouse", "2", true);
  RunFrames(1);
  EXPECT_TRUE(dot->activeSelf());
  Popup_Inventory* bag = OpenBag();
  // Opening the bag leaves the dot on the box, so the player can see what is new. The close is
  // what clears it.
  EXPECT_TRUE(Shown(BoxOf(bag, "Gift_Mouse")->_notice));
  bag->Hide();
  RunFrames(PopupFacility::kHideFrames + 1);
  // The mark is cleared in the row itself, and the button's dot and the next opening of the bag
  // both follow from that.
  EXPECT_FALSE(DataFinder::General().FindClientPlayerInventoryCodeNameBy("Gift_Mouse")->notice);
  EXPECT_FALSE(dot->activeSelf());
  bag = OpenBag();
  EXPECT_FALSE(Shown(BoxOf(bag, "Gift_Mouse")->_notice));
}

TEST_F(InventoryPopupTest, ItemDetailsReadTheirTextCodesFromTheRow) {
  struct Case {
    const char* index;
    const char* icon;
    const char* name;
    const char* type;
  };
  // The first three rows have a text code that differs from the picture's name: item 101 shows the
  // picture Diamond but reads its name from "Dia". The gift and the recipe piece use one name for
  // both.
  const Case cases[] = {
      {"101", "Diamond", "Dia", "Type_00"},
      {"102", "FishCoin", "FurnitureCoin", "Type_00"},
      {"107", "CatJelly", "EventRelease_Currency", "Type_00"},
      {"400", "RecipePiece_01", "RecipePiece_01", "Type_03"},
      {"206", "Gift_Mouse", "Gift_Mouse", "Type_02"},
  };
  auto* info = Managers::UI().ShowPopup<Popup_InvenInfo>("InvenInfo");
  ASSERT_NE(info, nullptr);
  for (const Case& c : cases) {
    info->Init("Item", c.index);
    EXPECT_EQ(info->IconName(), c.icon) << c.index;
    EXPECT_EQ(info->NameCode(), c.name) << c.index;
    EXPECT_EQ(info->TypeCode(), c.type) << c.index;
    // The description's code is built from the name's text code and not from the picture, so item
    // 101 gives "Dia_Content".
    EXPECT_EQ(info->ContentCode(), std::string(c.name) + "_Content") << c.index;
  }
  // A random gift has no row, so it comes with an empty index and fixed codes. This popup is given
  // the spelling "Randomgift" and the other one "RandomGift".
  info->Init("Randomgift", "");
  EXPECT_EQ(info->TypeCode(), "Type_02");
  EXPECT_EQ(info->ContentCode(), "RandomGift_Content");
  auto* item = Managers::UI().ShowPopup<Popup_ItemInfo>("ItemInfo");
  ASSERT_NE(item, nullptr);
  item->Init("RandomGift", "");
  EXPECT_EQ(item->NameCode(), "Type_02");
  EXPECT_FLOAT_EQ(item->_itemImage->transform().localScale().x, Popup_ItemInfo::kRandomGiftScale);
  item->Init("Button_Furniture", "Sofa_01");
  // For a kind other than an item, the second argument is used directly as the name code and the
  // kind as the type code.
  EXPECT_EQ(item->NameCode(), "Sofa_01");
  EXPECT_EQ(item->TypeCode(), "Button_Furniture");
  // The same popup has just shown a random gift at another scale, so the scale has to be set back
  // for a normal picture.
  EXPECT_FLOAT_EQ(item->_itemImage->transform().localScale().x, 1);
}

TEST_F(InventoryPopupTest, AJapanesePlayersDescriptionIsCentredOnItsMidline) {
  using engine::ui::HorizontalAlignment;
  using engine::ui::VerticalAlignment;
  auto* info = Managers::UI().ShowPopup<Popup_InvenInfo>("InvenInfo");
  ASSERT_NE(info, nullptr);
  // Shown in English first, to have the left and top alignment as a starting point.
  info->Init("Item", "101");
  EXPECT_EQ(info->_itemContentTMP->horizontalAlignment, HorizontalAlignment::Left);
  EXPECT_EQ(info->_itemContentTMP->verticalAlignment, VerticalAlignment::Top);
  Setting::language = "Japanese";
  // An unknown index leaves the popup as it was, so even the new language does not change the
  // alignment until a real item is shown.
  info->Init("Item", "9999");  // no such item: nothing changes
  EXPECT_EQ(info->_itemContentTMP->horizontalAlignment, HorizontalAlignment::Left);
  info->Init("Item", "101");
  EXPECT_EQ(info->_itemContentTMP->horizontalAlignment, HorizontalAlignment::Center);
  EXPECT_EQ(info->_itemContentTMP->verticalAlignment, VerticalAlignment::Midline);
  EXPECT_EQ(info->_itemNameTMP->horizontalAlignment, HorizontalAlignment::Left) << "only the description";
  // The language is a shared setting and would carry over into later tests.
  Setting::language = "English";
}

TEST_F(InventoryPopupTest, TheButtonOpensNothingOverAPopupAndFliesIconsOnlyWhileShownThenBouncesAndRests) {
  engine::GameObject* go = engine::GameObject::Create("UI_Inventory");
  go->AddComponent<engine::ui::RectTransform>();
  auto* canvas = go->AddComponent<engine::ui::Canvas>();
  go->AddComponent<engine::ui::GraphicRaycaster>();
  canvas->sortingOrder = UI_Inventory::kRestingOrder;
  // The effect belongs to an item by its object name: "Effect_" followed by the item's code, here
  // Gift_Yarn.
  engine::GameObject* effectObject = engine::GameObject::Create("Effect_Gift_Yarn");
  auto* effect = effectObject->AddComponent<engine::ParticleSystem>();
  // A single particle makes one arrival, so there is one landing and one bounce to time.
  effect->burst = 1;
  effect->startLifetime = 0.3f;
  auto* button = go->AddComponent<UI_Inventory>();
  button->_popupName = "Inventory";
  button->_attractedEffectList = {engine::Handle<engine::ParticleSystem>(effect)};
  // Awake is called by hand after the popup name and the effects are set, so it already finds them
  // in place.
  button->Awake();
  RunFrames(1);
  EXPECT_TRUE(button->HasEffect("Gift_Yarn"));
  Managers::UI().ShowPopup("InvenInfo");
  RunFrames(PopupFacility::kShowFrames + 1);
  button->TryShowPopup();
  // Waits before checking, so an opening that is merely delayed would be caught too.
  RunFor(0.5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Inventory"));
  go->SetActive(false);
  button->AttractedEffectShot("Gift_Yarn", nullptr);
  EXPECT_FALSE(effect->isPlaying()) << "hidden: no flying icon";
  // Turns the hidden button on and raises it to the absorbing order. The same shot that was
  // ignored a moment ago now plays.
  button->EnableForAbsorption();
  button->AttractedEffectShot("Gift_Yarn", nullptr);
  EXPECT_TRUE(effect->isPlaying());
  // Half of the 0.3 start lifetime set above.
  EXPECT_FLOAT_EQ(effect->duration, 0.15f);
  EXPECT_EQ(canvas->sortingOrder, UI_Inventory::kAbsorbingOrder);
  // The icon lands and bounces the button; a second after the bounce the button rests again and,
  // with the main controls hidden, hides.
  Managers::UI().IsMainUIActivated = false;
  // The icon lands about 0.3 in. The checks at 0.5 and 1.3 still find the button shown, since the
  // wait of a second starts after the bounce, and at 1.9 it is hidden.
  RunFor(0.5);
  EXPECT_EQ(effect->arrivedCount(), 1);
  EXPECT_TRUE(go->activeSelf());
  RunFor(0.8);
  EXPECT_TRUE(go->activeSelf()) << "the delayed hide waits a second after the bounce";
  RunFor(0.6);
  EXPECT_EQ(canvas->sortingOrder, UI_Inventory::kRestingOrder);
  EXPECT_FALSE(go->activeSelf());
  // Put back because the UI manager's flag is read by other code as well.
  Managers::UI().IsMainUIActivated = true;
}

TEST_F(InventoryPopupTest, ACollectedTipPouchFliesItsItemToTheBagButton) {
  engine::GameObject* go = engine::GameObject::Create("UI_Inventory");
  go->AddComponent<engine::ui::RectTransform>();
  auto* effect = engine::GameObject::Create("Effect_RecipePiece_01")->AddComponent<engine::ParticleSystem>();
  effect->burst = 1;
  auto* button = go->AddComponent<UI_Inventory>();
  button->_attractedEffectList = {engine::Handle<engine::ParticleSystem>(effect)};
  button->Awake();
  RunFrames(1);
  // The pouch is given no button, so the one registered with the UI manager is the one it can send
  // its icon to.
  ASSERT_EQ(Managers::UI().InventoryUI.Get(), button);
  auto* pouch = engine::GameObject::Create("Tip_Pocket")->AddComponent<Tip_Pocket>();
  pouch->Spawn(nullptr, "RecipePiece");  // level 1: the first recipe piece
  ASSERT_EQ(pouch->PocketList().size(), 1u);
  // The flag decides about the icon alone, and the item is gained either way.
  pouch->GainItem(false);  // the tip collector's pick-up: no icon
  EXPECT_FALSE(effect->isPlaying());
  pouch->GainItem(true);
  EXPECT_TRUE(effect->isPlaying());
  // Both pick-ups added one piece, the one without an icon included, which makes 2.
  EXPECT_EQ(DataFinder::General().FindClientPlayerInventoryCodeNameBy("RecipePiece_01")->value, "2");
}

}  // namespace
