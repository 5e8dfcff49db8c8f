#include "housing/house/UI_PlayerHouseButton.h"

#include <any>
#include <tuple>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "missions/MissionManager.h"
#include "state/records/Json_Client_Furniture.h"

void UI_PlayerHouseButton::Awake() {
  OtherPlayer = Managers::Scene().CurrentSceneType == SceneType::OtherPlayer;
  Managers::UI().PlayerHouseBtn = this;
}

void UI_PlayerHouseButton::EnableButton(engine::Vector3 targetPos, bool isLock) {
  _isLock = isLock;
  if (isLock && OtherPlayer) {
    DisableButton();
    return;
  }
  if (engine::GameObject* face = _enterableBtn.Get()) face->SetActive(!isLock);
  if (engine::GameObject* face = _lockedBtn.Get()) face->SetActive(isLock);
  if (engine::GameObject* parent = _btnParent.Get()) parent->transform().SetPosition(targetPos);
}

void UI_PlayerHouseButton::DisableButton() {
  if (engine::GameObject* face = _enterableBtn.Get()) face->SetActive(false);
  if (engine::GameObject* face = _lockedBtn.Get()) face->SetActive(false);
}

int UI_PlayerHouseButton::LockType() {
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    if (!row || row->Category != 0) continue;
    auto owned = DataFinder::Furniture().FindClientFurnitureBy(row->CodeName, false);
    if (owned && owned->Owned) return 1;
  }
  return 0;
}

void UI_PlayerHouseButton::EnterTheHouse() {
  if (_isClick) return;
  _isClick = true;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!_isLock) {
    if (!OtherPlayer) Managers::Mission().ReceiveReportAccumulation("Player_House_Entry", 1, false);
    Managers::UI().PlayTransitionWithSceneLoad(TransitionType::ShrinkingCircle,
                                               OtherPlayer ? SceneType::OtherPlayerHouse : SceneType::PlayerHouse,
                                               InkSprite::Pattern_14, nullptr, nullptr);
    return;
  }
  if (!OtherPlayer) {
    const int type = LockType();
    Managers::UI().ShowPopup("LockPlayerHouse", [type] {
      SendPopupInit(Managers::UI().Popups().Instance("Popup_LockPlayerHouse"), type);
    });
  }
  DisableButton();
  _isClick = false;
}
