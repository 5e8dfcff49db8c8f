/*
 * Runs the event's popup: the lobby with its play, advert and countdown buttons, the hand-over
 * between door, ghost and reward panels, and the payment of the finds. The player record holds the
 * plays left, the advert plays and the flag that the next play is ready; the lobby is drawn from
 * it. OnPlay charges a play up front, InitLobby ends it and starts the pause, and _isReward keeps
 * its finds from being paid twice. Device currencies are added here, diamonds are requested from
 * the server, and gains from adverts run through owed_grants.
 */
#include "events/popups/halloween/Popup_EventPlay_Halloween25.h"

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/TokenEventManager.h"
#include "events/popups/EventRewards.h"
#include "events/popups/halloween/Panel_EventPlay_Halloween25.h"
#include "events/popups/halloween/Panel_Play_Halloween25.h"
#include "server/AdvertisingManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Player.h"

namespace {

// Fetched anew on each use and not cached; each caller here checks it for null.
Json_Client_Player* Player() { return Managers::Data().PlayerData(); }

void SavePlayer() { Managers::Data().Save(StorableDataType::Player, false); }

}  // namespace

// The event data must be looked up before InitLobby, whose UpdateCurrency reads it. The
// _registered flag keeps the popup from being added to the updater twice.
void Popup_EventPlay_Halloween25::OnEnable() {
  SystemPopup::OnEnable();
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(Sound::Event_Halloween);
  _tokenEventData = Managers::TokenEvent().FindTokenEventBy(trick_or_treat::kEventCode);
  SetTimeKeeper();
  InitLobby();
  CheckShopNotice();
  if (!_registered) {
    Managers::Updater().RegisterCustomUpdate(this);
    _registered = true;
  }
}

// Also called by OnDestroy, so it has to bear running twice: EndPlay does nothing once _playing is
// false, and _registered is cleared after the first removal. The manager checks cover shutdown,
// when the managers may already be gone.
void Popup_EventPlay_Halloween25::OnDisable() {
  // Closing the popup in the middle of a play ends that play, so its pause starts now.
  if (Managers::Instance()) EndPlay();
  if (Managers::Instance() && _registered) Managers::Updater().RemoveCustomUpdate(this);
  _registered = false;
  // Must come after EndPlay, which adds the handler again through SetTimeKeeper.
  if (_timeKeeper) _timeKeeper->eTimeCompleted.Remove(this);
}

void Popup_EventPlay_Halloween25::OnDestroy() { OnDisable(); }

// Seconds to wait before the next play, by the count that is left after the charge: the first play
// of the day leaves 2 and gives 60, the second leaves 1 and gives 180. A full count of 3 needs no
// wait.
int Popup_EventPlay_Halloween25::TargetFor(int playsLeft) {
  switch (playsLeft) {
    case 3: return 0;
    case 2: return 60;
    case 1: return 180;
    default: return 300;
  }
}

// Does nothing on a timer that is already bound, so SetTimeKeeper and CheckPlayable can both call
// it.
void Popup_EventPlay_Halloween25::BindTimer() {
  if (!_timeKeeper) return;
  if (!_timeKeeper->HasBind()) {
    _timeKeeper->Bind();
    _timeKeeper->ApplyUnixTime();
  }
}

// Sets the timer up for the present play count, so the count must be charged before this runs.
void Popup_EventPlay_Halloween25::SetTimeKeeper() {
  const Json_Client_Player* player = Player();
  if (!_timeKeeper || !player) return;
  _timeKeeper->Init(kTimerName, TargetFor(player->EventPlay_TrickorTreat25));
  // Removed before it is added, because this method runs on every opening and after every play;
  // otherwise one completion could call CooltimeComplete several times.
  _timeKeeper->eTimeCompleted.Remove(this);
  _timeKeeper->eTimeCompleted.Add(this, [this] { CooltimeComplete(); });
  BindTimer();
}

// Returns at once unless a play is under way, which lets InitLobby and OnDisable call it without
// asking. The old time is reset first and the timer then set for the reduced count: with 2 plays
// left, 60 s from now.
void Popup_EventPlay_Halloween25::EndPlay() {
  if (!_playing) return;
  _playing = false;
  if (_timeKeeper) _timeKeeper->ResetTime();
  SetTimeKeeper();
}

