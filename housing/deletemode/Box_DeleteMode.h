#pragma once
// A small icon cell of a marked furniture in the delete-mode list; a tap unmarks its furniture.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}
class Popup_DeleteMode;

class Box_DeleteMode : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Init(const std::string& furnitureName);
  // The cell tap (only an enabled cell).
  void OnSelected();
  void Enable();
  void Disable();

  engine::ui::Image* _icon = nullptr;
  bool IsActivated = false;
  const std::string& FurnitureName() const { return _furnitureName; }

 private:
  std::string _furnitureName;
  engine::Handle<Popup_DeleteMode> _deleteModePopup;
};
