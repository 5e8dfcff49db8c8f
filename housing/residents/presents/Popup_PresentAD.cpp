#include "housing/residents/presents/Popup_PresentAD.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/BigNumber.h"
#include "housing/residents/presents/Popup_Present.h"
#include "server/AdvertisingManager.h"

void Popup_PresentAD::OnEnable() {
  SystemPopup::OnEnable();
  _isHide = false;
  _popup = Managers::UI().VisiblePopup<Popup_Present>("Present");
}

void Popup_PresentAD::ShowAD() {
  engine::Handle<Popup_PresentAD> self(this);
  Managers::Ads().ShowAds(
      [self] {
        if (Popup_PresentAD* popup = self.Get()) popup->CompleteAD();
      },
      kCurrency, engine::BigNumber(1), this);
}

void Popup_PresentAD::CompleteAD() {
  if (!_popup) _popup = Managers::UI().VisiblePopup<Popup_Present>("Present");
  if (Popup_Present* present = _popup.Get()) present->CompleteAD();
  Hide();
}

void Popup_PresentAD::Register() {
  engine::ComponentRegistry::Register<Popup_PresentAD>("Popup_PresentAD");
  engine::ComponentRegistry::RegisterOperation<Popup_PresentAD>("ShowAD", &Popup_PresentAD::ShowAD);
  PopupFacility::RegisterFactory("Popup_PresentAD", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("PresentAD", {700, 500});
    engine::GameObject* root = layout.root.get();
    root->AddComponent<Popup_PresentAD>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 150}, {600, 80}, "PresentAD_Title");
    AddButton(layout.container, "Btn_AD", {0, -80}, "Present_AD", OnPopup(root, &Popup_PresentAD::ShowAD));
    AddButton(layout.container, "Btn_Close", {300, 200}, "Close", OnPopup(root, &Popup_PresentAD::Hide));
    return std::move(layout.root);
  });
}