void Popup_EventPlay_Halloween25::CooltimeComplete() {
  Json_Client_Player* player = Player();
  if (!player) return;
  // With no plays left the ready flag stays down, so the end of the last pause alone does not open
  // another play.
  if (player->EventPlay_TrickorTreat25 > 0) {
    player->EventPlay_TrickorTreat25_Play = true;
    SavePlayer();
  }
  if (_timeKeeper) _timeKeeper->ResetTime();
  _btnTimer->SetActive(false);
  UpdatePlayCount();
}

// The common way back to the lobby, also reachable by name through Register. It ends a running
// play, hides the other panels and clears both payment flags, so the next play can be paid.
void Popup_EventPlay_Halloween25::InitLobby() {
  EndPlay();
  _lobbyPanel->SetActive(true);
  _playPanel->gameObject()->SetActive(false);
  _ghostPanel->gameObject()->SetActive(false);
  _rewardPanel->gameObject()->SetActive(false);
  _isReward = false;
  _payRefused = false;
  UpdateCurrency();
  UpdatePlayCount();
}

void Popup_EventPlay_Halloween25::UpdateCurrency() {
  if (_currenyTMP) _currenyTMP->SetText(engine::text::FormatGeneral(_tokenEventData ? _tokenEventData->TokenValue : 0));
}

void Popup_EventPlay_Halloween25::CheckShopNotice() {
  if (_shopNotice) _shopNotice->SetActive(Managers::TokenEvent().CheckAdNotice(std::string_view(trick_or_treat::kEventCode)));
}

// The three buttons lie on the same spot, so all are hidden first and at most one is shown. Plays
// left lead to CheckPlayable; 0 plays with 1 advert play show the advert button; 0 and 0 show the
// countdown to the daily reset. Without a player record none appears.
void Popup_EventPlay_Halloween25::UpdatePlayCount() {
  _btnPlay->SetActive(false);
  _btnTimer->SetActive(false);
  _btnPlayAD->SetActive(false);
  const Json_Client_Player* player = Player();
  if (!player) return;
  if (player->EventPlay_TrickorTreat25 > 0) {
    CheckPlayable();
  } else if (player->EventPlay_TrickorTreat25_AD > 0) {
    _btnPlayAD->SetActive(true);
  } else {
    _btnTimer->SetActive(true);
  }
}

void Popup_EventPlay_Halloween25::CheckPlayable() {
  const Json_Client_Player* player = Player();
  if (!player) return;
  if (player->EventPlay_TrickorTreat25_Play) {
    _btnPlay->SetActive(true);
    // The number is the plays left, not the plays made: before the second play of a day the button
    // reads "2/3".
    _playCountTMP->SetText(TranslateHandler::ReadText("Start") + "\n" +
                           engine::text::FormatInt(player->EventPlay_TrickorTreat25) + "/3");
  } else {
    _btnTimer->SetActive(true);
    BindTimer();
  }
}

// Keeps the timer label current and hides the timer once a play is ready. The advert count picks
// the text: while an advert play remains, the pause's remaining time is shown; after it is used,
// the time to the daily reset.
void Popup_EventPlay_Halloween25::CustomUpdate() {
  const Json_Client_Player* player = Player();
  if (!player) return;
  if (player->EventPlay_TrickorTreat25_Play) {
    _btnTimer->SetActive(false);
  } else if (player->EventPlay_TrickorTreat25_AD > 0) {
    if (_timeKeeper) _timerTMP->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(_timeKeeper->RemainingTime())));
  } else {
    _timerTMP->SetText(TranslateHandler::ReadText("Timer") + "\n" +
                       TimeManager::ConvertTimeText(Managers::Time().Get_DailyTime()));
  }
}

