#pragma once
// The merge shop's part of the cafe lesson: opening the shop with the key MergeShop moves the
// lesson on; the purchase step points at the third offer's buy button with the list held still.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class Popup_MergeShop;

class MergeShopTutorialHandler : public engine::Component {
 public:
  static constexpr float kPointDelay = 0.3f;

  engine::Handle<Popup_MergeShop> _mergeShop;

  void OnEnable() override;
  void StartMergeTutorial_PurchaseItem();
  void EndTutorial();
};
