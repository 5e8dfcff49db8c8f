#pragma once
// "RemodelingDecoPurchase": the confirmation of a decoration bought with Chur. Init fills it from
// the row (icon, category icon, name, price in white, or red when the Chur does not reach it).
// Confirm runs the callback and closes (once: a confirm while closing does nothing); cancel
// closes. It takes no back key.
#include <functional>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_Remodeling.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Popup_RemodelingDecoPurchase : public SystemPopup {
 public:
  Popup_RemodelingDecoPurchase() : SystemPopup("RemodelingDecoPurchase") {}

  engine::ui::Image* _decoIcon = nullptr;
  engine::ui::Image* _categoryIcon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  bool IsPlayingAnimation = true;
  std::function<void()> onConfirm;

  void OnEnable() override;
  void OnShowFinished() override;

  void Init(const Json_Model_Remodeling& modelData, std::function<void()> callback);
  void OnConfirm();
  void OnCancle();
  void SetInTutorial();
  void OnPopupOpenAnimationComplete() { IsPlayingAnimation = false; }
  const Json_Model_Remodeling& ModelData() const { return _modelData; }

  static void Register();

 protected:
  void OnHide() override {}

 private:
  Json_Model_Remodeling _modelData;
};
