/*
 * Relays taps on the town's expansion layer to the popup and to the woodsman's updater, which is
 * looked up on first use and kept in a handle.
 */
#include "housing/expansion/UI_PlacementArea.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/input/Input.h"
#include "housing/expansion/PlacementAreaUpdater.h"
#include "world/grid/GridManager.h"

void UI_PlacementArea::Awake() { Managers::UI().PlacementArea = this; }

PlacementAreaUpdater* UI_PlacementArea::Updater() {
  // The lookup repeats while the handle is empty; the cast gives null for an updater of another
  // type, which Complete tolerates.
  if (!_placementAreaUpdater)
    _placementAreaUpdater = dynamic_cast<PlacementAreaUpdater*>(Managers::Grid().AreaUpdater.Get());
  return _placementAreaUpdater.Get();
}

void UI_PlacementArea::ShowPopup() {
  if (engine::Input::touchCount() > 1) return;
  Managers::UI().ShowPopup("PlacementAreaConfirm");
}

void UI_PlacementArea::Complete() {
  if (engine::Input::touchCount() > 1) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Tada);
  if (PlacementAreaUpdater* updater = Updater()) updater->Completed();
}

void UI_PlacementArea::Enable() {
  if (engine::GameObject* layer = _placementArea.Get()) layer->transform().SetLocalScale({1, 1, 1});
}

// Scale zero hides the layer without deactivating its object.
void UI_PlacementArea::Disable() {
  if (engine::GameObject* layer = _placementArea.Get()) layer->transform().SetLocalScale({0, 0, 0});
}
