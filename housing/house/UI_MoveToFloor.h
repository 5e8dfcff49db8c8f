#pragma once
// The house's floor selector: one unlocked button per owned floor and, below four floors, one
// locked button for the next; moving to a floor selects its button, focuses the floor and hides the
// furniture control buttons.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class MoveToFloorButton;
class ApartmentController;

class UI_MoveToFloor : public engine::Component {
 public:
  static constexpr int kMaxFloors = 4;

  std::vector<engine::Handle<MoveToFloorButton>> _btns;
  engine::Handle<ApartmentController> _apartmentController;

  template <class V>
  void Visit(V& v) {
    v("_btns", _btns);
    v("_apartmentController", _apartmentController);
  }

  void Awake() override;
  void Init();
  void UpdateButtons();
  void MoveTo(int num);
  MoveToFloorButton* CurrentButton() const { return _curButton.Get(); }

 private:
  engine::Handle<MoveToFloorButton> _curButton;
};
