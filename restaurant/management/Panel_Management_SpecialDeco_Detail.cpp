/*
 * Shows one decoration's detail page, buys it with diamonds and upgrades it with Chur. Init loads
 * the row and the record and redraws everything. A purchase runs from TryPurchase through Purchase
 * to PurchaseComplete or PurchaseRefused when the reply comes, while an upgrade is applied at
 * once. _pendingIndex names the purchase still waiting, 0 for none, and survives a change of
 * decoration, so replies are matched by index and not by what is on screen.
 */
#include "restaurant/management/Panel_Management_SpecialDeco_Detail.h"

#include <fmt/format.h>

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "data/handlers/UpgradeDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "housing/decorations/SpecialDeco.h"
#include "restaurant/management/Panel_Management_SpecialDeco.h"
#include "restaurant/management/Popup_Management_Infodesk.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SpecialDeco.h"

void Panel_Management_SpecialDeco_Detail::OnDisable() {
  // Without a manager instance, as can happen during shutdown, the silhouette is left alone.
  if (Managers::Instance()) OffSilhouette();
}

void Panel_Management_SpecialDeco_Detail::Init(SpecialDeco* deco) {
  _defaultPanel = gameObject()->GetComponentInParent<Panel_Management_SpecialDeco>();
  if (_deco.Get() != deco) OffSilhouette();  // the page showed another decoration
  // Assigned only after the check above, because OffSilhouette acts on the decoration still held
  // in _deco.
  _deco = deco;
  const int32_t index = deco ? deco->Index() : 0;
  UpgradeDataHandler& upgrade = DataFinder::Upgrade();
  ModelData = upgrade.FindModelSpecialDecoIdxBy(index);
  ClientData = upgrade.FindClientSpecialDecoIdxBy(index);
  // Returning to a decoration whose purchase is waiting shows it as bought: with 7 pending,
  // opening 7 gives true and opening 8 gives false. The zero test keeps a null decoration, which
  // has index 0, from matching the idle value.
  _isPurchased = _pendingIndex != 0 && _pendingIndex == index;
  _price = ModelData.Quantity;
  if (deco && !(ClientData && ClientData->IsFound)) deco->EnableSilhouette();
  SetSprite();
  SetTexts();
  Check_Purchaseable();
  Check_Upgradeable();
}

void Panel_Management_SpecialDeco_Detail::Enable() { gameObject()->SetActive(true); }

void Panel_Management_SpecialDeco_Detail::Disable() { gameObject()->SetActive(false); }

void Panel_Management_SpecialDeco_Detail::SetSprite() {
  // Goes by the record and not by _isPurchased, so a purchase still waiting keeps the "_Off" icon.
  const bool found = ClientData && ClientData->IsFound;
  _imgIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, found ? ModelData.CodeName : ModelData.CodeName + "_Off"));
}

void Panel_Management_SpecialDeco_Detail::SetTexts() {
  UpgradeDataHandler& upgrade = DataFinder::Upgrade();
  _txtName->SetText(TranslateHandler::ReadText(ModelData.CodeName));
  std::string effect = TranslateHandler::ReadText(ModelData.Effect_Kind);
  Murkhollow::Utils::StringUtility::ReplaceAll(effect, "Replace", std::to_string(ModelData.Value));
  _txtStats->SetText(fmt::format("{0}\n<sprite=11>{1}", effect, ModelData.DecoPoint));
  _txtPrice->SetText(fmt::format("<sprite=1>{0}", ModelData.Quantity));
  // Without a record the page compares level 1 with level 2.
  const int32_t level = ClientData ? ClientData->SpecialDecoLv : 1;
  _coinValue = upgrade.CalculateSpecialDecoCoinValue(ModelData.Index, level);
  _txtCoinValue->SetText("<sprite=0>" + TranslateHandler::ConvertValue(_coinValue) + " > <color=#009D2F>" +
                         TranslateHandler::ConvertValue(upgrade.CalculateSpecialDecoCoinValue(ModelData.Index, level + 1)) +
                         "</color>");
  // Cached for Check_Upgradeable, TryUpgrade and Upgrade, so SetTexts has to run before them.
  _upgradePrice = upgrade.CalculateSpecialDecoUpgradePrice(ModelData.Index);
  _txtUpgradePrice->SetText("<sprite=4>" + TranslateHandler::ConvertValue(_upgradePrice));
}

void Panel_Management_SpecialDeco_Detail::Check_Purchaseable() {
  _purchasePanel->SetActive(true);
  _upgradePanel->SetActive(false);
  _notUpgradablePanel->SetActive(false);
  // A waiting purchase already counts as bought here, which takes the purchase button away until
  // the reply.
  if (!_isPurchased && !(ClientData && ClientData->IsFound)) return;
  _purchasePanel->SetActive(false);
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Upgrading also needs at least one remodelling; until then the not-upgradable panel takes the
  // place of the upgrade panel.
  const bool remodelled = player && player->Count_Remodeling > 0;
  _upgradePanel->SetActive(remodelled);
  _notUpgradablePanel->SetActive(!remodelled);
}

