/*
 * Shows one way of obtaining event tokens and acts on its button. Init copies the entry, draws its
 * name and amount, and chooses between lock, advert button and guide button by player level and
 * type. Both buttons lead to OnSelected, which shows an advert, opens the package popup or starts
 * the mentor. After an advert, a delayed call reaches AdvertComplete, which settles the owed grant
 * and redraws the advert button.
 */
#include "events/popups/token/Box_TokenEventAcquisition.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/popups/EventRewards.h"
#include "events/popups/token/Popup_TokenEvent.h"
#include "events/popups/token/TokenRewardIcon.h"
#include "missions/mentor/GameMentor.h"
#include "server/AdvertisingManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

constexpr float kAdvertDelay = 0.55f;

int AdvertsLeft() {
  // Without a player record the count is 0, so adverts are treated as used up.
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player ? player->EventRelease_ADCount : 0;
}

void StartMentoring(const std::string& type) {
  // The managers' instance is checked before Game() is used, and without a mentor the call does
  // nothing.
  if (!Managers::Instance()) return;
  if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartMentoring(type);
}

}  // namespace

Box_TokenEventAcquisition* Box_TokenEventAcquisition::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {420, 110});
  auto* box = root->AddComponent<Box_TokenEventAcquisition>();
  box->_panelImage = root->AddComponent<engine::ui::Image>();
  box->_nameTMP = AddLabel(root, "Txt_Name", {-60, 30}, {280, 40});
  box->_rewardObject = AddPanel(root, "Reward", {-120, -25}, {140, 50});
  box->_rewardImage = AddPanel(box->_rewardObject, "Icon", {-40, 0}, {40, 40})->AddComponent<engine::ui::Image>();
  box->_rewardValueTMP = AddLabel(box->_rewardObject, "Txt_Value", {30, 0}, {80, 40});
  engine::Handle<engine::GameObject> owner(root);
  // One handler serves both buttons because OnSelected branches on the stored type.
  auto select = [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_TokenEventAcquisition>()) b->OnSelected();
  };
  engine::ui::Button* ad = AddButton(root, "Btn_AD", {70, -20}, "Button_WatchAD", select);
  box->_adButton = ad->gameObject()->AddComponent<engine::ui::Image>();
  box->_adIcon = AddPanel(ad->gameObject(), "Icon_AD", {-60, 0}, {40, 40});
  box->_adIcon->AddComponent<engine::ui::Image>()->sprite = "Icon_IAP_RemoveAD";
  box->_guideButton = AddButton(root, "Btn_Guide", {70, -20}, "TokenEvent_Go", select)->gameObject();
  box->_lockPanel = AddPanel(root, "Lock", {0, 0}, {420, 110});
  box->_levelTMP = AddLabel(box->_lockPanel, "Txt_Level", {70, -20}, {240, 50});
  return box;
}

// Gives the player level at which a way opens. A type not listed gives 0, which sets no real
// threshold.
int Box_TokenEventAcquisition::RequiredLevel(std::string_view type) {
  if (type == "Resident_Gift") return 5;
  if (type == "Visit_FriendHouse") return 6;
  if (type == "Catching_Enemy" || type == "Merge_Mission_Clear") return 3;
  if (type == "Delivery") return 8;
  return 0;
}

bool Box_TokenEventAcquisition::IsLocked() const { return _lockPanel && _lockPanel->activeSelf(); }

void Box_TokenEventAcquisition::Init(const TokenEvent_Acquisition& data, const std::string& eventCode) {
  _acquisition = data;
  _eventCode = eventCode;
  const std::string& type = _acquisition.Acquisition_Type;
  token_reward::SetIcon(_rewardImage, _eventCode);
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(type == kAdvertWay ? "Button_WatchAD" : type));
  if (_rewardValueTMP)
    _rewardValueTMP->SetText(engine::text::FormatInt(static_cast<int64_t>(_acquisition.Acquisition_Value)));
  if (_rewardObject) _rewardObject->SetActive(_acquisition.Acquisition_Value > 0);
  if (_panelImage) _panelImage->sprite = _panelSprites[type.find("Package") != std::string::npos ? 0 : 1];
  const int level = RequiredLevel(type);
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // A missing player record counts as locked. For Delivery, level 7 stays locked and level 8 opens
  // it.
  const bool open = player && player->Level >= level;
  if (_lockPanel) _lockPanel->SetActive(!open);
  if (_adButton) _adButton->gameObject()->SetActive(open && type == kAdvertWay);
  if (_guideButton) _guideButton->SetActive(open && type != kAdvertWay);
  if (!open && _levelTMP) _levelTMP->SetText(TranslateHandler::ConvertLvText("LvOpen", level));
  if (type == kAdvertWay) UpdateAdvert();
}

