// The food-market management popup: its station and recipe tabs, the recipe cells' costs and
// bonus texts, the recipe upgrade with its dot, and the pieces panel.
#include "restaurant/StationSceneFixture.h"

#include "core/popups/PopupFacility.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "restaurant/RecipeUpgradeManager.h"
#include "restaurant/management/Box_Cookware.h"
#include "restaurant/management/Box_RecipeUpgrade.h"
#include "restaurant/management/FoodMarketDeskTutorialHandler.h"
#include "missions/TutorialManager.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/mentor/GameMentor.h"
#include "engine/ui/RectTransform.h"
#include "restaurant/management/Popup_Management_FoodMarket.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_Recipe_Upgrade.h"

namespace {

using testing_support::StationSceneTest;

// The helpers open the popup through the UI manager, reach the live data rows and cells, and set
// the piece amounts. A test changes the found stations, costs and pieces first, then opens the
// popup and reads the result from its widgets.
class FoodMarketManagementTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    // Replaces the whole dictionary, so the expected texts depend on these two codes alone: {L}
    // takes the level, as in "Lv1", and the second text is what the locked recipe 3 shows.
    OxtelService::codeDict = {{"Lv", "Lv{L}"}, {"Cookware_BrickOven_Open", "Open the brick oven"}};
  }
  // The popup's instance is looked up under the prefixed name, while ShowPopup takes the name
  // without "Popup_".
  static engine::GameObject* Instance(const std::string& name) { return Managers::UI().Popups().Instance("Popup_" + name); }
  // Returns after the opening has finished, or with a failed expectation when the limit runs out.
  // ASSERT_ macros need a void function, so the failure is an EXPECT here and callers assert that
  // the result is not null.
  Popup_Management_FoodMarket* OpenPopup() {
    Managers::UI().ShowPopup("Management_FoodMarket");
    EXPECT_TRUE(RunUntil(
        [&] { return Managers::UI().Popups().StateOf(Instance("Management_FoodMarket")) == PopupFacility::State::Shown; }, 2));
    engine::GameObject* go = Instance("Management_FoodMarket");
    return go ? go->GetComponent<Popup_Management_FoodMarket>() : nullptr;
  }
  // Hands out a reference into the shared list, so a test can overwrite a recipe's costs in place.
  // An unknown index throws, since there is no row to refer to.
  static Json_Model_RecipeUpgrade& RecipeRow(int32_t index) {
    for (auto& row : Managers::Data().Model_RecipeUpgradeList)
      if (row.Index == index) return row;
    throw std::out_of_range("row");
  }
  // Matches by the recipe's index and not by position, so the tests do not depend on the order of
  // the cells. The result is null when no cell has the index.
  static Box_RecipeUpgrade* RecipeBox(Popup_Management_FoodMarket* popup, int32_t index) {
    for (Box_RecipeUpgrade* box : popup->BoxRecipeList())
      if (box->ModelData.Index == index) return box;
    return nullptr;
  }
  // The check comes after all three setters, so upgradeability is judged on the complete set of
  // amounts.
  static void SetPieces(int32_t a, int32_t b, int32_t c) {
    GameManager& game = Managers::Game();
    game.SetRecipePiece_01(a);
    game.SetRecipePiece_02(b);
    game.SetRecipePiece_03(c);
    Managers::RecipeUpgrade().CheckRecipeUpgradeable();
  }
  static bool Shown(const engine::GameObject* go) { return go->activeSelf(); }
};

