#pragma once
// The tutorial steps inside the housing popup: placing the first furniture, buying land and
// buying the first resident plot. When the popup's opening animation ends it starts the step the
// tutorial's keys ask for, blocks the tabs, hides the button row and points a hand and a guide
// text at the one control to use (the first furniture cell, then the close button).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

class Popup_Housing;
class ResidentHousingBoxView;

class HousingTutorialHandler : public engine::Component {
 public:
  static constexpr float kFurnitureGuideDelay = 0.55f;
  // The furniture step's guide text beside the first cell.
  static constexpr float kFirstCellTextX = 300;
  static constexpr float kFirstCellTextY = 200;

  template <class V>
  void Visit(V&) {}
  void Awake() override;
  void OnDestroy() override;

  void OnPopupOpenAnimationComplete();
  void StartTutorial_00();
  void StartTutorial_Expand_00();
  void StartTutorial_PurchaseResident_00();
  void StartTutorial_PurchaseResident_01();
  void StartHideGuide();

  // The guide shown last: its text row and the control the hand points at (none for a point of
  // the town).
  int LastGuideRow() const { return _lastGuideRow; }
  engine::GameObject* LastGuideTarget() const { return _lastGuideTarget.Get(); }

  engine::GameObject* _hideBtn = nullptr;
  // Where the close button's guide text points.
  engine::GameObject* _closeGuidePoint = nullptr;
  engine::GameObject* _furnitureBoxContent = nullptr;
  engine::GameObject* _residentHousingCategory = nullptr;
  // The resident-plot list, the housing popup's once its resident tab has shown it.
  engine::Handle<ResidentHousingBoxView> _residentHousingBoxView;

 private:
  // A hand pointing at target (none for an empty target) for guide row.
  void Guide(engine::GameObject* target, int row, int direction);
  // The first cell of the resident-plot list (its own popup, filled a few frames after it opens).
  engine::GameObject* FirstResidentPlotCell();
  // Waits for the resident-plot list's first cell (at most two seconds), then points at it.
  engine::Routine GuideFirstPlotCell();
  Popup_Housing* _popup = nullptr;
  int _lastGuideRow = 0;
  engine::Handle<engine::GameObject> _lastGuideTarget;
};
