#pragma once
// One type box of the decoration shop: the icon of the type's worn decoration, the category icon
// and name (scrolling when longer than six characters). Its tap focuses the camera on the type's
// object and opens the type's decoration view.
#include <string>
#include <vector>

#include "data/handlers/RemodelingDataHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class RemodelingDecoPanel;

class Box_RemodelingDecoTap : public engine::Component {
 public:
  static constexpr float kFocusDuration = 0.2f;
  static constexpr float kFocusSize = 18.0f;

  // A box with its layout under parent.
  static Box_RemodelingDecoTap* Make(engine::GameObject* parent, std::string name);

  engine::ui::Image* _decoIcon = nullptr;
  engine::ui::Image* _categoryIcon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::GameObject* _nameScroll = nullptr;
  std::vector<engine::ui::Text*> _nameTMPList;

  RemodelingDecoType Type = RemodelingDecoType::Floor_Square;
  bool IsActivated = false;

  void Init(RemodelingDecoPanel* panel, RemodelingDecoType type);
  void OnSelected();
  void CameraFocus();
  void Enable();
  void Disable();

 private:
  engine::Handle<RemodelingDecoPanel> _panel;
};
