/*
 * Shows the player's draw count as progress towards the bonus and sends the claim for it. The
 * count lives in the first player record, not in the bar. GainReward sends the claim and returns;
 * acceptance later leads to EarnComplete, which lowers the count and redraws, while a refusal only
 * frees the bar for another tap.
 */
#include "shop/skin/CookwareSkinGachaBonusBar.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"

namespace {

Json_Client_Player* PlayerRow() {
  auto& list = Managers::Data().Client_PlayerList;
  return list.empty() ? nullptr : list.front().get();
}

// Subtracts from the count as it is when the answer comes, so draws made meanwhile are kept: 53 at
// the tap and 54 at the answer leave 4.
void LowerCount() {
  if (Json_Client_Player* player = PlayerRow()) player->CookwareGachaCount = std::max(0, player->CookwareGachaCount - CookwareSkinGachaBonusBar::kBonusDraws);
  Managers::Data().Save(StorableDataType::Player, false);
}

}  // namespace

void CookwareSkinGachaBonusBar::Start() { UpdateProgressBar(); }

void CookwareSkinGachaBonusBar::Init() { UpdateProgressBar(); }

void CookwareSkinGachaBonusBar::UpdateProgressBar() {
  Json_Client_Player* player = PlayerRow();
  if (!player) return;
  if (player->CookwareGachaCount < 0) {
    player->CookwareGachaCount = 0;
    Managers::Data().Save(StorableDataType::Player, false);
  }
  const int32_t count = player->CookwareGachaCount;
  // Only the fill is capped: a count of 63 shows a full bar with the text "63/50".
  if (_fill) _fill->fillAmount = std::min(1.0f, static_cast<float>(count) / kBonusDraws);
  if (_fillTMP) _fillTMP->SetText(fmt::format("{0}/{1}", count, kBonusDraws));
}

void CookwareSkinGachaBonusBar::GainReward() {
  Json_Client_Player* player = PlayerRow();
  if (!player || player->CookwareGachaCount < kBonusDraws) return;
  // One tap, one claim: the count drops only when the server accepts, so a second tap before
  // then must not send a second claim.
  if (_isClaiming) return;
  DataManager& data = Managers::Data();
  // The list holds pointers, so the trip through JSON is what makes separate records. The dump can
  // then carry the lowered count while the live record stays unchanged until acceptance.
  RecordList<Json_Client_Player> copy = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
  if (!copy.empty() && copy.front())
    copy.front()->CookwareGachaCount = std::max(0, copy.front()->CookwareGachaCount - kBonusDraws);
  engine::Handle<CookwareSkinGachaBonusBar> self(this);
  // Set before the call, so that a callback running inside EarnDiamond can clear it without being
  // overwritten afterwards.
  _isClaiming = true;
  DiamondEarn earn{.type = "CookwareSkinDraw_Bonus",
                   .subId = 0,
                   .value = kBonusDiamonds,
                   .cause = "CookwareSkinDraw_Bonus",
                   .dump = ServerManager::CreateDump("Player", RecordRowsToJson(copy)),
                   .isEffect = true};
  earn.done = [self] {
    // The granted diamonds take their 50 draws also when the shop
    // has closed meanwhile.
    if (CookwareSkinGachaBonusBar* bar = self.Get())
      bar->EarnComplete();
    else
      LowerCount();
  };
  earn.refused = [self] {
    if (CookwareSkinGachaBonusBar* bar = self.Get())
      bar->_isClaiming = false;
  };
  const bool sent = Managers::Game().EarnDiamond(std::move(earn));
  // A claim that was not sent must free the bar here, or later taps would stay blocked.
  if (!sent) _isClaiming = false;
}

void CookwareSkinGachaBonusBar::EarnComplete() {
  _isClaiming = false;
  LowerCount();
  UpdateProgressBar();
}
