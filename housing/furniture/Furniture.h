#pragma once
// A placed furniture object: bound to one placement record and the furniture's static row, it
// stands on its cell inside a placement area, sorts itself, takes taps, drops in when shown,
// shows the housing control buttons when selected in housing mode, turns translucent while the
// placement ghost shows (unless the grid view is on), red while marked for deletion, and
// registers its seat group by room. Pooled: free while inactive; the pool hands out only objects
// that showed the requested furniture (ClientDataName). Drop and punch animations move and scale
// the visual root (the first child) only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "world/grid/IntVector2.h"
#include "world/touch/ITouchable.h"

struct Json_Client_PlacementFurniture;
struct Json_Model_Furniture;
class PlacementArea;
class SeatGroup;
namespace engine {
class SortingGroup;
class SpriteRenderer;
class SkeletonRenderer;
class GameObject;
}  // namespace engine

class Furniture : public engine::Component, public ITouchable, public IPoolable {
 public:
  // Offset from the position to the control buttons (x mirrored when flipped).
  engine::Vector3 _pointerPos{};
  // Name of the record this object shows; the pool's filter.
  std::string ClientDataName;
  std::shared_ptr<Json_Client_PlacementFurniture> ClientData;
  // The static row of the name; null when the table has none.
  std::shared_ptr<Json_Model_Furniture> ModelData;
  // Run when housing mode returns this furniture to the inventory.
  std::function<void()> eReverted;
  bool IsPendingDeletion = false;

  template <class V>
  void Visit(V& v) {
    v("_pointerPos", _pointerPos);
  }

  void Awake() override;
  void OnDestroy() override;

  bool IsPoolable() const override;

  virtual void Init(std::shared_ptr<Json_Client_PlacementFurniture> record);
  virtual void InitRenderers();
  virtual void InitObstacle();
  // The obstacle marker of the given kind ("none": no marker).
  void InitObstacleAs(const std::string& kind);
  // Button sound (playSFX), running animations ended, scale punch of the visual root, action,
  // control buttons.
  virtual void SelectedTween(std::function<void()> action, bool playSFX);
  // Drop in (or land at once under the ghost), then action and the control buttons.
  virtual void SpawnTween(std::function<void()> action);
  // Dust on every footprint cell and one star burst.
  virtual void LandingEffect();
  // Moves to the cell, writes X, Y and Key, saves the placement records.
  virtual void SetPosition(IntVector2 gridPosition);
  // Toggles the record's Flip, mirrors, punches, moves the control buttons, saves.
  virtual void Flip();
  virtual void EnableControlButton();
  virtual void SetTranslucentHousingObject();
  virtual void SetOpacityHousingObject();
  virtual void SetDeletion();
  virtual void ClearDeletion();
  virtual bool RevertibleCondition() { return true; }

  // ITouchable.
  void Subscribe() override;
  void Selected() override;
  void Deselected() override {}
  // The first sorting group's order (its own order without one); its world y.
  int32_t GetLayer() override;
  float GetYPos() override;

  // SpawnTween selecting itself, then EnableOnly.
  virtual void Enable();
  // Delete sound, dust when asked, then DisableOnly.
  virtual void Disable(bool withDust);
  // Registers in its area, applies the flip scale, registers its seat group, activates.
  virtual void EnableOnly();
  // Leaves its area and its room's seat groups, deactivates.
  virtual void DisableOnly();

  // Sorting: each sorting group's order = order + its first-seen order (likewise skeleton parts).
  void SetLayer(int order);
  // The control-button point: position + _pointerPos (x mirrored when flipped).
  engine::Vector3 GetContolButtonPostion() const;
  engine::Vector3 ControlButtonTarget() const { return GetContolButtonPostion(); }
  const std::string& Name() const;
  SeatGroup* GetSeatGroup() const;
  PlacementArea* Area() const { return _area.Get(); }
  const std::vector<engine::Handle<engine::SortingGroup>>& SortingGroups() const { return _sortingGroups; }
  engine::GameObject* VisualRoot() const;
  bool IsSpawning() const { return _spawnSeq && _spawnSeq->IsActive() && !_spawnSeq->IsComplete(); }

  int GetOriginalSortingOrder(engine::SortingGroup* sortingGroup);
  int GetOriginalSortingOrder(engine::SkeletonRenderer* skeletonRenderer);
  void InitFlip();
  void SetArea();
  void ApplyFlipScale();
  void RegisterSeatGroup();
  void UnregisterSeatGroup();
  int GetCurrentHousingLocation() const;
  void PlayDustEffects();
  void PlayHousingDeploySound();
  engine::Vector3 GetSpawnStartPosition() const;

 protected:
  // Whether the active scene is a visited player's town or house, or a visited resident house.
  static bool InOtherPlayersScene();
  // Colours of every sprite and skeleton.
  void Paint(float r, float g, float b, float a, bool skeletonAlphaOnly);
  void KillTweens();

  engine::Handle<engine::GameObject> _renderer;
  std::vector<engine::Handle<engine::SortingGroup>> _sortingGroups;
  std::vector<engine::Handle<engine::SkeletonRenderer>> _skeletonPartsRenderers;
  std::map<const void*, int> _sortingGroupOriginalOrders;
  std::map<const void*, int> _skeletonPartsRendererOriginalOrders;
  std::vector<engine::Handle<engine::SpriteRenderer>> _rendererList;
  std::vector<engine::Handle<engine::SkeletonRenderer>> _skeletonList;
  engine::Handle<SeatGroup> _seatGroup;
  engine::Handle<PlacementArea> _area;
  // The room the seat group was registered in (-1: none).
  int _seatRoom = -1;
  engine::tween::TweenPtr _spawnSeq;
  engine::tween::TweenPtr _selectSeq;
  int _layer = 0;
};
