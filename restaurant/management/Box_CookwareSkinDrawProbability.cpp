/*
 * Builds one skin cell in code and fills it: Make creates the objects and stores the widgets in
 * the box, and Init writes through those pointers, so a cell must come from Make before Init is
 * called.
 */
#include "restaurant/management/Box_CookwareSkinDrawProbability.h"

#include <utility>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/utils/ColorUtility.h"
#include "data/DataFinder.h"
#include "data/handlers/CookwareDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "restaurant/management/ItemGrade.h"
#include "state/records/Json_Client_Cookware_Skin.h"

Box_CookwareSkinDrawProbability* Box_CookwareSkinDrawProbability::Make(engine::GameObject* parent, std::string name,
                                                                       engine::Vector2 position) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), position, {160, 200});
  auto* box = go->AddComponent<Box_CookwareSkinDrawProbability>();
  box->_panelBox = go->AddComponent<engine::ui::Image>();
  box->_icon = AddPanel(go, "Img_Icon", {0, 20}, {130, 130})->AddComponent<engine::ui::Image>();
  box->_probabilityTMP = AddLabel(go, "Txt_Chance", {0, -75}, {150, 40});
  return box;
}

void Box_CookwareSkinDrawProbability::Init(const Json_Model_Cookware_Skin& skinData, double chance) {
  _skinData = skinData;
  _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, skinData.CodeName));
  // Frame colours are looked up by grade name, so the number is turned into one first: grade 1
  // asks for "Rare".
  _panelBox->color = Murkhollow::Utils::ColorUtility::GetColor(ItemGradeName(skinData.Grade), false);
  // A missing record counts as not owned, the same as a record in the NotOwned state.
  const auto record = DataFinder::Cookware().FindClientCookwareSkinIdxBy(skinData.Index);
  const bool owned = record && record->State != static_cast<int32_t>(CookwareSkinState::NotOwned);
  _icon->SetAlpha(owned ? 1.0f : kNotOwnedAlpha);
  // chance is already a percentage and is not scaled here: 0.25 prints as "0.250%".
  _probabilityTMP->SetText(engine::text::FormatFixed(chance, 3) + "%");
}
