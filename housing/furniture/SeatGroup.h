#pragma once
// The seats of one usable furniture: the Seat components among the object's children, in child
// order. It answers which seat is vacant for one of a character's motions. A group on an object
// without a Furniture component (a bench of the scene itself) lists itself in the housing
// manager's seat groups of the location current at its creation while it exists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "world/characters/SpineAnim.h"
#include "world/grid/GridTypes.h"

class Furniture;
class Seat;
class SpineFurniture;

class SeatGroup : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  const std::vector<engine::Handle<Seat>>& Seats() const { return _seats; }
  Furniture* GetFurniture() const { return _furniture.Get(); }
  SpineFurniture* GetSpineFurniture() const { return _spineFurniture.Get(); }

  // The first Empty seat that accepts one of the motions (tried in the list's order); the accepted
  // motion becomes its SelectedMotion. Null when none qualifies.
  Seat* FindVacantSeatForAnimation(const std::vector<SpineAnim>& animations);
  bool CheckCompatibilityWithAnyAnimation(Seat* seat, const std::vector<SpineAnim>& animations);
  // Re-parents every seat under the furniture's sorting group lowest on screen.
  void Fliped();
  // Every seat lets its user go.
  void Disable();

 private:
  std::vector<engine::Handle<Seat>> _seats;
  engine::Handle<Furniture> _furniture;
  engine::Handle<SpineFurniture> _spineFurniture;
  bool _listed = false;
  HousingLocation _listedAt = HousingLocation::OutDoor;
};
