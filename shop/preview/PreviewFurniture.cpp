/*
 * Shows one furniture piece in a set preview and offers it for purchase when tapped. Start
 * registers the piece with the controller found in Awake, looks up its data by object name and
 * gathers its renderers, then sets the first look. Afterwards the controller drives it: CheckOwned
 * refreshes the look, SetAlpha overrides it, and the touch methods let it compete for a tap.
 */
#include "shop/preview/PreviewFurniture.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "missions/TutorialManager.h"
#include "shop/preview/PreviewFurnitureController.h"
#include "shop/sets/FurnitureSetCounts.h"
#include "state/records/Json_Client_Furniture.h"
#include "world/touch/TouchSlots.h"

namespace {
constexpr int32_t kLandmarkCategory = 1;
}  // namespace

void PreviewFurniture::Awake() {
  _controller = engine::Handle<PreviewFurnitureController>(gameObject()->GetComponentInParent<PreviewFurnitureController>());
}

void PreviewFurniture::Start() {
  if (PreviewFurnitureController* controller = _controller.Get()) controller->Register(this);
  const FurnitureDataHandler& handler = DataFinder::Furniture();
  _clientData = handler.FindClientFurnitureBy(gameObject()->name(), false);
  _modelData = handler.FindServerFurnitureBy(gameObject()->name());
  _sortingGroup = engine::Handle<engine::SortingGroup>(gameObject()->GetComponentInChildren<engine::SortingGroup>(true));
  // Both lists are emptied first, so another run would not hold a renderer twice.
  _rendererList.clear();
  for (auto* renderer : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) _rendererList.emplace_back(renderer);
  _skeletonList.clear();
  for (auto* skeleton : gameObject()->GetComponentsInChildren<engine::SkeletonRenderer>(true)) _skeletonList.emplace_back(skeleton);
  // Comes last because it needs the model row and the filled renderer lists.
  CheckOwned();
}

bool PreviewFurniture::IsOwned() const { return _clientData && _clientData->Owned; }

void PreviewFurniture::CheckOwned() {
  // Ownership can change while the preview stands, so the client row is fetched again on each
  // check.
  _clientData = DataFinder::Furniture().FindClientFurnitureBy(gameObject()->name(), false);
  if (IsOwned()) SetAlpha(1.0f);
  else if (!_modelData || _modelData->Category != kLandmarkCategory) SetAlpha(kUnownedAlpha);
}

void PreviewFurniture::SetAlpha(float alpha) {
  // The whole colour is replaced, so a sprite's own tint is lost, while a skeleton below changes
  // only its alpha.
  for (const auto& handle : _rendererList)
    if (engine::SpriteRenderer* renderer = handle.Get()) renderer->color = engine::Color(1, 1, 1, alpha);
  for (const auto& handle : _skeletonList)
    if (engine::SkeletonRenderer* skeleton = handle.Get()) skeleton->skeleton().color.a = alpha;
}

void PreviewFurniture::ShowPurchasePopup() {
  if (Managers::Tutorial().IsTutorial) return;
  // A name without a furniture row opens nothing.
  if (const auto row = DataFinder::Furniture().FindServerFurnitureBy(gameObject()->name())) OpenFurniturePurchase(*row);
}

void PreviewFurniture::Subscribe() { SubscribeTouchSlots(this); }

int32_t PreviewFurniture::GetLayer() {
  const engine::SortingGroup* group = _sortingGroup.Get();
  // A piece without a sorting group counts as order 0.
  return group ? group->sortingOrder : 0;
}

float PreviewFurniture::GetYPos() { return transform().position().y; }
