#include "housing/residents/popups/Popup_ResidentWaitingAD.h"

#include <string>
#include <utility>

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Text.h"
#include "housing/residents/popups/Box_SelectResident.h"
#include "server/AdvertisingManager.h"

void Popup_ResidentWaitingAD::Init(Box_SelectResident* box) {
  _selectedResident = box;
  _isUpdating = true;
  if (_adTimeTMP) {
    std::string text(1, '-');
    text.append(TranslateHandler::ConvertTimeOneText("Minutes", 30));
    _adTimeTMP->SetText(std::move(text));
    Managers::Font().SetupFont(*_adTimeTMP);
  }
  if (_timerTMP) Managers::Font().SetupFont(*_timerTMP);
  Update();
}

void Popup_ResidentWaitingAD::Update() {
  if (!_isUpdating || !_timerTMP) return;
  if (Box_SelectResident* box = _selectedResident.Get()) _timerTMP->SetText(box->GetTimerText());
}

void Popup_ResidentWaitingAD::ShowAD() {
  engine::Handle<Popup_ResidentWaitingAD> self(this);
  Managers::Ads().ShowAds(
      [self] {
        if (Popup_ResidentWaitingAD* me = self.Get()) me->CompleteAD();
      },
      "ResientWaitTime", kReduceSeconds, this);
}

void Popup_ResidentWaitingAD::CompleteAD() {
  if (Box_SelectResident* box = _selectedResident.Get()) box->SetTime(kReduceSeconds);
  Hide();
}

void Popup_ResidentWaitingAD::ForcedHide() {
  _isUpdating = false;
  PopupBase::ForcedHide();
}

void Popup_ResidentWaitingAD::Register() {
  PopupFacility::RegisterFactory("Popup_ResidentWaitingAD", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ResidentWaitingAD", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_ResidentWaitingAD>();
    popup->_timerTMP = AddLabel(layout.container, "Txt_Timer", {0, 120}, {500, 80});
    popup->_adTimeTMP = AddLabel(layout.container, "Txt_ADTime", {0, 20}, {500, 80});
    AddButton(layout.container, "Btn_ShowAD", {150, -200}, "WatchAD",
              OnPopup(layout.root.get(), &Popup_ResidentWaitingAD::ShowAD));
    AddButton(layout.container, "Btn_Close", {-150, -200}, "Close",
              OnPopup(layout.root.get(), &Popup_ResidentWaitingAD::Hide));
    return std::move(layout.root);
  });
}
