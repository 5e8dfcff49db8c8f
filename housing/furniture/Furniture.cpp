#include "housing/furniture/Furniture.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"
#include "world/grid/PlacementArea.h"

bool Furniture::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

void Furniture::Init(std::shared_ptr<Json_Client_PlacementFurniture> record) {
  ClientData = std::move(record);
  if (ClientData) ClientDataName = ClientData->Name;
}

void Furniture::SetPosition(IntVector2 cell) { transform().SetPosition(Murkhollow::Housing::Converter::GridToWorld(cell)); }

void Furniture::EnableOnly() {
  gameObject()->SetActive(true);
  if (!ClientData) return;
  for (const auto& h : Managers::Grid().PlacementAreaList)
    if (PlacementArea* area = h.Get(); area && area->HasAreaType() && area->areaTypeNum() == ClientData->PlacedAreaNum) {
      area->RegisterFurniture(this);
      break;
    }
}

void Furniture::DisableOnly() {
  if (ClientData)
    for (const auto& h : Managers::Grid().PlacementAreaList)
      if (PlacementArea* area = h.Get(); area && area->HasAreaType() && area->areaTypeNum() == ClientData->PlacedAreaNum) {
        area->RemoveFurniture(this);
        break;
      }
  gameObject()->SetActive(false);
}

void Furniture::SetLayer(int order) {
  _layer = order;
  if (auto* group = gameObject()->GetComponentInChildren<engine::SortingGroup>(true)) group->sortingOrder = order;
}

int32_t Furniture::GetLayer() const {
  if (auto* group = gameObject()->GetComponentInChildren<engine::SortingGroup>(true)) return group->sortingOrder;
  return _layer;
}

float Furniture::GetYPos() const { return transform().position().y; }
