/*
 * Forwards a tap on the icon to its landmark and supplies the order and the y by which touchables
 * are ranked.
 */
#include "shop/preview/PreviewLandmarkIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "shop/preview/PreviewFurniture.h"
#include "world/touch/TouchSlots.h"

void PreviewLandmarkIcon::Awake() {
  engine::SortingGroup* group = gameObject()->GetComponentInChildren<engine::SortingGroup>(true);
  if (!group) group = gameObject()->GetComponentInParent<engine::SortingGroup>();
  _sortingGroup = engine::Handle<engine::SortingGroup>(group);
}

void PreviewLandmarkIcon::Selected() {
  if (PreviewFurniture* landmark = _targetLandmark.Get()) landmark->ShowPurchasePopup();
}

void PreviewLandmarkIcon::Subscribe() { SubscribeTouchSlots(this); }

int32_t PreviewLandmarkIcon::GetLayer() {
  // Without any sorting group the icon ranks as order 0.
  const engine::SortingGroup* group = _sortingGroup.Get();
  return group ? group->sortingOrder : 0;
}

float PreviewLandmarkIcon::GetYPos() {
  // Using the landmark's y ranks the icon where the landmark stands; the icon's own y serves only
  // when the landmark is gone.
  const PreviewFurniture* landmark = _targetLandmark.Get();
  return landmark ? landmark->transform().position().y : transform().position().y;
}
