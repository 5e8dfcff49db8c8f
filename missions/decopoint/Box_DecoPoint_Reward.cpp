/*
 * Builds and runs one rating row, whose State goes from 0 (points not reached) to 1 (claimable) to
 * 2 (claimed). Make creates the parts once and wires the tap; Init then loads a table row with its
 * saved record and redraws everything, so one box can serve different rows over time.
 * CheckRewardable moves State to 1 and OnReward moves it to 2, each saving at once; after a claim
 * OnReward calls CheckRewardable to redraw the row.
 */
#include "missions/decopoint/Box_DecoPoint_Reward.h"

#include <fmt/format.h>

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/RewardIcon.h"
#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "restaurant/CookwareManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"

namespace {

// Puts the rating in place of the first {L} in the translated text: "Lv {L}" with 7 gives "Lv 7".
// A text without the mark comes back unchanged.
std::string RatingText(int rating) {
  std::string text = TranslateHandler::ReadText("Rating");
  const std::string mark = "{L}";
  if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), fmt::format("{0}", rating));
  return text;
}

}  // namespace

Box_DecoPoint_Reward* Box_DecoPoint_Reward::Make(engine::GameObject* parent, int number) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, fmt::format("Box_DecoPoint_Reward_{0:02}", number), {0, 0}, {900, 110});
  auto* box = go->AddComponent<Box_DecoPoint_Reward>();
  box->_panel = go->AddComponent<engine::ui::Image>();
  box->_panel->sprite = "DecoPoint_Box";
  auto* button = go->AddComponent<engine::ui::Button>();
  const engine::Handle<Box_DecoPoint_Reward> self(box);
  button->onClick.Add(box, [self] {
    if (Box_DecoPoint_Reward* b = self.Get()) b->OnReward();
  });
  box->_ratingTMP = AddLabel(go, "Txt_Rating", {-330, 20}, {220, 50});
  box->_targetPointTMP = AddLabel(go, "Txt_TargetPoint", {-330, -25}, {220, 40});
  box->_decoPointFill = AddImage(go, "Img_Fill", {-410, 0}, {16, 110}, "DecoPoint_Fill");
  box->_progressStartLine = AddImage(go, "StartLine", {-410, -55}, {30, 8}, "DecoPoint_Line")->gameObject();
  box->_progressEndLine = AddImage(go, "EndLine", {-410, 55}, {30, 8}, "DecoPoint_Line")->gameObject();
  box->_buffIcon = AddImage(go, "Img_Buff", {-60, 0}, {80, 80});
  box->_rewardIcon = AddImage(go, "Img_Reward", {150, 0}, {80, 80});
  box->_rewardValueTMP = AddLabel(go, "Txt_RewardValue", {300, 0}, {200, 50});
  box->_rewarded = AddImage(go, "Rewarded", {380, 0}, {90, 90}, "DecoPoint_Rewarded")->gameObject();
  return box;
}

void Box_DecoPoint_Reward::Init(const Json_Model_DecoPoint_Reward& data) {
  _model = data;
  // With a null record CheckRewardable leaves the row plain and OnReward ignores taps.
  _client = DataFinder::General().FindClientDecoPointRewardBy(data.Index);
  _ratingTMP->SetText(RatingText(_model.Rating));
  _targetPointTMP->SetText(fmt::format("<sprite=11>{0}", _model.EndDecoPoint));
  Managers::Font().SetupFont(std::vector<engine::ui::Text*>{_ratingTMP, _targetPointTMP});
  SetProgress();
  SetReward();
  CheckRewardable();
}

