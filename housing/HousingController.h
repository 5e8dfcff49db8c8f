#pragma once
// Touches of housing mode while the housing popup is in its normal mode: a press selects the
// placed furniture under the finger, a drag of more than 0.3 units picks it up (a relocation
// ghost), a release places or returns the ghost. It also holds what the inventory cells accept
// (clicks, drags). Listens on the ignore-UI channel while enabled; moves the ghost every frame.
#include "core/ICustomUpdate.h"
#include "core/TouchEvtType.h"
#include "engine/core/Component.h"
#include <memory>

#include "engine/math/Vector.h"

class Furniture;
class TouchableObjectController;

enum class HousingBoxInteractionType : int { Normal = 0, DragOnly = 1, ClickOnly = 2, Disabled = 3 };

// An inventory cell as the controller sees it (a scene component).
class IFurnitureBox {
 public:
  virtual ~IFurnitureBox() = default;
  virtual void Selected() = 0;
  virtual void Deselected() = 0;
  // The template record of the cell's furniture (a new placement).
  virtual std::shared_ptr<struct Json_Client_PlacementFurniture> PlacementData() = 0;
};

class HousingController : public engine::Component, public ICustomUpdate {
 public:
  static constexpr float kRelocationDistance = 0.3f;

  HousingBoxInteractionType EventListenerCondition = HousingBoxInteractionType::Normal;

  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CustomUpdate() override;

  void OnPressed(TouchEvtType evt);
  void OnDragging(TouchEvtType evt);
  void OnEndDragged(TouchEvtType evt);
  void SelectFurnitureBox(IFurnitureBox* box);
  void CanclePlacement();

  // A cell takes a click when Normal or ClickOnly, a drag when Normal or DragOnly.
  bool BoxAcceptsClick() const;
  bool BoxAcceptsDrag() const;

  Furniture* SelectedFurniture() const { return _selectedFurniture.Get(); }
  IFurnitureBox* SelectedBox() const { return dynamic_cast<IFurnitureBox*>(_selectedBox.Get()); }
  engine::Vector3 TouchStartPos() const { return _touchStartPos; }

 private:
  engine::Handle<Furniture> _selectedFurniture;
  engine::Handle<engine::Component> _selectedBox;
  engine::Handle<TouchableObjectController> _touchController;
  engine::Vector3 _touchStartPos{};
};
