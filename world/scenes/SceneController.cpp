/*
 * Gives scenes a shared life cycle and a long-press check, while the subclasses vary the start,
 * the touch binding and the way out. Awake and Start lead to the virtual OnCreate and OnStart;
 * OnDestroy undoes the touch binding and the per-frame registration, each guarded by its own flag.
 * A touch-down records the furniture and the start point, CustomUpdate times the press and checks
 * movement, and FireLongPress passes the furniture on in LongPressedFurniture. The press needs
 * both BindTouch, which brings the events, and CommonStart, which brings the frames.
 */
#include "world/scenes/SceneController.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/time/Time.h"
#include "housing/HousingManager.h"
#include "housing/NavigationController.h"
#include "housing/ResidentManager.h"
#include "housing/UI_HousingProgress.h"
#include "housing/furniture/Furniture.h"
#include "housing/residents/ResidentController.h"
#include "missions/MissionManager.h"
#include "missions/OfflineRewardManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/stations/CookwareController.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/PlayerHouseCharacter.h"
#include "world/grid/GridManager.h"
#include "world/grid/WalkableSlotFinder.h"
#include "world/touch/TouchableObjectController.h"

namespace {

engine::Vector2 PointerWorld() { return TouchableObjectController::PointerWorld(); }

}  // namespace

// ---- the base

void SceneController::Awake() { OnCreate(); }

void SceneController::Start() { OnStart(); }

void SceneController::OnCreate() {
  engine::Scene* scene = gameObject()->scene();
  if (!scene) return;
  // The roots are searched in order and the first match of each kind is kept. A scene without one
  // leaves the handle empty, which the code using it checks for.
  for (const auto& root : scene->roots()) {
    if (!_touchController) _touchController = root->GetComponentInChildren<TouchableObjectController>(true);
    if (!_housingProgressUI) _housingProgressUI = root->GetComponentInChildren<UI_HousingProgress>(true);
  }
}

void SceneController::OnStart() { CommonStart(); }

void SceneController::OnDestroy() {
  // Without the managers there is nothing to unregister from, and the calls below would need them.
  if (!Managers::Instance()) return;
  UnbindTouch();
  if (_registered) Managers::Updater().RemoveCustomUpdate(this);
  _registered = false;
}

void SceneController::CommonStart() {
  Managers::Game().SetIsTouchBlock(false);
  Managers::Time().StartAutoSave();
  Managers::UI().ShowCameraUI();
  // The flag keeps a repeated start from registering twice and tells OnDestroy whether there is
  // anything to remove.
  if (!_registered) Managers::Updater().RegisterCustomUpdate(this);
  _registered = true;
  ObserverManager::Raise(Managers::Observer().eLoadClothes);
  Managers::Game().AfterStart();
  if (NavigationController* nav = Managers::Housing().NavController.Get()) nav->DelayBuild();
}

void SceneController::BindTouch() {
  if (_touchBound) return;
  _touchBound = true;
  InputManager& input = Managers::Input();
  // The three handlers share one action, so each filters the event type itself. They are virtual:
  // an override in a subclass runs through the same binding. UnbindTouch must remove exactly this
  // set.
  input.OnTouchAction.Add(this, &SceneController::OnTouchStart);
  input.OnTouchAction.Add(this, &SceneController::OnTouched);
  input.OnTouchAction.Add(this, &SceneController::OnDrag);
}

void SceneController::UnbindTouch() {
  if (!_touchBound) return;
  _touchBound = false;
  InputManager& input = Managers::Input();
  input.OnTouchAction.Remove(this, &SceneController::OnTouchStart);
  input.OnTouchAction.Remove(this, &SceneController::OnTouched);
  input.OnTouchAction.Remove(this, &SceneController::OnDrag);
}

void SceneController::OnTouchStart(TouchEvtType evt) {
  if (evt != TouchEvtType::Down) return;
  if (Managers::UI().AnyPopupVisible() || Managers::Tutorial().IsTutorial) return;
  _isPress = true;
  _touchStartPos = PointerWorld();
  _pressingTime = 0;
  // Null when no furniture is under the pointer; CustomUpdate then times nothing although _isPress
  // is set.
  PressedFurniture = _touchController ? _touchController->GetTopPriorityObject<Furniture>() : nullptr;
}

