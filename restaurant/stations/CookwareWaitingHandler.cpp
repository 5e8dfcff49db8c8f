/*
 * Moves guests from a queue to the eating spot and places the rest. Enqueueing and removing only
 * change the queue; guests hear of new places when SortingLine runs. The queue holds bare pointers
 * and does not own its guests, so one must leave it before being destroyed.
 */
#include "restaurant/stations/CookwareWaitingHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "restaurant/guests/IPurchasableFood.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/WaitingLine.h"

void CookwareWaitingHandler::Awake() {
  if (!_cookware && gameObject()) _cookware = gameObject()->GetComponentInChildren<Cookware>(true);
}

void CookwareWaitingHandler::EnqueueGuest(IPurchasableFood* purchaser) {
  if (purchaser) _purchaserQueue.push_back(purchaser);
}

IPurchasableFood* CookwareWaitingHandler::DequeueGuest() {
  if (_purchaserQueue.empty()) return nullptr;
  IPurchasableFood* head = _purchaserQueue.front();
  _purchaserQueue.pop_front();
  return head;
}

void CookwareWaitingHandler::RemoveGuest(const IPurchasableFood* purchaser) {
  // Takes out every entry for this guest; a guest not in the line changes nothing.
  std::erase(_purchaserQueue, purchaser);
}

engine::Vector2 CookwareWaitingHandler::EatSpotPosition() const {
  engine::GameObject* spot = _eatSpot.Get();
  // Without a spot this is the zero vector, which puts the trouble position at (2, -0.2).
  return spot ? spot->transform().position().xy() : engine::Vector2{};
}

engine::Vector2 CookwareWaitingHandler::GetTroublePosition() const {
  const engine::Vector2 spot = EatSpotPosition();
  return {spot.x + 2.0f, spot.y - 0.2f};
}

void CookwareWaitingHandler::SortingLine() {
  if (_purchaserQueue.empty()) return;
  Cookware* cookware = _cookware.Get();
  if (cookware && !cookware->HasPurchaser()) {
    IPurchasableFood* head = _purchaserQueue.front();
    if (head && head->CanPurchasable()) {
      // The head leaves the queue before it is served, so the places below are counted without it.
      DequeueGuest();
      head->WaitingForFood(cookware, EatSpotPosition());
    }
  }
  _waitingPositionList.clear();
  if (const WaitingLine* line = _waitingLine.Get()) {
    const auto& all = line->WaitingPositionList;
    // With five positions, two guests receive the first three and four guests receive all five;
    // the minimum covers lines with fewer than three positions.
    const std::size_t take = _purchaserQueue.size() <= kShortLine ? std::min(kShortLine, all.size()) : all.size();
    _waitingPositionList.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(take));
  }
  // A guest already standing at its place may sort the line again from inside its call.
  const std::vector<IPurchasableFood*> queued(_purchaserQueue.begin(), _purchaserQueue.end());
  const std::vector<engine::Vector2> positions = _waitingPositionList;
  // Index 0 is the head of the line, and each guest gets the whole position list with its index.
  for (std::size_t i = 0; i < queued.size(); ++i) queued[i]->JoinWaitingLine(this, static_cast<int>(i), positions);
}
