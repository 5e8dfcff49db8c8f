#pragma once
// The pass mission popup ("SeasonPass_Mission"): the open season pass's daily missions with their
// progress and claims, and the time left until they reset.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"

namespace engine::ui {
class Text;
}

class Box_Pass_Mission;
class Popup_SeasonPass;

class Popup_SeasonPass_Mission : public SystemPopup, public ICustomUpdate {
 public:
  Popup_SeasonPass_Mission() : SystemPopup("SeasonPass_Mission") {}

  Popup_SeasonPass* _popupSeasonPass = nullptr;
  std::string _passCode;
  std::vector<Box_Pass_Mission*> _boxList;
  engine::GameObject* _content = nullptr;
  engine::ui::Text* _timerTMP = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void UpdateBox();
  void CustomUpdate() override;
  void OnHide() override { Hide(); }

  static void Register();

 private:
  void Build();
  Box_Pass_Mission* TakeBox();
};
