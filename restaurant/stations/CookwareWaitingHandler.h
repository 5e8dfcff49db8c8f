#pragma once
// A station's waiting line: its guests in arrival order. SortingLine sends the head to the eating
// spot once the station serves nobody and the head stands ready, then gives every queued guest
// its place: the first three of the line's positions while three or fewer wait, else all of them.
// The station is the scene's setting or else the first among the handler's object and children.
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

class Cookware;
class IPurchasableFood;
class WaitingLine;

class CookwareWaitingHandler : public engine::Component {
 public:
  static constexpr std::size_t kShortLine = 3;

  engine::Handle<engine::GameObject> _eatSpot;
  engine::Handle<WaitingLine> _waitingLine;
  engine::Handle<Cookware> _cookware;

  template <class V>
  void Visit(V& v) {
    v("_eatSpot", _eatSpot);
    v("_waitingLine", _waitingLine);
    v("_cookware", _cookware);
  }

  void Awake() override;

  int WaitingCount() const { return static_cast<int>(_purchaserQueue.size()); }
  void EnqueueGuest(IPurchasableFood* purchaser);
  // The head, removed; null when the queue is empty.
  IPurchasableFood* DequeueGuest();
  void SortingLine();
  // Where a trouble-making guest stands: 2 right of and 0.2 below the eating spot.
  engine::Vector2 GetTroublePosition() const;
  // Drops a guest from the line (a guest retired while queued).
  void RemoveGuest(const IPurchasableFood* purchaser);

 private:
  engine::Vector2 EatSpotPosition() const;

  std::deque<IPurchasableFood*> _purchaserQueue;
  std::vector<engine::Vector2> _waitingPositionList;
};
