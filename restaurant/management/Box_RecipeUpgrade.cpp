/*
 * Shows one recipe row and spends recipe pieces to raise its level. Init stores the row and the
 * player's record, then CheckCookware picks the locked or the unlocked panel; the price and the
 * upgradeable flag are worked out on the unlocked path alone. UpdateRequirementText caches the
 * price in _reqRecipeList, which CheckUpgradeable and OnUpgrade read later, so the text, the
 * button and the amount spent agree. After an upgrade the cell does not redraw itself but asks the
 * popup to update its recipe boxes.
 */
#include "restaurant/management/Box_RecipeUpgrade.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "data/handlers/UpgradeDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "restaurant/RecipeUpgradeManager.h"
#include "restaurant/management/Popup_Management_FoodMarket.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Recipe_Upgrade.h"

namespace {

// Same order as HeldPieces and the price list: index i means the same piece in all three, so
// change them together.
constexpr const char* kPieceNames[] = {"RecipePiece_01", "RecipePiece_02", "RecipePiece_03"};

std::vector<int32_t> HeldPieces() {
  const GameManager& game = Managers::Game();
  return {game.RecipePiece_01(), game.RecipePiece_02(), game.RecipePiece_03()};
}

// A price list shorter than the three pieces means the rest cost nothing: {5, 2} reads as 5, 2 and
// 0.
int32_t CostAt(const std::vector<int32_t>& costs, size_t i) { return i < costs.size() ? costs[i] : 0; }

}  // namespace

Box_RecipeUpgrade* Box_RecipeUpgrade::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), position, {760, 170});
  auto* box = go->AddComponent<Box_RecipeUpgrade>();
  go->AddComponent<engine::ui::Image>();
  box->_lockedPanel = AddPanel(go, "Locked", {0, 0}, {760, 170});
  box->_txtReqCookware = AddLabel(box->_lockedPanel, "Txt_ReqCookware", {0, 0}, {600, 60});
  box->_unlockedPanel = AddPanel(go, "Unlocked", {0, 0}, {760, 170});
  box->_imgFood = AddPanel(box->_unlockedPanel, "Img_Food", {-300, 0}, {140, 140})->AddComponent<engine::ui::Image>();
  box->_txtName = AddLabel(box->_unlockedPanel, "Txt_Name", {-40, 55}, {360, 50});
  box->_txtLevel = AddLabel(box->_unlockedPanel, "Txt_Level", {-300, -65}, {140, 30});
  box->_txtRequirement = AddLabel(box->_unlockedPanel, "Txt_Requirement", {-40, 0}, {360, 50});
  box->_txtEffectValue = AddLabel(box->_unlockedPanel, "Txt_EffectValue", {-40, -55}, {360, 50});
  // The press goes through a handle that is checked first, so a press that finds no box does
  // nothing.
  engine::Handle<Box_RecipeUpgrade> h(box);
  box->_btnUpgrade = AddButton(box->_unlockedPanel, "Btn_Upgrade", {280, 0}, "Upgrade", [h] {
    if (Box_RecipeUpgrade* b = h.Get()) b->OnUpgrade();
  });
  box->_btnUpgrade->gameObject()->AddComponent<engine::ui::Image>();
  return box;
}

void Box_RecipeUpgrade::Init(const Json_Model_RecipeUpgrade& model) {
  ModelData = model;
  ClientData = DataFinder::Upgrade().FindClientlRecipeUpgradeIdxBy(model.Index);
  CheckCookware();
}

void Box_RecipeUpgrade::CheckCookware() {
  // Both panels go off first, so a repeated call cannot leave the earlier state's panel showing
  // beside the new one.
  _lockedPanel->SetActive(false);
  _unlockedPanel->SetActive(false);
  const auto station = DataFinder::Cookware().FindClientCookwareBy(ModelData.CodeName);
  if (station && station->IsFound) {
    _unlockedPanel->SetActive(true);
    SetIcon();
    SetNameText();
    // Must run before CheckUpgradeable, because it loads the price compared there; an empty list
    // would count as free.
    UpdateReqTexts();
    CheckUpgradeable();
  } else {
    _lockedPanel->SetActive(true);
    _txtReqCookware->SetText(TranslateHandler::ReadText(ModelData.CodeName + "_Open"));
  }
}