void Panel_Management_SpecialDeco_Detail::Check_Upgradeable() {
  const bool affordable = Managers::Game().Chur() >= _upgradePrice;
  // Sprite 0 means affordable and 1 not, the reverse of the order in Box_RecipeUpgrade.
  const std::size_t i = affordable ? 0 : 1;
  if (_btnUpgradeImage && i < _upgradeSprites.size()) _btnUpgradeImage->sprite = _upgradeSprites[i];
}

void Panel_Management_SpecialDeco_Detail::TryPurchase() {
  // One purchase at a time: a waiting one blocks every other decoration too.
  if (_pendingIndex != 0 || !ClientData) return;
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, engine::BigNumber(_price), true)) return;
  Purchase();
}

void Panel_Management_SpecialDeco_Detail::Purchase() {
  const int32_t index = ModelData.Index;
  _isPurchased = true;
  // Set before UseDiamond, so that a callback arriving before that call returns already finds the
  // purchase pending.
  _pendingIndex = index;
  // The rows go through JSON and back to make separate records. The dump can then show this row as
  // bought while the live records stay unchanged until PurchaseComplete, and a refusal has no
  // record to roll back.
  RecordList<Json_Client_SpecialDeco> copy =
      ParseRecordRows<Json_Client_SpecialDeco>(RecordRowsToJson(Managers::Data().Client_SpecialDecoList));
  for (const auto& row : copy)
    if (row && row->Index == index) row->IsFound = true;
  Dump dump = ServerManager::CreateDump("SpecialDeco", RecordRowsToJson(copy));
  const engine::Handle<Panel_Management_SpecialDeco_Detail> self(this);
  // Captured now together with the index, because the page may show another decoration when the
  // reply comes.
  const engine::Handle<SpecialDeco> deco = _deco;
  const bool sent = Managers::Game().UseDiamond(
      "FoodmarketDecoPurchase", index, _price, "Purchase_SpecialDeco", std::move(dump),
      [self, index, deco] {
        if (Panel_Management_SpecialDeco_Detail* panel = self.Get()) panel->PurchaseComplete(index, deco.Get());
      },
      [self, index] {
        if (Panel_Management_SpecialDeco_Detail* panel = self.Get()) panel->PurchaseRefused(index);
      });
  // A refused repeat: the same purchase is waiting already and its reply settles the page.
  (void)sent;
  Check_Purchaseable();
}

void Panel_Management_SpecialDeco_Detail::PurchaseComplete(int32_t index, SpecialDeco* deco) {
  if (_pendingIndex == index) _pendingIndex = 0;
  DataManager& data = Managers::Data();
  // Looked up again by index, since ClientData may belong to another decoration by now.
  if (const auto record = DataFinder::Upgrade().FindClientSpecialDecoIdxBy(index)) record->IsFound = true;
  data.Save(StorableDataType::SpecialDeco, false);
  data.Check_DecoPoint();
  // The panels are redrawn only if the page still shows the decoration that was bought.
  if (ModelData.Index == index) Check_Purchaseable();
  if (deco) deco->StartPurchaseSequence();
  if (auto* desk = Managers::UI().VisiblePopup<Popup_Management_Infodesk>("Management_Infodesk")) desk->Hide();
}

void Panel_Management_SpecialDeco_Detail::PurchaseRefused(int32_t index) {
  if (_pendingIndex == index) _pendingIndex = 0;
  // The pending mark is cleared in any case, but a page that has moved on keeps its own state.
  if (ModelData.Index != index) return;
  _isPurchased = false;
  SetSprite();
  Check_Purchaseable();
}

void Panel_Management_SpecialDeco_Detail::TryUpgrade() {
  if (!Managers::Game().CheckMoney(MoneyType::Chur, _upgradePrice, true)) return;
  Upgrade();
}

void Panel_Management_SpecialDeco_Detail::Upgrade() {
  if (!ClientData) return;
  Managers::Game().UseMoney(MoneyType::Chur, _upgradePrice, ModelData.CodeName + "_Upgrade");
  ClientData->SpecialDecoLv += 1;
  Managers::Data().Save(StorableDataType::SpecialDeco, false);
  // SetTexts recalculates the upgrade price first; Check_Upgradeable then compares it with the
  // money left after paying.
  SetTexts();
  Check_Upgradeable();
}

void Panel_Management_SpecialDeco_Detail::OnHide() {
  if (Panel_Management_SpecialDeco* list = _defaultPanel.Get()) list->ShowDefaultPanel();
  // ShowDefaultPanel can already turn the silhouette off by disabling this page; this call covers
  // the case where no list panel was found.
  OffSilhouette();
}

void Panel_Management_SpecialDeco_Detail::OffSilhouette() {
  if (SpecialDeco* deco = _deco.Get()) deco->DisableSilhouette();
}
