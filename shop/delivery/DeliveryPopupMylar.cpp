#include "shop/delivery/DeliveryPopupMylar.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "shop/delivery/DeliveryController.h"

namespace {
engine::ui::RectTransform* RectOf(engine::GameObject* go) { return go->GetComponent<engine::ui::RectTransform>(); }
}  // namespace

void DeliveryPopupMylar::Awake() {}

void DeliveryPopupMylar::MoveTo(DeliveryController* controller) {
  if (!controller) return;
  gameObject()->SetParent(controller->gameObject(), false);
  if (engine::ui::RectTransform* rect = RectOf(gameObject())) rect->anchoredPosition = {170, 0};
  if (_dustEffect) _dustEffect->Play();
}

void DeliveryPopupMylar::Enable() { gameObject()->SetActive(true); }

void DeliveryPopupMylar::Disable() { gameObject()->SetActive(false); }
