/*
 * Draws the chain of cookware boxes and carries a claim from the tap to the saved record. Make
 * builds the widgets, then CookwarePassPanel::Init parses the stored row into _dataList and gives
 * each box a pointer to its own entry. In that data Purcahsed means the box may be claimed and
 * PayOwned means its diamonds have been taken. A claim first sends a copy of the record with the
 * new flag set; the live list and row follow only after the grant, and then all boxes are checked
 * again so the next one can open.
 */
#include "events/pass/CookwarePassPanel.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/rewards/DiamondClaim.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/pass/PassLookups.h"
#include "server/IAPManager.h"
#include "server/InAppLogic.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Cookware_Pass.h"

namespace {

struct StationBox {
  const char* cookware;
  double reward;
  int32_t product;  // the paid box's package; 0 for a free box
};

// Station order; the paid boxes are those the cookware packages open (12000: box 1, 12001: box 4).
constexpr StationBox kBoxes[] = {
    {"Cauldron", 50, 0}, {"FishGrill", 100, 12000}, {"BrickOven", 150, 0}, {"Kalguksu", 200, 0},
    {"Millstone", 250, 12001}, {"Mortar", 300, 0}, {"Griddle", 350, 0},
};

// Joins one flag of every entry into the slash-separated form the record uses; the member pointer
// picks which flag. Entries with true, false, true give "true/false/true". The last slash is
// popped, and an empty list gives an empty text.
std::string Flags(const std::vector<CookwarePassData>& list, bool CookwarePassData::*flag) {
  std::string text;
  for (const CookwarePassData& d : list) text += std::string(d.*flag ? "true" : "false") + "/";
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

// ---- panel

void CookwarePassPanel::Init(int32_t passId) {
  _passIdx = passId;
  SetPassData();
  // Boxes and record entries pair up by position, so the order of kBoxes must match the order in
  // the record. A box past the end of the record gets null and shows as closed. The pointers lead
  // into _dataList, so whatever rebuilds that list has to run Init on the boxes again.
  for (std::size_t i = 0; i < _boxList.size(); ++i) _boxList[i]->Init(i < _dataList.size() ? &_dataList[i] : nullptr);
}

// Rebuilds _dataList from the stored row of this pass, or leaves it empty if there is none.
// Purcahsed sets the number of entries, and a position missing from PayOwned counts as unclaimed:
// with seven purchased flags and three owned ones, entries 3 to 6 are unclaimed.
void CookwarePassPanel::SetPassData() {
  _cookwarePassData = nullptr;
  for (const auto& row : Managers::Data().Client_Cookware_PassList)
    if (row && row->Index == _passIdx) _cookwarePassData = row;
  _dataList.clear();
  if (!_cookwarePassData) return;
  const auto purchased = engine::text::Split(_cookwarePassData->Purcahsed, '/');
  const auto owned = engine::text::Split(_cookwarePassData->PayOwned, '/');
  for (std::size_t i = 0; i < purchased.size(); ++i)
    _dataList.push_back({static_cast<int32_t>(i), pass_lookups::Flag(purchased[i]),
                         i < owned.size() && pass_lookups::Flag(owned[i])});
}

// Tells whether box num has been claimed. A number outside the list, such as -1, counts as
// unclaimed.
bool CookwarePassPanel::GetBoxData(int32_t num) const {
  return num >= 0 && static_cast<std::size_t>(num) < _dataList.size() && _dataList[static_cast<std::size_t>(num)].PayOwned;
}

void CookwarePassPanel::CheckStates() {
  for (Box_CookwarePass* box : _boxList) box->CheckState();
}

// Prepares the two record texts as they will read once box index is claimed. It works on its own
// parse of the stored row, so neither _dataList nor the row changes and a refused claim needs no
// undoing. Without a row both texts stay empty.
void CookwarePassPanel::SetSaveData(int32_t index) {
  _updatePurchase.clear();
  _updatePayOwned.clear();
  std::vector<CookwarePassData> fresh;
  std::shared_ptr<Json_Client_Cookware_Pass> row;
  for (const auto& r : Managers::Data().Client_Cookware_PassList)
    if (r && r->Index == _passIdx) row = r;
  if (!row) return;
  const auto purchased = engine::text::Split(row->Purcahsed, '/');
  const auto owned = engine::text::Split(row->PayOwned, '/');
  for (std::size_t i = 0; i < purchased.size(); ++i)
    fresh.push_back({static_cast<int32_t>(i), pass_lookups::Flag(purchased[i]), i < owned.size() && pass_lookups::Flag(owned[i])});
  for (CookwarePassData& d : fresh)
    if (d.Index == index) d.PayOwned = true;
  _updatePurchase = Flags(fresh, &CookwarePassData::Purcahsed);
  _updatePayOwned = Flags(fresh, &CookwarePassData::PayOwned);
}

// Writes the panel's whole list into the stored row, which is shared with the data manager's list,
// and saves it. The caller must have set its flag in _dataList first, as the box does through its
// _data pointer.
void CookwarePassPanel::SavePassData(const CookwarePassData&) {
  if (!_cookwarePassData) return;
  _cookwarePassData->Purcahsed = Flags(_dataList, &CookwarePassData::Purcahsed);
  _cookwarePassData->PayOwned = Flags(_dataList, &CookwarePassData::PayOwned);
  Managers::Data().Save(StorableDataType::Cookware_Pass, false);
}

// Builds widgets only; Init has to follow before the boxes have data, icons or a state. The order
// of kBoxes becomes the order of _boxList and so each box's index.
CookwarePassPanel* CookwarePassPanel::Make(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, "CookwarePassPanel", {0, 0}, {1040, 1050});
  auto* panel = root->AddComponent<CookwarePassPanel>();
  AddCodeLabel(root, "Txt_Title", {0, 480}, {700, 70}, "PassList_CookwarePass");
  engine::GameObject* content = AddPanel(root, "Content", {0, -40}, {1000, 900});
  auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {300, 260};
  grid->spacing = {30, 20};
  grid->constraintCount = 3;
  for (const StationBox& station : kBoxes) {
    engine::GameObject* go = AddPanel(content, std::string("Box_") + station.cookware, {0, 0}, {300, 260});
    go->AddComponent<engine::ui::Image>()->sprite = "Box_CookwarePass";
    auto* box = go->AddComponent<Box_CookwarePass>();
    box->_cookwareName = station.cookware;
    box->_rewardValue = station.reward;
    box->_productIdx = station.product;
    box->_cookwareIcon = AddPanel(go, "Icon", {0, 40}, {140, 140})->AddComponent<engine::ui::Image>();
    box->_rewardTMP = AddLabel(go, "Txt_Reward", {0, -60}, {200, 50});
    // The callbacks hold a handle and look the component up at each tap, so one that fires after
    // the box is destroyed does nothing.
    const engine::Handle<engine::GameObject> owner(go);
    box->_rewardBtn = AddButton(go, "Btn_Reward", {0, -105}, "CookwarePass_Claim", [owner] {
      if (owner)
        if (auto* b = owner->GetComponent<Box_CookwarePass>()) b->OnReward();
    })->gameObject();
    box->_rewardedBtn = AddPanel(go, "Rewarded", {0, -105}, {200, 60});
    AddCodeLabel(box->_rewardedBtn, "Txt_Label", {0, 0}, {200, 60}, "CookwarePass_Claimed");
    box->_lockBtn = AddPanel(go, "Lock", {0, -105}, {60, 60});
    box->_lockBtn->AddComponent<engine::ui::Image>()->sprite = "Pass_Lock";
    // Free boxes get no purchase button, so _purchaseBtn stays null for them and SetPurchaseFace
    // returns at once.
    if (station.product != 0)
      box->_purchaseBtn = AddButton(go, "Btn_Purchase", {0, -105}, "CookwarePass_Purchase", [owner] {
        if (owner)
          if (auto* b = owner->GetComponent<Box_CookwarePass>()) b->OnPurchase();
      });
    panel->_boxList.push_back(box);
  }
  return panel;
}

// ---- box

void Box_CookwarePass::Init(CookwarePassData* data) {
  _data = data;
  _cookwareidx = data ? data->Index : 0;
  // The panel sits two levels up, because Make puts each box under Content and Content under the
  // panel's root. At another depth _cookwarePanel would be null and the box would stay closed.
  engine::GameObject* content = gameObject()->parent();
  _cookwarePanel = content && content->parent() ? content->parent()->GetComponent<CookwarePassPanel>() : nullptr;
  const std::string code = "Cookware_" + _cookwareName;
  if (_cookwareIcon) _cookwareIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, code));
  if (_rewardTMP) _rewardTMP->SetText("<sprite=1>" + engine::text::FormatGeneral(_rewardValue));
  _cookData = DataFinder::Cookware().FindClientCookwareBy(code);
  _claiming = false;
  CheckState();
}

