/*
 * Mirrors the running station mission on a button and hides it when there is none. Mission
 * reports, station openings and the return of the main screen all lead to UpdateMission, which
 * looks the mission up afresh, fills the icon, count and bar, then calls UpdateUIVisuals and
 * Enable. OnSeleted acts on the mission stored by the last such refresh.
 */
#include "restaurant/stations/panels/UI_CookwareMission.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/TranslateHandler.h"
#include "missions/MissionManager.h"
#include "missions/stations/RecipeMission.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareController.h"

namespace {

// Gives null when the controller, its OnMissionArea or the area's mission is missing, so callers
// need a single test.
Mission* RunningMission() {
  CookwareController* controller = Managers::Cookware().Controller.Get();
  CookwareArea* area = controller ? controller->OnMissionArea.Get() : nullptr;
  return area ? area->CurrentMission() : nullptr;
}

// An index past the list leaves the current sprite in place.
void SetSpriteName(engine::ui::Image* image, const std::vector<std::string>& sprites, std::size_t index) {
  if (image && index < sprites.size()) image->sprite = sprites[index];
}

}  // namespace

void UI_CookwareMission::Awake() {
  Disable();
  Managers::Mission().eMissionProgressReported.Add(this, [this](std::string, int32_t) { UpdateMission(); });
  Managers::Observer().eCookwareOpend.Add(this, &UI_CookwareMission::UpdateMission);
  // A station opened while a popup hid the main screen shows its mission once the screen is back.
  Managers::Observer().eEnableCameraUI.Add(this, &UI_CookwareMission::UpdateMission);
}

void UI_CookwareMission::OnDestroy() {
  // The managers may already be gone at shutdown, and then there is nothing to unsubscribe from.
  if (!Managers::Instance()) return;
  Managers::Mission().eMissionProgressReported.Remove(this);
  Managers::Observer().eCookwareOpend.Remove(this, &UI_CookwareMission::UpdateMission);
  Managers::Observer().eEnableCameraUI.Remove(this, &UI_CookwareMission::UpdateMission);
}

void UI_CookwareMission::UpdateMission() {
  Mission* mission = RunningMission();
  if (!mission || mission->CookwareName.empty()) {
    Disable();
    return;
  }
  _curMission = mission;
  const auto skin = DataFinder::Cookware().FindEquippedSkinBy(mission->CookwareName);
  if (engine::ui::Image* icon = _icon.Get(); icon && skin)
    icon->SetSprite(Managers::Resource().GetSprite(
        AtlasType::Icon, DataFinder::Cookware().FindModelCookwareSkinIdxBy(skin->Index).CodeName));
  // The floor of 1 keeps the division below valid. A goal of 5 with progress 3 gives "3/5" and a
  // fill of 0.6; a goal of 0 is shown as 1.
  const int32_t target = std::max(1, mission->CurSuccessCount);
  if (engine::ui::Text* count = _countTMP.Get()) count->SetText(fmt::format("{0}/{1}", mission->CurProgressCount, target));
  if (engine::ui::Image* fill = _progress.Get())
    fill->fillAmount = static_cast<float>(mission->CurProgressCount) / static_cast<float>(target);
  // This must follow the count text, because a completable mission replaces the numbers with the
  // reward label.
  UpdateUIVisuals();
  Enable();
  Managers::UI().SendToOpenPopup("CookwareMission", "Init");
}

void UI_CookwareMission::UpdateUIVisuals() {
  const Mission* mission = _curMission.Get();
  const bool completable = mission && mission->IsCompletable();
  SetSpriteName(_background.Get(), _backgroundSprites, completable ? 1 : 0);
  if (_completeEffect) _completeEffect->SetActive(completable);
  if (_completeDot) _completeDot->SetActive(completable);
  if (completable)
    if (engine::ui::Text* count = _countTMP.Get()) count->SetText(TranslateHandler::ReadText("Button_Reward"));
}

void UI_CookwareMission::Enable() {
  // While the main screen is hidden the button stays as it is; the eEnableCameraUI subscription
  // refreshes it later.
  if (!Managers::UI().IsMainUIActivated) return;
  if (RunningMission()) UI_Button::Enable();
  else Disable();
}

void UI_CookwareMission::OnSeleted() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The mission's type picks the path: a RecipeMission subscribes and then eSelected is raised,
  // and the return skips the popup. Other missions go on to TryShowPopup.
  if (auto* recipe = dynamic_cast<RecipeMission*>(_curMission.Get())) {
    recipe->Subscribe();
    ObserverManager::RaiseSlot(Managers::Observer().eSelected);
    return;
  }
  TryShowPopup();
}
