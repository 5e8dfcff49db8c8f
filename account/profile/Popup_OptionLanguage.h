#pragma once
// The language chooser ("OptionLanguage"): ten buttons named by their language ("KR", "EN", "JP",
// "CN", "TW", "German", "French", "Portuguese", "Spanish", "Thai"), shown one by one 0.002 s
// apart when it opens. A choice switches the texts (TranslateHandler::Change_Translate), refreshes
// the options page's label and closes; a name outside the ten changes nothing but still closes.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"

class Profile_Option;

class Popup_OptionLanguage : public SystemPopup {
 public:
  static constexpr const char* kButtons[] = {"KR",     "EN",     "JP",         "CN",      "TW",
                                             "German", "French", "Portuguese", "Spanish", "Thai"};

  Popup_OptionLanguage() : SystemPopup("OptionLanguage") {}

  engine::Handle<Profile_Option> _option;
  engine::Handle<engine::GameObject> _panel;
  std::vector<engine::Handle<engine::GameObject>> _btns;

  void OnEnable() override;
  using PopupBase::OnHide;
  void SelecctLanguage(const std::string& language);
  engine::Routine ButtonActiveDelay();

  // The language number of a button's name, or -1.
  static int LanguageNumber(const std::string& button);
  static void Register();
};
