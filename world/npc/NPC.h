#pragma once
// A stationary host of the town (daily missions, delivery, dessert cafe, food market, seasonal
// event, library, remodeling): it stands at its building, takes taps through the touch dispatcher,
// shows a lock below its level and can be switched on and off. A host faces right with a positive
// x scale. Every host created in a scene joins the registry's NPC list; each kind also becomes
// the registry's entry of its kind.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "missions/TutorialKey.h"
#include "world/touch/ITouchable.h"

class DialogController;
class SpineController;

class NPC : public engine::Component, public ITouchable {
 public:
  engine::Handle<engine::GameObject> _lockIconObj;
  engine::Handle<engine::GameObject> _lockSpeechObj;
  engine::Handle<engine::ui::Text> _reqLevelTMP;
  std::vector<engine::Handle<engine::SpriteRenderer>> _renderers;
  int32_t _reqLevel = 0;
  bool _flipX = false;

  template <class V>
  void Visit(V& v) {
    v("_lockIconObj", _lockIconObj);
    v("_lockSpeechObj", _lockSpeechObj);
    v("_reqLevelTMP", _reqLevelTMP);
    v("_renderers", _renderers);
    v("_reqLevel", _reqLevel);
    v("_flipX", _flipX);
  }

  void Awake() override;
  void OnDestroy() override;

  SpineController* Spine() const;
  // The dialog controller's character name; empty without one.
  std::string CharName() const;
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip);
  bool isActive() const { return _isActivated; }
  // The player's level is below the required one.
  bool _isLowLevel() const;

  void Flip();
  virtual void LookAtTarget(engine::Transform& target);
  virtual void SetLock();
  virtual void SetUnlock();
  void HighRightON();
  void HighRightOFF();
  virtual void AddEncyc();
  virtual void Enable();
  virtual void Disable();

  // ITouchable
  void Selected() override = 0;
  void Deselected() override;
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;

 protected:
  // Whether the town shown is another player's.
  static bool InVisitedTown();
  static bool TutorialRuns();
  // A tap ignored while a tutorial runs unless the gate lets this key through.
  static bool TutorialBlocks(TutorialKey key);
  static void ButtonSound();
  // The camera moves to the host's position plus the offset over 0.2 s with size 10.
  void FocusAt(float dx, float dy);
  // The tap punch: made once, replayed from the start on each tap.
  void MakePunch();
  void PlayPunch();

  engine::Handle<engine::SortingGroup> _sortingGroup;
  engine::Handle<SpineController> _spine;
  engine::Handle<DialogController> _dialogController;
  bool _isActivated = false;
  engine::tween::TweenPtr _selectedTweener;
};
