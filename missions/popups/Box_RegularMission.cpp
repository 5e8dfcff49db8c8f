/*
 * Builds a mission row in code and keeps it in step with its shared client record. Init binds the
 * record and finds its model row; UpdateText then redraws the texts and fill and runs CheckState
 * for the buttons and CheckCondition for the level lock. Each change event of the record takes the
 * same path. Both buttons lead to OnSelected, which claims or goes to the mission depending on the
 * record's state.
 */
#include "missions/popups/Box_RegularMission.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/MissionDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/math/BigNumber.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/MissionState.h"
#include "missions/mentor/GameMentor.h"
#include "missions/popups/Popup_DailyMission.h"
#include "data/DataManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_DailyMission.h"
#include "state/records/Json_Client_Player.h"

namespace {

// Wraps a method as a click handler that holds a handle, not a bare pointer, so a click arriving
// after the box is destroyed does nothing.
std::function<void()> OnBox(Box_RegularMission* box, void (Box_RegularMission::*method)()) {
  const engine::Handle<Box_RegularMission> h(box);
  return [h, method] {
    if (Box_RegularMission* b = h.Get()) (b->*method)();
  };
}

void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

Box_RegularMission* Box_RegularMission::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {760, 150});
  go->AddComponent<engine::ui::Image>();
  auto* box = go->AddComponent<Box_RegularMission>();
  box->_canvasGroup = go->AddComponent<engine::ui::CanvasGroup>();
  box->_descriptionTMP = AddLabel(go, "Txt_Description", {-120, 35}, {460, 50});
  box->_progressBar = AddPanel(go, "ProgressBar", {-120, -25}, {460, 30});
  box->_fill = AddPanel(box->_progressBar, "Img_Fill", {0, 0}, {460, 30})->AddComponent<engine::ui::Image>();
  box->_successCountTMP = AddLabel(box->_progressBar, "Txt_SuccessCount", {0, 0}, {200, 30});
  box->_rewardTMP = AddLabel(go, "Txt_Reward", {170, 35}, {160, 40});
  // The two buttons share one place and one handler; CheckState shows at most one of them.
  box->_btnComplete = AddButton(go, "Btn_Complete", {290, 0}, "Button_Complete", OnBox(box, &Box_RegularMission::OnSelected));
  box->_btnGoto = AddButton(go, "Btn_Goto", {290, 0}, "Button_Goto", OnBox(box, &Box_RegularMission::OnSelected));
  box->_complete = AddPanel(go, "Complete", {290, 0}, {140, 100});
  box->_complete->AddComponent<engine::ui::Image>()->sprite = "Mission_Complete";
  box->_lockPanel = AddPanel(go, "LockPanel", {0, 0}, {760, 150});
  box->_lockPanel->AddComponent<engine::ui::Image>()->color = engine::Color(0, 0, 0, 0.6f);
  box->_reqLevelTMP = AddLabel(box->_lockPanel, "Txt_ReqLevel", {0, 0}, {300, 50});
  box->_lockPanel->SetActive(false);
  box->_complete->SetActive(false);
  return box;
}

// A key not listed gives 0, which means no level requirement.
int32_t Box_RegularMission::RequiredLevel(std::string_view codeName) {
  if (codeName == "Resident_Gift") return 5;
  if (codeName == "Visit_FriendHouse") return 6;
  if (codeName == "Catching_Enemy" || codeName == "Merge_Mission_Clear") return 3;
  if (codeName == "Delivery") return 8;
  return 0;
}

void Box_RegularMission::OnDestroy() { Unsubscribe(); }

// The record is shared and can outlive the box, so a listener left on it would call into a
// destroyed box. Does nothing while no record is bound.
void Box_RegularMission::Unsubscribe() {
  if (ClientData) ClientData->eChanged.Remove(this);
}

// Looked up on first use and again whenever the handle has gone empty. The result can be null, so
// callers check it.
Popup_DailyMission* Box_RegularMission::Popup() {
  if (!_dailyMissionPopup)
    _dailyMissionPopup =
        engine::Handle<Popup_DailyMission>(Managers::UI().PopupInstance<Popup_DailyMission>("Popup_DaliyMission"));
  return _dailyMissionPopup.Get();
}

void Box_RegularMission::Init(const std::shared_ptr<Json_Client_DailyMission>& data) {
  Popup();
  // CheckState turns raycasts off for a claimed mission; a box that is filled again has to take
  // touches once more.
  if (_canvasGroup) {
    _canvasGroup->interactable = true;
    _canvasGroup->blocksRaycasts = true;
  }
  Show(_complete, false);
  Show(_progressBar, true);
  // Must come before ClientData is replaced, since it removes the listener from the record bound
  // at that moment.
  Unsubscribe();
  ClientData = data;
  ModelData = DataFinder::Mission().FindModelDailyMissionIdxBy(data ? data->Index : 0);
  // Without a record the box stays unbound: no text is redrawn and no listener is added.
  if (!ClientData) return;
  UpdateText(ClientData.get());
  ClientData->eChanged.Add(this, [this](Json_Client_DailyMission* row) { UpdateText(row); });
}

