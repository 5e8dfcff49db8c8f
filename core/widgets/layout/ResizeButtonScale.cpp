/*
 * Overwrites each child's scale rather than multiplying it, so repeated calls do not add up.
 */
#include "core/widgets/layout/ResizeButtonScale.h"

#include "engine/core/GameObject.h"

void ResizeButtonScale::ResizeButtons() {
  for (std::size_t i = 0; i < gameObject()->childCount(); ++i)
    gameObject()->child(i)->transform().SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
}
