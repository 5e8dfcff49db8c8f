/*
 * Runs the balloon fever from its opening show to the payout of the remodel. One routine plays the
 * show and then sends up balloons, while Update runs the clock and each break adds coins. The goal
 * or the clock leads to OnComplete, which applies the bonuses and opens the result popup, and
 * FillResult hands that popup its figures. The result's close calls OnHide, which credits the same
 * two values after a delay. The flags _start, _isPause and _isComplete keep the routine, the clock
 * and the breaks in step.
 */
#include "remodeling/fever/Popup_Remodeling_Fever.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "core/utils/StringUtility.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "remodeling/RemodelingManager.h"
#include "remodeling/fever/Box_RemodelingBalloon.h"
#include "remodeling/fever/Popup_Remodeling_Fever_Complete.h"
#include "remodeling/fever/RemodelingFeverTutorialHandler.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "server/IAPManager.h"
#include "server/SDKManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

bool FeverTutorial() { return Managers::Tutorial().ContainsKey(TutorialKey::RemodelingFever); }

void SendAnalytics(const std::string& name) {
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent(name, true, true);
}

engine::ui::RectTransform* RectOf(engine::GameObject* go) {
  return go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
}
engine::ui::RectTransform* RectOf(engine::Transform* t) { return t ? RectOf(t->gameObject()) : nullptr; }

std::string CountText(int count) { return fmt::format("{0}/{1}", count, Popup_Remodeling_Fever::kBalloonGoal); }

}  // namespace

std::string Popup_Remodeling_Fever::RemodelEventName(int n) {
  switch (n) {
    case 1: case 2: case 3: case 5: case 7: return fmt::format("Play_Remodeling_0{0}", n);
    case 10: case 20: case 50: case 100: return fmt::format("Play_Remodeling_{0}", n);
    default: return {};
  }
}

void Popup_Remodeling_Fever::Awake() {
  SystemPopup::Awake();
  if (PopupHide* hider = Hider()) hider->_isHideable = false;
}

// A popup shown again starts from zero: the balloons, counters and values of the last fever are
// dropped before the routine starts, since it works on them.
void Popup_Remodeling_Fever::OnEnable() {
  SystemPopup::OnEnable();
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(Sound::Fever);
  _start = false;
  _isPause = false;
  _isComplete = false;
  _balloonCount = 0;
  _made = 0;
  _playTime = kPlayTime;
  _coinValue = engine::BigNumber(0);
  _churValue = engine::BigNumber(0);
  for (Box_RemodelingBalloon* balloon : _balloonLists) engine::Destroy(balloon->gameObject());
  _balloonLists.clear();
  if (_balloonCountTMP) _balloonCountTMP->SetText(CountText(0));
  if (_coinTMP) _coinTMP->SetText("+0");
  _routine = StartRoutine(OpeningShow());
}

void Popup_Remodeling_Fever::OnDisable() { StopAllRoutines(); }

engine::Routine Popup_Remodeling_Fever::OpeningShow() {
  // One draw serves the cat and both side balloons, so their skins match.
  const char* skin = engine::Random::Range(0, 2) == 0 ? "Skin_01" : "Skin_02";
  for (engine::GameObject* go : {_catAnimation, _leftBalloon, _rightBalloon}) {
    auto* skeleton = go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!skeleton) continue;
    skeleton->Initialize(false, true);
    skeleton->skeleton().SetSkin(skin);
    if (go == _catAnimation) skeleton->state().SetAnimation(0, "Dance", true);
  }
  for (engine::GameObject* go : {_light, _cat, _contentText})
    if (go) go->SetActive(false);
  // Placed and moved, as every UI object, by their rectangles' anchored positions.
  engine::ui::RectTransform* stage = RectOf(_stage);
  engine::ui::RectTransform* stagePos = RectOf(_stagePos);
  if (stage && stagePos) {
    // With the layout of Register the stage moves from -150 down to -400. The wait below lasts as
    // long as the move, so the cat appears once the stage is in place.
    stage->anchoredPosition.y = -150;
    engine::tween::AnchorPosY(*stage, stagePos->anchoredPosition.y, 0.5f);
  }
  co_await engine::WaitSeconds{0.5};
  for (engine::GameObject* go : {_contentText, _cat})
    if (go) go->SetActive(true);
  engine::ui::RectTransform* cat = RectOf(_cat);
  engine::ui::RectTransform* catPos = RectOf(_catPos);
  if (cat && catPos) {
    // The cat drops in from 600 above its mark, from 350 to -250 with the layout of Register.
    cat->anchoredPosition.y = catPos->anchoredPosition.y + 600;
    engine::tween::AnchorPosY(*cat, catPos->anchoredPosition.y, 0.5f);
  }
  co_await engine::WaitSeconds{0.5};
  if (_light) _light->SetActive(true);
  co_await BalloonRoutine();
}

