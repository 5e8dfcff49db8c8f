/*
 * Draws one mission's state and carries a finished mission through its stamp animation to the
 * bookkeeping behind it. Init picks the locked or unlocked look and refreshes count, label and
 * button. OnComplete starts the animation, whose callbacks lead to StampSeal and then Completed,
 * where the mission object, the mission manager and the log are updated. The stamp's active flag
 * doubles as the busy state that keeps a second run out. The package check is handed to the owning
 * popup.
 */
#include "account/profile/Box_ProfileMission.h"

#include <fmt/format.h>

#include "account/profile/Popup_Profile.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/TutorialManager.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

void PlaySound(Sound sound) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(sound);
}

void SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Walks up from the box's parent. The result is null when the box sits outside a profile popup,
// and callers must allow for that.
Popup_Profile* OwnerPopup(const engine::GameObject* box) {
  for (engine::GameObject* go = box ? box->parent() : nullptr; go; go = go->parent())
    if (auto* popup = go->GetComponent<Popup_Profile>()) return popup;
  return nullptr;
}

}  // namespace

void Box_ProfileMission::OnDestroy() {
  // The tweens work on the stamp's transform, so they must not run on after the box is gone.
  if (_clearSeq) _clearSeq->Kill();
  _clearSeq.reset();
}

bool Box_ProfileMission::IsStampActivated() const {
  const engine::GameObject* stamp = _clearStamp.Get();
  return stamp && stamp->activeSelf();
}

void Box_ProfileMission::Init(LevelUpMissionData* mission, int num) {
  _missionNum = num;
  // Both panels go off first, so a box can be filled again with the other state.
  SetActive(_lockPanel, false);
  SetActive(_unlockPanel, false);
  _isLock = mission == nullptr;
  _missionData = mission;
  if (_isLock) {
    SetActive(_lockPanel, true);
    if (engine::ui::Text* lv = _lockLvTMP.Get()) lv->SetText(TranslateHandler::ConvertLvText("Lv", _requireLv));
  } else {
    SetActive(_unlockPanel, true);
    if (engine::ui::Text* name = _nameTMP.Get()) name->SetText(TranslateHandler::ReadText(mission->MissionName));
    // Must come first: the label and the button below both read CurrentCount.
    CheckOtherMissionCount();
    UpdateProgress();
    CheckComplete();
  }
  for (const auto* label : {&_lockLvTMP, &_nameTMP, &_progressCountTMP})
    if (engine::ui::Text* t = label->Get()) Managers::Font().SetupFont(*t);
}

// These two missions take their count from the current game data, so it is copied into the mission
// object when Init runs.
void Box_ProfileMission::CheckOtherMissionCount() {
  if (!_missionData) return;
  if (_missionData->MissionName == "Deploy_Furniture") {
    _missionData->CurrentCount = Managers::Data().DecoPoint;
  } else if (_missionData->MissionName == "Expansion") {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    // An expansion count of 4 gives 3 done; with no player record the result is 1 - 1 = 0.
    _missionData->CurrentCount = (player ? player->MainExpansionCount : 1) - 1;
  }
}

void Box_ProfileMission::UpdateProgress() {
  if (_isLock || !_missionData) return;
  engine::ui::Text* label = _progressCountTMP.Get();
  if (!label) return;
  label->SetText(TranslateHandler::ConvertValue(engine::BigNumber(_missionData->CurrentCount)) + "/" +
                 TranslateHandler::ConvertValue(engine::BigNumber(_missionData->SuccessCount)));
}

void Box_ProfileMission::CheckComplete() {
  if (_isLock || !_missionData || IsStampActivated()) return;
  SetActive(_btnComplete, false);
  SetActive(_clearMark, false);
  // A completed mission does not show the button, whatever its counts; otherwise 5 of 5 is already
  // enough.
  if (_missionData->Complete)
    SetActive(_clearMark, true);
  else if (_missionData->CurrentCount >= _missionData->SuccessCount)
    SetActive(_btnComplete, true);
}

void Box_ProfileMission::OnComplete() {
  // The counts are not compared here; CheckComplete shows the complete button only for a reached
  // target.
  if (_isLock || !_missionData || IsStampActivated()) return;
  PlaySound(Sound::Effect_Button);
  CompleteAnim();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::LevelUp)) {
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(false);
  }
}

