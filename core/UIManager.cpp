#include "core/UIManager.h"

void UIManager::CheckAutoHideCameraUI() {}
void UIManager::CheckAutoAD() {}
bool UIManager::IsPopupVisible(std::string_view) const { return false; }
bool UIManager::AnyPopupVisible() const { return false; }
void UIManager::Clear() {}
