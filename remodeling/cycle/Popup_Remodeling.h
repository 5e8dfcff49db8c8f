#pragma once
// "Remodeling", opened by the remodeling character: three tabs, the remodel panel ("Remodeling")
// and the decoration panel for the square ("RemodelingSquare") and the food market
// ("RemodelingFoodmarket"). The decoration panel is reached by its operations "SetType" (true for
// the square) and "SetTapBox". Closing clears the camera focus. The Chur display follows the
// wallet while the popup is open.
#include <map>
#include <string>

#include "core/popups/PopupLayout.h"
#include "state/MoneyType.h"

class InformationCategory;
class RemodelingPanel;

class Popup_Remodeling : public SystemPopup {
 public:
  static constexpr const char* kRemodeling = "Remodeling";
  static constexpr const char* kSquare = "RemodelingSquare";
  static constexpr const char* kFoodmarket = "RemodelingFoodmarket";

  Popup_Remodeling() : SystemPopup("Remodeling") {}

  void OnEnable() override;
  void OnDisable() override;
  void OnShowFinished() override;
  void SelectCategory(const std::string& category);
  void OnHide() override;
  void Hide() override;

  const std::string& Selected() const { return _selected; }
  bool IsPlayingAnimation = true;
  static void Register();

  std::map<std::string, InformationCategory*, std::less<>> _categoryDic;
  InformationCategory* _seletedCategory = nullptr;
  engine::GameObject* _catnipUI = nullptr;
  engine::GameObject* _churUI = nullptr;
  engine::ui::Text* _churTMP = nullptr;  // the Chur display's amount
  RemodelingPanel* _remodelingPanel = nullptr;
  engine::GameObject* _remodelingDecoPanel = nullptr;

 private:
  void OnMoneyChanged(MoneyType type);
  void UpdateChur();

  std::string _selected;
  bool _listening = false;
};
