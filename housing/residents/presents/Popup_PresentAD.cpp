/*
 * Offers an advert that refills the day's presents of the resident shown in the open present
 * popup. ShowAD hands the advert manager a grant naming the resident together with a callback to
 * CompleteAD. That method refills through the present popup if it is still there, and otherwise
 * has the owed grant paid, which leads to PayAdvert.
 */
#include "housing/residents/presents/Popup_PresentAD.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/BigNumber.h"
#include "housing/residents/presents/Popup_Present.h"
#include "server/AdvertisingManager.h"
#include "state/records/Json_Client_Resident.h"

void Popup_PresentAD::OnEnable() {
  SystemPopup::OnEnable();
  _isHide = false;
  _popup = Managers::UI().VisiblePopup<Popup_Present>("Present");
}

void Popup_PresentAD::ShowAD() {
  // Looks again in case the popup was not found at opening or has been replaced since.
  if (!_popup) _popup = Managers::UI().VisiblePopup<Popup_Present>("Present");
  Popup_Present* present = _popup.Get();
  // The code name becomes the grant's id, by which PayAdvert finds the record, so no advert is
  // shown without one.
  if (!present || present->_model_resident.CodeName.empty()) return;
  engine::Handle<Popup_PresentAD> self(this);
  // The refill is owed from the advert's reward on: the resident by her code name.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, present->_model_resident.CodeName, engine::BigNumber(Popup_Present::kGivePerDay),
        kCurrency}},
      [self] {
        if (Popup_PresentAD* popup = self.Get()) popup->CompleteAD();
      },
      kCurrency, engine::BigNumber(1), this);
}

// Sets fixed values and does not add, so paying the same refill twice still leaves 3 gives. An
// unknown resident changes nothing.
void Popup_PresentAD::PayAdvert(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  const auto record = DataFinder::Resident().FindClientResidentBy(std::string_view(grant.id));
  if (!record) return;
  record->PresentReset = true;
  record->Give = Popup_Present::kGivePerDay;
  Managers::Data().Save(StorableDataType::Resident, false);
}

void Popup_PresentAD::CompleteAD() {
  // The open present popup refills its resident in this frame; without it her record is refilled.
  if (!_popup) _popup = Managers::UI().VisiblePopup<Popup_Present>("Present");
  if (Popup_Present* present = _popup.Get()) {
    present->CompleteAD();
    // The popup has already refilled and saved the record, so the grant is only closed here and
    // not paid on top. Settling comes second, so that the refill is stored before the debt is
    // dropped.
    owed_grants::Settle(kAdvertGrant);
  } else {
    owed_grants::Pay(kAdvertGrant, nullptr, false);
  }
  // Closes on both paths, since the refill no longer depends on this popup.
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