void Popup_EventPlay_Halloween25::OnPlay() {
  Json_Client_Player* player = Player();
  // The record is checked again at the tap, so a play is never charged below zero or during a
  // pause.
  if (!player || player->EventPlay_TrickorTreat25 <= 0 || !player->EventPlay_TrickorTreat25_Play) return;
  PlayButtonSound();
  // Charged and saved before the doors appear, so leaving the popup during a play does not give it
  // back. The ready flag falls as well and returns with CooltimeComplete or an advert play.
  player->EventPlay_TrickorTreat25_Play = false;
  player->EventPlay_TrickorTreat25 -= 1;
  SavePlayer();
  ObserverManager::Raise(Managers::Observer().eEventNotice);
  _lobbyPanel->SetActive(false);
  // The pause after this play waits for its end.
  if (_timeKeeper) {
    // BindTimer binds only while HasBind is false, so the timer is released here and bound again
    // by EndPlay.
    _timeKeeper->Unbind();
    _timeKeeper->ResetTime();
  }
  // Without this flag EndPlay would return early and the pause would not start.
  _playing = true;
  // Activated before Init, which starts a fresh round on the panel.
  _playPanel->gameObject()->SetActive(true);
  _playPanel->Init();
}

void Popup_EventPlay_Halloween25::ViewAD() {
  PlayButtonSound();
  // If the popup is gone when the advert ends, CompleteAD_Play does not run and the grant is not
  // paid from here.
  engine::Handle<engine::GameObject> owner(gameObject());
  // The extra play is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {{kPlayGrant, kPlayKind, "", engine::BigNumber(1), "TrickOrTreat25_PlayMore"}},
      [owner] {
        if (owner)
          if (auto* p = owner->GetComponent<Popup_EventPlay_Halloween25>()) p->CompleteAD_Play();
      },
      "TrickOrTreat25_PlayMore", engine::BigNumber(1));
}

// Static and without use of the popup, so the grant can be paid while it is closed. It moves one
// play from the advert count to the play count, for example 0 and 1 become 1 and 0, and raises the
// ready flag so that no pause applies.
void Popup_EventPlay_Halloween25::PayPlay(const owed_grants::Grant&, engine::GameObject*, bool) {
  Json_Client_Player* player = Player();
  if (!player) return;
  player->EventPlay_TrickorTreat25_Play = true;
  player->EventPlay_TrickorTreat25 += 1;
  player->EventPlay_TrickorTreat25_AD -= 1;
  SavePlayer();
}

// Paid before InitLobby, which draws the buttons from the player record and has to see the added
// play.
void Popup_EventPlay_Halloween25::CompleteAD_Play() {
  owed_grants::Pay(kPlayGrant, nullptr, false);
  ObserverManager::Raise(Managers::Observer().eEventNotice);
  InitLobby();
}

// Follows the panel's lock animation: touches are blocked for another 0.5 s, then the ghost panel
// replaces the doors. The list is copied into the callback because it runs after this call has
// returned.
void Popup_EventPlay_Halloween25::SearchGhost(const std::vector<TrickOrTraet25>& getList) {
  Managers::Game().SetIsTouchBlock(true);
  engine::Handle<engine::GameObject> owner(gameObject());
  DeferredCallHelper::DelayCallBack(0.5f, [owner, getList] {
    if (!Managers::Instance()) return;
    // Lifted before the owner check, so a popup destroyed in the meantime does not leave the game
    // blocked.
    Managers::Game().SetIsTouchBlock(false);
    if (!owner) return;
    auto* p = owner->GetComponent<Popup_EventPlay_Halloween25>();
    if (!p) return;
    p->_playPanel->gameObject()->SetActive(false);
    p->_ghostPanel->gameObject()->SetActive(true);
    p->_ghostPanel->Init(getList);
  });
}

// The play panel is shown again without Init: its doors and collected prizes must survive the
// detour, and only the lock is removed.
void Popup_EventPlay_Halloween25::CompleteAD_Ghost() {
  _ghostPanel->gameObject()->SetActive(false);
  _playPanel->gameObject()->SetActive(true);
  _playPanel->UnlockReward();
}

// Reached from the panel's CheckOpen when all prizes have been found.
void Popup_EventPlay_Halloween25::OnReward(const std::vector<TrickOrTraet25>& getList) {
  _playPanel->gameObject()->SetActive(false);
  _rewardPanel->gameObject()->SetActive(true);
  _rewardPanel->Init(getList);
}

