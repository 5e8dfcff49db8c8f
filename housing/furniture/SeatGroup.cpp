/*
 * Collects the seats below its object, offers the first Empty one that fits a character's motions,
 * and moves or empties them together. Awake binds the seats to the group, Start decides whether
 * the group lists itself with the housing manager, and OnDestroy undoes that listing.
 */
#include "housing/furniture/SeatGroup.h"

#include <algorithm>

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Furniture.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SpineFurniture.h"

void SeatGroup::Awake() {
  _furniture = gameObject()->GetComponent<Furniture>();
  _spineFurniture = gameObject()->GetComponent<SpineFurniture>();
  _seats.clear();
  for (Seat* seat : gameObject()->GetComponentsInChildren<Seat>(true)) {
    _seats.emplace_back(seat);
    seat->Init(this);
  }
}

// A scene's own group lists itself once every component of its object exists.
void SeatGroup::Start() {
  if (!_furniture) _furniture = gameObject()->GetComponent<Furniture>();
  if (!_spineFurniture) _spineFurniture = gameObject()->GetComponent<SpineFurniture>();
  if (!_furniture && !_listed) {
    HousingManager& housing = Managers::Housing();
    // Remembered because CurHousingLocation may have changed by the time OnDestroy removes the
    // group.
    _listedAt = housing.CurHousingLocation;
    housing.AddSeatGroup(_listedAt, this);
    _listed = true;
  }
}

void SeatGroup::OnDestroy() {
  if (!_listed || !Managers::Instance()) return;
  Managers::Housing().RemoveSeatGroup(_listedAt, this);
}

Seat* SeatGroup::FindVacantSeatForAnimation(const std::vector<SpineAnim>& animations) {
  for (const auto& h : _seats) {
    Seat* seat = h.Get();
    // Reserved seats have to be skipped here, since Seat::CheckCompatibility turns away only those
    // in use.
    if (!seat || seat->State != SeatState::Empty) continue;
    if (CheckCompatibilityWithAnyAnimation(seat, animations)) return seat;
  }
  return nullptr;
}

// A match writes the seat's SelectedMotion; Seat::Accepts answers without that effect.
bool SeatGroup::CheckCompatibilityWithAnyAnimation(Seat* seat, const std::vector<SpineAnim>& animations) {
  if (!seat) return false;
  for (SpineAnim anim : animations)
    if (seat->CheckCompatibility(anim)) return true;
  return false;
}

void SeatGroup::Fliped() {
  Furniture* furniture = _furniture.Get();
  if (!furniture) return;
  // The smallest world y wins and a tie keeps the first found: of groups at y 3, 1 and 1 the
  // second is taken.
  engine::SortingGroup* lowest = nullptr;
  for (engine::SortingGroup* group : furniture->gameObject()->GetComponentsInChildren<engine::SortingGroup>(true))
    if (!lowest || group->transform().position().y < lowest->transform().position().y) lowest = group;
  if (!lowest) return;
  for (const auto& h : _seats)
    if (Seat* seat = h.Get()) seat->gameObject()->SetParent(lowest->gameObject());
}

void SeatGroup::Disable() {
  for (const auto& h : _seats)
    if (Seat* seat = h.Get()) seat->GetOffMe();
}
