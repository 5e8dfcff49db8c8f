#pragma once
// One applicant's details in "SelectResident" and the decision: accepting puts the resident on the
// tapped plot (isOnlyPermission; declining is not offered then) or leads to choosing a plot;
// declining cools the slot down and makes the applicant visitable again.
#include "data/model/Json_Model_Resident.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Box_SelectResident;
namespace engine::ui {
class Text;
}

class ResidentDecisionView : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _levelTMP = nullptr;
  engine::ui::Text* _descTMP = nullptr;
  engine::GameObject* _icon = nullptr;
  engine::GameObject* _cancleBtn = nullptr;
  engine::GameObject* _inviteBtn = nullptr;

  void Init(Box_SelectResident* box, bool isOnlyPermission);
  void OnConfirm();
  void OnCancle();
  Box_SelectResident* SelectedBox() const { return _selectedBox.Get(); }
  bool IsOnlyPermission() const { return _isOnlyPermission; }

 private:
  engine::Handle<Box_SelectResident> _selectedBox;
  bool _isOnlyPermission = false;
};
