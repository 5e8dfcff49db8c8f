/*
 * Shows the player's level and pulses while a level-up is ready. Awake makes sure of the label,
 * the heart effect and the pulse, which Init and CheckCompleteable then use, so it has to run
 * first. Start and LevelUpComplete both call these two, the latter before it reports the new
 * level.
 */
#include "missions/levelup/ExpController.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/MissionManager.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"

void ExpController::Awake() {
  if (!_levelTMP) _levelTMP = popup_layout::AddLabel(gameObject(), "Txt_Level", {0, 0}, {120, 60});
  if (!_burstingHeartEffect) {
    _burstingHeartEffect = engine::GameObject::Create("BurstingHeart", gameObject());
    _burstingHeartEffect->SetActive(false);
  }
  Managers::Game().EXPController = this;
  _punchAnimation = engine::tween::PunchScale(transform(), {0.1f, 0.1f, 0}, 1.0f, 2, 1);
  // Without auto-kill the one tween can be played and rewound again and again; OnDestroy ends it.
  _punchAnimation->SetLoops(-1)->SetAutoKill(false)->SetTarget(this);
  _punchAnimation->Rewind();
}

void ExpController::Start() {
  Init();
  CheckCompleteable();
}

void ExpController::OnDestroy() {
  if (_punchAnimation) _punchAnimation->Kill();
  _punchAnimation.reset();
}

void ExpController::Init() {
  _savedLevel = _curLevel = PlayerLevelOr(0);
  _levelTMP->SetText(fmt::format("{0}", _curLevel));
  Managers::Font().SetupFont(*_levelTMP);
}

void ExpController::CheckCompleteable() {
  LevelUpMissionManager& levelUp = Managers::LevelUpMission();
  const bool ready = levelUp.CheckLevelUpable() && !levelUp.IsMaxLevel;
  if (_punchAnimation) {
    // Rewinding, unlike a pause, brings the display back to its resting scale instead of leaving
    // it in mid-punch.
    if (ready) _punchAnimation->Play();
    else _punchAnimation->Rewind();
  }
  if (_burstingHeartEffect) _burstingHeartEffect->SetActive(ready);
}

void ExpController::LevelUpComplete() {
  Init();
  CheckCompleteable();
  Managers::Mission().ReceiveReport("Play_Level", 0);
}

void ExpController::SyncExp() {
  // Shows the level that the last Init read; the player row is not read again here.
  _levelTMP->SetText(fmt::format("{0}", _curLevel));
  // A std::queue has no clear, so swapping it with an empty one drops what is waiting.
  std::queue<int32_t>().swap(_expQueue);
}