TEST_F(FoodMarketManagementTest, OpensOnTheStationTabAndKeepsEachTabsCells) {
  Popup_Management_FoodMarket* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->SelectedCategory(), "Cookware");
  EXPECT_TRUE(Shown(popup->_coinDisplay));
  EXPECT_TRUE(Shown(popup->_diamondDisplay));
  EXPECT_FALSE(Shown(popup->_catnipDisplay));
  EXPECT_EQ(popup->BoxCookwareList().size(), Managers::Data().Model_CookwareList.size());
  // A copy of the cell pointers. The comparison at the end holds only if the same cell objects, in
  // the same order, outlive the tab changes.
  const std::vector<Box_Cookware*> stations = popup->BoxCookwareList();

  popup->OnSeletCategory("Recipe");
  EXPECT_TRUE(Shown(popup->_recipePanel));
  EXPECT_FALSE(Shown(popup->_cookwarePanel));
  for (const engine::GameObject* display :
       {popup->_coinDisplay, popup->_diamondDisplay, popup->_catnipDisplay, popup->_churDisplay})
    EXPECT_FALSE(Shown(display));
  EXPECT_EQ(popup->BoxRecipeList().size(), Managers::Data().Model_RecipeUpgradeList.size());
  const std::vector<Box_RecipeUpgrade*> recipes = popup->BoxRecipeList();
  // Each tab is entered a second time here, which is when rebuilt cells would show up as different
  // pointers.
  popup->OnSeletCategory("Cookware");
  popup->OnSeletCategory("Recipe");
  EXPECT_EQ(popup->BoxCookwareList(), stations);
  EXPECT_EQ(popup->BoxRecipeList(), recipes);
}

TEST_F(FoodMarketManagementTest, RecipeCellsShowTheirCostsAndBonus) {
  // The brick oven is left out, which is why recipe 3 is expected to be locked.
  SetFound({"Cookware_Cauldron", "Cookware_FishGrill"});
  // With the other two cost strings at zero, recipe 2 costs just four of the second piece at level
  // 1.
  RecipeRow(2).RecipeItem = "0/4/0";
  RecipeRow(2).RecipeItem_Upgrade = "0/0/0";
  RecipeRow(2).RecipeItem_Plus = "0/0/0";
  SetPieces(3, 5, 0);
  Popup_Management_FoodMarket* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  popup->SelectCategory("Recipe");
  // With pieces 3/5/0, recipe 1 needs 10 of the first piece and has 3, so its cost is in #FF8080
  // and it cannot be upgraded. Recipe 2 needs 4 of the second and has 5, so its cost is in #784800
  // and it can. Cost parts of zero leave no icon in the text.
  const struct {
    int32_t index;
    bool open;
    const char* requirement;
    const char* effect;
    bool upgradeable;
  } cases[] = {
      {1, true, "<sprite=8> <color=#FF8080>10</color> ", "0% > <color=#00B050>20%</color>", false},
      {2, true, "<sprite=9> <color=#784800>4</color> ", "0% > <color=#00B050>20%</color>", true},
      {3, false, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Box_RecipeUpgrade* box = RecipeBox(popup, c.index);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(box->_unlockedPanel), c.open);
    EXPECT_EQ(Shown(box->_lockedPanel), !c.open);
    EXPECT_EQ(box->_txtRequirement->text(), c.requirement);
    EXPECT_EQ(box->_txtEffectValue->text(), c.effect);
    EXPECT_EQ(box->IsUpgradeable(), c.upgradeable);
    if (!c.open) EXPECT_EQ(box->_txtReqCookware->text(), "Open the brick oven");
    else EXPECT_EQ(box->_txtLevel->text(), "Lv1");
  }
}

