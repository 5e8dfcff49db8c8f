#pragma once
// The season-pass lesson: on the pass popup, once its opening animation ends with the SeasonPass
// key held, the hand points at the level area ("Event_Remodel") or the mission button; on the
// mission popup, the lesson line "Tutorial_24_Content_00" clears and the lesson ends (the pass
// popup's close ends it once more).
#include "engine/core/Component.h"

class Popup_SeasonPass;

class SeasonPassTutorialHandler : public engine::Component {
 public:
  Popup_SeasonPass* _seasonPassPopup = nullptr;

  void OnPopupOpenAnimationComplete();
};

class SeasonPassMissionTutorialHandler : public engine::Component {
 public:
  void Start() override;
};
