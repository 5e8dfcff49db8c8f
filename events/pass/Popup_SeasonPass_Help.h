#pragma once
// The season-pass help ("SeasonPass_Help"): the remodel pass explains its levels; other passes show
// an empty text.
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}

class Popup_SeasonPass_Help : public SystemPopup {
 public:
  Popup_SeasonPass_Help() : SystemPopup("SeasonPass_Help") {}

  engine::ui::Text* _contentTMP = nullptr;

  void Init(const std::string& code);
  void InitPacked(std::tuple<std::string> args) { Init(std::get<0>(args)); }
  void OnHide() override;

  static void Register();
};
