#pragma once
// The ways to earn an event's tokens: one Box_TokenEventAcquisition per way, filled once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Box_TokenEventAcquisition;

class Panel_TokenEventAcquisition : public engine::Component {
 public:
  engine::GameObject* _content = nullptr;

  static Panel_TokenEventAcquisition* Make(engine::GameObject* parent, std::string name);

  // Fills the boxes the first time only.
  void Init(const std::string& eventCode);
  void Enable() { gameObject()->SetActive(true); }
  void Disable() { gameObject()->SetActive(false); }

  const std::vector<Box_TokenEventAcquisition*>& Boxes() const { return _boxList; }

 private:
  void SetBox();

  std::string _eventCode;
  bool _isInit = false;
  std::vector<Box_TokenEventAcquisition*> _boxList;
};