void Box_DecoPoint_Reward::SetProgress() {
  const int points = Managers::Data().DecoPoint;
  // The bar covers only this rating's own stretch: from 100 to 300 with 150 points, have is 50 and
  // span 200, so the fill is 0.25. Points past the end are cut to 1, and an empty span counts as
  // full instead of dividing by zero.
  if (points < _model.StartDecoPoint) {
    _decoPointFill->fillAmount = 0;
  } else {
    const int have = points - _model.StartDecoPoint;
    const int span = _model.EndDecoPoint - _model.StartDecoPoint;
    float fill = span > 0 ? static_cast<float>(have) / static_cast<float>(span) : 1.0f;
    if (fill > 1) fill = 1;
    _decoPointFill->fillAmount = fill;
    engine::Debug::Log(fmt::format("!!! Deco Cur Point : {0} / Target Point : {1}", have, span));
  }
  // The two lines go by rating number, not by place in the list, so a table that starts or ends at
  // other ratings needs these numbers changed.
  _progressStartLine->SetActive(_model.Rating == 2);
  _progressEndLine->SetActive(_model.Rating == 30);
}

void Box_DecoPoint_Reward::SetReward() {
  // Reward has the form kind/index/amount. Missing parts become empty strings, so a short text is
  // never read past its last part.
  const std::vector<std::string> parts = engine::text::Split(_model.Reward, '/');
  const std::string index = parts.size() > 1 ? parts[1] : std::string();
  const std::string amount = parts.size() > 2 ? parts[2] : std::string();
  const auto inventory = rewards::InventoryRow(index);
  _rewardIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, inventory ? inventory->CodeName : std::string()));
  _buffIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _model.Effect_Kind));
  // For coins the amount counts minutes of income, so it is shown as a time; other rewards show it
  // as written.
  _rewardValueTMP->SetText(rewards::CurrencyOf(index) == CurrencyIndex::Coin
                               ? TranslateHandler::ConvertTimeOneText("Minutes", engine::text::ParseDouble(amount).value_or(0))
                               : amount);
}

void Box_DecoPoint_Reward::CheckRewardable() {
  // Starts from the plain look, since the box may have shown another row before; a row just
  // claimed also loses its claimable colour this way.
  _rewarded->SetActive(false);
  _panel->color = _panelColor[0];
  if (!_client) return;
  if (_client->State == 2) {
    _rewarded->SetActive(true);
  } else if (_client->State == 1) {
    _panel->color = _panelColor[1];
  } else if (Managers::Data().DecoPoint >= _model.EndDecoPoint) {
    _panel->color = _panelColor[1];
    _client->State = 1;
    Managers::Data().Save(StorableDataType::DecoPoint_Reward, false);
  }
}

void Box_DecoPoint_Reward::OnReward() {
  if (!_client || _client->State == 0) return;
  if (_client->State == 2) {
    const Json_Model_DecoPoint_Reward row = _model;
    Managers::UI().ShowPopupWith("DecoPoint_EffectView", row);
    return;
  }
  // Marked and saved before anything is paid, so a further tap takes the branch above and does not
  // pay twice.
  _client->State = 2;
  Managers::Data().Save(StorableDataType::DecoPoint_Reward, false);
  const std::vector<std::string> parts = engine::text::Split(_model.Reward, '/');
  const std::string kind = parts.size() > 0 ? parts[0] : std::string();
  const std::string index = parts.size() > 1 ? parts[1] : std::string();
  const std::string amount = parts.size() > 2 ? parts[2] : std::string();
  // Both entries go to the reward list, effect first; the payment below reads only the second, so
  // their order matters.
  std::vector<RewardData> rewards{RewardData{"Set_Effect", _model.Effect_Kind, "1"}, RewardData{kind, index, amount}};
  if (rewards[1].currency == CurrencyIndex::Coin) {
    // Price per minute times minutes: 200 a minute with an amount of 30 pays 6000. rewardValue is
    // then replaced so the list shows the coins and not the 30. An amount that cannot be parsed
    // counts as 0.
    const engine::BigNumber coins =
        Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(engine::text::ParseInt(amount).value_or(0));
    Managers::Game().GainMoney(MoneyType::Coin, coins, "DecoPoint_Reward", nullptr, false);
    rewards[1].rewardValue = coins.ToWholeString();
  } else {
    Managers::Game().GainPlayerItem(engine::text::ParseInt32(index).value_or(0), "DecoPoint_Reward",
                                    engine::BigNumber(engine::text::ParseInt(amount).value_or(0)), nullptr);
  }
  Managers::Data().ShowReward(rewards);
  CheckRewardable();
}