void Box_RecipeUpgrade::SetIcon() { _imgFood->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, ModelData.FoodName)); }

void Box_RecipeUpgrade::SetNameText() { _txtName->SetText(TranslateHandler::ReadText(ModelData.FoodName)); }

void Box_RecipeUpgrade::UpdateReqTexts() {
  UpdateLevelText();
  UpdateRequirementText();
  UpdateEffectValueText();
}

void Box_RecipeUpgrade::UpdateLevelText() {
  // Without a record the level reads as 1, and OnUpgrade refuses to run.
  _txtLevel->SetText(TranslateHandler::ConvertLvText("Lv", ClientData ? ClientData->RecipeLv : 1));
}

void Box_RecipeUpgrade::UpdateRequirementText() {
  _reqRecipeList = Managers::RecipeUpgrade().GetPrice(ModelData);
  const std::vector<int32_t> held = HeldPieces();
  std::string text;
  for (size_t i = 0; i < _reqRecipeList.size() && i < held.size(); ++i) {
    const int32_t cost = _reqRecipeList[i];
    // Free pieces are left out, but i still advances, so the sprite stays tied to the piece: costs
    // {0, 3, 0} show only sprite 9 and a 3.
    if (cost <= 0) continue;
    text += fmt::format("<sprite={0}> <color={1}>{2}</color> ", 8 + i, held[i] < cost ? "#FF8080" : "#784800", cost);
  }
  _txtRequirement->SetText(std::move(text));
}

void Box_RecipeUpgrade::UpdateEffectValueText() {
  const RecipeUpgradeManager& recipes = Managers::RecipeUpgrade();
  _txtEffectValue->SetText(fmt::format("{0}% > <color=#00B050>{1}%</color>", recipes.CalculationAbility(ModelData, 1),
                                       recipes.CalculationAbility(ModelData, 0)));
}

void Box_RecipeUpgrade::CheckUpgradeable() {
  // Starts as not upgradeable, and the first piece held short returns with the flag and the sprite
  // left that way. Holding exactly the cost is enough: {4, 2, 0} held passes a price of {4, 2}.
  _upgradeAble = false;
  auto* image = _btnUpgrade->gameObject()->GetComponent<engine::ui::Image>();
  if (image) image->sprite = _buttonSprites[0];
  const std::vector<int32_t> held = HeldPieces();
  for (size_t i = 0; i < held.size(); ++i)
    if (held[i] < CostAt(_reqRecipeList, i)) return;
  _upgradeAble = true;
  if (image) image->sprite = _buttonSprites[1];
}

void Box_RecipeUpgrade::OnUpgrade() {
  // Relies on the flag from the last CheckUpgradeable; the held pieces are not compared again
  // here.
  if (!_upgradeAble || !ClientData) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  GameManager& game = Managers::Game();
  for (size_t i = 0; i < 3; ++i) game.UsePlayerItem(kPieceNames[i], CostAt(_reqRecipeList, i), "RecipeUpgrade");
  // Raised before Save, so the record already carries the new level when it is stored.
  ClientData->RecipeLv += 1;
  Managers::Data().Save(StorableDataType::Recipe_Upgrade, false);
  PopupFacility& popups = Managers::UI().Popups();
  // The popup is optional: without it the upgrade still stands and the mission report still goes
  // out.
  if (engine::GameObject* go = popups.Instance("Popup_Management_FoodMarket"))
    if (auto* popup = go->GetComponent<Popup_Management_FoodMarket>()) popup->UpdateRecipeBox();
  Managers::Mission().ReceiveReport("Recipe_Upgrade", 1);
}