bool Box_CookwarePass::StationFound() const { return _cookData && _cookData->IsFound; }

// Shows the purchase button as off (0) or on (1). The face is also the index into
// _purchaseBtnSprites, so no other value may be passed.
void Box_CookwarePass::SetPurchaseFace(int face) {
  if (!_purchaseBtn) return;
  _purchaseBtn->gameObject()->SetActive(true);
  if (auto* image = _purchaseBtn->gameObject()->GetComponent<engine::ui::Image>()) image->sprite = _purchaseBtnSprites[face];
  _purchaseFace = face;
  // The active face buys only once the server's product check has answered "True", as every buy
  // button waits for it.
  _purchaseBtn->interactable = false;
  if (face != 1) return;
  // The answer can arrive late: the handle covers a box destroyed meanwhile, and the face test
  // keeps a button that has since been redrawn as off from becoming buyable.
  const engine::Handle<Box_CookwarePass> self(this);
  InAppLogic::CheckPurchaseable(IAPManager::GetProductId(_productIdx), [self] {
    if (Box_CookwarePass* box = self.Get(); box && box->_purchaseBtn && box->_purchaseFace == 1)
      box->_purchaseBtn->interactable = true;
  });
}

void Box_CookwarePass::CheckState() {
  // Everything is switched off first, so the branches below need to switch on only what applies.
  if (_rewardBtn) _rewardBtn->SetActive(false);
  if (_rewardedBtn) _rewardedBtn->SetActive(false);
  if (_lockBtn) _lockBtn->SetActive(false);
  if (_purchaseBtn && _productIdx == 0) _purchaseBtn->gameObject()->SetActive(false);
  // Box 3, for example, needs box 2 claimed and its own station found. Box 0 has no predecessor
  // and goes straight to CheckRewardable, which looks at its station there.
  if (_data && _cookwarePanel &&
      (_cookwareidx == 0 || (_cookwarePanel->GetBoxData(_cookwareidx - 1) && StationFound()))) {
    CheckRewardable();
  } else {
    if (_cookwareIcon) _cookwareIcon->color = engine::Color{0, 0, 0, 1};
    if (_productIdx != 0) SetPurchaseFace(0);
    else if (_lockBtn) _lockBtn->SetActive(true);
  }
  CheckIcon();
}

