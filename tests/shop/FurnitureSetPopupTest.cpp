// The set popups: what a set popup lists and counts, the mode switch and its effect on the boxes,
// the wall lock, the purchase and selection of a box, the tutorial step, the reveal's recount,
// and the package-set popup's looks and closing.
#include "shop/SetPopupFixture.h"

#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "core/utils/ColorUtility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/guides/UI_TutorialGuideText.h"
#include "shop/gacha/Popup_Gacha.h"
#include "shop/preview/PreviewFurniture.h"
#include "shop/preview/PreviewFurnitureController.h"
#include "shop/preview/PreviewFurnitureSpeech.h"
#include "shop/sets/Box_Shop_FurnitureSetLearnMore.h"
#include "shop/sets/FurnitureSetAbilityPanel.h"
#include "core/widgets/layout/PanelColorSetter.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"

namespace {

using testing_support::SetPopupTest;

// Keeps the popup's own order, so comparing the result with a list checks the sorting as well as
// the content.
std::vector<std::string> BoxNames(const Popup_Shop_FurnitureSetLearnMore* popup) {
  std::vector<std::string> names;
  for (const auto& box : popup->BoxList()) names.push_back(box->FurnitureName());
  return names;
}

// Returns null when no box has the name. The pointer belongs to the popup's current boxes, and a
// new opening builds others, so look the box up again after reopening.
Box_Shop_FurnitureSetLearnMore* BoxOf(const Popup_Shop_FurnitureSetLearnMore* popup, const std::string& name) {
  for (const auto& box : popup->BoxList())
    if (box->FurnitureName() == name) return box.Get();
  return nullptr;
}

// Ten names in the order the popup shows them. The set's house, field and landmark are absent,
// which is why the counter's total is 10.
const std::vector<std::string> kListedSunflowers = {"Sunflower_01",      "Sunflower_Bench_01", "Sunflower_Table_01",
                                                     "Sunflower_Pot_01",  "Sunflower_Lamp_01",  "Sunflower_Rug_01",
                                                     "Sunflower_Clock_01", "Sunflower_Chair_01", "Sunflower_Swing_01",
                                                     "Sunflower_Frame_01"};

TEST_F(SetPopupTest, ASetPopupListsTheSoldCategoriesAndCountsOnlyThem) {
  // A house, a field and a landmark of the set are owned too: they count for the effect, not here.
  for (const char* name : {"House_Sunflower", "Field_Sunflower", "Landmark_Lighthouse", "Sunflower_Pot_01"}) Own(name);
  // Four pieces are owned, but only the pot is among the ten listed, so the counter reads 1/10
  // while OwnedCount for the same set gives 4.
  auto* popup = OpenSet(Slot(kSunflowerSet));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(BoxNames(popup), kListedSunflowers);
  EXPECT_EQ(popup->_collectTMP->text(), "1/10");
  EXPECT_EQ(popup->_setNameTMP->text(), "Sunflower Garden");
  EXPECT_FALSE(popup->_background->activeSelf()) << "only set kind 0 shows the background";
  EXPECT_EQ(furniture_sets::OwnedCount(kSunflowerSet), 4);

  Box_Shop_FurnitureSetLearnMore* pot = BoxOf(popup, "Sunflower_Pot_01");
  ASSERT_NE(pot, nullptr);
  EXPECT_TRUE(pot->_owned->activeSelf());
  EXPECT_TRUE(pot->_iconAnim->activeSelf());
  EXPECT_EQ(pot->_decoPointTMP->text(), "<sprite=11>5");
  EXPECT_FALSE(BoxOf(popup, "Sunflower_Bench_01")->_owned->activeSelf());
}

TEST_F(SetPopupTest, TheModeSwitchBlanksPricesOnlyOnTheWayBackToInformation) {
  auto* popup = OpenSet(Slot(kSunflowerSet));
  Box_Shop_FurnitureSetLearnMore* bench = BoxOf(popup, "Sunflower_Bench_01");
  const std::string price = bench->_priceTMP->text();
  // With an empty price here, the later checks for a kept price and for a blanked one would both
  // pass without proving anything.
  ASSERT_FALSE(price.empty());
  // Opened in information mode, yet the boxes made after the first switch keep their prices.
  EXPECT_EQ(popup->ShopMode, FurnitureShopMode::Mode_Info);
  // The label reads "switch" in information mode and "buy" in purchase mode, and the icon follows
  // with sprite 0 or 1.
  EXPECT_EQ(popup->_modeTMP->text(), "전환");
  EXPECT_EQ(popup->_modeIcon->sprite, popup->_modeSprites[0]);

  // An arrow must be showing before the switch, or its disappearance would prove nothing.
  popup->SelectBox(bench);
  ASSERT_TRUE(bench->_arrow->activeSelf());
  popup->ChangeMode();
  EXPECT_EQ(popup->ShopMode, FurnitureShopMode::Mode_Purhcase);
  EXPECT_EQ(popup->_modeTMP->text(), "구매");
  EXPECT_EQ(popup->_modeIcon->sprite, popup->_modeSprites[1]);
  EXPECT_EQ(bench->_priceTMP->text(), price);
  EXPECT_FALSE(bench->_arrow->activeSelf()) << "every switch hides the arrows";

  // The way back to information mode empties the price text of all the boxes. The next switch to
  // purchase mode leaves it empty, so a price returns only when the boxes are built again.
  popup->ChangeMode();
  EXPECT_EQ(popup->_modeTMP->text(), "전환");
  for (const auto& box : popup->BoxList()) EXPECT_EQ(box->_priceTMP->text(), "") << box->FurnitureName();
  popup->ChangeMode();
  EXPECT_EQ(bench->_priceTMP->text(), "") << "entering purchase mode writes no price back";

  popup->Hide();
  RunFrames(PopupFacility::kHideFrames + 2);
  // The old box pointers are not used after this point; the bench is looked up anew. The size
  // check that follows catches boxes added to the old ones, which would give 20 instead of 10.
  popup = OpenSet(Slot(kSunflowerSet));
  EXPECT_EQ(BoxOf(popup, "Sunflower_Bench_01")->_priceTMP->text(), price) << "a new opening builds the boxes again";
  EXPECT_EQ(popup->BoxList().size(), kListedSunflowers.size());
}

TEST_F(SetPopupTest, WallFurnitureIsLockedBelowGachaLevelThreeUntilTheLevelRises) {
  // Level 2 is one below the limit and is set before the popup opens, so the boxes are built
  // locked. The clock stands for wall furniture, the rug for a piece that needs no level.
  SetGachaLevel(2);
  auto* popup = OpenSet(Slot(kSunflowerSet));
  Box_Shop_FurnitureSetLearnMore* clock = BoxOf(popup, "Sunflower_Clock_01");
  Box_Shop_FurnitureSetLearnMore* rug = BoxOf(popup, "Sunflower_Rug_01");
  ASSERT_TRUE(clock && rug);
  EXPECT_TRUE(clock->_isLock);
  EXPECT_TRUE(clock->_levelLockPanel->activeSelf());
  EXPECT_EQ(clock->_reqLevelTMP->text(), "Opens at level 3");
  EXPECT_FALSE(rug->_isLock) << "only category 5 waits for the level";
  // A tap on a locked box must not reach the purchase popup, so the recorded count stays 0 and the
  // later, unlocked tap is the first entry.
  clock->Select();
  EXPECT_EQ(PurchaseInits(), 0u);

  SetGachaLevel(3);
  // Raising the event has to unlock the boxes already on screen: the same clock pointer is checked
  // again, without reopening the popup.
  ObserverManager::Raise(Managers::Observer().eGachaLevelUp);
  EXPECT_FALSE(clock->_isLock);
  EXPECT_FALSE(clock->_levelLockPanel->activeSelf());
  clock->Select();
  ASSERT_EQ(PurchaseInits(), 1u);
  EXPECT_EQ(PurchasedName(0), "Sunflower_Clock_01");
}

TEST_F(SetPopupTest, ABoxBuysOnlyOutsideTutorialsWithOneFingerAndNotForSetKindZero) {
  auto* popup = OpenSet(Slot(kSunflowerSet));
  Box_Shop_FurnitureSetLearnMore* bench = BoxOf(popup, "Sunflower_Bench_01");

  // The flag is set only around the tap, after the popup opened normally. The box therefore has to
  // test it when tapped, not when built.
  Managers::Tutorial().IsTutorial = true;
  bench->Select();
  Managers::Tutorial().IsTutorial = false;
  EXPECT_EQ(PurchaseInits(), 0u) << "tutorial";

  engine::Input::SetMultiTouchEnabled(true);
  engine::TouchInjector::Down(0, {100, 100});
  engine::TouchInjector::Down(1, {200, 200});
  // The injected touches need a frame before they are counted, and the assertion below confirms
  // both are down before the tap is tried.
  RunFrames(1);
  ASSERT_EQ(engine::Input::touchCount(), 2);
  bench->Select();
  EXPECT_EQ(PurchaseInits(), 0u) << "two fingers";
  // Both fingers are lifted and frames run, otherwise the next tap would be refused for the same
  // reason and the purchase check would fail.
  engine::TouchInjector::Up(0);
  engine::TouchInjector::Up(1);
  RunFrames(2);

  bench->Select();
  ASSERT_EQ(PurchaseInits(), 1u);
  EXPECT_EQ(PurchasedName(0), "Sunflower_Bench_01");

  // A set of kind 0: its boxes show no price and sell nothing; the background shows, the effect
  // line hides and the gacha level widget moves up once, however often the popup opens.
  popup->Hide();
  RunFrames(PopupFacility::kHideFrames + 2);
  auto* rect = popup->_gachaLevelUI->GetComponent<engine::ui::RectTransform>();
  // Measured while an ordinary set was the last one opened, so it is the widget's unshifted
  // height.
  const float baseY = rect->anchoredPosition.y;
  Json_Model_ShopFurnitureSlot normal = Slot(kSunflowerSet);
  normal.Set_Kind = 0;
  // Opened twice to catch a shift that adds up: the widget must stand at baseY + 100 both times,
  // not at baseY + 200 after the second opening.
  for (int opening = 0; opening < 2; ++opening) {
    popup = OpenSet(normal);
    ASSERT_FALSE(popup->BoxList().empty());
    EXPECT_TRUE(popup->_background->activeSelf());
    EXPECT_FALSE(popup->_abilityPanel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, baseY + 100);
    Box_Shop_FurnitureSetLearnMore* box = popup->BoxList().front().Get();
    EXPECT_EQ(box->_priceTMP->text(), "");
    box->Select();
    // Still 1 from the bench bought earlier, so the tap on a box of set kind 0 added no purchase.
    EXPECT_EQ(PurchaseInits(), 1u) << "set kind 0";
    popup->Hide();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
  // An ordinary set must also undo the shift, since the same popup object and widget serve both
  // kinds.
  popup = OpenSet(Slot(kSunflowerSet));
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, baseY);
}

TEST_F(SetPopupTest, SelectingABoxPutsTheNameBubbleOverItsPreviewPiece) {
  auto* popup = OpenSet(Slot(kSunflowerSet));
  PreviewFurnitureController* controller = popup->Controller();
  ASSERT_NE(controller, nullptr) << "the set's preview template";
  PreviewFurniture* piece = controller->FindPiece("Sunflower_Bench_01");
  ASSERT_NE(piece, nullptr);
  Box_Shop_FurnitureSetLearnMore* bench = BoxOf(popup, "Sunflower_Bench_01");
  Box_Shop_FurnitureSetLearnMore* lamp = BoxOf(popup, "Sunflower_Lamp_01");

  // The lamp is selected first so that choosing the bench has an arrow to take away: one box at a
  // time is marked.
  popup->SelectBox(lamp);
  popup->SelectBox(bench);
  EXPECT_FALSE(lamp->_arrow->activeSelf());
  EXPECT_TRUE(bench->_arrow->activeSelf());
  EXPECT_EQ(popup->CurrentBox(), bench);

  auto* speech = controller->gameObject()->GetComponentInChildren<PreviewFurnitureSpeech>(true);
  ASSERT_NE(speech, nullptr);
  EXPECT_EQ(speech->_furnitureNameTMP->text(), "Sunflower Bench");
  const engine::Vector3 at = piece->transform().position();
  EXPECT_FLOAT_EQ(speech->transform().position().x, at.x);
  // The bubble sits at the piece's x and 2 units above its y. It is also moved to the last place
  // among the controller's children, so with n children its index is n - 1.
  EXPECT_FLOAT_EQ(speech->transform().position().y, at.y + 2);
  EXPECT_EQ(speech->transform().GetSiblingIndex(), controller->transform().childCount() - 1);
  // Runs slightly past the tween, so the scale is read after it has ended at 1 and not on the way
  // there.
  RunFor(PreviewFurnitureSpeech::kTweenSeconds + 0.05);
  EXPECT_FLOAT_EQ(speech->transform().localScale().x, 1) << "scaled in";
}

TEST_F(SetPopupTest, ASetWithoutPreviewOnlyMovesTheArrow) {
  // This set has no preview, so the controller is null. Selecting a box must still work and mark
  // it, skipping the bubble.
  auto* popup = OpenSet(Slot(6));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Controller(), nullptr);
  ASSERT_FALSE(popup->BoxList().empty());
  Box_Shop_FurnitureSetLearnMore* box = popup->BoxList().front().Get();
  popup->SelectBox(box);
  EXPECT_TRUE(box->_arrow->activeSelf());
}

