#pragma once
// The expansion button over an unbought town land. Pooled under "UI_PlacementArea": free while its
// object is inactive; hiding it (Disable) retires it. Its tap (one finger) selects the land, folds
// the housing panel down and opens "PlacementAreaConfirm" when the player has the land's price.
#include <string>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}
class FloorArea;

class Btn_FloorArea : public engine::Component, public IPoolable {
 public:
  bool IsPoolable() const override;

  // Placed at the land's position (its rectangle where the land shows through the main camera,
  // kept there as the camera moves), showing GridManager::AreaPrice as "{0}".
  void Init(FloorArea* area);
  void LateUpdate() override;
  void Enable();
  void Disable();
  // The tap; a second finger cancels it.
  void OnSeleted();
  // During the tutorial the Housing key goes and the guides hide; a price the player cannot pay
  // opens the not-enough popup and ends here.
  void ShowPopup();
  void Awake() override;

  FloorArea* Area() const { return _myArea.Get(); }
  // The price text shown.
  const std::string& PriceText() const { return _priceText; }

 private:
  // Its rectangle where the land shows on the screen now.
  void Place();
  engine::Handle<FloorArea> _myArea;
  // The price label, found under the button on first use.
  engine::Handle<engine::ui::Text> _priceTMP;
  std::string _priceText;
};
