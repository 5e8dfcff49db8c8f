#pragma once
// One cell of the resident tab: a plot to buy, a placed plot (empty or lived in) the camera can
// go to, or a bought plot not placed yet, which a tap places where the camera looks. A placed
// plot sent back to the inventory turns its cell into a plot not placed.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "housing/residents/popups/ResidentHousingBoxState.h"

class Furniture_ResidentArea;
namespace engine::ui {
class Image;
}

class Box_ResidentHousing : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  std::map<std::string, engine::GameObject*> _statePanelDict;
  engine::ui::Image* _residentIcon = nullptr;
  bool IsActivated = false;

  // A cell with one panel per state under parent.
  static Box_ResidentHousing* Create(engine::GameObject* parent, int index);

  void Init(ResidentHousingBoxState state, Furniture_ResidentArea* area);
  void OnSelected();
  void ShowPurchasePopup();
  void FocusArea();
  void PlaceArea();
  void Enable();
  void Disable();
  void SetPurchasable() { _curState = ResidentHousingBoxState::Purchasable; }
  void SetPlacedEmpty() { _curState = ResidentHousingBoxState::PlacedEmpty; }
  void SetNotPlacedEmpty() { _curState = ResidentHousingBoxState::NotPlacedEmpty; }
  void SetResiding();

  ResidentHousingBoxState State() const { return _curState; }
  Furniture_ResidentArea* Area() const { return _area.Get(); }

 private:
  engine::Handle<Furniture_ResidentArea> _area;
  ResidentHousingBoxState _curState = ResidentHousingBoxState::Purchasable;
};
