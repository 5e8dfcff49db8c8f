/*
 * Plays a spin as a chain of timed steps, each starting the next. ShowAD draws the prize and hands
 * it to the advert together with Spin; once the advert completes, CompleteAD starts the chain from
 * Move_Machine through the lever and the capsule to ShowReward. ConfirmReward then resets the
 * machine, pays the owed prize and refreshes the buttons. The _reward fields serve the display
 * only, while payment goes by the owed grant, so stopping the animation leaves the debt untouched.
 * The player record's count and enable flag decide which button shows.
 */
#include "shop/roullet/ShopRoulletPanel.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupHide.h"
#include "core/rewards/OwedGrants.h"
#include "core/utils/Random.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "server/AdvertisingManager.h"
#include "server/ServerManager.h"
#include "shop/ShopManager.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"

namespace tw = engine::tween;

namespace {

engine::ui::RectTransform* Rect(engine::GameObject* go) {
  return go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
}

void Place(engine::GameObject* go, engine::Vector2 at) {
  if (auto* rect = Rect(go)) rect->anchoredPosition = at;
}

void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void ShopRoulletPanel::Awake() {
  popup_layout::RefreshLabels(gameObject());
  if (_infoTMP) _infoTMP->SetText(TranslateHandler::ReadText(_infoKey));
  if (_timerTMP) Managers::Font().SetupFont(*_timerTMP);
}

void ShopRoulletPanel::OnEnable() {
  if (Managers::Instance()) Managers::Updater().RegisterCustomUpdate(this);
}

void ShopRoulletPanel::OnDisable() {
  // The updater is reached only while the managers exist, since a panel can be disabled during
  // teardown.
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
  // A spin left unfinished is dropped: the machine rests again on the next showing.
  StopFlow();
}

// Usually follows an OnDisable that has already run; StopFlow then finds empty handles and does
// nothing.
void ShopRoulletPanel::OnDestroy() { OnDisable(); }

// Climbs the parents to the nearest PopupHide and keeps handles to it and to its close button,
// which SetHideable needs to lock the popup during a spin. Both are cleared first, so a panel
// without such a parent leaves SetHideable with nothing to do. The search must come before
// Init_Capsules, which already calls SetHideable(true).
void ShopRoulletPanel::Init() {
  _popup = {};
  _hideBtn = {};
  for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* hider = t->gameObject()->GetComponent<PopupHide>()) {
      _popup = engine::Handle<PopupHide>(hider);
      if (engine::Transform* close = t->Find("Container/Btn_Close")) _hideBtn = engine::Handle<engine::GameObject>(close->gameObject());
      break;
    }
  }
  Init_Capsules();
  CheckEnable();
}

void ShopRoulletPanel::SetHideable(bool hideable) {
  if (engine::GameObject* close = _hideBtn.Get()) close->SetActive(hideable);
  if (PopupHide* hider = _popup.Get()) hider->_isHideable = hideable;
}

// Chooses between spin button, timer and sold mark from the player record. A count of 3 with the
// flag off shows "3 / 8" and the timer; with the flag on, the spin button. A missing record counts
// as 0 spins, hence sold out.
void ShopRoulletPanel::CheckEnable() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const int32_t count = player ? player->ShopRoulletCount : 0;
  const bool enable = player && player->ShopRoulletEnable;
  Show(_sold, false);
  if (_countTMP) {
    _countTMP->gameObject()->SetActive(true);
    _countTMP->SetText(fmt::format("{0} / 8", count));
  }
  const bool ready = enable && count > 0;
  Show(_roulletBtn, ready);
  Show(_timerBtn, !ready);
  // With no spins left, ready is false and the timer has just been shown, so this block has to
  // come last to replace it with the sold mark.
  if (count <= 0) {
    Show(_roulletBtn, false);
    Show(_timerBtn, false);
    if (_countTMP) _countTMP->gameObject()->SetActive(false);
    Show(_sold, true);
  }
}

// Rewrites the countdown text while the roulette is closed. It leaves the buttons alone; switching
// them is CheckEnable's work.
void ShopRoulletPanel::CustomUpdate() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->ShopRoulletEnable || !_timerTMP) return;
  _timerTMP->SetText(TimeManager::ConvertTimeText(engine::TimeSpan::FromSeconds(Managers::Shop().GetRoulletTime())));
}

