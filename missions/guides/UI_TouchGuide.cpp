/*
 * Hands out touch guides from a growing pool and fills one for each request. SetGuide takes its
 * guide from GetGuide, which shows a hidden one again or has MakeGuide build another, and passes
 * the request's values on to the guide's SetTween. The pool keeps handles, so each loop over it
 * resolves a handle first and skips one whose guide is gone.
 */
#include "missions/guides/UI_TouchGuide.h"

#include <string>

#include "core/Managers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "missions/TutorialManager.h"
#include "missions/guides/GuideHand.h"
#include "missions/guides/TouchGuide.h"

void UI_TouchGuide::SetGuide(engine::GameObject* target, float spacing, float size, float offsetX, float offsetY,
                             std::string_view key, bool autoHide, bool camLock, bool showHand, TouchGuideDir dir) {
  TouchGuide* guide = GetGuide();
  guide->SetTween(target, spacing, size, offsetX, offsetY, autoHide, camLock, showHand, dir);
  // An empty key leaves the guide out of the tutorial's dictionary; a key used before now leads to
  // the guide of this request.
  if (!key.empty()) Managers::Tutorial().TouchGuideDict[std::string(key)] = guide;
}

TouchGuide* UI_TouchGuide::GetGuide() {
  for (const auto& handle : _touchGuideList) {
    TouchGuide* guide = handle.Get();
    if (guide && !guide->gameObject()->activeInHierarchy()) {
      guide->Enable();
      return guide;
    }
  }
  // Reached when no pooled guide is hidden: with two guides both showing, a third is made and
  // joins the pool.
  TouchGuide* guide = MakeGuide();
  _touchGuideList.emplace_back(guide);
  return guide;
}

TouchGuide* UI_TouchGuide::MakeGuide() {
  auto* object = engine::GameObject::Create("TouchGuide", gameObject());
  object->AddComponent<engine::ui::RectTransform>()->StretchToParent();
  auto* guide = object->AddComponent<TouchGuide>();
  auto* ring = engine::GameObject::Create("Circle", object);
  guide->_circleRect = ring->AddComponent<engine::ui::RectTransform>();
  // The ring and the hand show where to touch and never take the touch themselves.
  auto* ringImage = ring->AddComponent<engine::ui::Image>();
  ringImage->sprite = "Tutorial_Circle";
  ringImage->raycastTarget = false;
  // The hand hangs under the ring, not under the guide, so it follows the ring wherever that is
  // placed.
  auto* hand = engine::GameObject::Create("Hand", ring);
  hand->AddComponent<engine::ui::RectTransform>();
  hand->AddComponent<engine::ui::Image>()->raycastTarget = false;
  guide->_hand = hand->AddComponent<GuideHand>();
  return guide;
}

void UI_TouchGuide::Disable(bool isGuide) {
  for (const auto& handle : _touchGuideList)
    if (TouchGuide* guide = handle.Get()) guide->Disable(isGuide);
}

bool UI_TouchGuide::isActive() const {
  for (const auto& handle : _touchGuideList)
    if (TouchGuide* guide = handle.Get(); guide && guide->gameObject()->activeInHierarchy()) return true;
  return false;
}
