#include "merge/ui/UI_CoffeeBeans.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"

void UI_CoffeeBeans::OnEnable() {
  Managers::UI().CoffeeBeans = this;
  ObserverManager& hub = Managers::Observer();
  hub.eGainMoneyByType.Add(this, [this](MoneyType type) { UpdateText(type); });
  hub.eUseMoneyByType.Add(this, [this](MoneyType type) { UpdateText(type); });
  UpdateText(MoneyType::CoffeeBeans);
}

void UI_CoffeeBeans::OnDisable() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eGainMoneyByType.Remove(this);
  hub.eUseMoneyByType.Remove(this);
}

void UI_CoffeeBeans::UpdateText(MoneyType type) {
  if (type != MoneyType::CoffeeBeans) return;
  engine::ui::Text* label = _heldTMP.Get();
  if (!label) return;
  label->SetText(TranslateHandler::ConvertValue(engine::BigNumber(Managers::Game().CoffeeBeans())));
  Managers::Font().SetupFont(*label);
}
