#pragma once
// One notice's content ("GameNotice_Content"): its text and, when the notice has a link, the link
// button: "OxtelReward" opens the maker's reward page, any other link the device's browser.
#include <string>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}

class Popup_GameNotice_Content : public SystemPopup {
 public:
  Popup_GameNotice_Content() : SystemPopup("GameNotice_Content") {}

  engine::ui::Text* _contentTMP = nullptr;
  engine::GameObject* _linkBtn = nullptr;

  void Init(const std::string& content, const std::string& link);
  void OnLink();
  void OnHide() override;

  const std::string& Link() const { return _link; }

  static void Register();

 private:
  std::string _link;
};