void SceneController::OnTouched(TouchEvtType evt) {
  if (evt != TouchEvtType::Click) return;
  _isPress = false;
  if (Managers::Scene().CurrentSceneType != SceneType::OtherPlayer) HideRing();
}

void SceneController::OnDrag(TouchEvtType) {}

void SceneController::CustomUpdate() {
  if (!_isPress || !PressedFurniture) return;
  // The thresholds are compared with scaled time: 0.7 is passed after about 0.54 s of frame time
  // and 1.7 after about 1.31 s.
  _pressingTime += engine::Time::deltaTime() * kRainbowSpeed;
  if (_pressingTime > kPressingTimeThreshold) {
    if (UI_HousingProgress* ring = _housingProgressUI.Get()) {
      ring->Enable();
      // The fill starts near 0 when the ring appears and nears 1 at the trigger: a pressing time
      // of 1.2 gives 0.5.
      ring->FillAmount(std::max(0.0f, _pressingTime - kPressingTimeThreshold));
    }
  }
  if (_pressingTime > kTriggerTimeThreshold) {
    FireLongPress();
    return;
  }
  const engine::Vector2 now = PointerWorld();
  // Measured from the touch-down point and not from the last frame, so slow drift adds up: 0.09
  // across and 0.08 up make about 0.12 and end the press.
  if (std::hypot(now.x - _touchStartPos.x, now.y - _touchStartPos.y) > kTouchMoveThreshold) EndPress();
}

void SceneController::EndPress() {
  PressedFurniture = nullptr;
  _isPress = false;
  HideRing();
}

void SceneController::HideRing() {
  if (UI_HousingProgress* ring = _housingProgressUI.Get()) ring->Disable();
}

void SceneController::FireLongPress() {
  // Cleared before anything else, so the next frame cannot fire again even when the furniture is
  // gone and the method returns early.
  _isPress = false;
  HideRing();
  Furniture* furniture = PressedFurniture.Get();
  if (!furniture) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (CameraController* camera = Managers::Game().Camera.Get()) {
    engine::Vector3 target = furniture->gameObject()->transform().position();
    target.y -= 1.5f;
    camera->Focus(target, 0.2f, -1);
  }
  // Set before the popup opens, so that code run by the opening can already read which furniture
  // was held.
  LongPressedFurniture = PressedFurniture;
  PressedFurniture = nullptr;
  HideRing();
  Managers::UI().ShowPopup("MainHousing");
}

void SceneController::OnApplicationPause(bool paused) {
  const engine::DateTime now = engine::Engine::Get().clock.UtcNow();
  if (paused) {
    _pausedTime = engine::text::FormatDateTime(now);
    return;
  }
  // A resume with no earlier pause, or with a time that cannot be parsed, raises nothing. A pause
  // of 90 seconds raises eUnpaused with 90.
  if (!_pausedTime) return;
  const std::optional<engine::DateTime> then = engine::text::ParseDateTime(*_pausedTime);
  if (!then) return;
  const int seconds = static_cast<int>(engine::text::WholeSecondsBetween(*then, now));
  ObserverManager::Raise(Managers::Observer().eUnpaused, seconds);
}

// ---- the player's house and the visited one

void PlayerHouseSceneController::OnCreate() {
  SceneController::OnCreate();
  ObserverManager& o = Managers::Observer();
  // Touch handling follows the floor focus here: OnCreate binds no touches, Focused does and
  // Unfoused takes them away.
  o.eApartFloorFocus.Add(this, &PlayerHouseSceneController::Focused);
  o.eApartFloorUnfocus.Add(this, &PlayerHouseSceneController::Unfoused);
}

void PlayerHouseSceneController::OnDestroy() {
  // These two subscriptions belong to this class, so they are removed here; the base step then
  // releases the touches and the frame update.
  if (Managers::Instance()) {
    ObserverManager& o = Managers::Observer();
    o.eApartFloorFocus.Remove(this, &PlayerHouseSceneController::Focused);
    o.eApartFloorUnfocus.Remove(this, &PlayerHouseSceneController::Unfoused);
  }
  SceneController::OnDestroy();
}

