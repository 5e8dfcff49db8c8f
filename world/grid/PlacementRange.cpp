/*
 * Turns a footprint into tinted cell sprites that follow the dragged furniture. MoveToRange drives
 * it: the placement rules give a verdict, Enable fills _curRangeList with one renderer per offset,
 * and the verdict then colours the ghost and those renderers alike. Disable hides the renderers
 * but leaves them in _rangeDict, where the next Enable finds them through GetRange.
 */
#include "world/grid/PlacementRange.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "housing/HousingManager.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/GridManager.h"
#include "world/grid/PlacementGhost.h"

void PlacementRange::Awake() {
  Managers::Housing().Range = this;
  _sortingGroup = gameObject()->GetComponent<engine::SortingGroup>();
}

void PlacementRange::MoveToRange(IntVector2 gridPos, Json_Client_PlacementFurniture& furnitureData) {
  const std::vector<FitCell> footprint = furnitureData.GetFits(furnitureData.Flip);
  const GhostRangeState verdict = Managers::Grid().CommonFits(gridPos, footprint, furnitureData.Layer);
  // This comes before the colouring loop because it fills _curRangeList; while the range is
  // already shown it changes nothing, so another footprint appears only after Disable.
  Enable(footprint);
  const bool fits = verdict == GhostRangeState::Fitness;
  if (PlacementGhost* ghost = Managers::Housing().Ghost.Get()) ghost->SetGhostColor(fits);
  for (const auto& h : _curRangeList)
    if (engine::SpriteRenderer* r = h.Get()) r->color = fits ? _blueColor : _redColor;
  // The cells are children of this object, so one move shifts them all: grid cell (3, 5) puts the
  // range at (3, 6, 0).
  transform().SetPosition({static_cast<float>(gridPos.x), static_cast<float>(gridPos.y + 1), 0});
}

void PlacementRange::Enable(const std::vector<FitCell>& fitSize) {
  if (_isActivated) return;
  _isActivated = true;
  _curRangeList.clear();
  const AreaTagType tag = Managers::Housing().CurAreaTag;
  for (const FitCell& offset : fitSize) {
    engine::SpriteRenderer* renderer = GetRange({offset.x, offset.y});
    if (!renderer) continue;
    // The sprite is chosen anew on each showing, since a reused renderer may still carry that of
    // another area; with None it keeps what it had.
    switch (tag) {
      case AreaTagType::RightWallArea: renderer->sprite = _rightWallRange; break;
      case AreaTagType::LeftWallArea: renderer->sprite = _leftWallRange; break;
      case AreaTagType::FloorArea: renderer->sprite = _floorRange; break;
      case AreaTagType::None: break;
    }
    renderer->SetEnabled(true);
    _curRangeList.emplace_back(renderer);
  }
}

void PlacementRange::Disable() {
  if (!_isActivated) return;
  for (const auto& h : _curRangeList)
    if (engine::SpriteRenderer* r = h.Get()) r->SetEnabled(false);
  _isActivated = false;
}

engine::SpriteRenderer* PlacementRange::GetRange(IntVector2 pos) {
  // A handle whose renderer is gone counts as a miss, and the new renderer then replaces it under
  // the same offset.
  if (auto it = _rangeDict.find(pos); it != _rangeDict.end() && it->second) return it->second.Get();
  engine::GameObject* child = engine::GameObject::Create(
      "Range X:" + engine::text::FormatInt(pos.x) + " / Y:" + engine::text::FormatInt(pos.y), gameObject());
  child->transform().SetLocalPosition({static_cast<float>(pos.x), static_cast<float>(pos.y), 0});
  auto* renderer = child->AddComponent<engine::SpriteRenderer>();
  _rangeDict[pos] = renderer;
  return renderer;
}

void PlacementRange::SetLayer(int order) {
  if (engine::SortingGroup* group = _sortingGroup.Get()) group->sortingOrder = order;
}
