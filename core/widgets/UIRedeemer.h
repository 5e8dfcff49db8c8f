#pragma once
// The base of the pointers over the town's characters: a bubble over the character while it is in
// view and has something to offer, an arrow at the edge of the view pointing at it otherwise.
//
// - When created it checks its condition on the hub's tutorial start and end and level-ups; on its
//   first frame it joins the per-frame dispatch and checks once.
// - Each frame, only in the scene "Main", OnUpdate puts the arrow on the character's viewport point
//   clamped away from the edges (x below 0 -> 0.1, above 1 -> 0.9; y below 0 -> 0.1, above 0.9 ->
//   0.9: the arrow never enters the top tenth), notes whether the character is in view (x within
//   0..1, y within 0..0.9) and turns _arrowRot toward the arrow (-90 degrees when on it), unless the
//   bubble shows.
// - A touch does nothing while a popup shows; during a tutorial it shows the toast
//   "Message_Tutorial"; otherwise it selects the character.
// - EnableSpeech and DisableAll act once until left; members write _isConditionMet.
#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

class NPC;

class UIRedeemer : public engine::Component, public ICustomUpdate {
 public:
  static constexpr float kViewLow = 0.1f;
  static constexpr float kViewHigh = 0.9f;

  engine::Handle<NPC> _targetNPC;
  engine::Handle<engine::GameObject> _arrow;
  engine::Handle<engine::GameObject> _arrowRot;
  engine::Handle<engine::GameObject> _speech;
  bool _inCamera = false;
  bool _isConditionMet = false;
  bool _speechActivated = false;
  bool _isDisableAll = false;

  template <class V>
  void Visit(V& v) {
    v("_targetNPC", _targetNPC);
    v("_arrow", _arrow);
    v("_arrowRot", _arrowRot);
    v("_speech", _speech);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  virtual void OnUpdate();
  // Turns _arrowRot from the character toward the arrow, unless the bubble shows.
  void LookAt(engine::Vector3 character, engine::Vector3 arrow);
  virtual void CheckCondition() = 0;
  virtual void Touched();
  virtual void EnableSpeech();
  virtual void DisableSpeech();
  virtual void EnableArrow();
  virtual void DisableArrow();
  virtual void Enable();
  virtual void Disable();
  virtual void DisableAll();

  // The arrow's viewport point for a character's viewport point.
  static engine::Vector3 ClampToView(engine::Vector3 viewport);
  static bool IsInView(engine::Vector3 viewport);
};