void Box_RegularMission::UpdateText(Json_Client_DailyMission* data) {
  if (!data) return;
  // The "Clear_AllDailyMission" mission shares the description text of "Clear_DailyMission"; other
  // missions use their own key.
  const std::string_view code = ModelData.CodeName == "Clear_AllDailyMission" ? std::string_view("Clear_DailyMission")
                                                                                : std::string_view(ModelData.CodeName);
  _descriptionTMP->SetText(TranslateHandler::ReadText(code));
  _successCountTMP->SetText(fmt::format("{0}/{1}", data->CurrentCount, ModelData.SuccessCount));
  // The zero test on SuccessCount prevents a division by zero. A count of 3 out of 4 fills 0.75 of
  // the bar.
  _fill->fillAmount = data->CurrentCount == 0 || ModelData.SuccessCount == 0
                          ? 0.0f
                          : static_cast<float>(data->CurrentCount) / static_cast<float>(ModelData.SuccessCount);
  _rewardTMP->SetText(TranslateHandler::GetPriceText(static_cast<MoneyType>(ModelData.Currency),
                                                     engine::BigNumber(static_cast<int64_t>(ModelData.Quantity))));
  // The order matters: CheckState may show a button and the lock then hides it. The other way
  // round, a locked mission would still show its go-to button.
  CheckState();
  CheckCondition();
}

// which indexes two-entry arrays, so it must be 0 (in progress) or 1 (goal reached or claimed).
void Box_RegularMission::SetColors(int32_t which) {
  if (_fill) _fill->color = _progressColor[which];
  if (_successCountTMP) _successCountTMP->color = _countColor[which];
}

// Sets the in-progress look first, then overrides it for a claimed (Complete) or claimable
// (Complatable) record.
void Box_RegularMission::CheckState() {
  Show(_btnComplete->gameObject(), false);
  Show(_btnGoto->gameObject(), true);
  SetColors(0);
  if (!ClientData) return;
  if (ClientData->State == static_cast<int32_t>(MissionState::Complete)) {
    Show(_btnComplete->gameObject(), false);
    Show(_btnGoto->gameObject(), false);
    Show(_complete, true);
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
    SetColors(1);
  } else if (ClientData->State == static_cast<int32_t>(MissionState::Complatable)) {
    Show(_btnComplete->gameObject(), true);
    Show(_btnGoto->gameObject(), false);
    SetColors(1);
  }
}

void Box_RegularMission::CheckCondition() {
  const int32_t level = RequiredLevel(ModelData.CodeName);
  // "Delivery" needs level 8, so a level 7 player gets the lock and a level 8 player does not.
  if (PlayerLevelOr(0) < level) SetLock(level);
  else SetUnlock();
}

void Box_RegularMission::SetLock(int32_t level) {
  Show(_lockPanel, true);
  _reqLevelTMP->SetText(TranslateHandler::ConvertLvText("LvOpen", level));
  Show(_btnComplete->gameObject(), false);
  Show(_btnGoto->gameObject(), false);
}

// Leaves the buttons alone, because CheckState has already set them for the current state.
void Box_RegularMission::SetUnlock() { Show(_lockPanel, false); }

// The state is read at the moment of the tap, so the choice does not depend on which button was
// drawn.
void Box_RegularMission::OnSelected() {
  if (ClientData && ClientData->State == static_cast<int32_t>(MissionState::Complatable)) Complete();
  else Goto();
}

void Box_RegularMission::Goto() {
  if (Popup_DailyMission* popup = Popup()) popup->Hide();
  Managers::Game().SetIsTouchBlock(true);
  // The key is copied and the delayed call uses nothing else of the box, which may be refilled or
  // destroyed by then.
  const std::string key = ModelData.CodeName;
  engine::tween::DelayedCall(kGotoDelay, [key] {
    // The managers may be gone when the delay ends; otherwise the touch block is lifted before the
    // guidance starts, whether or not a mentor exists.
    if (!Managers::Instance()) return;
    Managers::Game().SetIsTouchBlock(false);
    if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartMentoring(key);
  });
}

void Box_RegularMission::Complete() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Complete002);
  if (ModelData.Category == "Sub" || ModelData.Category == "Daily")
    Managers::Mission().ReceiveReport("Clear_DailyMission", 1);
  if (ClientData) {
    ClientData->Complete();
    UpdateText(ClientData.get());
  }
  // Sorting comes last so that the pages are ordered by the state after the claim.
  if (Popup_DailyMission* popup = Popup()) popup->SortMission();
}
