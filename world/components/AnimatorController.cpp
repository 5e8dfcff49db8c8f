/*
 * Deactivates the whole GameObject, this component included, rather than just a renderer.
 */
#include "world/components/AnimatorController.h"

#include "engine/core/GameObject.h"

void AnimatorController::Hide() { gameObject()->SetActive(false); }