TEST_F(FoodMarketManagementTest, ARecipeUpgradeSpendsThePiecesAndRefreshesCellsAndDot) {
  SetFound({"Cookware_Cauldron"});
  SetPieces(12, 1, 1);  // recipe 1 costs 10/0/0 at level 1, 15/2/0 at level 2
  Popup_Management_FoodMarket* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  // The dot is already lit on the station tab, since 12 pieces cover the cost of 10.
  EXPECT_TRUE(Shown(popup->_recipeNotice));
  popup->SelectCategory("Recipe");
  Box_RecipeUpgrade* box = RecipeBox(popup, 1);
  ASSERT_TRUE(box->IsUpgradeable());
  ASSERT_TRUE(box->_btnUpgrade->Click());
  // 12 - 10 leaves 2, and the second piece stays at 1 because its level 1 cost is zero.
  EXPECT_EQ(Managers::Game().RecipePiece_01(), 2);
  EXPECT_EQ(Managers::Game().RecipePiece_02(), 1);
  EXPECT_EQ(box->ClientData->RecipeLv, 2);
  EXPECT_EQ(box->_txtLevel->text(), "Lv2");
  EXPECT_EQ(box->_txtEffectValue->text(), "20% > <color=#00B050>40%</color>");
  // The level 2 cost of 15/2/0 now stands against 2/1/1, so both parts are short and both are in
  // the #FF8080 colour.
  EXPECT_EQ(box->_txtRequirement->text(), "<sprite=8> <color=#FF8080>15</color> <sprite=9> <color=#FF8080>2</color> ");
  EXPECT_FALSE(box->IsUpgradeable());
  EXPECT_FALSE(Shown(popup->_recipeNotice));
  EXPECT_NE(std::find(reports.begin(), reports.end(), "Recipe_Upgrade:1"), reports.end());
  // Click still returns true here, so the button itself stays clickable and the refusal shows only
  // in the unchanged level.
  ASSERT_TRUE(box->_btnUpgrade->Click());  // not upgradeable: nothing
  EXPECT_EQ(box->ClientData->RecipeLv, 2);

  // The pieces panel follows the stored amounts every frame.
  SetPieces(7, 0, 3);
  // SetPieces does not touch the popup, so one frame has to pass before the panel's text can
  // change.
  RunFrames(1);
  const auto* pieces = popup->_recipePanel->GetComponent<Panel_Management_Recipe>();
  EXPECT_EQ(pieces->_txtPieces->text(), "<sprite=8> 7 <sprite=9> 0 <sprite=10> 3");
}

TEST_F(FoodMarketManagementTest, TheSkinButtonPromptWaitsForTheOpeningThenPointsAtTheFirstStation) {
  SetFound({"Cookware_Cauldron"});
  auto* layerObject = engine::GameObject::Create(TutorialManager::kTouchGuideName);
  layerObject->AddComponent<engine::ui::RectTransform>();
  auto* layer = layerObject->AddComponent<UI_TouchGuide>();
  auto* mentor = engine::GameObject::Create("Mentor")->AddComponent<GameMentor>();
  FoodMarketDeskTutorialHandler* announced = nullptr;
  int announcements = 0;
  // Added before the popup is shown, because the handler is announced during the opening. The
  // callback captures locals by reference and starts the prompt at once, while the animation still
  // plays.
  Managers::Observer().eFoodMarketDeskTutorialHandlerCreated.Add(this, [&](FoodMarketDeskTutorialHandler* handler) {
    ++announcements;
    announced = handler;
    handler->StartRoutine(handler->PromptCookwareSkinButtonTouch());
  });
  Managers::UI().ShowPopup("Management_FoodMarket");
  // Stops at the announcement and not at the Shown state, so the popup is caught in mid-opening.
  // OpenPopup would wait past that moment.
  ASSERT_TRUE(RunUntil([&] { return announced != nullptr; }, 1));
  auto* popup = Instance("Management_FoodMarket")->GetComponent<Popup_Management_FoodMarket>();
  EXPECT_TRUE(popup->IsPlayingAnimation);
  EXPECT_FALSE(layer->isActive()) << "the prompt waits for the opening";
  EXPECT_FALSE(mentor->IsTouchGuide());
  ASSERT_TRUE(RunUntil([&] { return layer->isActive(); }, 2));
  EXPECT_FALSE(popup->IsPlayingAnimation);
  EXPECT_EQ(popup->SelectedCategory(), "Cookware");
  ASSERT_FALSE(popup->BoxCookwareList().empty());
  EXPECT_NE(popup->BoxCookwareList().front()->gameObject()->Find(FoodMarketDeskTutorialHandler::kSkinButtonPath), nullptr);
  EXPECT_TRUE(mentor->IsTouchGuide()) << "the next touch removes the pointer";
  EXPECT_EQ(announcements, 1);
  // Removes the callback by its key before the locals it refers to go out of scope.
  Managers::Observer().eFoodMarketDeskTutorialHandlerCreated.Remove(this);
}

}  // namespace
