/*
 * Passes a rod change on to the station controllers and raises dust at the rods they currently
 * hold.
 */
#include "remodeling/objects/Remodelable_BlockingRod.h"

#include "engine/core/GameObject.h"
#include "restaurant/stations/BlockingRod.h"

void Remodelable_BlockingRod::ChangeAppearance(int32_t index) {
  // TryEnable is given no index, so the new row has to be marked equipped before the controllers
  // are asked.
  MarkEquipped(index);
  for (const auto& h : _controllers)
    if (BlockingRodController* controller = h.Get()) controller->TryEnable();
}

void Remodelable_BlockingRod::PlayChangedEffect() {
  for (const auto& h : _controllers)
    if (const BlockingRodController* controller = h.Get())
      if (const BlockingRod* rod = controller->CurBlockingRod()) {
        const engine::Vector3 p = rod->transform().position();
        PlayEffect({p.x + 2, p.y - 1}, EffectType::Dust, 2.5f);
      }
}
