/*
 * Builds one hidden text line and later fills it from the cached ability of an effect kind,
 * showing it only for a value above 0.
 */
#include "housing/popups/Box_TotalAbility.h"

#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/utils/StringUtility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "housing/FurnitureAbilityManager.h"

Box_TotalAbility* Box_TotalAbility::Make(engine::GameObject* parent, std::string name) {
  engine::GameObject* go = popup_layout::AddPanel(parent, std::move(name), {0, 0}, {760, 70});
  auto* box = go->AddComponent<Box_TotalAbility>();
  box->_txtAbility = popup_layout::AddLabel(go, "Txt_Ability", {0, 0}, {740, 60});
  go->SetActive(false);
  return box;
}

void Box_TotalAbility::Init(std::string_view kind) {
  _kind = std::string(kind);
  const double value = Managers::FurnitureAbility().CachedAbility(kind);
  const std::string text = TranslateHandler::ConvertEffectText(kind, value);
  if (_txtAbility) {
    _txtAbility->SetText("● " + text);
    Managers::Font().SetupFont(*_txtAbility);
  }
  // A value of 0 or less hides the line, even one shown before, so Init can be repeated with
  // another kind or after the cached value changed.
  _isActivated = value > 0;
  gameObject()->SetActive(_isActivated);
}