// Puts the machine back to rest, both on Init and after a confirmation. Routines are stopped
// first, so that no pending step of an old spin fires on the reset machine.
void ShopRoulletPanel::Init_Capsules() {
  StopFlow();
  SetHideable(true);
  EnableMachine();
  // The same resting place as in Build; Move_Machine later slides x from -240 to 0.
  Place(_machine, {-240, -40});
  Show(_infoPanel, true);
  Show(_rewardPanel, false);
  Show(_skipBtn, false);
  Show(_ShowCapsule, false);
  Show(_OpenEffect, false);
  if (_Head) _Head->transform().SetLocalEulerAngles({0, 0, 0});
  // Each capsule gets its own draw, so sprites may repeat; Build's five capsules share four
  // sprites, so at least two match. An empty list keeps the sprites as they are.
  if (!_Sprite_Capsule.empty())
    for (engine::ui::Image* capsule : _List_Capsules)
      if (capsule) capsule->sprite = Murkhollow::Utils::Random::GetRandomListValue(_Sprite_Capsule);
  for (engine::ui::Image* capsule : _List_Capsules)
    if (capsule) capsule->transform().SetLocalEulerAngles({0, 0, 0});
  LoopShakeCapsule();
  _spinning = false;
}

// The idle shake, repeated without end by SetLoops(-1) until the next Kill. Killing first keeps a
// second call from stacking another pair of tweens on the same capsule.
void ShopRoulletPanel::LoopShakeCapsule() {
  for (engine::ui::Image* capsule : _List_Capsules) {
    if (!capsule) continue;
    tw::Kill(capsule->gameObject());
    tw::ShakePosition(capsule->transform(), 2, {5, 5, 0}, 10)->SetLoops(-1);
    tw::ShakeRotation(capsule->transform(), 2, {0, 0, 60}, 10)->SetLoops(-1);
  }
}

void ShopRoulletPanel::EnableMachine() {
  for (engine::GameObject* part : _machineObjects) Show(part, true);
}

// Hides the parts one by one instead of switching off _machine, because _ShowCapsule is a child of
// _machine and must stay visible while it grows in the middle.
void ShopRoulletPanel::DisableMachine() {
  for (engine::GameObject* part : _machineObjects) Show(part, false);
}

// Also locks the popup against closing; Init_Capsules reverses both.
void ShopRoulletPanel::HideUI() {
  Show(_infoPanel, false);
  SetHideable(false);
}

void ShopRoulletPanel::ShowAD() {
  engine::Handle<ShopRoulletPanel> self(this);
  // The prize is drawn as the advert starts; at the advert's reward the spin counts and the prize
  // is owed, saved together, until the confirmation makes it.
  const Prize prize = Draw();
  // The first callback does the counting and needs no panel. The second only plays the machine,
  // through a handle, because the panel may be destroyed while the advert runs; then nothing plays
  // and the prize stays owed.
  Managers::Ads().ShowAds(
      {PrizeGrant(prize), &ShopRoulletPanel::Spin},
      [self, prize] {
        if (ShopRoulletPanel* panel = self.Get()) panel->CompleteAD(prize);
      },
      "Roullet", engine::BigNumber(1), this);
}

// The prize's type and number are not carried over, so PayPrize has to tell a currency from a gift
// by the name alone.
owed_grants::Grant ShopRoulletPanel::PrizeGrant(const Prize& prize) {
  return {kPrizeGrant, kPrizeKind, prize.name, engine::BigNumber(prize.value), "Reward_Roullet"};
}

// Static, so it works at the advert's reward even if the panel is gone. It saves only the
// cool-down; the spin count and the enable flag change later, in PayPrize.
void ShopRoulletPanel::Spin() {
  if (ServerManager* server = Managers::Server()) server->OnLog("shop_roullet", "roullet", "1", false);
  Managers::Shop().SetRoulletTime();
  Managers::Data().Save(StorableDataType::SavedTime, false);
  Managers::Mission().ReceiveReport("Gacha_Roullet", 1);
}

