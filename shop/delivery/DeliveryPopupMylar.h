#pragma once
// The delivery character of the popup: stands 170 units right of the selected slot, with a puff
// of dust when it moves there.
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine
class DeliveryController;

class DeliveryPopupMylar : public engine::Component {
 public:
  engine::ParticleSystem* _dustEffect = nullptr;

  void Awake() override;
  void MoveTo(DeliveryController* controller);
  void Enable();
  void Disable();

 private:
  engine::ui::RectTransform* _rect = nullptr;
};
