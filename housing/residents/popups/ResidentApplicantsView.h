#pragma once
// The applicant list of "SelectResident": statuses and slots recomputed whenever it shows, then
// one box per slot in list order (boxes are reused), then the tutorial's pointer at the first
// box's invite button. While enabled, the boxes show the server's copy of the resident slots
// when it arrives.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Box_SelectResident;

class ResidentApplicantsView : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  engine::GameObject* _content = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  // Every box re-reads its slot and shows its state.
  void UpdateState();
  const std::vector<engine::Handle<Box_SelectResident>>& Boxes() const { return _boxList; }

 private:
  void CreateBoxes();
  void CheckTutorial();
  std::vector<engine::Handle<Box_SelectResident>> _boxList;
};
