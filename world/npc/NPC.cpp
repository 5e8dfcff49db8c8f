/*
 * Shared behaviour of the town's characters: facing, locked look, sorting order, tutorial checks,
 * camera focus and the punch animation. Awake caches the spine, sorting group and dialog
 * controller that later methods read, and adds the character to the CharacterManager's list. The
 * facing methods set _flipX and let Flip apply it to the scale. The punch is built once by
 * MakePunch and replayed by PlayPunch until OnDestroy kills it.
 */
#include "world/npc/NPC.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/SpineController.h"
#include "world/dialog/DialogController.h"
#include "world/touch/TouchSlots.h"

void NPC::Awake() {
  _spine = gameObject()->GetComponentInChildren<SpineController>(true);
  _sortingGroup = gameObject()->GetComponentInChildren<engine::SortingGroup>(true);
  _dialogController = gameObject()->GetComponent<DialogController>();
  Managers::Character().NPCList.emplace_back(this);
}

void NPC::OnDestroy() {
  // MakePunch turns auto kill off, so the tween outlives its own end and has to be killed here
  // before its target goes away.
  if (_selectedTweener) _selectedTweener->Kill();
  _selectedTweener.reset();
}

SpineController* NPC::Spine() const { return _spine.Get(); }

std::string NPC::CharName() const {
  // A character without a dialog controller has an empty name.
  DialogController* dialog = _dialogController.Get();
  return dialog ? dialog->CharName : std::string();
}

void NPC::SetFlipX(bool flip) {
  _flipX = flip;
  Flip();
}

bool NPC::_isLowLevel() const {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Missing player data counts as level 0, so any requirement of 1 or more then reads as too high.
  // A level equal to _reqLevel is enough.
  return (player ? player->Level : 0) < _reqLevel;
}

void NPC::Flip() {
  engine::Vector3 scale = transform().localScale();
  // The sign comes from _flipX and the size from the absolute value, so repeated calls do not
  // toggle the facing: a scale of -2 becomes 2 when _flipX is set and stays -2 when it is not.
  scale.x = _flipX ? std::fabs(scale.x) : -std::fabs(scale.x);
  transform().SetLocalScale(scale);
}

void NPC::LookAtTarget(engine::Transform& target) {
  // A target to the right gives a positive x scale; one to the left, or at exactly the same x, a
  // negative one.
  _flipX = target.position().x > transform().position().x;
  Flip();
}

void NPC::SetLock() {
  if (engine::GameObject* icon = _lockIconObj.Get()) icon->SetActive(true);
  if (engine::GameObject* speech = _lockSpeechObj.Get()) {
    speech->SetActive(true);
    // The level text is written only when the speech object exists, and each time the lock is
    // shown, so it follows the current _reqLevel.
    if (engine::ui::Text* label = _reqLevelTMP.Get()) label->SetText(TranslateHandler::ConvertLvText("Lv", _reqLevel));
  }
  for (const auto& h : _renderers)
    if (engine::SpriteRenderer* r = h.Get()) r->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
}

void NPC::SetUnlock() {
  if (engine::GameObject* icon = _lockIconObj.Get()) icon->SetActive(false);
  if (engine::GameObject* speech = _lockSpeechObj.Get()) speech->SetActive(false);
  // White restores the sprites' own colours after the half grey tint of SetLock.
  for (const auto& h : _renderers)
    if (engine::SpriteRenderer* r = h.Get()) r->color = engine::Color(1, 1, 1, 1);
}

void NPC::HighRightON() { Managers::Game().HighLight(_sortingGroup.Get(), true, true); }
void NPC::HighRightOFF() { Managers::Game().HighLight(_sortingGroup.Get(), false, true); }

void NPC::AddEncyc() {
  auto record = DataFinder::Library().FindClientFriendBy(gameObject()->name());
  if (!record) return;
  // The friend record is looked up by the object's name, so renaming the object breaks the link.
  // The count is set, not raised, and stays 1 however often the character is enabled.
  record->CurrentCount = 1;
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
}

void NPC::Enable() {
  _isActivated = true;
  AddEncyc();
  gameObject()->SetActive(true);
}

void NPC::Disable() {
  _isActivated = false;
  gameObject()->SetActive(false);
}

void NPC::Deselected() { engine::Debug::Log(gameObject()->name() + " : Deselected."); }

void NPC::Subscribe() { SubscribeTouchSlots(this); }

// The sorting group's order comes first, the spine's is used only without a group, and 0 stands
// for neither.
int32_t NPC::GetLayer() {
  if (engine::SortingGroup* group = _sortingGroup.Get()) return group->sortingOrder;
  if (SpineController* spine = _spine.Get()) return spine->SortingOrder();
  return 0;
}

float NPC::GetYPos() { return transform().position().y; }

bool NPC::InVisitedTown() { return Managers::Scene().CurrentSceneType == SceneType::OtherPlayer; }

bool NPC::TutorialRuns() { return Managers::Tutorial().IsTutorial; }

bool NPC::TutorialBlocks(TutorialKey key) {
  TutorialManager& tutorial = Managers::Tutorial();
  // With no tutorial running nothing is blocked; during one, only keys the tutorial has listed for
  // touch pass.
  return tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(key);
}

void NPC::ButtonSound() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
}

void NPC::FocusAt(float dx, float dy) {
  // The offsets shift the focus point from the character's position; without a camera the call
  // does nothing.
  if (CameraController* camera = Managers::Game().Camera.Get())
    camera->Focus(transform().position() + engine::Vector3{dx, dy, 0}, 0.2f, 10);
}

void NPC::MakePunch() {
  _selectedTweener = engine::tween::PunchScale(transform(), {0.2f, 0.2f, 0.2f}, 0.2f, 3, 1);
  // The tween is kept paused and is not discarded when it finishes, so that PlayPunch can restart
  // the same one for each touch.
  _selectedTweener->SetAutoKill(false)->SetTarget(this)->Pause();
}

void NPC::PlayPunch() {
  // Nothing happens until MakePunch has built the tween. Restart begins from the start even when a
  // punch is still playing.
  if (_selectedTweener) _selectedTweener->Restart();
}