TEST_F(SetPopupTest, TheTutorialStepGrantsFishCoinsOnlyInTheResidentSetStepAndOnce) {
  // The guide text is built by hand under the name the tutorial manager defines, with its label
  // wired to the component. The label is what the loop reads to see which guide line the step
  // wrote.
  auto* guide = engine::GameObject::Create(TutorialManager::kGuideTextName);
  guide->AddComponent<engine::ui::RectTransform>();
  auto* label = engine::GameObject::Create("Text", guide)->AddComponent<engine::ui::Text>();
  guide->AddComponent<UI_TutorialGuideText>()->_text = engine::Handle<engine::ui::Text>(label);
  RunFrames(1);
  struct Case {
    TutorialKey key;
    double coins;
    const char* guideText;
  };
  // The first two rows use the same key, and their order matters: the first hands out the 250
  // coins, and the second shows that a repeat hands out none. The third shows that another step
  // changes the guide text but gives no coins.
  const Case cases[] = {
      {TutorialKey::ShopResidentFurnitureSet, 250, "GuideText_405"},
      // The lesson replayed after a restart: its coins were handed out already.
      {TutorialKey::ShopResidentFurnitureSet, 0, "GuideText_405"},
      {TutorialKey::ShopFurnitureSet, 0, "GuideText_107"},
  };
  for (const Case& c : cases) {
    TutorialManager& tutorial = Managers::Tutorial();
    // The flag and the key are set before the popup opens, so that the opening already runs as
    // part of the tutorial step.
    tutorial.IsTutorial = true;
    tutorial.AddKey(c.key);
    const double before = Managers::Game().FishCoin();
    auto* popup = OpenSet(Slot(kSunflowerSet));
    // Outside a tutorial the popup ends its opening in information mode. Here that first switch is
    // refused, so it stays in purchase mode, and so is the one tried next.
    EXPECT_EQ(popup->ShopMode, FurnitureShopMode::Mode_Purhcase) << "the switch does nothing in a tutorial";
    popup->ChangeMode();
    EXPECT_EQ(popup->ShopMode, FurnitureShopMode::Mode_Purhcase);
    EXPECT_EQ(Managers::Game().FishCoin(), before) << "nothing before 0.4 s";
    RunFor(Popup_Shop_FurnitureSetLearnMore::kTutorialDelay + 0.05);
    // Compared with the balance taken just before this opening, because coins granted in an
    // earlier case stay in the purse.
    EXPECT_EQ(Managers::Game().FishCoin(), before + c.coins);
    EXPECT_EQ(label->text(), TranslateHandler::ReadText(c.guideText));

    // Key and flag are cleared so that the next case starts with its own key alone.
    tutorial.DeleteKey(c.key);
    tutorial.IsTutorial = false;
    popup->ForcedHide();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
}

TEST_F(SetPopupTest, ClosingInATutorialNeedsTheHidePopupKey) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  auto* popup = OpenSet(Slot(kSunflowerSet));
  // The opening has to finish first, as the close goes through the hider's action and not through
  // a direct call to Hide.
  RunFrames(PopupFacility::kShowFrames);
  ASSERT_TRUE(popup->Hider());
  popup->Hider()->_hideAction.Invoke();
  RunFrames(PopupFacility::kHideFrames + 2);
  // Enough frames have passed for a normal close, so a popup still visible means the request was
  // refused and not merely slow. The same action works once the key is added.
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_FurnitureSetLearnMore"));
  tutorial.AddKey(TutorialKey::HidePopup);
  popup->Hider()->_hideAction.Invoke();
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop_FurnitureSetLearnMore"));
}