// Hands out an inactive balloon of the list before making a new one. A new balloon stays inactive
// until StartMove, so the caller must start it before asking again, or it would get the same one
// twice. Null when there is no panel to hold balloons.
Box_RemodelingBalloon* Popup_Remodeling_Fever::TakeBalloon() {
  for (Box_RemodelingBalloon* balloon : _balloonLists)
    if (!balloon->gameObject()->activeSelf()) {
      balloon->gameObject()->SetActive(true);
      return balloon;
    }
  if (!_balloonContent) return nullptr;
  Box_RemodelingBalloon* balloon = Box_RemodelingBalloon::Make(
      _balloonContent, fmt::format("Balloon_{0:02}", _balloonLists.size() + 1), _coinIcon);
  _balloonLists.push_back(balloon);
  return balloon;
}

engine::Routine Popup_Remodeling_Fever::BalloonRoutine() {
  _isComplete = false;
  co_await engine::WaitSeconds{kLeadIn};
  while (true) {
    if (_isComplete) co_return;
    while (_isPause) co_await engine::NextFrame();
    // The first pass starts the clock, so neither the opening show nor the lead-in costs play
    // time.
    if (!_start) {
      _start = true;
      _playTime = kPlayTime;
      _balloonCount = 0;
      _coinValue = engine::BigNumber(0);
      if (_balloonCountTMP) _balloonCountTMP->SetText(CountText(0));
      if (FeverTutorial() && _tutorialHandler) _tutorialHandler->PromptBalloonTouch();
    }
    if (Box_RemodelingBalloon* balloon = TakeBalloon()) {
      balloon->Init(_balloonTransform[0], _balloonTransform[1], _balloonTransform[2], _balloonTransform[3]);
      balloon->StartMove();
    }
    // Counted even when no balloon could be had, so the loop ends after 40 passes at the latest.
    // The pauses add up to between 2 s (40 of 0.05) and 8 s (40 of 0.2), less than the 10 s of
    // play.
    ++_made;
    co_await engine::WaitSeconds{engine::Random::Range(kMinPause, kMaxPause)};
    if (_made >= kMaxBalloons || _isComplete) co_return;
  }
}

void Popup_Remodeling_Fever::Update() {
  if (!_start || FeverTutorial()) return;
  _playTime -= engine::Time::deltaTime();
  // The fill grows as time passes: with 7.5 s left it is 1 - 7.5 / 10 = 0.25.
  if (_timerFill) _timerFill->fillAmount = 1 - _playTime / kPlayTime;
  // The replacement changes the text in place, so the pattern is read anew each frame; otherwise
  // {S} would be gone after the first.
  _timeText = TranslateHandler::ReadText("Time_Second");
  Murkhollow::Utils::StringUtility::ReplaceAll(_timeText, "{S}", engine::text::FormatFixed(_playTime, 1));
  if (_timerTMP) _timerTMP->SetText(_timeText);
  if (_playTime < 0) {
    _playTime = 0;
    OnComplete();
  }
}

// Resuming comes first so that the tutorial's pause ends with the break it waits for; without a
// pause that call does nothing.
void Popup_Remodeling_Fever::UpdateBalloonCount() {
  ResumeBalloon();
  ++_balloonCount;
  if (_balloonCountTMP) _balloonCountTMP->SetText(CountText(_balloonCount));
  if (_balloonCount == 1 && FeverTutorial()) SendAnalytics("RemodelingTutorial_02_Step1_FeverStart");
  engine::BigNumber coins = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(kIncomeMinutes);
  const InformationUpgradeManager& desk = Managers::InformationUpgrade();
  const float r = engine::Random::Range(0.0f, 100.0f);
  // The draw lies between 0 and 100, so a rate of 25 makes about a quarter of the breaks critical
  // and a rate of 0 none. A reward upgrade of 20 then multiplies the coins by 1.5 + 0.2 = 1.7.
  if (static_cast<float>(desk._IU_FeverCriticalRateUp) > r)
    coins = coins * engine::BigNumber(1.5 + desk._IU_FeverCriticalRewardUp * 0.01);
  // This running total is taken before the bonuses of CheckResultBonusCoin, so the result popup
  // can show more than this label.
  _coinValue += coins;
  if (_coinTMP) _coinTMP->SetText(fmt::format("+{0}", TranslateHandler::ConvertValue(_coinValue)));
  if (_balloonCount >= kBalloonGoal) OnComplete();
}

