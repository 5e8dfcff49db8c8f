#pragma once
// The travel scene's controller: when created it builds the place of the destination CurID (its
// template path from _placePrefabList) and queues that place's posing for the first start-up
// queue; when it starts it plays the arrival conversation, whose close shows the souvenir button,
// and drains the start-up queues.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "restaurant/travel/TravelPlace.h"

class TravelController : public engine::Component {
 public:
  static constexpr int kArrivalDialogBase = 2000;
  static constexpr int kArrivalDialogStep = 1000;

  // Template paths below "Prefabs/", indexed by destination.
  std::vector<std::string> _placePrefabList;

  template <class V>
  void Visit(V& v) {
    v("_placePrefabList", _placePrefabList);
  }

  void Awake() override;
  void Start() override;

  TravelPlace* Place() const { return _place.Get(); }

 private:
  engine::Handle<TravelPlace> _place;
};