TEST_F(SetPopupTest, TheRevealOfABoughtPieceRecountsAndMakesItOpaque) {
  // One owned piece gives a contrast to the bench: it is opaque from the start, while the bench
  // has the unowned alpha, and the counter begins at 1/10.
  Own("Sunflower_01");
  auto* popup = OpenSet(Slot(kSunflowerSet));
  PreviewFurniture* bench = popup->Controller()->FindPiece("Sunflower_Bench_01");
  PreviewFurniture* sunflower = popup->Controller()->FindPiece("Sunflower_01");
  ASSERT_TRUE(bench && sunflower);
  auto* renderer = bench->gameObject()->GetComponent<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(renderer->color.a, PreviewFurniture::kUnownedAlpha);
  EXPECT_FLOAT_EQ(sunflower->gameObject()->GetComponent<engine::SpriteRenderer>()->color.a, 1);
  EXPECT_EQ(popup->_collectTMP->text(), "1/10");

  auto* gacha = Managers::UI().ShowPopup<Popup_Gacha>("Gacha");
  ASSERT_NE(gacha, nullptr);
  gacha->Init(GachaType::Furniture, "Sunflower_Bench_01");
  gacha->StartGacha(nullptr);
  // Waits for the name panel, the point where the piece is revealed but not yet confirmed. The set
  // popup behind it must still show the old count.
  ASSERT_TRUE(RunUntil([gacha] { return gacha->_namePanel->activeSelf(); }, 10));
  EXPECT_EQ(popup->_collectTMP->text(), "1/10") << "the count waits for the confirmation";
  // Count and opacity are checked with no frame in between, so the confirmation has to update the
  // open set popup at once.
  gacha->Confirm();
  EXPECT_EQ(popup->_collectTMP->text(), "2/10");
  EXPECT_FLOAT_EQ(renderer->color.a, 1);
}

