/*
 * Draws a stamp for one step and plays the stamping when it is touched. Make builds the widgets;
 * the row then calls Init again at each refresh, which picks one of three looks and sets _status,
 * the state a touch is checked against. OnGainReward hands over to a tween sequence whose last
 * callback runs OnStampApplied, so the payment starts only after the animation. While that
 * sequence runs the touch block of the whole game is held, and either its end or OnDestroy has to
 * release it.
 */
#include "missions/achievements/MissionStamp.h"

#include <iterator>

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/achievements/StepTarget.h"
#include "state/GameManager.h"
#include "engine/math/BigNumber.h"

namespace {

// The icon name of a money kind: its member name.
std::string MoneyIconName(int32_t type) {
  // Indexed by the numeric money kind, so the order matters: 1 gives "Diamond". Numbers below 0 or
  // above 10 give an empty name.
  static const char* const kNames[] = {"Coin",    "Diamond",     "FishCoin", "GoldScoop",  "Chur",         "Catnip",
                                       "CoffeeBeans", "CatJelly", "RandomGift", "Energy", "EventCurrency"};
  return type >= 0 && type < static_cast<int32_t>(std::size(kNames)) ? kNames[type] : std::string();
}

}  // namespace

MissionStamp* MissionStamp::Make(engine::GameObject* parent, int number) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, fmt::format("MissionStamp_{0}", number), {0, 0}, {110, 150});
  go->AddComponent<engine::ui::Image>()->color = engine::Color(1, 1, 1, 0);
  auto* button = go->AddComponent<engine::ui::Button>();
  // Added before MissionStamp so that Awake can find it.
  go->AddComponent<engine::ui::CanvasGroup>();
  auto* stamp = go->AddComponent<MissionStamp>();
  const engine::Handle<MissionStamp> self(stamp);
  button->onClick.Add(stamp, [self] {
    if (MissionStamp* s = self.Get()) s->OnGainReward();
  });
  // Must stay the first child: SetPosition shifts this body, while the grid places the outer
  // panel.
  engine::GameObject* body = AddPanel(go, "Body", {0, 0}, {110, 150});
  stamp->_holeIcon = AddImage(body, "Img_Hole", {0, 10}, {100, 100}, stamp->_defaultSprite);
  stamp->_clearIcon = AddImage(body, "Clear", {0, 10}, {90, 90}, "Stamp_Clear")->gameObject();
  stamp->_moneySpeech = AddImage(body, "MoneySpeech", {0, 60}, {80, 50}, "Stamp_Speech")->gameObject();
  stamp->_moneyIcon = AddImage(stamp->_moneySpeech, "Img_Money", {-20, 0}, {40, 40});
  stamp->_rewardTMP = AddLabel(stamp->_moneySpeech, "Txt_Reward", {20, 0}, {60, 40})->gameObject();
  stamp->_rewardIcon = AddImage(body, "Img_Reward", {0, 10}, {70, 70});
  stamp->_rewardIcon->gameObject()->SetActive(false);
  stamp->_stamp = AddImage(body, "Stamp", {0, 10}, {90, 90}, "Stamp_Seal")->gameObject();
  auto* canvas = stamp->_stamp->AddComponent<engine::ui::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 11;
  stamp->_stamp->SetActive(false);
  stamp->_successCountTMP = AddLabel(body, "Txt_SuccessCount", {0, -60}, {110, 30});
  return stamp;
}

void MissionStamp::Awake() { _canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>(); }

void MissionStamp::OnDestroy() {
  // A sequence cut short never reaches its last callback, so the touch block is released here. One
  // that has finished released it already. Managers may be gone at shutdown.
  if (_stampSeq && _stampSeq->IsPlaying()) {
    _stampSeq->Kill();
    if (Managers::Instance()) Managers::Game().SetIsTouchBlock(false);
  }
  // Loops forever and would otherwise go on scaling a destroyed icon.
  if (_rewardLoop) _rewardLoop->Kill();
}

void MissionStamp::Init(int currentCount, std::optional<double> successCount, bool isComplated, bool isAchievable,
                        bool isConvert) {
  if (!successCount) _successCountTMP->SetText("");
  else if (isConvert) _successCountTMP->SetText(TranslateHandler::ConvertValue(engine::BigNumber(*successCount)));
  else _successCountTMP->SetText(step_target::PlainText(*successCount));
  // Claimed wins over reached, and reached alone is not enough: a count of 12 against 10 stays in
  // progress while isAchievable is false.
  if (isComplated) PerformClear();
  else if (step_target::IsReached(currentCount, successCount) && isAchievable) PerformAchievable();
  else PerformProceeding();
}