// Works from the grant and the managers alone, without a panel. "Coin" with amount 250 gains 250
// coins; "FurnitureCoin" is the prize name for MoneyType::FishCoin. Another name that is not empty
// is taken as a gift, and one piece is given whatever the amount.
void ShopRoulletPanel::PayPrize(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect) {
  GameManager& game = Managers::Game();
  if (grant.id == "Coin" || grant.id == "FurnitureCoin" || grant.id == "GoldScoop") {
    const MoneyType type = grant.id == "FurnitureCoin" ? MoneyType::FishCoin
                           : grant.id == "GoldScoop"   ? MoneyType::GoldScoop
                                                       : MoneyType::Coin;
    game.GainMoney(type, grant.amount, grant.cause, effectTarget, isEffect);
  } else if (!grant.id.empty()) {
    game.GainPlayerItem(grant.id, grant.cause, engine::BigNumber(1));
  }
  // The count has no floor here; CheckEnable treats 0 and anything below it alike, as sold out.
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    player->ShopRoulletCount -= 1;
    player->ShopRoulletEnable = false;
  }
  Managers::Data().Save(StorableDataType::Player, false);
}

// Hiding the spin button keeps a second spin from starting during this one. _spinning stays true
// until Init_Capsules clears it. ShowPrize fills the reward panel while it is still hidden, so its
// text and icon are set before ShowReward opens it.
void ShopRoulletPanel::CompleteAD(const Prize& prize) {
  _spinning = true;
  Show(_roulletBtn, false);
  HideUI();
  Move_Machine();
  ShowPrize(prize);
}

std::string ShopRoulletPanel::GetGiftName() {
  std::vector<Json_Model_Guest_Gift> gifts = Managers::Data().Model_Guest_GiftList;
  if (gifts.empty()) return {};
  Murkhollow::Utils::Random::ShuffleList(gifts);
  return gifts.front().CodeName;
}

// Range leaves out its upper bound: Range(1, 5) gives 1 to 4, and 4 is the gift in the default
// branch, while Range(1, 3) gives one or two scoops. A gift keeps the value 1 from Prize, and its
// name is empty when the gift table is empty.
ShopRoulletPanel::Prize ShopRoulletPanel::Draw() {
  Prize prize;
  prize.num = engine::Random::Range(1, 5);
  switch (prize.num) {
    case 1:
      prize.type = RewardType::Currency;
      prize.name = "Coin";
      prize.value = engine::Random::Range(1, 1001);
      break;
    case 2:
      prize.type = RewardType::Currency;
      prize.name = "FurnitureCoin";
      prize.value = engine::Random::Range(1, 501);
      break;
    case 3:
      prize.type = RewardType::Currency;
      prize.name = "GoldScoop";
      prize.value = engine::Random::Range(1, 3);
      break;
    default:
      prize.type = RewardType::Gift;
      prize.name = GetGiftName();
      break;
  }
  return prize;
}

// Draws and displays a prize without recording a grant, so nothing becomes owed through this path.
void ShopRoulletPanel::DrawItems() { ShowPrize(Draw()); }

// Changes the display only and pays nothing. A currency is written as its converted amount, a gift
// as its translated name.
void ShopRoulletPanel::ShowPrize(const Prize& prize) {
  _rewardNum = prize.num;
  _rewardType = prize.type;
  _rewardName = prize.name;
  _rewardValue = prize.value;
  if (_rewardValueTMP) {
    _rewardValueTMP->SetText(_rewardType == RewardType::Currency
                                 ? TranslateHandler::ConvertItemValue(_rewardName, engine::BigNumber(_rewardValue))
                                 : TranslateHandler::ReadText(_rewardName));
    Managers::Font().SetupFont(*_rewardValueTMP);
  }
  SetReward();
}

// The prize name doubles as the icon name, except for "FurnitureCoin", which uses the "FishCoin"
// icon, matching the currency PayPrize gives for it.
void ShopRoulletPanel::SetReward() {
  if (_rewardIcon)
    _rewardIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _rewardName == "FurnitureCoin" ? "FishCoin" : _rewardName));
}

// A one-shot delay that links two steps. The routine uses this panel after the wait, which is why
// OnDisable must stop it through StopFlow.
engine::Routine ShopRoulletPanel::AfterSeconds(float seconds, void (ShopRoulletPanel::*next)()) {
  co_await engine::WaitSeconds(seconds);
  (this->*next)();
}

// Ends the pending steps but not the tweens already running. The handles are emptied so that a
// later call does not stop the same routine again.
void ShopRoulletPanel::StopFlow() {
  if (_leverRoutine) StopRoutine(_leverRoutine);
  if (_flowRoutine) StopRoutine(_flowRoutine);
  _leverRoutine = {};
  _flowRoutine = {};
}

