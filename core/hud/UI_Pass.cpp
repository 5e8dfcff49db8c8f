/*
 * Drives the pass button: whether it shows, its notice badge, its press and the effect of event
 * currency flying to it. Start and Enable both apply the level test and then refresh the badge,
 * while the tutorial test belongs to Enable alone. Showing and hiding keep _isActivated in step
 * with the game object.
 */
#include "core/hud/UI_Pass.h"

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "events/AttendEventManager.h"
#include "events/PassManager.h"
#include "events/TokenEventManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "missions/TutorialManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"

void UI_Pass::Awake() {
  UI_Currency::Awake();
  Managers::UI().Pass = this;
}

void UI_Pass::Start() {
  UI_Button::Start();
  // The fallback level 1 lies below kMinLevel, so without a known level the button starts hidden.
  if (PlayerLevelOr(1) < kMinLevel) Disable();
  else CheckNotice();
}

void UI_Pass::CheckNotice() {
  engine::GameObject* notice = _notice.Get();
  // Hidden first, so a badge left from an earlier call goes out when no test holds now.
  if (notice) notice->SetActive(false);
  PassManager& passes = Managers::Pass();
  TokenEventManager& tokens = Managers::TokenEvent();
  // Every test runs, in this order.
  const bool tests[] = {passes.CheckLevelPassRewardNotice(),
                        passes.CheckCookwarePassRewardNotice(),
                        passes.PassMissionNotice,
                        passes.PassRewardNotice,
                        tokens.CheckBonusRewardNotice(std::nullopt),
                        tokens.CheckAdNotice(std::nullopt),
                        Managers::AttendEvent().CheckNotice(std::nullopt),
                        DataFinder::Remodeling().IsRemodelingEventMissionRewardable()};
  // The results are already in the array, so this short circuit skips no check.
  bool any = false;
  for (bool t : tests) any = any || t;
  if (any && notice) notice->SetActive(true);
}

void UI_Pass::Enable() {
  if (PlayerLevelOr(1) < kMinLevel) return;
  const TutorialManager& tutorial = Managers::Tutorial();
  // Refusing here leaves the button as it was; it does not hide one already shown.
  if (tutorial.IsTutorial && !tutorial.ContainsKey(TutorialKey::SeasonPass)) return;
  _isActivated = true;
  gameObject()->SetActive(true);
  CheckNotice();
}

void UI_Pass::Disable() {
  _isActivated = false;
  if (engine::ParticleSystem* effect = _attractedEffect.Get()) effect->Stop();
  gameObject()->SetActive(false);
}

void UI_Pass::TryShowPopup() {
  if (!CanTakePress()) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // Without a press animation there is nothing to wait for, so the popup opens at once.
  if (_touchadSeq) _touchadSeq->Restart();
  else ShowPopup();
}

std::string UI_Pass::EventSpriteName(const std::string& eventCode) {
  std::string code = eventCode;
  constexpr std::string_view kEvent = "Event_";
  // Removes every match, searching on from the cut: "Event_A_Event_B" becomes "A_Event_B", then
  // "A_B", and the sprite name is "EventCurrency_A_B".
  for (std::size_t at = code.find(kEvent); at != std::string::npos; at = code.find(kEvent, at)) code.erase(at, kEvent.size());
  return "EventCurrency_" + code;
}

void UI_Pass::ShotEffect(const std::string& eventCode, int value) {
  if (engine::ParticleSystem* effect = _attractedEffect.Get()) {
    const auto sprite = Managers::Resource().GetSprite(AtlasType::Icon, EventSpriteName(eventCode));
    // A sprite that isn't found clears the name, so the effect doesn't keep the previous event's
    // icon.
    effect->sprite = sprite ? sprite->name : std::string();
  }
  Shot(engine::BigNumber(value), nullptr);
}
