/*
 * Builds two scale tweens once and replays them, one growing the bubble to full size and one
 * shrinking it to nothing. Placing and naming the bubble is separate from showing it:
 * SetOnFurniture starts no tween, so a caller also needs Enable to make the bubble grow.
 */
#include "shop/preview/PreviewFurnitureSpeech.h"

#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "shop/preview/PreviewFurniture.h"

namespace tw = engine::tween;

void PreviewFurnitureSpeech::Awake() {
  _enableTween = tw::Scale(transform(), 1.0f, kTweenSeconds);
  // Without auto-kill a finished tween can be restarted; paused, it waits for the first Enable.
  _enableTween->SetAutoKill(false)->Pause();
  _disableTween = tw::Scale(transform(), 0.0f, kTweenSeconds);
  _disableTween->SetAutoKill(false)->Pause();
}

void PreviewFurnitureSpeech::OnDestroy() {
  if (_enableTween) _enableTween->Kill();
  if (_disableTween) _disableTween->Kill();
}

void PreviewFurnitureSpeech::SetOnFurniture(PreviewFurniture* piece) {
  if (!piece) return;
  transform().SetAsLastSibling();
  if (engine::ui::Text* label = _furnitureNameTMP.Get()) label->SetText(TranslateHandler::ReadText(piece->gameObject()->name()));
  transform().SetPosition(piece->transform().position() + engine::Vector3{0, kHeightAbove, 0});
}

void PreviewFurnitureSpeech::Enable() {
  // Both tweens drive the same scale, so the opposite one is stopped before this one restarts.
  if (_disableTween) _disableTween->Pause();
  if (_enableTween) _enableTween->Restart();
}

void PreviewFurnitureSpeech::Disable() {
  if (_enableTween) _enableTween->Pause();
  if (_disableTween) _disableTween->Restart();
}