// Packs the finds into one grant id: 100 fish coins and 30 diamonds become
// "FishCoin:100;Diamond:30". PayTriple splits it at ';' and at the first ':', so a code must
// contain neither.
std::string Popup_EventPlay_Halloween25::TripleId(const std::vector<TrickOrTraet25>& getList) {
  std::vector<std::string> entries;
  for (const TrickOrTraet25& entry : getList) entries.push_back(entry.rewardCode + ":" + entry.rewardValue);
  return engine::text::Join(entries, ";");
}

// Pays from the grant alone, without the popup. "FishCoin:100;Diamond:30" with amount 3 adds 300
// fish coins and owes 90 diamonds. Entries without a colon and unknown codes are passed over; an
// amount that does not parse as a multiplier counts as 1.
void Popup_EventPlay_Halloween25::PayTriple(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  const int64_t times = engine::text::ParseInt(grant.amount.ToString()).value_or(1);
  GameManager& game = Managers::Game();
  // Summed over all entries so that a single claim is raised after the loop.
  int64_t diamonds = 0;
  for (const std::string& entry : engine::text::Split(grant.id, ';')) {
    const auto colon = entry.find(':');
    if (colon == std::string::npos) continue;
    const std::string code = entry.substr(0, colon);
    const int64_t amount = times * engine::text::ParseInt(entry.substr(colon + 1)).value_or(0);
    if (code == "FishCoin") game.GainMoney(MoneyType::FishCoin, engine::BigNumber(amount), kCause);
    else if (code == "Catnip") game.GainMoney(MoneyType::Catnip, engine::BigNumber(amount), kCause);
    else if (code == trick_or_treat::kCurrency)
      Managers::TokenEvent().GainToken(trick_or_treat::kEventCode, static_cast<double>(amount), kCause, false);
    else if (code == "Diamond") diamonds += amount;
  }
  // The diamonds come only from the server: owed on as a claim of their own.
  if (diamonds > 0)
    owed_grants::Owe(owed_grants::DiamondGrant(kTripleDiamondGrant, kCause, static_cast<int32_t>(diamonds),
                                               engine::BigNumber(diamonds), kCause));
}

// Takes the list by value because it triples the entries in place, "30" to "90", before showing
// them. What is paid comes from the grant's id and amount, not from this list, which serves only
// the display.
void Popup_EventPlay_Halloween25::CompleteAD_Reward(std::vector<TrickOrTraet25> getList) {
  for (TrickOrTraet25& entry : getList)
    entry.rewardValue = engine::text::FormatInt(3 * engine::text::ParseInt(entry.rewardValue).value_or(0));
  _rewardPanel->Init(getList);
  // Taken already: the advert's triple is not paid as well.
  if (_isReward) {
    owed_grants::Settle(kTripleGrant);
    return;
  }
  // Raised before any payment, so that GetReward returns early if the plain reward is taken as
  // well.
  _isReward = true;
  _rewardList.clear();
  for (const TrickOrTraet25& entry : getList)
    _rewardList.push_back(RewardData{"Currency", trick_or_treat::RewardId(entry.rewardCode), entry.rewardValue});
  // The device's part now; the diamonds asked of the server (owed until it pays them).
  owed_grants::Pay(kTripleGrant, nullptr, false);
  engine::Handle<engine::GameObject> owner(gameObject());
  // Comes after the triple grant, because PayTriple is what raises this claim. Finds without
  // diamonds leave nothing owed, and the rewards are then shown even if paid is false. If the
  // claim is still owed, no rewards are shown.
  owed_grants::Pay(kTripleDiamondGrant, nullptr, true, [owner](bool paid) {
    if (!owner) return;
    auto* p = owner->GetComponent<Popup_EventPlay_Halloween25>();
    if (!p) return;
    if (paid || !owed_grants::IsOwed(kTripleDiamondGrant)) event_rewards::ShowRewards(p->_rewardList);
    else p->_payRefused = true;
  });
}