// Needs _data to be set, which CheckState has tested. The purchase button goes off first and
// SetPurchaseFace turns it back on where it belongs. The station test inside matters for box 0,
// since CheckState has already made it for the others.
void Box_CookwarePass::CheckRewardable() {
  if (_purchaseBtn) _purchaseBtn->gameObject()->SetActive(false);
  if (_data->Purcahsed) {
    if (StationFound()) {
      if (_data->PayOwned) {
        if (_rewardedBtn) _rewardedBtn->SetActive(true);
      } else if (_rewardBtn) {
        _rewardBtn->SetActive(true);
      }
    } else if (_productIdx == 0) {
      if (_lockBtn) _lockBtn->SetActive(true);
    } else {
      SetPurchaseFace(0);
    }
    return;
  }
  SetPurchaseFace(1);
}

// White leaves the sprite's own colours as they are; black turns the icon of a station not yet
// found into a silhouette.
void Box_CookwarePass::CheckIcon() {
  if (_cookwareIcon) _cookwareIcon->color = StationFound() ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
}

void Box_CookwarePass::OnReward() {
  // Claimable reads the claim button's active state, so the last CheckState decides whether a tap
  // counts. _claiming turns away a second tap while a request runs.
  if (_claiming || !_data || !_cookwarePanel || !Claimable()) return;
  PlayButtonSound();
  _cookwarePanel->SetSaveData(_data->Index);
  const int32_t subId = DataFinder::Cookware().FindModelCookwareBy(std::string_view("Cookware_" + _cookwareName)).Index;
  // Going through JSON gives separate row objects, so the claimed flag goes into the copy that is
  // sent while the live record waits for the grant. SetSaveData must have run by now, as the loop
  // reads its texts.
  auto rows = ParseRecordRows<Json_Client_Cookware_Pass>(RecordRowsToJson(Managers::Data().Client_Cookware_PassList));
  for (auto& row : rows) {
    if (!row || row->Index != CookwarePassPanel::kPassIndex) continue;
    row->Purcahsed = _cookwarePanel->_updatePurchase;
    row->PayOwned = _cookwarePanel->_updatePayOwned;
  }
  Dump dump = ServerManager::CreateDump("Cookware_Pass", RecordRowsToJson(rows));
  ServerManager::CarryCurrent(dump, StorableDataType::Cookware);  // the station found
  rewards::ClaimDiamonds(*this, &Box_CookwarePass::_claiming,
                         {.type = "Pass_Cookware",
                          .subId = subId,
                          .value = _rewardValue,
                          .cause = "Reward_PassCookware",
                          .dump = std::move(dump),
                          .isEffect = true},
                         [](Box_CookwarePass& box) { box.EarnComplete(); });
}

// Runs once the diamonds are granted. The flag has to be set before the other two steps:
// SavePassData writes it out, and CheckStates reads it to open the next box, so claiming box 2
// lets box 3 open if its station is found.
void Box_CookwarePass::EarnComplete() {
  _claiming = false;
  if (!_data) return;
  _data->PayOwned = true;
  if (_cookwarePanel) {
    _cookwarePanel->SavePassData(*_data);
    _cookwarePanel->CheckStates();
  }
}

void Box_CookwarePass::OnPurchase() {
  // The interactable flag doubles as permission to buy: it is off until the product check has
  // answered, and a tap before that is ignored.
  if (!_purchaseBtn || !_purchaseBtn->interactable || _productIdx == 0) return;
  PlayButtonSound();
  // The checked purchase marks the box owned and redraws the panel.
  if (!Managers::IAP().ObtainPackage(IAPManager::GetProductId(_productIdx), nullptr))
    engine::Debug::Log("[CookwarePass] Purchase refused");
}
