/*
 * Sells one level of the pass shown in the season-pass popup. OnPurchase checks the diamonds,
 * raises the level in a copy of the pass rows and sends that copy along with the payment. The
 * success callback leads to PurchaseComplete, which lets the season-pass popup apply the level and
 * then closes this one; the failure callback only frees the button again. The _paying flag spans
 * the time between the tap and either answer.
 */
#include "events/pass/Popup_SeasonPass_PurchaseLv.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/PassDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Text.h"
#include "events/PassManager.h"
#include "events/pass/PassLookups.h"
#include "events/pass/Popup_SeasonPass.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_SeasonPass.h"

void Popup_SeasonPass_PurchaseLv::OnEnable() {
  SystemPopup::OnEnable();
  // Clears a lock left from an earlier opening, as a callback may never have reached this popup.
  _paying = false;
  _popupSeasonPass = Managers::UI().PopupInstance<Popup_SeasonPass>("Popup_SeasonPass");
  const auto& row = Managers::Pass().CurSeasonPass;
  // Without a current pass row the labels read 0 and 1.
  const int32_t level = row ? row->PassLevel : 0;
  if (_curLvTMP) _curLvTMP->SetText(fmt::format("{0}", level));
  if (_nextLvTMP) _nextLvTMP->SetText(fmt::format("{0}", level + 1));
}

void Popup_SeasonPass_PurchaseLv::OnPurchase() {
  if (_paying || !_popupSeasonPass) return;
  PlayButtonSound();
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(kPrice), true)) {
    Hide();
    return;
  }
  const Json_Model_SeasonPass model = DataFinder::Pass().FindModelSeasonPassBy(std::string_view(_popupSeasonPass->_seasonCode));
  // Going through JSON gives separate row objects, so the changes below leave the live rows alone;
  // if the payment fails, the copy is just dropped.
  auto rows = ParseRecordRows<Json_Client_SeasonPass>(RecordRowsToJson(Managers::Data().Client_SeasonPassList));
  for (auto& row : rows) {
    if (!row || row->Index != model.Index) continue;
    // One level is worth 1000 exp, and both values stop at the model's maximum. With MaxLevel 30,
    // exp 28400 at level 28 becomes 29400 at level 29, while 29500 at level 29 becomes 30000 at
    // level 30. The sum and the limit are taken in 64 bits so that neither overflows before the
    // smaller one is picked.
    row->PassExp = static_cast<int32_t>(std::min<int64_t>(int64_t{row->PassExp} + 1000, int64_t{model.MaxLevel} * 1000));
    row->PassLevel = std::min(row->PassLevel + 1, model.MaxLevel);
  }
  // The answer may come after the popup is destroyed; the callbacks then find an empty handle and
  // do nothing.
  engine::Handle<Popup_SeasonPass_PurchaseLv> self(this);
  // A true result blocks further taps until a callback clears the flag; a false one leaves the
  // button usable.
  _paying = game.UseDiamond(
      kType, 1, kPrice, kType, ServerManager::CreateDump("SeasonPass", RecordRowsToJson(rows)),
      [self] {
        if (Popup_SeasonPass_PurchaseLv* popup = self.Get()) popup->PurchaseComplete();
      },
      [self] {
        if (Popup_SeasonPass_PurchaseLv* popup = self.Get()) popup->_paying = false;
      });
}

void Popup_SeasonPass_PurchaseLv::PurchaseComplete() {
  _paying = false;
  if (_popupSeasonPass) _popupSeasonPass->PurchaseLvComplete();
  Hide();
}

void Popup_SeasonPass_PurchaseLv::Register() {
  engine::ComponentRegistry::Register<Popup_SeasonPass_PurchaseLv>("Popup_SeasonPass_PurchaseLv");
  PopupFacility::RegisterFactory("Popup_SeasonPass_PurchaseLv", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("SeasonPass_PurchaseLv", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_SeasonPass_PurchaseLv>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 240}, {700, 70}, "SeasonPass_PurchaseLv");
    popup->_curLvTMP = AddLabel(layout.container, "Txt_CurLv", {-150, 40}, {200, 80});
    popup->_nextLvTMP = AddLabel(layout.container, "Txt_NextLv", {150, 40}, {200, 80});
    AddButton(layout.container, "Btn_Purchase", {0, -180}, "SeasonPass_PurchaseLvPrice", OnPopup(root, &Popup_SeasonPass_PurchaseLv::OnPurchase));
    AddButton(layout.container, "Btn_Close", {360, 260}, "Close", OnPopup(root, &Popup_SeasonPass_PurchaseLv::Hide));
    return std::move(layout.root);
  });
}
