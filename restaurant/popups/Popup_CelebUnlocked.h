#pragma once
// The unlock announcement ("CelebUnlocked") with the celebrity's icon. Closing it during a
// tutorial makes the list's tutorial handler point at the celebrity's cell. Closes once.
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Image;
}

class Popup_CelebUnlocked : public SystemPopup {
 public:
  Popup_CelebUnlocked() : SystemPopup("CelebUnlocked") {}

  engine::ui::Image* _imgIcon = nullptr;

  void Init(const std::string& celebName);
  void InitPacked(std::tuple<std::string> args) { Init(std::get<0>(args)); }
  void OnEnable() override;

  static void Register();

 protected:
  void OnHide() override;
  void OnHideEffects() override;
};
