#pragma once
// The fever result's lesson part. When the result opens while the tutorial key RemodelingFever is
// held, it points at the confirm button once the opening animation is over; when the result closes
// with the key still held, the lesson goes on with step 27 (the start clears the key, so a second
// close starts nothing).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class Popup_Remodeling_Fever_Complete;

class RemodelingFeverCompleteTutorialHandler : public engine::Component {
 public:
  static constexpr int kNextStep = 27;

  engine::GameObject* _confirmBtn = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine DelayHideButtonTouch();

 private:
  engine::Handle<Popup_Remodeling_Fever_Complete> _popup;
};
