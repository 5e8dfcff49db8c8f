#pragma once
// The remodeling host: present once the brick oven is open (the lock panel names the oven
// meanwhile); its bubble shows while the stations' levels add up to 300 or more. When the oven
// opens it waits for a quiet screen and shows the content-opening popup, whose closing focuses on
// the host and makes it appear with a puff of dust.
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "world/npc/NPC.h"

class NPC_Remodeling : public NPC {
 public:
  static constexpr int kSpeechTotalLevel = 300;
  static constexpr int kInitDelayFrames = 10;
  static constexpr float kFocusX = 5, kFocusY = 1.5f;
  static constexpr int kOpenContent = 4;

  engine::Handle<engine::GameObject> _lockedPanel;
  engine::Handle<engine::ui::Text> _lockedTMP;
  engine::Handle<engine::GameObject> _speech;

  template <class V>
  void Visit(V& v) {
    NPC::Visit(v);
    v("_lockedPanel", _lockedPanel);
    v("_lockedTMP", _lockedTMP);
    v("_speech", _speech);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Selected() override;
  void Init();
  void CheckSpeech();
  void CheckTutorial();
  void StartWaitingForPopupClose();
  void EnableWithEffect();

 private:
  engine::Routine WaitForQuietScreen();
  engine::RoutineHandle _waitRoutine;
};