// Stops the balloons in the list, which also makes them ignore touches, and holds BalloonRoutine
// through _isPause so that no new one joins them.
void Popup_Remodeling_Fever::PauseBalloon() {
  if (_isPause) return;
  _isPause = true;
  for (Box_RemodelingBalloon* balloon : _balloonLists) balloon->StopMove();
}

void Popup_Remodeling_Fever::ResumeBalloon() {
  if (!_isPause) return;
  _isPause = false;
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(false);
  for (Box_RemodelingBalloon* balloon : _balloonLists) {
    balloon->PlayMoveAnimation();
    balloon->SetTouchable(true);
  }
}

// Must run once for a fever, as it multiplies the total in place; the guard in OnComplete sees to
// that. The bonuses multiply each other: 1000 coins with an upgrade of 10 become 1100, and 2200
// with the doubling.
void Popup_Remodeling_Fever::CheckResultBonusCoin() {
  _coinValue = _coinValue * engine::BigNumber(1 + Managers::InformationUpgrade()._IU_FeverRewardUp * 0.01);
  if (Managers::IAP().Apply_RemodelFeverDouble) _coinValue = _coinValue * engine::BigNumber(2);
}

// The goal and the clock both lead here, and _isComplete lets only the first through, so bonus,
// result popup and mission report happen once. The flag also ends BalloonRoutine at its next
// check.
void Popup_Remodeling_Fever::OnComplete() {
  if (_isComplete) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(Sound::Main);
  _start = false;
  _isComplete = true;
  CheckResultBonusCoin();
  for (Box_RemodelingBalloon* balloon : _balloonLists) balloon->StopMove();
  // The callback may run when this popup is gone, so it holds a handle, which then gives null.
  engine::Handle<Popup_Remodeling_Fever> self(this);
  Managers::UI().ShowPopupThen<engine::GameObject>("Remodeling_Fever_Complete", [self](engine::GameObject&) {
    if (Popup_Remodeling_Fever* fever = self.Get()) fever->FillResult();
  });
  Managers::Mission().ReceiveReport("Fever_Balloon", _balloonCount, true);
}

// Also settles the Chur that OnHide credits, so it must run before the result is closed. The
// manager's reward comes first; when that is zero or less, the player row's saved value is used,
// and a missing player or unreadable text gives zero.
void Popup_Remodeling_Fever::FillResult() {
  auto* result = Managers::UI().PopupInstance<Popup_Remodeling_Fever_Complete>("Popup_Remodeling_Fever_Complete");
  if (!result) return;
  _churValue = Managers::Remodeling().RemodelingReward();
  if (_churValue <= engine::BigNumber(0)) {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    _churValue = player ? engine::BigNumber::Parse(player->SavedRemodelingRewardValue).value_or(engine::BigNumber(0))
                        : engine::BigNumber(0);
  }
  result->Init(_balloonCount, _coinValue, _churValue);
}

