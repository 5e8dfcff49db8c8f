/*
 * Turns clicks on a set preview into the selection of one furniture piece, and applies look
 * changes to all registered pieces. While enabled it listens to the input manager's touch action
 * that ignores UI, so it must work out for itself whether UI covers the preview. A click that
 * passes is tested against the colliders on the preview layer, and the topmost touchable piece
 * receives the selection. Pieces are held by handle, and ones that no longer exist are skipped.
 */
#include "shop/preview/PreviewFurnitureController.h"

#include <algorithm>

#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "shop/preview/PreviewFurniture.h"
#include "world/touch/ITouchable.h"
#include "world/touch/TouchableObjectController.h"

namespace {

// The popup root (an object under the popup canvas) that holds go, or null.
engine::GameObject* PopupRootOf(engine::GameObject* go) {
  // Climbs the parents until one sits directly under the popup canvas; an object outside that
  // canvas, or the canvas itself, gives null.
  for (engine::GameObject* g = go; g; g = g->parent())
    if (g->parent() && g->parent()->name() == PopupFacility::kPopupCanvasName) return g;
  return nullptr;
}

}  // namespace

// A mask holds one bit per layer, so the layer number has to be shifted: layer 3, say, gives 8.
void PreviewFurnitureController::Awake() { _mask = 1 << kPreviewLayer; }

void PreviewFurnitureController::OnEnable() {
  Managers::Input().OnIgnoreUITouchAction.Add(this, [this](TouchEvtType evt) { OnTouched(evt); });
}

// Pairs with the Add in OnEnable, using this as the key; a disabled preview must not go on
// answering clicks.
void PreviewFurnitureController::OnDisable() { Managers::Input().OnIgnoreUITouchAction.Remove(this); }

void PreviewFurnitureController::Register(PreviewFurniture* piece) { PreviewFurnitureList.emplace_back(piece); }

PreviewFurniture* PreviewFurnitureController::FindPiece(std::string_view name) const {
  for (const auto& handle : PreviewFurnitureList)
    if (PreviewFurniture* piece = handle.Get(); piece && piece->gameObject()->name() == name) return piece;
  return nullptr;
}

void PreviewFurnitureController::UpdatePreviewFurniture() {
  for (const auto& handle : PreviewFurnitureList)
    if (PreviewFurniture* piece = handle.Get()) piece->CheckOwned();
}

// Shows the full set regardless of ownership; the next UpdatePreviewFurniture fades unowned pieces
// again.
void PreviewFurnitureController::ForcedPreview() {
  for (const auto& handle : PreviewFurnitureList)
    if (PreviewFurniture* piece = handle.Get()) piece->SetAlpha(1.0f);
}

void PreviewFurnitureController::SetupFurniture() {
  for (engine::SortingGroup* group : gameObject()->GetComponentsInChildren<engine::SortingGroup>(true)) {
    group->sortingLayerName = kPreviewSortingLayer;
    group->sortingOrder = kPreviewSortingOrder;
  }
}

// Decides by two tests for each UI hit under the pointer: a canvas sorted above the preview covers
// it at once, and otherwise the hit's popup must come later in the visible list than the preview's
// own. With the own popup at index 0, a hit in the popup at index 1 covers; with the two swapped
// it does not.
bool PreviewFurnitureController::IsCoveredByUI() const {
  const PopupFacility& popups = Managers::UI().Popups();
  const std::vector<engine::GameObject*> shown = popups.VisiblePopups();
  engine::GameObject* own = PopupRootOf(gameObject());
  const auto ownAt = std::find(shown.begin(), shown.end(), own);
  for (const auto& hit : engine::ui::EventSystem::RaycastAll(engine::Input::mousePosition())) {
    if (const auto* canvas = hit.gameObject->GetComponent<engine::ui::Canvas>();
        canvas && canvas->sortingOrder > kPreviewSortingOrder)
      return true;
    engine::GameObject* root = PopupRootOf(hit.gameObject);
    // Hits outside popups and hits on the preview's own popup do not block, or the popup's
    // background would swallow every tap.
    if (!root || root == own) continue;
    const auto at = std::find(shown.begin(), shown.end(), root);
    // If the own popup is not in the visible list, a hit on any visible popup counts as cover.
    if (at != shown.end() && (ownAt == shown.end() || at > ownAt)) return true;
  }
  return false;
}

void PreviewFurnitureController::OnTouched(TouchEvtType evt) {
  // A click made with more than one finger down is ignored.
  if (evt != TouchEvtType::Click || engine::Input::touchCount() > 1) return;
  if (IsCoveredByUI()) return;
  std::vector<engine::Component*> candidates;
  for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(TouchableObjectController::PointerWorld(), _mask)) {
    engine::GameObject* go = collider->gameObject();
    if (go->layer() != kPreviewLayer) continue;
    // The cast goes across from the interface to the component base, because PickTop compares
    // components; the winner is cast back below.
    if (ITouchable* touchable = go->GetComponent<ITouchable>()) candidates.push_back(dynamic_cast<engine::Component*>(touchable));
  }
  auto* winner = dynamic_cast<ITouchable*>(TouchableObjectController::PickTop(candidates));
  if (!winner) return;
  // Subscribe has to come before the raise: the raise names only the slot and not the piece, so
  // the winner must already be attached to it.
  winner->Subscribe();
  ObserverManager::RaiseSlot(Managers::Observer().eSelected);
}