void MissionStamp::PerformClear() {
  _status = StampStatus::Completed;
  _holeIcon->color = engine::Color(1, 1, 1, 1);
  _holeIcon->sprite = _completedSprite;
  _clearIcon->SetActive(true);
  _moneySpeech->SetActive(false);
  _rewardTMP->SetActive(false);
  _rewardIcon->gameObject()->SetActive(false);
}

void MissionStamp::PerformAchievable() {
  _status = StampStatus::StampAvailable;
  _holeIcon->color = engine::Color(1, 1, 1, 1);
  _holeIcon->sprite = _defaultSprite;
  _clearIcon->SetActive(false);
  _rewardTMP->SetActive(true);
  _moneySpeech->SetActive(true);
  if (_isNonCurrencyStampReward) {
    _moneyIcon->gameObject()->SetActive(false);
    _rewardIcon->color = engine::Color(1, 1, 1, 1);
    // Init runs many times on the same stamp; without this each refresh would add another endless
    // loop.
    if (_rewardLoop) _rewardLoop->Kill();
    _rewardLoop = engine::tween::PunchScale(_rewardIcon->transform(), {0.1f, 0.1f, 0.1f}, 1.0f)->SetLoops(-1);
  }
}

void MissionStamp::PerformProceeding() {
  _status = StampStatus::InProgress;
  _holeIcon->color = engine::Color(0.7f, 0.7f, 0.7f, 1);
  _holeIcon->sprite = _defaultSprite;
  _clearIcon->SetActive(false);
  _rewardTMP->SetActive(false);
  _rewardIcon->color = engine::Color(0.2f, 0.2f, 0.2f, 1);
}

void MissionStamp::SetMoneyType(int32_t type) {
  _moneyIcon->SetSprite(
      Managers::Resource().GetSprite(AtlasType::Icon, MoneyIconName(type)));
}

void MissionStamp::SetRewardValue(int32_t amount) {
  if (auto* label = _rewardTMP ? _rewardTMP->GetComponent<engine::ui::Text>() : nullptr)
    label->SetText(TranslateHandler::ConvertValue(engine::BigNumber(amount)));
}

// Call before Init, as PerformAchievable reads the flag. Nothing here sets it back, so a stamp
// stays a costume stamp.
void MissionStamp::SetNonCurrencyStampReward(const std::string& reward) {
  _isNonCurrencyStampReward = true;
  _rewardIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, reward));
  _rewardIcon->gameObject()->SetActive(true);
}

void MissionStamp::SetPosition() {
  engine::GameObject* parent = gameObject()->parent();
  engine::GameObject* first = gameObject()->FirstChild();
  if (!parent || !first) return;
  auto* rect = first->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const std::size_t position = gameObject()->GetSiblingIndex();
  float height = 0;
  // Three or more stamps zigzag, the first five at -20, 20, -20, 20, -20 and later ones at 0. One
  // or two stay level.
  if (parent->childCount() >= 3 && position < 5) height = position % 2 == 0 ? -20.0f : 20.0f;
  rect->anchoredPosition = {rect->anchoredPosition.x, height};
}

void MissionStamp::OnGainReward() {
  if (_status != StampStatus::StampAvailable) return;
  if (_canvasGroup) {
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
  }
  // Set before the animation so that a second touch fails the check above and cannot start another
  // stamping.
  _status = StampStatus::Completed;
  GameManager& game = Managers::Game();
  game.SetIsTouchBlock(true);
  _stamp->SetActive(true);
  engine::Transform& t = _stamp->transform();
  t.SetLocalPosition({80, 160, 0});
  const engine::Handle<MissionStamp> self(this);
  _stampSeq = engine::tween::MakeSequence();
  // The three moves take 0.3 + 0.5 + 0.3 = 1.1 seconds, which kStampSeconds repeats and has to
  // follow when a time changes.
  _stampSeq->Append(engine::tween::LocalMove(t, {0, 0, 0}, 0.3f)->SetEase(engine::tween::Ease::InBack));
  _stampSeq->AppendCallback([self] {
    MissionStamp* s = self.Get();
    if (!s) return;
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Stamp);
    s->_clearIcon->SetActive(true);
  });
  _stampSeq->Append(engine::tween::PunchPosition(t, {3, 3, 3}, 0.5f, 25, 1)->SetEase(engine::tween::Ease::OutBack));
  _stampSeq->Append(engine::tween::LocalMove(t, {20, 40, 0}, 0.3f));
  _stampSeq->AppendCallback([self] {
    // Comes before the null check: the block belongs to the whole game and must be lifted even if
    // the stamp is gone.
    Managers::Game().SetIsTouchBlock(false);
    MissionStamp* s = self.Get();
    if (!s) return;
    s->_stamp->SetActive(false);
    // A copy: the row may set the stamp's callback again while it runs.
    if (const std::function<void(bool)> applied = s->OnStampApplied) applied(s->_isNonCurrencyStampReward);
  });
}
