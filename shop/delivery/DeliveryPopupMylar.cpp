/*
 * Moves the character to a slot by making it a child of that slot's object.
 */
#include "shop/delivery/DeliveryPopupMylar.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "shop/delivery/DeliveryController.h"

void DeliveryPopupMylar::Awake() { _rect = gameObject()->GetComponent<engine::ui::RectTransform>(); }

void DeliveryPopupMylar::MoveTo(DeliveryController* controller) {
  if (!controller) return;
  gameObject()->SetParent(controller->gameObject(), false);
  // Set after the reparenting, because an anchored position is relative to the parent; the same
  // offset therefore fits every slot.
  if (_rect) _rect->anchoredPosition = {170, 0};
  if (_dustEffect) _dustEffect->Play();
}

void DeliveryPopupMylar::Enable() { gameObject()->SetActive(true); }

void DeliveryPopupMylar::Disable() { gameObject()->SetActive(false); }