void PlayerHouseSceneController::OnStart() {
  CommonStart();
  Managers::Housing().LoadFurniture();
  if (ReportsEntry()) Managers::Mission().ReceiveReport("PlayerHouse_Entry", 1, false);
}

void PlayerHouseSceneController::Focused() {
  // Unbinding first clears _touchBound, so BindTouch adds the handlers anew instead of returning
  // early. Repeated focus events still leave a single set bound.
  UnbindTouch();
  BindTouch();
}

void PlayerHouseSceneController::Unfoused() { UnbindTouch(); }

// ---- the visited town

std::vector<engine::Handle<SpecialDeco>>& OtherPlayerSceneController::SpecialDecoList() {
  // Created at the first call and returned by reference, so callers change the one shared list,
  // and a decoration can add itself before a controller exists.
  static std::vector<engine::Handle<SpecialDeco>> list;
  return list;
}

void OtherPlayerSceneController::OnCreate() {
  SceneController::OnCreate();
  // Touches are bound from creation on, with no floor focus to wait for; the base OnDestroy
  // unbinds them.
  BindTouch();
}

void OtherPlayerSceneController::OnStart() {
  CommonStart();
  Managers::OfflineReward().firstOfflineReward = false;
  Managers::Housing().LoadFurniture();
  // The callback runs later, when the scene may have been left. Capturing a handle instead of this
  // lets it notice that the controller is gone and do nothing.
  engine::Handle<OtherPlayerSceneController> self(this);
  DeferredCallHelper::DelayCallBack(
      0.55f,
      [self] {
        if (!self) return;
        if (CookwareController* cookware = self->_cookwareController.Get()) cookware->SetEnabled(true);
      },
      true);
}

// ---- a resident's house

void ResidentHouseController::OnStart() {
  // CommonStart is not called, so CustomUpdate is never registered from here and _registered stays
  // false. The house is built before DelayBuild is asked for, so the navigation build comes after
  // it.
  Managers::Game().AfterStart();
  BuildHouse();
  if (ReportsEntry()) Managers::Mission().ReceiveReport("Resident_House_Entry", 1, false);
  if (NavigationController* nav = Managers::Housing().NavController.Get()) nav->DelayBuild();
}

void ResidentHouseController::BuildHouse() {
  const std::string& name = Managers::Resident().SelectedResidentName;
  const std::vector<std::string> parts = engine::text::Split(name, '_');
  ResourceManager& resources = Managers::Resource();
  // The part after the first underscore picks the house and the part before it the character's
  // folder: "Foo_12" loads "ResidentHouse/ResidentHouse_12" and "GameObject/Foo/Foo_12". A name
  // without an underscore leaves the house suffix empty.
  resources.Instantiate("ResidentHouse/ResidentHouse_" + (parts.size() > 1 ? parts[1] : std::string()));
  engine::GameObject* parent = engine::GameObject::FindGlobal("Character Parent");
  engine::GameObject* character = resources.Instantiate("GameObject/" + parts.front() + "/" + name, parent);
  if (!character) return;
  // The character's ResidentController is destroyed, so that ResidentHouseCharacter takes its
  // place instead of running beside it.
  if (auto* resident = character->GetComponent<ResidentController>()) engine::Destroy(resident);
  character->AddComponent<ResidentHouseCharacter>();
  // Stays at the origin when the grid has no slot finder.
  engine::Vector2 pos{};
  if (WalkableSlotFinder* finder = Managers::Grid().WalkableSlotFinder.Get()) pos = finder->GetRandomPosition();
  character->transform().SetPosition({pos.x, pos.y, 0});
}

void ResidentHouseController::OnLeaveHouse() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  // During a tutorial the exit works only if the touch check accepts TutorialKey::None; the button
  // sound has played either way.
  if (!tutorial.IsTutorial || tutorial.ContainsKeyByTouch(TutorialKey::None))
    Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Main, InkSprite::Pattern_14, nullptr,
                                               nullptr);
}

// Leads back to the visited town instead of the player's own, and asks no tutorial.
void OtherResidentHouseController::OnLeaveHouse() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::OtherPlayer, InkSprite::Pattern_14,
                                             nullptr, nullptr);
}
