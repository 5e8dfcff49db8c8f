// The set-effect displays: the set popup's effect line by tier, the tier popup's lines and
// highlight, and the summary popup of the current totals.
#include "shop/SetPopupFixture.h"

#include <string>
#include <vector>

#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "housing/FurnitureAbilityManager.h"
#include "shop/sets/FurnitureSetAbilityPanel.h"
#include "shop/sets/Popup_Shop_FurnitureAbility.h"
#include "shop/sets/Popup_Shop_TotalFurnitureAbility.h"

namespace {

using testing_support::SetPopupTest;

// The set-5 furniture in table order, every category.
const std::vector<std::string> kSunflowerPieces = {"Landmark_Lighthouse", "Sunflower_01",       "House_Sunflower",
                                                   "Field_Sunflower",     "Sunflower_Bench_01", "Sunflower_Table_01",
                                                "Sunflower_Pot_01",    "Sunflower_Lamp_01"};

// Compares three views of set effects with known numbers. Most tests own some pieces of one set,
// hand a slot with chosen tiers to the panel or open it in the set popup, and read back labels,
// colours and visibility. The tier popup takes its slot from the open set popup, so that one has
// to be opened first; the summary reads the ability manager's totals and needs no set. Popups are
// shown again within a test, so values left from the earlier showing must not survive.
class SetEffectDisplayTest : public SetPopupTest {
 protected:
  // A set-5 slot with the tiers 2, 4, 6 of the food price effect (10, 20, 30).
  static Json_Model_ShopFurnitureSlot TieredSlot() {
    Json_Model_ShopFurnitureSlot slot = Slot(kSunflowerSet);
    // Each size belongs to the effect of the same number: owning four or five pieces reaches
    // Set_Num2 and gives Set_Effect2, 20.
    slot.Set_Num1 = 2;
    slot.Set_Num2 = 4;
    slot.Set_Num3 = 6;
    slot.Effect_Kind = "Set_Effect_01";
    slot.Set_Effect1 = 10;
    slot.Set_Effect2 = 20;
    slot.Set_Effect3 = 30;
    return slot;
  }
  // Starts at the first piece on each call, so it is meant to be called once in a test. With eight
  // pieces in the list, at() throws for a larger n.
  static void OwnFirst(int n) {
    for (int i = 0; i < n; ++i) Own(kSunflowerPieces.at(i));
  }
};

TEST_F(SetEffectDisplayTest, TheEffectLineShowsTheHighestTierReached) {
  struct Case {
    int owned;
    const char* effect;  // null: the disabled face
  };
  // Both sides of each limit are covered: 1 and 2, 3 and 4, 5 and 6. Seven pieces stay at the
  // third tier.
  const Case cases[] = {{0, nullptr}, {1, nullptr}, {2, "Food sells for 10% more coins"}, {3, "Food sells for 10% more coins"},
                        {4, "Food sells for 20% more coins"}, {5, "Food sells for 20% more coins"},
                        {6, "Food sells for 30% more coins"}, {7, "Food sells for 30% more coins"}};
  auto* go = engine::GameObject::Create("Holder");
  FurnitureSetAbilityPanel* panel = FurnitureSetAbilityPanel::Make(go, "Panel");
  // Pieces are added and not taken away, so the counter carries over from case to case and the
  // cases must not go down: from 1 to 2 owns one more piece.
  int owned = 0;
  for (const Case& c : cases) {
    while (owned < c.owned) Own(kSunflowerPieces.at(owned++));
    // A marker text: if it is still there afterwards, the panel did not write the label. It is set
    // anew per case, or the text of the case before could pass for a fresh one.
    panel->_abilityTMP->SetText("before");
    panel->Init(TieredSlot());
    panel->UpdateGUI(false);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->_enabledObj->activeSelf(), c.effect != nullptr) << c.owned;
    EXPECT_EQ(panel->_disabledObj->activeSelf(), c.effect == nullptr) << c.owned;
    EXPECT_EQ(panel->_abilityTMP->text(), c.effect ? c.effect : "before") << "the disabled face leaves the label";
  }
}

