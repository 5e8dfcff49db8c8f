/*
 * Reveals the language buttons in turn and passes a choice on to the translation and the options
 * page. OnEnable hides everything and looks for that page before the reveal starts;
 * SelecctLanguage then uses the handle it stored.
 */
#include "account/profile/Popup_OptionLanguage.h"

#include "account/profile/Profile_Option.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"

void Popup_OptionLanguage::OnEnable() {
  SystemPopup::OnEnable();
  for (const auto& button : _btns)
    if (engine::GameObject* b = button.Get()) b->SetActive(false);
  if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
  // The options page lives inside the profile popup; if either is not found, _option keeps its old
  // value.
  if (auto* profile = Managers::UI().PopupInstance<engine::GameObject>("Popup_Profile")) {
    const auto options = profile->GetComponentsInChildren<Profile_Option>();
    if (!options.empty()) _option = engine::Handle<Profile_Option>(options.front());
  }
  StartRoutine(ButtonActiveDelay());
}

engine::Routine Popup_OptionLanguage::ButtonActiveDelay() {
  for (const auto& button : _btns) {
    co_await engine::WaitSeconds{0.002};
    if (engine::GameObject* b = button.Get()) b->SetActive(true);
  }
  if (engine::GameObject* panel = _panel.Get()) panel->SetActive(true);
}

int Popup_OptionLanguage::LanguageNumber(const std::string& button) {
  // The index is the language number, so the order of kButtons matters: "JP" gives 2.
  for (int i = 0; i < static_cast<int>(std::size(kButtons)); ++i)
    if (button == kButtons[i]) return i;
  return -1;
}

void Popup_OptionLanguage::SelecctLanguage(const std::string& language) {
  const int number = LanguageNumber(language);
  if (number >= 0) TranslateHandler::Change_Translate(number);
  if (Profile_Option* option = _option.Get()) option->ChangeLanguage();
  Managers::UI().HidePopup("OptionLanguage");
}