// Pays the plain finds once. With diamonds among them the server is asked first and EarnComplete
// runs on its answer; without them EarnComplete runs directly.
void Popup_EventPlay_Halloween25::GetReward(const std::vector<TrickOrTraet25>& getList) {
  if (_isReward) return;
  _isReward = true;
  // Nothing was found, so there is nothing to pay; InitLobby also takes _isReward back.
  if (getList.empty()) {
    InitLobby();
    return;
  }
  // Kept as a member because EarnComplete reads it, possibly long after getList is gone.
  _rewardList.clear();
  int64_t diamonds = 0;
  for (const TrickOrTraet25& entry : getList) {
    _rewardList.push_back(RewardData{"Currency", trick_or_treat::RewardId(entry.rewardCode), entry.rewardValue});
    if (entry.rewardCode == "Diamond") diamonds += engine::text::ParseInt(entry.rewardValue).value_or(0);
  }
  if (diamonds <= 0) {
    EarnComplete();
    return;
  }
  Dump dump = ServerManager::CreateDump("Player", RecordRowsToJson(Managers::Data().Client_PlayerList));
  engine::Handle<engine::GameObject> owner(gameObject());
  DiamondEarn earn{.type = kCause,
                   .subId = static_cast<int32_t>(diamonds),
                   .value = static_cast<double>(diamonds),
                   .cause = kCause,
                   .dump = std::move(dump),
                   .isEffect = true};
  // The device's currencies wait for this answer too. A refused claim has therefore added nothing,
  // and taking the reward again does not double them.
  earn.done = [owner] {
    if (owner)
      if (auto* p = owner->GetComponent<Popup_EventPlay_Halloween25>()) p->EarnComplete();
  };
  // Lowers the guard so the reward can be taken again, and sets _payRefused so that OnHide lets
  // the player leave from outside the lobby.
  earn.refused = [owner] {
    if (!owner) return;
    if (auto* p = owner->GetComponent<Popup_EventPlay_Halloween25>()) {
      p->_isReward = false;
      p->_payRefused = true;
    }
  };
  const bool sent = Managers::Game().EarnDiamond(std::move(earn));
  // A request that was not sent frees the guard too, so the next tap can try again.
  if (!sent) _isReward = false;
}

// Adds the device's share of _rewardList, which GetReward has filled, then shows the whole list,
// diamonds included.
void Popup_EventPlay_Halloween25::EarnComplete() {
  GameManager& game = Managers::Game();
  for (const RewardData& reward : _rewardList) {
    const int64_t amount = engine::text::ParseInt(reward.rewardValue).value_or(0);
    if (reward.currency == CurrencyIndex::FishCoin) {
      game.GainMoney(MoneyType::FishCoin, engine::BigNumber(amount), kCause);
    } else if (reward.currency == CurrencyIndex::Catnip) {
      game.GainMoney(MoneyType::Catnip, engine::BigNumber(amount), kCause);
    } else if (reward.rewardId == "900") {
      // "900" is the id that trick_or_treat::RewardId gives the event currency; the two must stay
      // equal or the tokens are dropped.
      Managers::TokenEvent().GainToken(trick_or_treat::kEventCode, static_cast<double>(amount), kCause, false);
    }
    // Diamonds were granted by the server's answer already.
  }
  event_rewards::ShowRewards(_rewardList);
}

// Touches are blocked while the shop is fetched. The existence check comes first, so a missing
// shop never sets the block; a null result lifts it again, while after a successful opening it is
// not lifted here.
void Popup_EventPlay_Halloween25::OnShop() {
  PlayButtonSound();
  if (!PopupFacility::Exists("Popup_TokenEventShop")) return;
  Managers::Game().SetIsTouchBlock(true);
  if (engine::GameObject* shop = Managers::UI().GetPopup("TokenEventShop", false))
    shop->SendMessage("Init", std::string(trick_or_treat::kEventCode));
  else
    Managers::Game().SetIsTouchBlock(false);
}

void Popup_EventPlay_Halloween25::OnHide() {
  // The close button works in the lobby, or elsewhere after a refused payment that is not being
  // retried. In the middle of a play _payRefused is false and the tap is ignored.
  if (!_lobbyPanel->activeSelf() && !(_payRefused && !_isReward)) return;
  PlayButtonSound();
  Hide();
}