// The slide and the wait both last 0.5 s, so the shaking begins as the machine arrives in the
// middle.
void ShopRoulletPanel::Move_Machine() {
  if (auto* rect = Rect(_machine)) tw::AnchorPosX(*rect, 0, 0.5f);
  _flowRoutine = StartRoutine(AfterSeconds(0.5f, &ShopRoulletPanel::Shake_Capsule));
}

// Readies the prize capsule for this spin: active but at scale 0, so it stays invisible until
// Open_CapsuleHead grows it. The skip button is offered from here until the head opens.
void ShopRoulletPanel::Shake_Capsule() {
  Show(_skipBtn, true);
  if (_ShowCapsule) {
    Place(_ShowCapsule, {0, 0});
    _ShowCapsule->transform().SetLocalEulerAngles({0, 0, 0});
    _ShowCapsule->transform().SetLocalScale({0, 0, 0});
    _ShowCapsule->SetActive(true);
  }
  // Open_Capsule leaves the halves faded out and moved apart, so a further spin needs their colour
  // and their places from Build restored.
  for (engine::ui::Image* half : {_CapsuleTop, _CapsuleBottom})
    if (half) half->color = engine::Color{1, 1, 1, 1};
  Place(_CapsuleTop ? _CapsuleTop->gameObject() : nullptr, {0, 28});
  Place(_CapsuleBottom ? _CapsuleBottom->gameObject() : nullptr, {0, 0});
  _leverRoutine = StartRoutine(AnimRotate_Lever());
  // Kill ends the endless idle shake; the stronger one here has no loops and runs once for 2 s.
  for (engine::ui::Image* capsule : _List_Capsules) {
    if (!capsule) continue;
    tw::Kill(capsule->gameObject());
    tw::ShakePosition(capsule->transform(), 2, {20, 20, 0}, 10);
    tw::ShakeRotation(capsule->transform(), 2, {0, 0, 50}, 10);
  }
}

// With Build's five frames a pass takes 5 x 0.1 + 0.3 = 0.8 s. Two passes and the closing 0.3 s
// pause make about 1.9 s before the head opens, just inside the 2 s shake of the capsules.
engine::Routine ShopRoulletPanel::AnimRotate_Lever() {
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& frame : _Anim_Lever) {
      if (_Lever) _Lever->sprite = frame;
      co_await engine::WaitSeconds(kLeverFrameSeconds);
    }
    co_await engine::WaitSeconds(kLeverPauseSeconds);
  }
  co_await engine::WaitSeconds(kLeverPauseSeconds);
  Open_CapsuleHead();
}

void ShopRoulletPanel::Open_CapsuleHead() {
  Show(_skipBtn, false);
  if (_Head) tw::LocalRotate(_Head->transform(), {0, 0, -140}, 0.3f);
  if (_ShowCapsule) {
    tw::Scale(_ShowCapsule->transform(), 1.0f, 0.2f);
    if (auto* rect = Rect(_ShowCapsule)) tw::AnchorPosY(*rect, 230, 0.4f)->SetDelay(0.1f);
  }
  _flowRoutine = StartRoutine(AfterSeconds(0.5f, &ShopRoulletPanel::MovetoCenter_Capsule));
}

// Jumps to MovetoCenter_Capsule with the prize already chosen. The lever routine must be stopped,
// or it would reach Open_CapsuleHead later and start a second chain. Scale 1 and height 230 are
// the end values of the tweens in Open_CapsuleHead, so both routes continue from the same state.
void ShopRoulletPanel::OnSkip() {
  Show(_skipBtn, false);
  if (_leverRoutine) StopRoutine(_leverRoutine);
  _leverRoutine = {};
  if (_flowRoutine) StopRoutine(_flowRoutine);
  _flowRoutine = {};
  // The capsule stands where the head would have let it out.
  if (_ShowCapsule) {
    _ShowCapsule->SetActive(true);
    _ShowCapsule->transform().SetLocalScale({1, 1, 1});
    Place(_ShowCapsule, {0, 230});
  }
  MovetoCenter_Capsule();
}

