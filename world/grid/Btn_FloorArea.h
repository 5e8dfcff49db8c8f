#pragma once
// The expansion button over an unbought town land. Pooled under "UI_PlacementArea": free while its
// object is inactive; hiding it (Disable) retires it.
#include <string>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class FloorArea;

class Btn_FloorArea : public engine::Component, public IPoolable {
 public:
  bool IsPoolable() const override;

  // Placed at the land's position, showing GridManager::AreaPrice as "{0}".
  void Init(FloorArea* area);
  void Enable();
  void Disable();

  FloorArea* Area() const { return _area.Get(); }
  // The price text shown.
  const std::string& PriceText() const { return _priceText; }

 private:
  engine::Handle<FloorArea> _area;
  std::string _priceText;
};