void Popup_EventPlay_Halloween25::Hide() { SystemPopup::Hide(); }

// Counterpart of OnEnable, which switched to the event's music.
void Popup_EventPlay_Halloween25::OnHideEffects() {
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(Sound::Main);
}

void Popup_EventPlay_Halloween25::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_EventPlay_Halloween25>("Popup_EventPlay_Halloween25");
  // Registered under a name so that these two methods can be called by string, without this
  // class's header.
  ComponentRegistry::RegisterOperation<Popup_EventPlay_Halloween25>("InitLobby", &Popup_EventPlay_Halloween25::InitLobby);
  ComponentRegistry::RegisterOperation<Popup_EventPlay_Halloween25>("CheckShopNotice",
                                                                    &Popup_EventPlay_Halloween25::CheckShopNotice);
  // Builds the widget tree and fills the popup's pointers. The objects belong to the tree, so the
  // raw pointers hold as long as the root lives.
  PopupFacility::RegisterFactory("Popup_EventPlay_Halloween25", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {900, 1300});
    auto* popup = layout.root->AddComponent<Popup_EventPlay_Halloween25>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    popup->_timeKeeper = root->AddComponent<TimeKeeper>();
    AddCodeLabel(c, "Txt_Title", {0, 590}, {700, 70}, "Banner_Event_TrickorTreat25");
    engine::GameObject* currency = AddPanel(c, "Currency", {-250, 500}, {300, 70});
    currency->AddComponent<engine::ui::Image>()->sprite = "Icon_EventCurrency_Halloween25";
    popup->_currenyTMP = AddLabel(currency, "Txt_Currency", {60, 0}, {200, 60});
    engine::GameObject* shop = AddButton(c, "Btn_Shop", {250, 500}, "Shop", OnPopup(root, &Popup_EventPlay_Halloween25::OnShop))
                                   ->gameObject();
    popup->_shopNotice = AddPanel(shop, "Notice", {110, 30}, {30, 30});
    popup->_shopNotice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
    popup->_lobbyPanel = AddPanel(c, "Lobby", {0, -100}, {860, 900});
    AddCodeLabel(popup->_lobbyPanel, "Txt_Rules", {0, 250}, {760, 200}, "TrickOrTreat_Rules");
    popup->_btnPlay = AddPanel(popup->_lobbyPanel, "Btn_Play", {0, -200}, {260, 90});
    popup->_btnPlay->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
    popup->_btnPlay->AddComponent<engine::ui::Button>()->onClick.Add(
        popup->_btnPlay, OnPopup(root, &Popup_EventPlay_Halloween25::OnPlay));
    // Kept as a pointer because CheckPlayable rewrites the text with the present count.
    popup->_playCountTMP = AddLabel(popup->_btnPlay, "Txt_Count", {0, 0}, {240, 80});
    // Has an image but no Button component: it shows the remaining time and does not react to
    // taps.
    popup->_btnTimer = AddPanel(popup->_lobbyPanel, "Btn_Timer", {0, -200}, {260, 90});
    popup->_btnTimer->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
    popup->_timerTMP = AddLabel(popup->_btnTimer, "Txt_Timer", {0, 0}, {240, 80});
    popup->_btnPlayAD = AddButton(popup->_lobbyPanel, "Btn_PlayAD", {0, -200}, "TrickOrTreat_PlayMore",
                                  OnPopup(root, &Popup_EventPlay_Halloween25::ViewAD))
                            ->gameObject();
    popup->_playPanel = Panel_Play_Halloween25::Make(c);
    popup->_ghostPanel = Panel_Ghost_Halloween25::Make(c);
    popup->_rewardPanel = Panel_Reward_Halloween25::Make(c);
    AddButton(c, "Btn_Close", {400, 610}, "Close", OnPopup(root, &Popup_EventPlay_Halloween25::OnHide));
    // Hands the ownership of the tree to the caller; the objects stay where they are, so the
    // pointers stored above remain valid.
    return std::move(layout.root);
  });
}