void Box_TokenEventAcquisition::UpdateAdvert() {
  const bool left = AdvertsLeft() > 0;
  if (_adIcon) _adIcon->SetActive(left);
  // Sprite 1 is used while adverts remain and sprite 0 once they are spent. The button stays
  // active either way; OnSelected refuses the tap at zero.
  if (_adButton) _adButton->sprite = _adBtnSprites[left ? 1 : 0];
}

void Box_TokenEventAcquisition::OnSelected() {
  // Copied, so the checks after the popup is hidden do not read the box's own data again.
  const std::string type = _acquisition.Acquisition_Type;
  UIManager& ui = Managers::UI();
  if (type == kAdvertWay) {
    if (AdvertsLeft() < 1) return;
    engine::Handle<engine::GameObject> owner(gameObject());
    // The grant is described before the advert starts: event code as id, kAdvertTokens as amount
    // and a cause built from the event code. The callback only schedules AdvertComplete, and the
    // handle is tested when the delay ends because the box may be gone by then.
    Managers::Ads().ShowAds(
        {{kAdvertGrant, kAdvertKind, _eventCode, engine::BigNumber(kAdvertTokens), "ADReward_" + _eventCode}},
        [owner] {
          DeferredCallHelper::DelayCallBack(
              kAdvertDelay,
              [owner] {
                if (owner)
                  if (auto* b = owner->GetComponent<Box_TokenEventAcquisition>()) b->AdvertComplete();
              },
              true);
        },
        _eventCode, engine::BigNumber(kAdvertTokens));
    return;
  }
  if (type == kPackageWay) {
    ui.ShowPopup("TokenEventPackage");
    return;
  }
  // This type starts the mentor with the token popup left open, while the types below close it
  // first if it is showing.
  if (type == "Furniture_Gacha") {
    StartMentoring(type);
    return;
  }
  bool closed = false;
  if (auto* popup = ui.PopupInstance<Popup_TokenEvent>("Popup_TokenEvent");
      popup && !popup->IsHiding() && ui.IsPopupVisible("TokenEvent")) {
    popup->Hide();
    closed = true;
  }
  // The listed types start the mentor only if this call closed the popup. With the popup already
  // hiding, closed stays false: Delivery then does nothing, while Resident_Gift still starts.
  const bool onlyAfterClose = type == "Clear_DailyMission" || type == "Visit_FriendHouse" ||
                              type == "Break_Furniture" || type == "Delivery" || type == "Merge_Mission_Clear";
  if (!onlyAfterClose || closed) StartMentoring(type);
}

void Box_TokenEventAcquisition::PayAdvert(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  DataManager& data = Managers::Data();
  if (Json_Client_Player* player = data.PlayerData()) {
    // Each paid grant uses up one advert, and the lower count is saved before the tokens are
    // added.
    player->EventRelease_ADCount -= 1;
    data.Save(StorableDataType::Player, false);
  }
  // The amount goes through text to a double; one that does not parse adds 0.
  Managers::TokenEvent().GainToken(grant.id, engine::text::ParseDouble(grant.amount.ToString()).value_or(0),
                                   grant.cause, true);
}

void Box_TokenEventAcquisition::AdvertComplete() {
  owed_grants::Pay(kAdvertGrant, nullptr, false);
  event_rewards::ShowRewards({RewardData{"TokenEvent", _eventCode, "1000"}});
  // Runs last, so the icon and sprite are drawn from the count as it stands after the payment.
  UpdateAdvert();
}