TEST_F(SetEffectDisplayTest, ATierOfSizeZeroIsNeverTheOneReached) {
  struct Case {
    int num1, num2, num3;
    int owned;
    const char* effect;  // null: the disabled face
  };
  // As the sample sets with no third tier: past the second tier the line keeps the second's value.
  // In ascending order of the count owned.
  const Case cases[] = {{2, 4, 0, 3, "Food sells for 10% more coins"}, {2, 0, 6, 3, "Food sells for 10% more coins"},
                        {0, 4, 6, 3, nullptr},
                        {2, 4, 0, 4, "Food sells for 20% more coins"}, {2, 0, 6, 6, "Food sells for 30% more coins"},
                        {2, 4, 0, 7, "Food sells for 20% more coins"}, {0, 0, 0, 7, nullptr}};
  auto* go = engine::GameObject::Create("Holder");
  FurnitureSetAbilityPanel* panel = FurnitureSetAbilityPanel::Make(go, "Panel");
  int owned = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.num1 << "/" << c.num2 << "/" << c.num3 << " owning " << c.owned);
    while (owned < c.owned) Own(kSunflowerPieces.at(owned++));
    // A new slot for each case, so the sizes of one do not leak into the next.
    Json_Model_ShopFurnitureSlot slot = TieredSlot();
    slot.Set_Num1 = c.num1;
    slot.Set_Num2 = c.num2;
    slot.Set_Num3 = c.num3;
    panel->_abilityTMP->SetText("before");
    panel->Init(slot);
    panel->UpdateGUI(false);
    EXPECT_EQ(panel->_enabledObj->activeSelf(), c.effect != nullptr);
    EXPECT_EQ(panel->_disabledObj->activeSelf(), c.effect == nullptr);
    EXPECT_EQ(panel->_abilityTMP->text(), c.effect ? c.effect : "before");
  }
}

TEST_F(SetEffectDisplayTest, AnOfferShowsTheThirdTierAndOtherCodesWriteNoText) {
  auto* go = engine::GameObject::Create("Holder");
  FurnitureSetAbilityPanel* panel = FurnitureSetAbilityPanel::Make(go, "Panel");
  panel->Init(TieredSlot());
  // True asks for the offer view, which ignores the pieces owned: with none, the line shows the
  // third tier's 30.
  panel->UpdateGUI(true);
  EXPECT_TRUE(panel->_enabledObj->activeSelf()) << "owning none";
  EXPECT_EQ(panel->_abilityTMP->text(), "Food sells for 30% more coins");

  Json_Model_ShopFurnitureSlot bonus = TieredSlot();
  // A code without a text still turns the enabled face on; the label simply keeps what it had.
  bonus.Effect_Kind = "Set_Effect_13";
  panel->_abilityTMP->SetText("before");
  panel->Init(bonus);
  panel->UpdateGUI(true);
  EXPECT_TRUE(panel->_enabledObj->activeSelf());
  EXPECT_EQ(panel->_abilityTMP->text(), "before") << "only the twelve codes are written";

  Json_Model_ShopFurnitureSlot normal = TieredSlot();
  // Set kind 0 means no set. Init alone hides the whole panel, with no UpdateGUI needed.
  normal.Set_Kind = 0;
  panel->Init(normal);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(SetEffectDisplayTest, TheLineOpensTheTierPopupOutsideTutorials) {
  // Registered first, so that there is a popup of this name to show; its content does not matter
  // here.
  StandInPopup::Register("Shop_FurnitureAbility");
  auto* go = engine::GameObject::Create("Holder");
  FurnitureSetAbilityPanel* panel = FurnitureSetAbilityPanel::Make(go, "Panel");
  Managers::Tutorial().IsTutorial = true;
  panel->Open_Ability();
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop_FurnitureAbility"));
  Managers::Tutorial().IsTutorial = false;
  // The same call as before with just the flag changed, so the tutorial must have been what held
  // it back.
  panel->Open_Ability();
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_FurnitureAbility"));
}

TEST_F(SetEffectDisplayTest, TheTierPopupHighlightsOnlyTheHighestTierReached) {
  // Five pieces reach the tiers of 2 and 4 but not that of 6, so the second line is the one to
  // stand out.
  OwnFirst(5);
  Json_Model_ShopFurnitureSlot slot = TieredSlot();
  auto* set = OpenSet(slot);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->_abilityPanel->_abilityTMP->text(), "Food sells for 20% more coins");

  // No slot is passed: the popup finds it through the set popup opened above, which must therefore
  // still be open.
  auto* popup = Managers::UI().ShowPopup<Popup_Shop_FurnitureAbility>("Shop_FurnitureAbility");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Model().Index, slot.Index) << "taken from the open set popup";
  EXPECT_EQ(popup->_ability1TMP->text(), "2 - Food sells for 10% more coins");
  EXPECT_EQ(popup->_ability2TMP->text(), "4 - Food sells for 20% more coins");
  EXPECT_EQ(popup->_ability3TMP->text(), "6 - Food sells for 30% more coins");
  const engine::Color plain = engine::Color::White();
  // Tier 1 is reached as well, yet it stays plain: the highlight marks the highest tier, not each
  // one reached.
  EXPECT_EQ(popup->_ability1TMP->color, plain);
  EXPECT_EQ(popup->_ability2TMP->color, popup->_abilityColor[1]);
  EXPECT_EQ(popup->_ability3TMP->color, plain);
  // Two texts for the two tiers reached, although three lines are shown.
  EXPECT_EQ(popup->ValidEffectTextList().size(), 2u);
  popup->ForcedHide();
  // Hiding takes kHideFrames frames; running past them makes sure that the next showing is a new
  // one and not the popup still closing.
  RunFrames(PopupFacility::kHideFrames + 2);

  // A set without a second tier hides that line; reopening restores the colours of the template.
  set->ForcedHide();
  RunFrames(PopupFacility::kHideFrames + 2);
  // With 2/0/6 and five pieces still owned, the highest tier reached falls back to the first.
  slot.Set_Num2 = 0;
  slot.Effect_Kind = "Set_Effect_03";
  OpenSet(slot);
  popup = Managers::UI().ShowPopup<Popup_Shop_FurnitureAbility>("Shop_FurnitureAbility");
  EXPECT_TRUE(popup->_ability1TMP->gameObject()->activeSelf());
  EXPECT_FALSE(popup->_ability2TMP->gameObject()->activeSelf());
  EXPECT_TRUE(popup->_ability3TMP->gameObject()->activeSelf());
  EXPECT_EQ(popup->_ability1TMP->text(), "2 - 10 more guests in town");
  EXPECT_EQ(popup->_ability1TMP->color, popup->_abilityColor[1]) << "tier 1 is the highest reached now";
  // Checked although the line is hidden: it was highlighted in the first showing, and that colour
  // must not stay on it.
  EXPECT_EQ(popup->_ability2TMP->color, plain);
}

