#pragma once
// A placed furniture object. Pooled: free while its object is inactive; the furniture pool hands
// out only objects that show the requested furniture. The grid reads its placement record, places
// and shows it, and writes its sorting order.
#include <cstdint>
#include <memory>
#include <string>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "world/grid/IntVector2.h"

struct Json_Client_PlacementFurniture;

class Furniture : public engine::Component, public IPoolable {
 public:
  // Name of the placement record (its ClientData) this object shows; bound by the caller.
  std::string ClientDataName;
  // The placement record.
  std::shared_ptr<Json_Client_PlacementFurniture> ClientData;

  bool IsPoolable() const override;

  void Init(std::shared_ptr<Json_Client_PlacementFurniture> record);
  void SetPosition(IntVector2 cell);
  // Shows the object and registers it with the first area of GridManager::PlacementAreaList whose
  // type is the record's PlacedAreaNum.
  void EnableOnly();
  // Leaves its area (PlacementArea::RemoveFurniture) and hides the object.
  void DisableOnly();
  // The sorting order: written to the first sorting group of the object (kept when there is none).
  void SetLayer(int order);
  // Touch priority: the order of its first sorting group (its own order without one); its own y.
  int32_t GetLayer() const;
  float GetYPos() const;

 private:
  int _layer = 0;
};
