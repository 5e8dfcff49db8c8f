#pragma once
// The resident tab's plot list: one cell per placed plot (lived in or empty), one per plot bought
// and not placed, and one to buy another plot while fewer than three are bought. Cells are reused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Box_ResidentHousing;

class ResidentHousingBoxView : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  engine::GameObject* _content = nullptr;

  void Init() { CreateBox(); }
  void CreateBox();
  Box_ResidentHousing* GetBox();
  // Every cell hidden and the list made again; the plot lesson's hand on the first cell.
  void UpdateBox();
  void Enable();
  void Disable();
  engine::GameObject* GetTututorialBoxTransform() const;
  const std::vector<engine::Handle<Box_ResidentHousing>>& Boxes() const { return _boxList; }

 private:
  void HideAll();
  std::vector<engine::Handle<Box_ResidentHousing>> _boxList;
};

// A plot cell's scroll listener: the cells take their own taps, so it does nothing.
class ResidentHousingBoxEventListener : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  void Init() {}
  void OnPointerDown() {}
  void OnDrag() {}
  void OnEndDrag() {}
  void OnPointerClick() {}
};