void Popup_Remodeling_Fever::OnHide() {
  RemodelingManager& remodeling = Managers::Remodeling();
  // The crediting mark stays set until the deferred step is done, so a second close in between
  // credits nothing.
  if (remodeling.IsCrediting()) return;
  remodeling.SetCrediting(true);
  Managers::UI().HidePopup(PopupName());
  // Copied, because the popup is already hidden when the callback runs and the callback must not
  // depend on it.
  const engine::BigNumber coins = _coinValue;
  const engine::BigNumber chur = _churValue;
  DeferredCallHelper::DelayCallBack(
      kCreditDelay,
      [coins, chur] {
        GameManager& game = Managers::Game();
        game.GainMoney(MoneyType::Coin, coins, "Remodeling_Fever_Complete", nullptr, true, true);
        game.GainMoney(MoneyType::Chur, chur, "RemodelingReward", nullptr, true, true);
        RemodelingManager& manager = Managers::Remodeling();
        int remodels = 0;
        if (Json_Client_Player* player = Managers::Data().PlayerData()) {
          player->IsRemodelingReward = false;
          player->Count_Remodeling += 1;
          player->Count_DailyRemodelingable -= 1;
          // Zero as text, which FillResult reads as no reward. The manager's own reward is cleared
          // below as well, since FillResult asks it first.
          player->SavedRemodelingRewardValue.assign(1, '0');
          remodels = player->Count_Remodeling;
        }
        manager.SetRemodelingReward(0);
        // The whole step is saved together, once the currencies are in.
        Managers::Data().Save(StorableDataType::PlayerInventory, false);
        Managers::Data().Save(StorableDataType::Player, false);
        manager.SetCrediting(false);
        Managers::Mission().ReceiveReport("Remodel", 1, false);
        // The count was read after it was raised, so a player's first remodel sends
        // Play_Remodeling_01.
        SendAnalytics(RemodelEventName(remodels));
        if (engine::GameObject* button = Managers::UI().Pass.gameObject()) button->SendMessage("CheckNotice");
      },
      true);
}

void Popup_Remodeling_Fever::Register() {
  PopupFacility::RegisterFactory("Popup_Remodeling_Fever", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Remodeling_Fever", {1080, 1920});
    auto* popup = layout.root->AddComponent<Popup_Remodeling_Fever>();
    popup->_tutorialHandler = layout.root->AddComponent<RemodelingFeverTutorialHandler>();
    engine::GameObject* c = layout.container;
    popup->_light = AddPanel(c, "Light", {0, 300}, {800, 800});
    popup->_stage = AddPanel(c, "Stage", {0, -150}, {800, 300});
    popup->_stagePos = &AddPanel(c, "StagePos", {0, -400}, {10, 10})->transform();
    popup->_cat = AddPanel(c, "Cat", {0, -250}, {300, 300});
    popup->_catAnimation = AddPanel(popup->_cat, "CatAnimation", {0, 0}, {300, 300});
    popup->_catAnimation->AddComponent<engine::SkeletonGraphic>();
    popup->_catPos = &AddPanel(c, "CatPos", {0, -250}, {10, 10})->transform();
    popup->_leftBalloon = AddPanel(c, "LeftBalloon", {-420, -200}, {200, 400});
    popup->_leftBalloon->AddComponent<engine::SkeletonGraphic>();
    popup->_rightBalloon = AddPanel(c, "RightBalloon", {420, -200}, {200, 400});
    popup->_rightBalloon->AddComponent<engine::SkeletonGraphic>();
    popup->_contentText = AddCodeLabel(c, "Txt_Content", {0, 700}, {900, 100}, "Remodeling_Fever_Content")->gameObject();
    popup->_balloonCountTMP = AddLabel(c, "Txt_BalloonCount", {-300, 850}, {300, 80});
    engine::GameObject* timer = AddPanel(c, "Timer", {200, 850}, {500, 60});
    popup->_timerFill = timer->AddComponent<engine::ui::Image>();
    popup->_timerFill->sprite = "Fever_TimerFill";
    popup->_timerTMP = AddLabel(timer, "Txt_Timer", {0, 0}, {500, 60});
    popup->_coinIcon = AddPanel(c, "CoinIcon", {-400, 750}, {80, 80});
    popup->_coinIcon->AddComponent<engine::ui::Image>()->sprite = "Icon_Coin";
    popup->_coinTMP = AddLabel(c, "Txt_Coin", {-150, 750}, {400, 80});
    popup->_balloonContent = AddPanel(c, "Balloons", {0, 0}, {1080, 1920});
    const char* bounds[4] = {"Top", "Bottom", "Left", "Right"};
    // The order must stay top, bottom, left, right, as BalloonRoutine passes the marks to Init by
    // index. Top and bottom lie 2200 units apart, so a full rise takes about 5.5 s at 400 units a
    // second and 3.4 s at 639.
    const engine::Vector2 places[4] = {{0, 1100}, {0, -1100}, {-450, 0}, {450, 0}};
    for (int i = 0; i < 4; ++i) popup->_balloonTransform[i] = &AddPanel(c, bounds[i], places[i], {10, 10})->transform();

    return std::move(layout.root);
  });
}