TEST_F(SetEffectDisplayTest, TheTierPopupHidesLinesOfOtherCodesAndIsEmptyWithoutASetPopup) {
  auto* popup = Managers::UI().ShowPopup<Popup_Shop_FurnitureAbility>("Shop_FurnitureAbility");
  ASSERT_NE(popup, nullptr);
  // With no set popup to read from, the model keeps its default values, and a slot without tiers
  // shows no line.
  EXPECT_EQ(popup->Model().Index, 0);
  for (engine::ui::Text* line : {popup->_ability1TMP, popup->_ability2TMP, popup->_ability3TMP})
    EXPECT_FALSE(line->gameObject()->activeSelf());
  popup->ForcedHide();
  RunFrames(PopupFacility::kHideFrames + 2);

  Json_Model_ShopFurnitureSlot slot = TieredSlot();
  slot.Effect_Kind = "Set_Effect_13";
  OpenSet(slot);
  popup = Managers::UI().ShowPopup<Popup_Shop_FurnitureAbility>("Shop_FurnitureAbility");
  EXPECT_FALSE(popup->_ability1TMP->gameObject()->activeSelf());
  // The line is hidden for want of an effect text, but its count has been written before that is
  // decided.
  EXPECT_EQ(popup->_ability1TMP->text(), "2 - ") << "the count is written even so";
}

TEST_F(SetEffectDisplayTest, TheSummaryShowsTheTotalsAndHighlightsThoseAboveZero) {
  FurnitureAbilityManager& abilities = Managers::FurnitureAbility();
  // The totals are written straight into the manager, so the texts are checked apart from how
  // furniture adds up to them.
  abilities._FA_FoodPriceUp = 12.5;
  abilities._FA_PurchaserCountUp = 3;
  abilities._FA_DeliveryRewardUp = 0;
  abilities._FA_OfflienMaxTimeUp = 2;
  abilities._FA_CookwareUpgradePriceDown = 5;
  auto* popup = Managers::UI().ShowPopup<Popup_Shop_TotalFurnitureAbility>("Shop_TotalFurnitureAbility");
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->_abilityTMPList.size(), 8u);
  // The fraction is kept when there is one, while the whole numbers below come out without a
  // decimal point.
  EXPECT_EQ(popup->_abilityTMPList[0]->text(), "Food prices up by 12.5%");
  EXPECT_EQ(popup->_abilityTMPList[2]->text(), "3 more guests");
  // The lines have an order of their own: the guest count is at 2, the offline time at 4, the
  // upgrade price at 6 and the delivery reward at 7.
  EXPECT_EQ(popup->_abilityTMPList[7]->text(), "Delivery reward up by 0%");
  EXPECT_EQ(popup->_abilityTMPList[4]->text(), "Offline time 2 longer");
  EXPECT_EQ(popup->_abilityTMPList[6]->text(), "Station upgrades 5% cheaper") << "the sign right after the value";
  EXPECT_EQ(popup->_abilityTMPList[0]->color, popup->_abilityColor[1]);
  EXPECT_EQ(popup->_abilityTMPList[2]->color, popup->_abilityColor[1]);
  EXPECT_EQ(popup->_abilityTMPList[7]->color, engine::Color::White()) << "a zero keeps the template's colour";
  popup->Hide();
  RunFrames(PopupFacility::kHideFrames + 2);

  // The first line was highlighted a moment ago. Shown again with a total of 0, it has to read the
  // new value and return to the plain colour.
  abilities._FA_FoodPriceUp = 0;
  popup = Managers::UI().ShowPopup<Popup_Shop_TotalFurnitureAbility>("Shop_TotalFurnitureAbility");
  EXPECT_EQ(popup->_abilityTMPList[0]->text(), "Food prices up by 0%");
  EXPECT_EQ(popup->_abilityTMPList[0]->color, engine::Color::White());
}

}  // namespace
