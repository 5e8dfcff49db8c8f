#pragma once
// The base of the hosts' pointer bubbles: it checks its condition when it first starts and on the
// hub's tutorial start and end and level-ups; each frame in the town ("Main") it keeps the arrow on
// its host (clamped inside the view) and notes whether the host is in view. A tap on the bubble
// selects the host (outside popups and tutorials; during a tutorial the passing message
// "Message_Tutorial" shows instead).
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/GameObject.h"

class NPC;

class UIRedeemer : public engine::Component {
 public:
  static constexpr float kViewMargin = 0.05f;

  engine::Handle<NPC> _targetNPC;
  engine::Handle<engine::GameObject> _arrow;
  engine::Handle<engine::GameObject> _speech;
  float _arrowRot = 0;
  bool _inCamera = false;
  bool _isConditionMet = false;
  bool _speechActivated = false;
  bool _isDisableAll = false;

  template <class V>
  void Visit(V& v) {
    v("_targetNPC", _targetNPC);
    v("_arrow", _arrow);
    v("_speech", _speech);
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  virtual void OnUpdate();
  virtual void CheckCondition() = 0;
  virtual void Touched();
  virtual void EnableSpeech();
  virtual void DisableSpeech();
  virtual void EnableArrow();
  virtual void DisableArrow();
  virtual void Enable();
  virtual void Disable();
  virtual void DisableAll();
};
