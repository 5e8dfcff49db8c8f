#include "core/InputManager.h"

void InputManager::OnUpdate() {}

void InputManager::Clear() {
  OnTouchAction.Clear();
  OnIgnoreUITouchAction.Clear();
}
