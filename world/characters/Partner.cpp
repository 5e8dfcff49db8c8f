/*
 * Runs the partner's start-up, its answer to a tap and its travel offers. A tap enters through
 * Selected, which returns early in visited places and tutorials and otherwise opens a greeting
 * whose callbacks lead to ChooseTravel or FinishDialogue. The notice mark, the travel choice and
 * the speech bubble all depend on the player's level; the first two also depend on today's visit.
 */
#include "world/characters/Partner.h"

#include <string>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/utils/StringUtility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "restaurant/TravelManager.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/characters/Player.h"
#include "world/dialog/DialogController.h"
#include "world/touch/TouchSlots.h"

namespace {

// Without player data this answers false, so the level test in front of each call decides alone.
bool VisitedToday() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player && player->IsVisitOtherPlayer;
}

}  // namespace

void Partner::Awake() {
  CharacterController::Awake();
  Managers::Character().Partner = this;
  _dialogController = gameObject()->GetComponent<DialogController>();
  if (engine::GameObject* speech = _speech.Get()) {
    engine::Transform& t = speech->transform();
    // The target is taken from the bubble's position at this moment: a local y of 2.0 floats to
    // 2.8 and back, half a second each way. The loop has no end, so OnDestroy must kill it.
    _floatTween = engine::tween::LocalMoveY(t, t.localPosition().y + kFloatHeight, kFloatSeconds);
    _floatTween->SetEase(engine::tween::Ease::OutQuart)->SetLoops(-1, engine::tween::LoopType::Yoyo)->SetTarget(speech);
  }
}

void Partner::OnDestroy() {
  if (_floatTween) _floatTween->Kill();
  _floatTween.reset();
}

void Partner::Start() {
  Register();
  QueueFirstWalk();
  Check_MoveableRandomPlayer();
}

void Partner::Register() {
  CharacterName = "Partner";
  Managers::Character().Register(this);
}

void Partner::Deregister() { Managers::Character().Deregister(this); }

void Partner::Check_MoveableRandomPlayer() {
  engine::GameObject* notice = _noticeRandomPlayer.Get();
  if (!notice) return;
  // Hidden first, so a repeated call also takes away a mark that no longer applies.
  notice->SetActive(false);
  if (PlayerLevelOr(0) >= kVisitLevel && !VisitedToday()) notice->SetActive(true);
}

void Partner::Selected() {
  CharacterController::Selected();
  const SceneType scene = Managers::Scene().CurrentSceneType;
  if (scene == SceneType::OtherPlayer || scene == SceneType::OtherPlayerHouse || scene == SceneType::OtherResidentHouse)
    return;
  TutorialManager& tutorial = Managers::Tutorial();
  // Tested before IsTutorial, which would otherwise swallow the tap this tutorial step is waiting
  // for.
  if (tutorial.ContainsKey(TutorialKey::RandomPlayer)) {
    tutorial.NextTutorial(false);
    return;
  }
  if (tutorial.IsTutorial) return;
  StopBehaviour();
  if (!_dialogController) _dialogController = gameObject()->GetComponent<DialogController>();
  DialogController* dialog = _dialogController.Get();
  if (!dialog) return;
  // The callbacks run later, so they hold a handle instead of this and do nothing if the partner
  // is gone by then.
  engine::Handle<Partner> self(this);
  dialog->Greet(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                [self] {
                  if (Partner* me = self.Get()) me->ChooseTravel();
                },
                [self] {
                  if (Partner* me = self.Get()) me->FinishDialogue();
                },
                GreetingType::Hello);
  // The partner has no gossip: only the travel and cancel choices show.
  Managers::Dialog().eGossip = nullptr;
}

void Partner::StartBehaviour() {
  DraggableCharacter::StartBehaviour();
  Init_TravelSpeech();
}

void Partner::ChooseTravel() {
  if (PlayerLevelOr(0) >= kVisitLevel && !VisitedToday()) ShowOtherPlayerMovePopup();
  else ShowLevelLockMessage();
}

void Partner::ShowOtherPlayerMovePopup() { Managers::UI().ShowPopup("OtherPlayer_Move"); }

void Partner::ShowLevelLockMessage() {
  std::string text = TranslateHandler::ReadText("LvOpen");
  Murkhollow::Utils::StringUtility::ReplaceAll(text, "{L}", std::to_string(kVisitLevel));
  Managers::Game().SendMessage(text);
}

// Undoes the stop made in Selected, and sets the player walking again too if one is registered.
void Partner::FinishDialogue() {
  StartBehaviour();
  if (::Player* player = Managers::Character().Player.Get()) player->StartBehaviour();
}

void Partner::Deselected() {
  if (!Managers::Tutorial().IsTutorial) StartPreviousBehaviour();
}

void Partner::Subscribe() { SubscribeTouchSlots(this); }

void Partner::Init_TravelSpeech() {
  // StartBehaviour calls this on each start, and the lock lets it pass once. At level 5 the lock
  // stays set, so a start after reaching level 6 still shows the bubble.
  if (PlayerLevelOr(0) < kVisitLevel || !_isLock) return;
  _isLock = false;
  _isEnableSpeech = true;
  if (engine::GameObject* speech = _speech.Get()) speech->SetActive(true);
}

void Partner::SpeechTravel() {
  if (Managers::Tutorial().IsTutorial) return;
  StopBehaviour();
  Managers::Travel().Init("");
}