// The capsule grows and sinks to the centre from 0.2 s to 0.8 s, then shakes for 1 s and opens at
// about 1.8 s.
void ShopRoulletPanel::MovetoCenter_Capsule() {
  DisableMachine();
  if (_ShowCapsule) {
    tw::Scale(_ShowCapsule->transform(), 2.0f, 0.6f)->SetDelay(0.2f);
    if (auto* rect = Rect(_ShowCapsule)) tw::AnchorPosY(*rect, 0, 0.6f)->SetDelay(0.2f);
  }
  engine::Handle<ShopRoulletPanel> self(this);
  // The panel comes in as a parameter, not a capture: parameters are kept in the coroutine's
  // frame, while captures live in the temporary lambda, which is gone once this statement ends and
  // before the first wait is over.
  _flowRoutine = StartRoutine([](ShopRoulletPanel* panel) -> engine::Routine {
    co_await engine::WaitSeconds(0.8f);
    if (panel->_ShowCapsule) {
      engine::Transform& t = panel->_ShowCapsule->transform();
      tw::ShakeRotation(t, 1, {0, 0, 50}, 30);
    }
    co_await engine::WaitSeconds(1.0f);
    panel->Open_Capsule();
  }(this));
}

// The halves part by 100 up and 100 down while fading; the 0.4 s wait matches, so the reward panel
// appears when they are gone.
void ShopRoulletPanel::Open_Capsule() {
  if (_CapsuleTop) {
    if (auto* rect = Rect(_CapsuleTop->gameObject())) tw::AnchorPosY(*rect, 100, 0.4f);
    tw::Fade(*_CapsuleTop, 0, 0.4f);
  }
  if (_CapsuleBottom) {
    if (auto* rect = Rect(_CapsuleBottom->gameObject())) tw::AnchorPosY(*rect, -100, 0.4f);
    tw::Fade(*_CapsuleBottom, 0, 0.4f);
  }
  Show(_OpenEffect, true);
  _flowRoutine = StartRoutine(AfterSeconds(0.4f, &ShopRoulletPanel::ShowReward));
}

void ShopRoulletPanel::ShowReward() { Show(_rewardPanel, true); }

// Pay must run before CheckEnable, because PayPrize lowers the count and clears the flag that
// CheckEnable reads. From a count of 8, the label then shows "7 / 8" with the timer below it.
void ShopRoulletPanel::ConfirmReward() {
  Init_Capsules();
  owed_grants::Pay(kPrizeGrant, nullptr, true);
  CheckEnable();
}

