/*
 * Holds what the door game's result panels share, the finds and their amount labels, and the
 * buttons of the ghost and reward panels. Init copies the finds into the panel and redraws the
 * amounts. The panels decide nothing about payment themselves: each button or finished advert is
 * passed on to the popup, which is looked up anew at every use.
 */
#include "events/popups/halloween/Panel_EventPlay_Halloween25.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "events/popups/halloween/Popup_EventPlay_Halloween25.h"
#include "server/AdvertisingManager.h"

// The result can be null, so callers test it before use.
Popup_EventPlay_Halloween25* Panel_EventPlay_Halloween25::Popup() const {
  return Managers::UI().PopupInstance<Popup_EventPlay_Halloween25>("Popup_EventPlay_Halloween25");
}

void Panel_EventPlay_Halloween25::MakeAmounts(engine::GameObject* parent, float y) {
  using namespace popup_layout;
  // Label i belongs to kAmountCodes[i], the same order UpdateRewardText relies on; the four stand
  // at x = -300, -100, 100 and 300.
  for (int i = 0; i < 4; ++i)
    _rewardValueTMPList[i] = AddLabel(parent, std::string("Txt_") + trick_or_treat::kAmountCodes[i],
                                      {-300.0f + 200.0f * i, y}, {180, 50});
}

void Panel_EventPlay_Halloween25::Init(const std::vector<TrickOrTraet25>& getList) {
  _getList = getList;
  UpdateRewardText();
}

void Panel_EventPlay_Halloween25::UpdateRewardText() {
  for (int i = 0; i < 4; ++i) {
    std::string amount = "0";
    // A code without a find shows "0". Values are text and aren't added up: if a code occurred
    // twice, the later entry would be shown. Finds with a code outside the four have no label
    // here.
    for (const TrickOrTraet25& entry : _getList)
      if (entry.rewardCode == trick_or_treat::kAmountCodes[i]) amount = entry.rewardValue;
    if (_rewardValueTMPList[i]) _rewardValueTMPList[i]->SetText(amount);
  }
}

// ---- ghost panel

Panel_Ghost_Halloween25* Panel_Ghost_Halloween25::Make(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, "Panel_Ghost", {0, -100}, {860, 900});
  auto* panel = root->AddComponent<Panel_Ghost_Halloween25>();
  AddCodeLabel(root, "Txt_Title", {0, 300}, {700, 70}, "TrickOrTreat_Ghost");
  panel->MakeAmounts(root, 100);
  AddButton(root, "Btn_Stop", {-160, -250}, "TrickOrTreat_Stop", OnPopup(root, &Panel_Ghost_Halloween25::OnStop));
  AddButton(root, "Btn_AD", {160, -250}, "TrickOrTreat_Replay", OnPopup(root, &Panel_Ghost_Halloween25::ViewAD));
  // Panels are built hidden, so only the popup's flow brings them up.
  root->SetActive(false);
  return panel;
}

void Panel_Ghost_Halloween25::OnStop() {
  PlayButtonSound();
  // The finds aren't handed over here, which is why stopping pays nothing.
  if (Popup_EventPlay_Halloween25* popup = Popup()) popup->InitLobby();
}

void Panel_Ghost_Halloween25::ViewAD() {
  PlayButtonSound();
  // An advert can end after the panel is gone; the handle then turns the callback into a no-op.
  engine::Handle<engine::GameObject> owner(gameObject());
  // The advert lets the play under way go on: nothing outlasts the screen, nothing is owed.
  Managers::Ads().ShowAds(
      {},
      [owner] {
        if (owner)
          if (auto* p = owner->GetComponent<Panel_Ghost_Halloween25>()) p->CompleteAD();
      },
      "TrickOrTreat25_Replay", engine::BigNumber(1));
}

void Panel_Ghost_Halloween25::CompleteAD() {
  if (Popup_EventPlay_Halloween25* popup = Popup()) popup->CompleteAD_Ghost();
}

// ---- reward panel

Panel_Reward_Halloween25* Panel_Reward_Halloween25::Make(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, "Panel_Reward", {0, -100}, {860, 900});
  auto* panel = root->AddComponent<Panel_Reward_Halloween25>();
  AddCodeLabel(root, "Txt_Title", {0, 300}, {700, 70}, "TrickOrTreat_AllFound");
  panel->MakeAmounts(root, 100);
  AddButton(root, "Btn_Reward", {-160, -250}, "Button_Reward", OnPopup(root, &Panel_Reward_Halloween25::OnReward));
  AddButton(root, "Btn_AD", {160, -250}, "TrickOrTreat_Triple", OnPopup(root, &Panel_Reward_Halloween25::ViewAD));
  root->SetActive(false);
  return panel;
}

void Panel_Reward_Halloween25::OnReward() {
  PlayButtonSound();
  // Hands over the finds as they stand, at their single value.
  if (Popup_EventPlay_Halloween25* popup = Popup()) popup->GetReward(_getList);
}

void Panel_Reward_Halloween25::ViewAD() {
  PlayButtonSound();
  // While the popup is paying, the same finds must not also go into an advert for the triple. The
  // button still clicks.
  if (Popup_EventPlay_Halloween25* popup = Popup(); popup && popup->IsPaying()) return;
  // The grant's id is worked out from the finds before the advert starts, which ties the factor of
  // 3 to exactly this set. The handle guards only the callback on the screen, as the grant is
  // passed to the advert call separately.
  engine::Handle<engine::GameObject> owner(gameObject());
  // The finds' triple is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {{Popup_EventPlay_Halloween25::kTripleGrant, Popup_EventPlay_Halloween25::kTripleKind,
        Popup_EventPlay_Halloween25::TripleId(_getList), engine::BigNumber(3), "TrickOrTreat25_Reward"}},
      [owner] {
        if (owner)
          if (auto* p = owner->GetComponent<Panel_Reward_Halloween25>()) p->CompleteAD();
      },
      "TrickOrTreat25_Reward", engine::BigNumber(1));
}

void Panel_Reward_Halloween25::CompleteAD() {
  // Passes the plain finds; the list is not multiplied here, so the tripling is left to the popup.
  if (Popup_EventPlay_Halloween25* popup = Popup()) popup->CompleteAD_Reward(_getList);
}
