#pragma once
// The house's floor selector: one unlocked button per owned floor and, below four floors, one
// locked button for the next; moving to a floor selects its button, focuses the floor and hides the
// furniture control buttons. It has the main-screen controls' press feel (TryShowPopup, bound to
// the floor buttons' touch in the scene: the selector's punch).
#include <vector>

#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"

class MoveToFloorButton;
class ApartmentController;

class UI_MoveToFloor : public UI_Button {
 public:
  static constexpr int kMaxFloors = 4;

  std::vector<engine::Handle<MoveToFloorButton>> _btns;
  engine::Handle<ApartmentController> _apartmentController;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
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
