#pragma once
// A cell of the invite popup's list: an icon, a name, a requirement and a button. Init shows no
// icon, empty texts and the green button look; the popup creates no cells.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}

class Box_InviteFriend : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::ui::Text> _nameTMP;
  engine::Handle<engine::ui::Text> _reqTMP;
  engine::Handle<engine::ui::Image> _buttonImage;
  std::string _greenButton = "Btn_Green";
  std::string _grayButton = "Btn_Gray";
  bool _isInteractable = false;

  void Init();

 private:
  void SetIcon();
  void SetText();
  void UpdateButtonState();
};
