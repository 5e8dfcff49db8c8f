#pragma once
// The player's companion in the town, named "Partner". A tap punches it and stops it; outside a
// visited town and the tutorial it then greets the player offering only the travel choice (the
// visit) and cancel. It carries the travel speech bubble (floating up and down; it appears from
// level 6 on, when the partner's behaviour loop starts) and the notice mark shown while a visit to
// another town is open (level 6 and above, no visit yet today).
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"
#include "world/characters/DraggableCharacter.h"
#include "world/touch/ITouchable.h"

class DialogController;

class Partner : public DraggableCharacter, public ITouchable {
 public:
  static constexpr int kVisitLevel = 6;
  static constexpr float kFloatHeight = 0.8f;
  static constexpr float kFloatSeconds = 0.5f;

  engine::Handle<engine::GameObject> _speech;
  engine::Handle<engine::GameObject> _noticeRandomPlayer;
  bool _isLock = true;

  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
    v("_speech", _speech);
    v("_noticeRandomPlayer", _noticeRandomPlayer);
    v("_isLock", _isLock);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Register() override;
  void Deregister() override;
  // Each start of the behaviour loop also offers the travel speech bubble (Init_TravelSpeech).
  void StartBehaviour() override;

  void Selected() override;
  void Deselected() override;
  void Subscribe() override;
  int32_t GetLayer() override { return CharacterController::GetLayer(); }
  float GetYPos() override { return static_cast<float>(INT_MIN); }

  void Check_MoveableRandomPlayer();
  // The greeting's travel choice: the level message below level 6 or after today's visit,
  // otherwise the visit popup.
  void ChooseTravel();
  void ShowOtherPlayerMovePopup();
  void ShowLevelLockMessage();
  void FinishDialogue();
  void Init_TravelSpeech();
  void SpeechTravel();

 private:
  engine::Handle<DialogController> _dialogController;
  engine::tween::TweenPtr _floatTween;
};
