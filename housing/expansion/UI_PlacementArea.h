#pragma once
// The town's land-expansion layer: the expansion buttons and the woodsman's two buttons live under
// it. Registers itself as UIManager::PlacementArea when created; housing mode and the tutorial
// hide it (scale zero) and show it again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class PlacementAreaUpdater;

class UI_PlacementArea : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _placementArea;
  engine::Handle<PlacementAreaUpdater> _placementAreaUpdater;

  template <class V>
  void Visit(V& v) {
    v("_placementArea", _placementArea);
    v("_placementAreaUpdater", _placementAreaUpdater);
  }

  void Awake() override;
  // The woodsman's advert button: opens "PlacementAreaConfirm" (one finger at most).
  void ShowPopup();
  // The woodsman's completion button (one finger at most).
  void Complete();
  void Enable();
  void Disable();

 private:
  PlacementAreaUpdater* Updater();
};
