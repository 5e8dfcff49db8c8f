/*
 * Fills in one applicant's details and carries out the player's decision on it. Init stores the
 * box and the mode that OnConfirm and OnCancle later act on. Confirming either moves the resident
 * in at once on the selected plot or hands the applicant's model to the plot-choosing popup;
 * declining returns to the applicant list.
 */
#include "housing/residents/popups/ResidentDecisionView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/utils/EnumUtility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "housing/residents/popups/Box_SelectResident.h"
#include "housing/residents/popups/Popup_SelectResident.h"
#include "housing/residents/popups/Popup_SelectResidentArea.h"
#include "housing/residents/popups/ResidentTutorialHandler.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentSlot.h"

namespace {

void Write(engine::ui::Text* text, const std::string& value) { Managers::Font().WriteText(text, value); }

}  // namespace

// A null box is stored too, which leaves the old texts in place but makes OnConfirm and OnCancle
// do nothing.
void ResidentDecisionView::Init(Box_SelectResident* box, bool isOnlyPermission) {
  _selectedBox = box;
  _isOnlyPermission = isOnlyPermission;
  if (!box) return;
  const std::string& code = box->ModelData().CodeName;
  if (_icon)
    if (auto* image = _icon->GetComponent<engine::ui::Image>())
      image->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, code));
  // A box without a client record shows level 0.
  Write(_levelTMP, fmt::format("{0}", box->ClientData() ? box->ClientData()->Level : 0));
  Write(_nameTMP, TranslateHandler::ReadText(code));
  Write(_descTMP, TranslateHandler::ReadText(code + "_Content"));
  if (_cancleBtn) _cancleBtn->SetActive(!isOnlyPermission);
  if (Managers::Tutorial().ContainsKey(TutorialKey::InviteResident))
    if (auto* handler = gameObject()->GetComponentInParent<ResidentTutorialHandler>())
      handler->PromptTouchToButton(_inviteBtn, 212);
}

void ResidentDecisionView::OnConfirm() {
  Box_SelectResident* box = _selectedBox.Get();
  if (!box) return;
  // Copied, since the popups are closed before the model is handed on and the callback below must
  // not depend on the box.
  const Json_Model_Resident model = box->ModelData();
  ResidentManager& residents = Managers::Resident();
  UIManager& ui = Managers::UI();
  if (_isOnlyPermission) {
    // Without a plot the applicant stays in its slot: nobody is set up to live nowhere.
    if (Furniture_ResidentArea* area = residents.SelectedResidentArea.Get()) {
      const auto type = Murkhollow::Utils::EnumUtility::FindMember<ResidentType>(model.CodeName);
      // A CodeName that matches no ResidentType gives a null resident: nobody is connected and the
      // slot gets no cooldown, yet the popups still close.
      if (ResidentController* resident = type ? Managers::Pool().GetResident(*type) : nullptr) {
        // The resident receives its model before the plot is connected to it. The cooldown and the
        // mission report follow only once that has happened, so a failed attempt uses up no
        // applicant.
        resident->Init(model);
        resident->Disable();
        area->ResidentConnected(resident);
        box->SetCoolTime();
        Managers::Mission().ReceiveReport("Resident_Invite", 1, false);
      }
    }
    ui.HideAllPopup();
    if (Managers::Tutorial().IsTutorial) ui.HideCameraUI();
    return;
  }
  // Checked before any popup closes, so a refusal leaves the applicant's details open and the
  // decision can be made again later.
  if (residents.EmptyResidentAreaQty() == 0) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
    ui.ShowPopup("NotEnoughResidentArea");
    return;
  }
  ui.HideAllPopup();
  // The model is set through the callback, on the popup instance that is being shown.
  ui.ShowPopupThen<Popup_SelectResidentArea>(
      "SelectResidentArea", [model](Popup_SelectResidentArea& select) { select.ModelResident = model; });
}

void ResidentDecisionView::OnCancle() {
  Box_SelectResident* box = _selectedBox.Get();
  if (!box) return;
  // The record is taken before the cooldown starts, so the status below goes to the applicant
  // being declined. The list is shown last and therefore reads the finished state.
  const auto client = box->ClientData();
  box->SetCoolTime();
  if (client) client->SetStatus(ResidentStatus::Visitable);
  if (auto* popup = gameObject()->GetComponentInParent<Popup_SelectResident>()) popup->ShowResidentApplicantsView();
}
