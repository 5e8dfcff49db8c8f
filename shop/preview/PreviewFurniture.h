#pragma once
// One piece of a set preview, named after its furniture's code name: opaque when owned, half
// transparent when not (a landmark keeps its look). A tap opens the furniture purchase popup for
// it outside a tutorial.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/touch/ITouchable.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
class SkeletonRenderer;
}  // namespace engine
class PreviewFurnitureController;
struct Json_Client_Furniture;
struct Json_Model_Furniture;

class PreviewFurniture : public engine::Component, public ITouchable {
 public:
  static constexpr float kUnownedAlpha = 0.5f;

  void Awake() override;
  void Start() override;

  void CheckOwned();
  void ShowPurchasePopup();

  void Selected() override { ShowPurchasePopup(); }
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;

  bool IsOwned() const;
  const std::shared_ptr<Json_Model_Furniture>& ModelData() const { return _modelData; }
  // Every sprite renderer white with that alpha, every skeleton at that alpha.
  void SetAlpha(float alpha);

 private:
  engine::Handle<PreviewFurnitureController> _controller;
  engine::Handle<engine::SortingGroup> _sortingGroup;
  std::vector<engine::Handle<engine::SpriteRenderer>> _rendererList;
  std::vector<engine::Handle<engine::SkeletonRenderer>> _skeletonList;
  std::shared_ptr<Json_Client_Furniture> _clientData;
  std::shared_ptr<Json_Model_Furniture> _modelData;
};