void Box_ProfileMission::CompleteAnim() {
  SetActive(_btnComplete, false);
  engine::GameObject* stamp = _clearStamp.Get();
  // Without a stamp there is nothing to animate, so sealing and bookkeeping follow at once.
  if (!stamp) {
    StampSeal();
    Completed();
    return;
  }
  stamp->SetActive(true);
  engine::Transform& t = stamp->transform();
  // Read before the stamp is moved to its start point; the drop ends here.
  const engine::Vector3 home = t.localPosition();
  t.SetLocalPosition({80, 160, 0});
  // The callbacks look the box up through this handle when they fire, and do nothing if it is
  // gone.
  const engine::Handle<engine::GameObject> self(gameObject());
  auto call = [self](void (Box_ProfileMission::*step)()) {
    return [self, step] {
      if (!self) return;
      if (auto* box = self->GetComponent<Box_ProfileMission>()) (box->*step)();
    };
  };
  namespace tw = engine::tween;
  _clearSeq = tw::MakeSequence();
  _clearSeq->Append(tw::LocalMove(t, home, 0.3f)->SetEase(tw::Ease::InBack));
  _clearSeq->AppendCallback(call(&Box_ProfileMission::StampSeal));
  _clearSeq->Append(tw::PunchPosition(t, {3, 3, 3}, 0.5f, 25, 1)->SetEase(tw::Ease::OutBack));
  _clearSeq->Append(tw::LocalMove(t, home + engine::Vector3{20, 40, 0}, 0.3f));
  // The lift leaves the stamp (20, 40) away from home. It is put back because the next run reads
  // its home from the current position and would otherwise drift.
  _clearSeq->AppendCallback([self, home, call] {
    if (!self) return;
    if (engine::GameObject* s = self->GetComponent<Box_ProfileMission>()->_clearStamp.Get())
      s->transform().SetLocalPosition(home);
    call(&Box_ProfileMission::Completed)();
  });
}

void Box_ProfileMission::StampSeal() {
  PlaySound(Sound::Effect_Stamp);
  SetActive(_clearMark, true);
  if (engine::ParticleSystem* effect = _clearEffect.Get()) effect->Play();
}

void Box_ProfileMission::Completed() {
  _clearSeq.reset();
  SetActive(_clearStamp, false);
  Popup_Profile* popup = OwnerPopup(gameObject());
  if (Managers::Tutorial().IsTutorial && popup) popup->TutorialHide();
  if (!_missionData) return;
  _missionData->Complete = true;
  const std::string missionName = _missionData->MissionName;
  Managers::LevelUpMission().CompleteMission(missionName);
  if (ServerManager* server = Managers::Server()) {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    server->OnLog("PlayTime", fmt::format("{0} / {1}", PlayerLevelOr(0), missionName),
                  engine::text::FormatGeneral(player ? player->PlayTime : 0.0), false);
  }
  CheckSendEvent();
  if (popup) {
    const engine::Handle<engine::GameObject> self(gameObject());
    // Stored on the popup, so a second stamp before closing replaces the first callback and one
    // check runs.
    popup->_packageCallback = [self] {
      if (!self) return;
      if (auto* box = self->GetComponent<Box_ProfileMission>()) box->CheckPackageOpen();
    };
  }
}

void Box_ProfileMission::CheckSendEvent() {
  const int32_t level = PlayerLevelOr(0);
  if (level < 1 || level > 4) return;
  // With _missionNum 0 at level 2 this sends "level_2_mission1".
  if (SDKManager* sdk = Managers::Sdk())
    sdk->SendEvent(fmt::format("level_{0}_mission{1}", level, _missionNum + 1), true, true);
}

void Box_ProfileMission::CheckPackageOpen() {
  if (Managers::UI().IsPopupVisible("LevelUpBonus")) return;
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->Level < 3 || player->IAP_Open_ADSale_Level3) return;
  const ShopDataHandler& shop = DataFinder::Shop();
  // Both rows must exist with a Buy other than 0; one miss ends the check. Row 1005 below must
  // also have a State other than 1.
  for (int32_t index : {1002, 1004}) {
    const auto row = shop.FindClientShopPackageBy(index);
    if (!row || row->Buy == 0) return;
  }
  const auto row1005 = shop.FindClientShopPackageBy(1005);
  if (!row1005 || row1005->State == 1 || row1005->Buy == 0) return;
  // Set and saved before the popup opens, so the early return above keeps this from running twice
  // for a player.
  player->IAP_Open_ADSale_Level3 = true;
  Managers::Data().Save(StorableDataType::Player, false);
  Managers::UI().ShowPopupWith("IAPOpen", 1004, std::function<void()>());
}
