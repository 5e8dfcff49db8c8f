/*
 * Puts the travel offer to the player and shows the gift popup with its souvenir button.
 * Popup_Travel has two panels: agreeing on the first sets IsTravelAgreed on TravelManager, plays a
 * conversation and reopens the same popup, whose OnEnable then picks the second. Popup_Travel_Gift
 * either reveals a gift or loads the main scene, and its _leaving flag decides whether hiding it
 * enables the souvenir button. Both Register functions give PopupFacility a factory that builds
 * the layout in code.
 */
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/widgets/UI_TravelSouvenirs.h"
#include "engine/core/ComponentRegistry.h"
#include "restaurant/TravelManager.h"
#include "restaurant/popups/Popup_Travel.h"
#include "restaurant/popups/Popup_Travel_Gift.h"
#include "shop/gacha/Popup_Gacha.h"
#include "world/DialogManager.h"

namespace {

// Opens "Travel" again once its previous show has closed (the popup is reused).
engine::Routine ReopenTravel() {
  // A popup instance that no longer exists counts as closed, so the wait also ends when there is
  // nothing left to wait for.
  co_await engine::WaitUntil{[] {
    engine::GameObject* popup = Managers::UI().PopupInstance<engine::GameObject>("Popup_Travel");
    return !popup || !Managers::UI().Popups().IsVisible(popup);
  }};
  Managers::UI().ShowPopup("Travel");
}

}  // namespace

// ---- Popup_Travel

void Popup_Travel::OnEnable() {
  SystemPopup::OnEnable();
  // The flag is read on every enable, so one instance serves both questions: while it is false the
  // travel panel shows, and after Confirm_Travel the next show brings the customize panel.
  const bool agreed = Managers::Travel().IsTravelAgreed;
  if (engine::GameObject* panel = _customizePanel.Get()) panel->SetActive(agreed);
  if (engine::GameObject* panel = _travelPanel.Get()) panel->SetActive(!agreed);
}

void Popup_Travel::Confirm_Travel() {
  TravelManager& travel = Managers::Travel();
  travel.IsTravelAgreed = true;
  travel.SetDialog(TravelManager::kAgreedDialog);
  Hide();
  // The second question waits for the end of the conversation and then for the hide begun above,
  // because the panel is chosen in OnEnable and needs a new show.
  travel.PlayConversation([] { DeferredCallHelper::StartRoutine(ReopenTravel()); });
}

// Declining forgets the guest and plays the other dialog. The null callback means that no second
// question follows.
void Popup_Travel::Cancle_Travel() {
  TravelManager& travel = Managers::Travel();
  travel.GuestName.clear();
  travel.SetDialog(TravelManager::kDeclinedDialog);
  Hide();
  travel.PlayConversation(nullptr);
}

void Popup_Travel::Confirm_Customize() {
  // Accepting opens "Customize" and leaves the rest to StartAfterCustomize, while Cancle_Customize
  // calls GoToTravel at once.
  Managers::UI().ShowPopup("Customize");
  Managers::Travel().StartAfterCustomize();
  Hide();
}

void Popup_Travel::Cancle_Customize() {
  Managers::Travel().GoToTravel();
  Hide();
}

void Popup_Travel::Register() {
  // This is the name ReopenTravel looks the instance up by, while ShowPopup takes the short form
  // "Travel". The two must be changed together.
  PopupFacility::RegisterFactory("Popup_Travel", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Travel");
    auto* popup = layout.root->AddComponent<Popup_Travel>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* travel = AddPanel(layout.container, "TravelPanel", {0, 0}, {860, 600});
    AddCodeLabel(travel, "Txt_Question", {0, 120}, {760, 200}, "Travel_Question");
    AddButton(travel, "Confirm_Travel", {-160, -200}, "Confirm", OnPopup(root, &Popup_Travel::Confirm_Travel));
    AddButton(travel, "Cancle_Travel", {160, -200}, "Cancel", OnPopup(root, &Popup_Travel::Cancle_Travel));
    // Both panels have the same place and size, so only one may be active at a time.
    engine::GameObject* customize = AddPanel(layout.container, "CustomizePanel", {0, 0}, {860, 600});
    AddCodeLabel(customize, "Txt_Question", {0, 120}, {760, 200}, "Travel_Customize");
    AddButton(customize, "Confirm_Customize", {-160, -200}, "Confirm", OnPopup(root, &Popup_Travel::Confirm_Customize));
    AddButton(customize, "Cancle_Customize", {160, -200}, "Cancel", OnPopup(root, &Popup_Travel::Cancle_Customize));
    popup->_travelPanel = travel;
    popup->_customizePanel = customize;
    // A member of a local is not moved implicitly on return, so the explicit move is what hands
    // the object to the facility.
    return std::move(layout.root);
  });
}

// ---- Popup_Travel_Gift

void Popup_Travel_Gift::OnEnable() {
  SystemPopup::OnEnable();
  // Cleared on each show, or a reused popup would still count as leaving after an earlier gift or
  // return.
  _leaving = false;
}

void Popup_Travel_Gift::OnHideEffects() {
  if (_leaving) return;
  if (UI_TravelSouvenirs* button = Managers::UI().TravelSouvenirs.Get()) button->Enable();
}

void Popup_Travel_Gift::OpenReveal() {
  // Set before Hide, so that OnHideEffects leaves the souvenir button alone. The reveal's callback
  // enables it instead, after SetExit.
  _leaving = true;
  // The gift is granted in this frame; the reveal shows it.
  Popup_Gacha::Reveal(GachaType::Travel, "", [] {
    if (UI_TravelSouvenirs* button = Managers::UI().TravelSouvenirs.Get()) {
      button->SetExit();
      button->Enable();
    }
  });
  Hide();
}

void Popup_Travel_Gift::Travel_GetGift() { OpenReveal(); }

void Popup_Travel_Gift::Travel_GetGift_Ads() { OpenReveal(); }

void Popup_Travel_Gift::Travel_Return() {
  // The scene is being left, so hiding must not enable the souvenir button again.
  _leaving = true;
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::ShrinkingCircle, SceneType::Main, InkSprite::Pattern_14,
                                             nullptr, nullptr);
  Hide();
}

void Popup_Travel_Gift::Register() {
  PopupFacility::RegisterFactory("Popup_Travel_Gift", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Travel_Gift");
    layout.root->AddComponent<Popup_Travel_Gift>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 240}, {760, 100}, "Travel_Gift");
    AddButton(layout.container, "Travel_GetGift", {-160, -100}, "Travel_GetGift",
              OnPopup(root, &Popup_Travel_Gift::Travel_GetGift));
    AddButton(layout.container, "Travel_GetGift_Ads", {160, -100}, "Travel_GetGift_Ads",
              OnPopup(root, &Popup_Travel_Gift::Travel_GetGift_Ads));
    AddButton(layout.container, "Travel_Return", {0, -240}, "Travel_Return",
              OnPopup(root, &Popup_Travel_Gift::Travel_Return));
    // Closing goes straight to Hide with _leaving still false, which is the case where
    // OnHideEffects enables the souvenir button.
    AddButton(layout.container, "Btn_Close", {380, 300}, "Close", OnPopup(root, &Popup_Travel_Gift::Hide));
    return std::move(layout.root);
  });
}
