#include "app/town/GuideFollower.h"

#include "app/town/WorldTap.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/popups/Popup_Tutorial_FindPocket.h"
#include "state/GameManager.h"
#include "world/DialogManager.h"
#include "world/dialog/DialogPanel.h"

namespace town {
namespace {

// The first shown, interactable button below object (depth first).
engine::GameObject* FirstButtonBelow(engine::GameObject& object) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    engine::GameObject* child = object.child(i);
    if (!child || !child->activeInHierarchy()) continue;
    if (auto* button = child->GetComponent<engine::ui::Button>(); button && button->interactable) return child;
    if (engine::GameObject* inner = FirstButtonBelow(*child)) return inner;
  }
  return nullptr;
}

engine::GameObject* GuidedTarget() {
  auto* layer = engine::GameObject::FindGlobal(TutorialManager::kTouchGuideName);
  UI_TouchGuide* guides = layer ? layer->GetComponent<UI_TouchGuide>() : nullptr;
  if (!guides) return nullptr;
  for (const auto& handle : guides->Guides()) {
    TouchGuide* guide = handle.Get();
    if (!guide || !guide->gameObject()->activeInHierarchy()) continue;
    engine::GameObject* target = guide->Target();
    if (target && target->activeInHierarchy()) return target;
  }
  return nullptr;
}

}  // namespace

std::string GuideFollower::Frame(double delta) {
  _wait -= delta;
  if (_wait > 0 || !Managers::Instance()) return {};
  std::string done = Act();
  if (!done.empty()) _wait = kActSeconds;
  return done;
}

std::string GuideFollower::Act() {
  if (Managers::Game().IsTouchBlock()) return {};
  UIManager& ui = Managers::UI();
  if (ui.IsPopupVisible(Popup_Tutorial_FindPocket::kName)) {
    const std::string close = std::string("Popup_") + Popup_Tutorial_FindPocket::kName + "/Container/Btn_Close";
    auto* popup = engine::GameObject::FindGlobal(std::string("Popup_") + Popup_Tutorial_FindPocket::kName);
    auto* pocket = popup ? popup->GetComponent<Popup_Tutorial_FindPocket>() : nullptr;
    if (pocket && pocket->IsClosable() && engine::ui::Press(close)) return "follow: closed the pocket popup";
    return {};
  }
  if (DialogPanel* panel = Managers::Dialog().Panel.Get()) {
    engine::GameObject* touch = panel->_touchPanel.Get();
    if (touch && touch->activeInHierarchy() && engine::ui::Press(touch->Path()))
      return "follow: continued the dialogue";
  }
  if (!Managers::Tutorial().IsTutorial) return {};
  engine::GameObject* target = GuidedTarget();
  if (!target) return {};
  if (target->GetComponent<engine::ui::RectTransform>()) {
    const engine::ui::PressResult pressed = engine::ui::Press(target->Path());
    if (pressed) return "follow: pressed " + target->Path();
    // A guide on a panel: the control inside it that takes the touch.
    if (pressed.status == engine::ui::PressResult::Status::NoHandler)
      if (engine::GameObject* inner = FirstButtonBelow(*target); inner && engine::ui::Press(inner->Path()))
        return "follow: pressed " + inner->Path();
    return {};
  }
  if (TapWorld(*target)) return "follow: tapped " + target->Path();
  return {};
}

}  // namespace town