TEST_F(SetPopupTest, AFreeDrawIsKeptInTheSlotRecord) {
  auto* popup = OpenSet(Slot(kSunflowerSet));
  const auto record = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(Slot(kSunflowerSet).Index);
  ASSERT_TRUE(record);
  // Set to 0 first, so the 1 read afterwards comes from this call. It is read through the pointer
  // found earlier, so the change must land in that same record.
  record->Free = 0;
  popup->UsingFreeDraw();
  EXPECT_EQ(record->Free, 1);
}

TEST_F(SetPopupTest, APackageSetTakesTheLookOfItsIndex) {
  struct Case {
    int index;
    const char* background;
    const char* outer;
    const char* inner;
  };
  // The look depends on the index alone. 2999 has no look of its own: the background stays as it
  // was and the panel takes the colours #9E9FC3 and #FFFFFF.
  const Case cases[] = {
      {3000, "Shop_Pattern_38", "#A995E9", "#CCC1EC"}, {3003, "Shop_Pattern_45", "#A68357", "#EAF6E9"},
      {3007, "Shop_Pattern_57", "#B487D9", "#C08AC1"}, {2999, "Kept", "#9E9FC3", "#FFFFFF"},
  };
  for (const Case& c : cases) {
    // Only the index is replaced, so the popup still lists the ten sunflower pieces and has a
    // preview, whichever look it takes.
    Json_Model_ShopFurnitureSlot slot = Slot(kSunflowerSet);
    slot.Index = c.index;
    SelectedFurnitureSet() = slot;
    engine::GameObject* go = Managers::UI().Popups().Get("Popup_Shop_FurniturePackageSetLearnMore");
    ASSERT_NE(go, nullptr);
    auto* popup = go->GetComponent<Popup_Shop_FurniturePackageSetLearnMore>();
    // A marker written before opening. It must be overwritten where the index has a background and
    // survive for 2999, where a sprite left by the case before would otherwise blur the result.
    popup->_background->sprite = "Kept";
    popup = OpenPackage(slot);
    EXPECT_EQ(popup->_background->sprite, c.background) << c.index;
    EXPECT_EQ(popup->_panelColorSetter->_panelOutline->color, Murkhollow::Utils::ColorUtility::ConvertHexToColor(c.outer)) << c.index;
    EXPECT_EQ(popup->_panelColorSetter->_panelImage->color, Murkhollow::Utils::ColorUtility::ConvertHexToColor(c.inner)) << c.index;
    EXPECT_EQ(popup->BoxList().size(), kListedSunflowers.size());
    EXPECT_NE(popup->PreviewObject(), nullptr);
    popup->ForcedHide();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
}

TEST_F(SetPopupTest, PackageSetsUpTo3003CloseThroughTheInkTransition) {
  struct Case {
    int index;
    bool ink;
  };
  // 3003 and 3004 stand on either side of the limit, so a limit off by one would fail here.
  for (const Case c : {Case{3000, true}, Case{3003, true}, Case{3004, false}, Case{3007, false}}) {
    Json_Model_ShopFurnitureSlot slot = Slot(kSunflowerSet);
    slot.Index = c.index;
    auto* popup = OpenPackage(slot);
    RunFrames(PopupFacility::kShowFrames);
    popup->Hide();
    RunFrames(PopupFacility::kHideFrames + 2);
    // After the frames of a normal close, a popup that closes through the ink is still visible
    // while the others are gone. The wait that follows then requires both kinds to disappear in
    // the end.
    EXPECT_EQ(Managers::UI().IsPopupVisible("Shop_FurniturePackageSetLearnMore"), c.ink) << c.index;
    ASSERT_TRUE(RunUntil([] { return !Managers::UI().IsPopupVisible("Shop_FurniturePackageSetLearnMore"); }, 5)) << c.index;
    RunFor(2);
  }
}

}  // namespace