// Assembles the panel as a detached tree and gives the caller its ownership. The panel's raw
// pointers refer to objects inside that tree, so they hold only as long as those children do.
std::unique_ptr<engine::GameObject> ShopRoulletPanel::Build() {
  using namespace popup_layout;
  auto root = engine::GameObject::CreateDetached(kObjectName);
  engine::GameObject* r = root.get();
  r->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1500};
  auto* panel = r->AddComponent<ShopRoulletPanel>();
  engine::Handle<engine::GameObject> owner(r);
  // Button actions keep a handle to the root and look the panel up at each press, so a press after
  // the root is destroyed does nothing.
  const auto on = [owner](void (ShopRoulletPanel::*op)()) {
    return [owner, op] {
      if (owner)
        if (auto* p = owner->GetComponent<ShopRoulletPanel>()) (p->*op)();
    };
  };
  const auto image = [](engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size, std::string sprite) {
    auto* img = AddPanel(parent, name, at, size)->AddComponent<engine::ui::Image>();
    img->sprite = std::move(sprite);
    // Pictures take no taps, so one lying over a button does not block it.
    img->raycastTarget = false;
    return img;
  };
  panel->_infoKey = "Shop_Roullet_Info";
  panel->_machine = AddPanel(r, "Machine", {-240, -40}, {600, 900});
  engine::GameObject* body = image(panel->_machine, "Img_Body", {0, 0}, {560, 800}, "Roullet_Machine")->gameObject();
  panel->_Head = image(panel->_machine, "Img_Head", {0, 300}, {400, 200}, "Roullet_Head")->gameObject();
  panel->_Lever = image(panel->_machine, "Img_Lever", {200, -120}, {120, 120}, "Roullet_Lever_01");
  engine::GameObject* capsules = AddPanel(panel->_machine, "Capsules", {0, 150}, {420, 300});
  // For i = 0 to 4, x runs -160, -80, 0, 80, 160 and y alternates between 0 and 60, which gives
  // two staggered rows.
  for (int i = 0; i < 5; ++i)
    panel->_List_Capsules.push_back(image(capsules, fmt::format("Capsule_{0}", i + 1).c_str(),
                                          {static_cast<float>(-160 + 80 * i), static_cast<float>((i % 2) * 60)}, {90, 90},
                                          "Roullet_Capsule_01"));
  panel->_machineObjects = {body, panel->_Head, panel->_Lever->gameObject(), capsules};
  panel->_Sprite_Capsule = {"Roullet_Capsule_01", "Roullet_Capsule_02", "Roullet_Capsule_03", "Roullet_Capsule_04"};
  panel->_Anim_Lever = {"Roullet_Lever_01", "Roullet_Lever_02", "Roullet_Lever_03", "Roullet_Lever_04", "Roullet_Lever_05"};
  panel->_ShowCapsule = AddPanel(panel->_machine, "ShowCapsule", {0, 0}, {120, 120});
  panel->_CapsuleTop = image(panel->_ShowCapsule, "Img_Top", {0, 28}, {120, 60}, "Roullet_CapsuleTop");
  panel->_CapsuleBottom = image(panel->_ShowCapsule, "Img_Bottom", {0, 0}, {120, 60}, "Roullet_CapsuleBottom");
  panel->_ShowCapsule->SetActive(false);
  panel->_OpenEffect = image(r, "OpenEffect", {0, 0}, {600, 600}, "Roullet_Effect")->gameObject();
  panel->_OpenEffect->SetActive(false);
  panel->_infoPanel = AddPanel(r, "InfoPanel", {280, 300}, {440, 300});
  panel->_infoTMP = AddLabel(panel->_infoPanel, "Txt_Info", {0, 0}, {420, 280});
  panel->_countTMP = AddLabel(r, "Txt_Count", {280, -200}, {300, 60});
  panel->_roulletBtn = AddButton(r, "Btn_Roullet", {280, -320}, "Shop_Roullet_Spin", on(&ShopRoulletPanel::ShowAD))->gameObject();
  // The timer, the spin button and the sold mark share the spot {280, -320}, so only one of them
  // may be active at a time; CheckEnable sees to that.
  panel->_timerBtn = AddPanel(r, "Btn_Timer", {280, -320}, {300, 110});
  panel->_timerBtn->AddComponent<engine::ui::Image>()->sprite = "Shop_Btn_Timer";
  panel->_timerTMP = AddLabel(panel->_timerBtn, "Txt_Timer", {0, 0}, {280, 60});
  panel->_timerBtn->SetActive(false);
  panel->_sold = image(r, "Sold", {280, -320}, {300, 110}, "Shop_SoldOut")->gameObject();
  panel->_sold->SetActive(false);
  panel->_skipBtn = AddButton(r, "Btn_Skip", {400, -600}, "Button_Skip", on(&ShopRoulletPanel::OnSkip))->gameObject();
  panel->_skipBtn->SetActive(false);
  panel->_rewardPanel = AddPanel(r, "RewardPanel", {0, 0}, {800, 800});
  panel->_rewardPanel->AddComponent<engine::ui::Image>()->sprite = "Roullet_RewardPanel";
  panel->_rewardIcon = image(panel->_rewardPanel, "Img_Reward", {0, 100}, {200, 200}, "Icon_Coin");
  panel->_rewardValueTMP = AddLabel(panel->_rewardPanel, "Txt_RewardValue", {0, -60}, {600, 70});
  AddButton(panel->_rewardPanel, "Btn_Confirm", {0, -260}, "Confirm", on(&ShopRoulletPanel::ConfirmReward));
  panel->_rewardPanel->SetActive(false);
  return root;
}

// Init and CheckEnable are also registered under their names, and Build under kTemplatePath, so
// changing one of these strings breaks whatever looks it up.
void ShopRoulletPanel::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopRoulletPanel>("ShopRoulletPanel");
  ComponentRegistry::RegisterOperation<ShopRoulletPanel>("Init", &ShopRoulletPanel::Init);
  ComponentRegistry::RegisterOperation<ShopRoulletPanel>("CheckEnable", &ShopRoulletPanel::CheckEnable);
  engine::Engine::Get().templates.Register(kTemplatePath, [] { return Build(); });
}
