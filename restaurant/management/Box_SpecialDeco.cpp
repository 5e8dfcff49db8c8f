/*
 * Fills one cell from a table row, the decoration object in the scene and a purchase record. Init
 * chooses the sources by scene type: the other player's lists in a visited town, the own market
 * and records elsewhere. It then caches the bought state and the price, from which SetSprite,
 * SetButton and SetDoc draw, and finally decides whether the cell is visible. Presses are handed
 * on to the decoration or to the information desk's panel; the cell itself changes no record.
 */
#include "restaurant/management/Box_SpecialDeco.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/handlers/TranslateHandler.h"
#include "data/handlers/UpgradeDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/decorations/SpecialDeco.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/management/Panel_Management_SpecialDeco.h"
#include "server/PlayerLogic.h"
#include "world/scenes/SceneController.h"

namespace {

// Handles that resolve to nothing are skipped; the result is null when no remaining decoration has
// the index.
SpecialDeco* FindDeco(const std::vector<engine::Handle<SpecialDeco>>& list, int32_t index) {
  for (const auto& handle : list)
    if (SpecialDeco* deco = handle.Get(); deco && deco->Index() == index) return deco;
  return nullptr;
}

}  // namespace

Box_SpecialDeco* Box_SpecialDeco::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), position, {760, 170});
  auto* box = go->AddComponent<Box_SpecialDeco>();
  go->AddComponent<engine::ui::Image>();
  box->_imgDeco = AddPanel(go, "Img_Deco", {-300, 0}, {140, 140})->AddComponent<engine::ui::Image>();
  box->_imgLock = AddPanel(go, "Img_Lock", {-300, 0}, {60, 60});
  box->_txtName = AddLabel(go, "Txt_Name", {-40, 50}, {360, 50});
  box->_txtDoc = AddLabel(go, "Txt_Doc", {-40, -20}, {360, 80});
  box->_txtDecoPoint = AddLabel(go, "Txt_DecoPoint", {200, 50}, {120, 40});
  engine::Handle<Box_SpecialDeco> h(box);
  box->_btnPurchase = AddButton(go, "Btn_Purchase", {280, -20}, "Purchase", [h] {
    if (Box_SpecialDeco* b = h.Get()) b->OnSelected();
  });
  // A tap on the decoration's picture shows its upgrade.
  AddTouchArea(go, "Btn_Detail", {-300, 0}, {140, 140}, [h] {
    if (Box_SpecialDeco* b = h.Get()) b->OnShowUpgrade();
  });
  box->_txtPrice = AddLabel(box->_btnPurchase->gameObject(), "Txt_Price", {0, -30}, {180, 40});
  box->_txtPurchaseDecoPoint = AddLabel(box->_btnPurchase->gameObject(), "Txt_PurchaseDecoPoint", {0, 30}, {180, 60});
  return box;
}

void Box_SpecialDeco::Init(const Json_Model_SpecialDeco& data) {
  ModelData = data;
  if (Managers::Scene().CurrentSceneType == SceneType::OtherPlayer) {
    Deco = FindDeco(OtherPlayerSceneController::SpecialDecoList(), data.Index);
    // Cleared first, so that a decoration missing from the visited player's rows does not keep the
    // record of an earlier Init. Should an index occur twice, the last row wins.
    ClientData = nullptr;
    for (const auto& row : PlayerLogic::OtherPlayer_SpecialDeco)
      if (row && row->Index == data.Index) ClientData = row;
  } else {
    Deco = FindDeco(Managers::FoodMarket().SpecialDecoList, data.Index);
    ClientData = DataFinder::Upgrade().FindClientSpecialDecoIdxBy(data.Index);
  }
  _moneyType = MoneyType::Diamond;
  // A copy taken at Init, with a missing record counting as not bought. The cell's look follows
  // this copy, so a later purchase appears only after another Init.
  _isFound = ClientData && ClientData->IsFound;
  _quantity = data.Quantity;
  SetSprite();
  SetButton();
  SetDoc();
  // Comes last because BuildOnce activates the cell before calling Init. Being bought does not
  // count here, unlike in IsActivated.
  gameObject()->SetActive(Unlockable());
}

bool Box_SpecialDeco::Unlockable() const {
  // A decoration that is not in the scene counts as locked.
  const SpecialDeco* deco = Deco.Get();
  return deco && deco->IsUnlockable();
}

bool Box_SpecialDeco::IsActivated() const { return Unlockable() || _isFound; }

void Box_SpecialDeco::SetSprite() {
  _imgDeco->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _isFound ? ModelData.CodeName : ModelData.CodeName + "_Off"));
}

void Box_SpecialDeco::SetButton() {
  // The price text can stay as it is, since it sits on the button and is hidden with it.
  if (_isFound) {
    _btnPurchase->gameObject()->SetActive(false);
    return;
  }
  _txtPrice->SetText(TranslateHandler::GetPriceText(_moneyType, engine::BigNumber(_quantity)));
  _btnPurchase->gameObject()->SetActive(true);
}

void Box_SpecialDeco::SetDoc() {
  _txtName->SetText(TranslateHandler::ReadText(ModelData.CodeName));
  _txtPurchaseDecoPoint->SetText(fmt::format("<sprite=11>\n{0}", ModelData.DecoPoint));
  if (_isFound) {
    std::string effect = TranslateHandler::ReadText(ModelData.Effect_Kind);
    // The translated text holds the word "Replace" where the number belongs: with a Value of 5, a
    // text such as "+Replace%" becomes "+5%".
    Murkhollow::Utils::StringUtility::ReplaceAll(effect, "Replace", std::to_string(ModelData.Value));
    _txtDoc->SetText(std::move(effect));
    _txtDecoPoint->SetText(fmt::format("<sprite=11>{0}", ModelData.DecoPoint));
    _imgLock->SetActive(false);
  } else {
    _txtDoc->SetText("");
    _txtDecoPoint->SetText("");
    _imgLock->SetActive(true);
  }
}

void Box_SpecialDeco::OnSelected() {
  if (SpecialDeco* deco = Deco.Get()) deco->ShowPurchasePopup();
}

void Box_SpecialDeco::OnShowUpgrade() {
  Panel_Management_SpecialDeco* panel = Panel_Management_SpecialDeco::Open();
  SpecialDeco* deco = Deco.Get();
  // Open gives null unless the desk is showing its special-decoration tab, so a tap on the picture
  // anywhere else does nothing.
  if (!panel || !deco) return;
  panel->OnSelect(deco);
  deco->SetCameraFocus();
}
