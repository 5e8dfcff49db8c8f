#pragma once
// The placement ghost: a tinted copy of the dragged furniture's sprite that snaps to cells (or
// smoothly follows the finger), with a bobbing arrow above it. It registers as HousingManager::Ghost
// when created and starts hidden. While its hide animation (scale to zero in 0.25 s, then the
// object goes inactive) plays, moves are ignored.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "world/grid/IntVector2.h"

struct Json_Client_PlacementFurniture;

class PlacementGhost : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _objectArrow;
  bool IsActivated = false;
  engine::Handle<engine::SortingGroup> _sortingGroup;
  engine::Handle<engine::SpriteRenderer> _renderer;
  engine::tween::SequencePtr _disableSeq;
  engine::Vector3 _targetPos{};
  engine::Vector3 _movePos{};
  engine::Vector3 _targetScale{1, 1, 1};
  engine::Color _whiteColor{1, 1, 1, 1};
  engine::Color _redColor{1, 0.3f, 0.3f, 0.7f};
  bool _isSmoothMovable = false;
  static constexpr float kDampSpeed = 0.075f;
  static constexpr float kHideSeconds = 0.25f;
  static constexpr float kSmoothLift = 2.5f;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Scale x -1 for a flipped record; the furniture's sprite; sorting order Layer - 2; the arrow.
  void Init(const Json_Client_PlacementFurniture& data);
  void SetArrow();
  void SetSpawnPos(engine::Vector3 pos);
  // Jumps to the cell; on a right wall the scale becomes (1, 1, 1), on a left wall (-1, 1, 1).
  void GridMove(IntVector2 gridPos);
  // Follows the point lifted by 2.5 units.
  void SmoothMove(engine::Vector3 worldPosition);
  void SetGhostColor(bool valid_position);
  void Enable();
  void Disable(bool withAnimation);
  void SetLayer(int order);
  bool IsHiding() const;

  template <class V>
  void Visit(V& v) {
    v("_objectArrow", _objectArrow);
  }

 private:
  engine::tween::TweenPtr _arrowTween;
};
