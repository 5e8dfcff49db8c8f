/*
 * Lets the player place the accepted applicant, ModelResident, on an empty plot in the world.
 * OnEnable marks the empty plots and starts ListenLater, which subscribes OnTouched after a short
 * touch block. A click on an empty plot goes to PlaceResidentToArea, which connects the resident,
 * updates the records and closes all popups. EndChoosing undoes the marks and the housing mode,
 * while OnDisable undoes the touch block and the subscription.
 */
#include "housing/residents/popups/Popup_SelectResidentArea.h"

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/AudioManager.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/utils/EnumUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/FindInScenes.h"
#include "housing/HousingManager.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "world/camera/CameraController.h"

void Popup_SelectResidentArea::OnEnable() {
  SystemPopup::OnEnable();
  if (!Managers::Instance()) return;
  CameraController* camera = Managers::Game().Camera.Get();
  for (const auto& handle : Managers::Resident().ResidentAreaList) {
    Furniture_ResidentArea* area = handle.Get();
    // Plots that are gone or already have a resident get no arrow and no camera focus, since they
    // cannot be chosen.
    if (!area || area->HasResident()) continue;
    area->EnableArrow();
    if (camera) camera->Focus(area->transform().position(), 0.5f, camera->CurrentOrthographicSize());
  }
  TutorialManager& tutorial = Managers::Tutorial();
  // In the invitation lesson the guide points at a plot and the camera is not freed for dragging.
  // Outside it, the popup turns on dragging and housing mode and raises the start event.
  if (tutorial.ContainsKey(TutorialKey::InviteResident)) {
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(true);
    if (auto* area = engine::FindInLoadedScenes<Furniture_ResidentArea>(false)) {
      tutorial.ShowTouchGuide(area->gameObject(), 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
      tutorial.ShowGuideTextWithTarget(area->gameObject(), 210, 200, 200);
    }
  } else {
    if (camera) camera->CanDragMove = true;
    Managers::Housing().IsHousing = true;
    ObserverManager::Raise(Managers::Observer().eResidentStart);
  }
  // Any earlier wait is stopped first, so two routines cannot both subscribe OnTouched.
  StopRoutine(_listen);
  _listen = StartRoutine(ListenLater());
}

engine::Routine Popup_SelectResidentArea::ListenLater() {
  // Touches are blocked during the wait and OnTouched is added only afterwards, so a tap made just
  // after opening cannot pick a plot.
  Managers::Game().SetIsTouchBlock(true);
  co_await engine::WaitSeconds(kTouchDelay);
  Managers::Game().SetIsTouchBlock(false);
  Managers::Input().OnIgnoreUITouchAction.Add(this, &Popup_SelectResidentArea::OnTouched);
  _isListening = true;
}

void Popup_SelectResidentArea::OnDisable() {
  if (!Managers::Instance()) return;
  // If the wait is cut short, its own unblocking line is never reached, so the block is lifted
  // here. The test has to come before StopRoutine, which ends the very state it asks about.
  if (_listen.IsRunning()) Managers::Game().SetIsTouchBlock(false);
  StopRoutine(_listen);
  Managers::Input().OnIgnoreUITouchAction.Remove(this, &Popup_SelectResidentArea::OnTouched);
  _isListening = false;
}

// The first plot among the colliders under the pointer decides. With hits of a plain collider, an
// occupied plot and an empty plot, the first is skipped, the second ends the loop, and the
// "SelectSite" message appears without the third being looked at. A click that hits nothing gives
// no message.
void Popup_SelectResidentArea::OnTouched(TouchEvtType evt) {
  if (evt != TouchEvtType::Click) return;
  const engine::Vector3 at = HousingManager::PointerWorld();
  const std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapPointAll(at.xy(), _interactiveMask);
  if (hits.empty()) return;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    auto* area = hits[i]->gameObject()->GetComponentInParent<Furniture_ResidentArea>();
    if (!area) continue;
    engine::Debug::Log("!!! resident slot " + std::to_string(i));
    if (!area->HasResident()) {
      PlaceResidentToArea(area);
      return;
    }
    break;
  }
  Managers::Game().SendMessage(TranslateHandler::ReadText("SelectSite"));
}

void Popup_SelectResidentArea::PlaceResidentToArea(Furniture_ResidentArea* area) {
  if (_isHide || !area) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_ResidentAreaDeploy);
  // The code name must match a ResidentType member and the pool must supply a resident. Both are
  // settled before any record is touched, so a failure here leaves the plot and the saves as they
  // were.
  const auto type = Murkhollow::Utils::EnumUtility::FindMember<ResidentType>(ModelResident.CodeName);
  ResidentController* resident = type ? Managers::Pool().GetResident(*type) : nullptr;
  if (!resident) return;
  // The resident is set up with its model before the plot receives it, so ResidentConnected gets a
  // filled one.
  resident->Init(ModelResident);
  resident->Disable();
  area->ResidentConnected(resident);
  DataManager& data = Managers::Data();
  if (auto friendEntry = DataFinder::Library().FindClientFriendBy(ModelResident.CodeName);
      friendEntry && friendEntry->CurrentCount <= 0) {
    friendEntry->CurrentCount = 1;
    data.Save(StorableDataType::Collect_Friend, false);
  }
  // The applicant's slot is found by the same code name and starts its cool-down now, at
  // placement, not when the applicant was accepted.
  if (auto slot = DataFinder::Resident().FindResidentSlotBy(ModelResident.CodeName)) slot->SetCoolTime();
  data.Save(StorableDataType::ResidentSlot, false);
  Managers::Mission().ReceiveReport("Resident_Invite", 1, false);
  if (Json_Client_Player* player = data.PlayerData()) player->Count_ResidentInvite += 1;
  data.Save(StorableDataType::Player, false);
  // Closing comes last, after the records are changed and saved, because it ends this popup too.
  Managers::UI().HideAllPopup();
}

// Ends the choosing for all plots, including the one just filled, so no arrow stays behind. The
// end event is raised last, when the selection, camera drag and housing mode are already reset for
// its listeners.
void Popup_SelectResidentArea::EndChoosing() {
  if (!Managers::Instance()) return;
  for (const auto& handle : Managers::Resident().ResidentAreaList)
    if (Furniture_ResidentArea* area = handle.Get()) area->DisableArrow();
  Managers::Resident().SelectedResidentArea.Reset();
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->CanDragMove = false;
  Managers::Housing().IsHousing = false;
  ObserverManager::Raise(Managers::Observer().eResidentEnd);
}

void Popup_SelectResidentArea::ForcedHide() {
  // A popup that is already hidden skips EndChoosing, so a forced hide does not raise the end
  // event again for it.
  if (!_isHide) EndChoosing();
  PopupBase::ForcedHide();
}

void Popup_SelectResidentArea::Register() {
  PopupFacility::RegisterFactory("Popup_SelectResidentArea", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("SelectResidentArea", {800, 200});
    layout.root->AddComponent<Popup_SelectResidentArea>();
    AddCodeLabel(layout.container, "Txt_Guide", {0, 0}, {700, 80}, "SelectResidentArea_Guide");
    AddButton(layout.container, "Btn_Close", {340, 60}, "Close", OnPopup(layout.root.get(), &Popup_SelectResidentArea::OnHide));
    return std::move(layout.root);
  });
}
