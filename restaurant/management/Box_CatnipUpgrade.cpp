/*
 * Drives an upgrade cell and its desk-popup variant from a model row and the player's saved
 * record. Make has to run first, as it creates the widgets that Init fills without checking them.
 * UpdateTexts draws the row and caches the price, and Upgrade later charges that cached price.
 * After a purchase the cell doesn't redraw itself: the virtual RefreshOpenPopup asks the popup on
 * screen to update its cells. The derived class swaps that popup, the maxed text and the rule for
 * showing the button, and reuses the purchase unchanged.
 */
#include "restaurant/management/Box_CatnipUpgrade.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "data/handlers/UpgradeDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "restaurant/management/Popup_FoodMarketDesk.h"
#include "restaurant/management/Popup_Management_Infodesk.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Information_Upgrade.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_FoodMarketDesk.h"

namespace {

// Compares the whole string, prefix included: "01" matches "Set_Effect_01" but not
// "Set_Effect_011".
bool KindIn(std::string_view kind, std::initializer_list<std::string_view> codes) {
  return std::any_of(codes.begin(), codes.end(), [&](std::string_view c) { return kind == "Set_Effect_" + std::string(c); });
}

// Works on its own copy, because ReplaceAll edits the string it is given.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  Murkhollow::Utils::StringUtility::ReplaceAll(text, from, to);
  return text;
}

// Gives null when the popup has no instance or is in any state but Shown, so callers must test the
// result.
template <class P>
P* ShownPopup(const char* name) {
  PopupFacility& popups = Managers::UI().Popups();
  engine::GameObject* go = popups.Instance(name);
  if (!go || popups.StateOf(go) != PopupFacility::State::Shown) return nullptr;
  return go->GetComponent<P>();
}

// The callback holds a handle instead of the raw pointer, so a click that arrives after the cell
// is gone does nothing.
template <class B>
std::function<void()> OnBox(B* box, void (Box_CatnipUpgrade::*method)()) {
  engine::Handle<B> h(box);
  return [h, method] {
    if (B* b = h.Get()) (b->*method)();
  };
}

}  // namespace

// Both Make functions call this, so the derived cell gets the same widgets. Until it has run the
// widget pointers are null.
void Box_CatnipUpgrade::Build(engine::GameObject* go) {
  using namespace popup_layout;
  go->AddComponent<engine::ui::Image>();
  _imgIcon = AddPanel(go, "Img_Icon", {-300, 0}, {120, 120})->AddComponent<engine::ui::Image>();
  _txtContent = AddLabel(go, "Txt_Content", {-20, 40}, {420, 60});
  _txtLevel = AddLabel(go, "Txt_Level", {-300, -60}, {140, 30});
  _txtStat = AddLabel(go, "Txt_Stat", {-20, -30}, {420, 50});
  _btnUpgrade = AddButton(go, "Btn_Upgrade", {270, 0}, "Upgrade", OnBox(this, &Box_CatnipUpgrade::Upgrade));
  // UpdateTexts looks this Image up on the button to switch between its two sprites.
  _btnUpgrade->gameObject()->AddComponent<engine::ui::Image>();
  _txtCost = AddLabel(_btnUpgrade->gameObject(), "Txt_Cost", {0, -30}, {180, 40});
}

Box_CatnipUpgrade* Box_CatnipUpgrade::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  engine::GameObject* go = popup_layout::AddPanel(parent, std::move(name), position, {760, 160});
  auto* box = go->AddComponent<Box_CatnipUpgrade>();
  box->Build(go);
  return box;
}

// ClientData is null when the index has no record. The cell then shows level 0, and a press on the
// button only plays the click sound.
void Box_CatnipUpgrade::Init(const Json_Model_Information_Upgrade& data) {
  ModelData = data;
  ClientData = DataFinder::Upgrade().FindClientlInfomationUpgradeIdxBy(data.Index);
  _imgIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, data.Effect_Kind));
  UpdateTexts();
}

// A missing record counts as level 0. With Max_Lv 10, level 9 is still open and level 10 is maxed.
bool Box_CatnipUpgrade::IsMaxed() const {
  const int32_t level = ClientData ? ClientData->Lv : 0;
  return ModelData.Max_Lv != 0 && level >= ModelData.Max_Lv;
}

// Draws the row as if another level could be bought, then overrides the button and the stat text
// when it is maxed. ModelData and ClientData must be set before.
void Box_CatnipUpgrade::UpdateTexts() {
  InformationUpgradeManager& desk = Managers::InformationUpgrade();
  const std::string& kind = ModelData.Effect_Kind;
  const int32_t level = ClientData ? ClientData->Lv : 0;
  const std::string stat = desk.GetStat(kind);
  _txtLevel->SetText(TranslateHandler::ConvertLvText("Lv", level));
  // The translated text holds the literal word "Replace" where the current bonus goes.
  _txtContent->SetText(Replaced(TranslateHandler::ReadText(kind), "Replace", stat));
  // This is the only place that sets the price Upgrade charges, so the texts must be refreshed
  // after a level change.
  _cost = desk.GetPrice(ModelData);
  _txtCost->SetText(TranslateHandler::GetPriceText(MoneyType::Catnip, engine::BigNumber(_cost)));
  _txtStat->SetText(stat + " > " + kStatColor + desk.GetNextStat(kind) + "</color>");
  // Having exactly the price is enough: with a cost of 50, 50 Catnip gives the first sprite and 49
  // the second. Only the look changes; the button still takes presses, and CheckMoney in Upgrade
  // decides.
  if (auto* image = _btnUpgrade->gameObject()->GetComponent<engine::ui::Image>())
    image->sprite = _buttonSprites[Managers::Game().Catnip() < _cost ? 1 : 0];
  if (!IsMaxed()) return;
  _btnUpgrade->gameObject()->SetActive(false);
  const std::string maxed = MaxedStatText(stat);
  if (!maxed.empty()) _txtStat->SetText(maxed);
}

// Picks the unit by kind: a stat of "15" becomes a green "15%" for Set_Effect_01 and a green "15"
// for Set_Effect_03. Kinds in neither list return empty.
std::string Box_CatnipUpgrade::MaxedStatText(const std::string& stat) const {
  const std::string& kind = ModelData.Effect_Kind;
  if (KindIn(kind, {"01", "02", "07", "09", "10", "12"})) return kStatColor + stat + "%</color>";
  if (KindIn(kind, {"03", "05", "11"})) return kStatColor + stat + "</color>";
  return {};
}

// The tests all come before UseMoney, so a missing record, a reached cap or too little Catnip ends
// the call with nothing spent and no level gained.
void Box_CatnipUpgrade::Upgrade() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!ClientData) return;
  if (ClientData->Lv >= ModelData.Max_Lv) return;
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Catnip, engine::BigNumber(_cost), true)) return;
  game.UseMoney(MoneyType::Catnip, engine::BigNumber(_cost), "InfomationUpgrade");
  // The level goes up before the save, the bonus and the redraw, so that all three work with the
  // new one.
  ClientData->Lv += 1;
  Managers::Data().Save(StorableDataType::Information_Upgrade, false);
  Managers::InformationUpgrade().CheckAbility(ModelData.Effect_Kind);
  Managers::Mission().ReceiveReportAccumulation("Upgrade_Information", 1);
  Managers::Mission().ReceiveReport("Information_Upgrade", 1);
  // The clerk may be absent; the upgrade counts all the same.
  if (NPC_FoodMarketDesk* clerk = Managers::Character().FoodMarketDesk.Get()) clerk->ShotEffect();
  RefreshOpenPopup();
  Check_IAP_Package();
}

void Box_CatnipUpgrade::RefreshOpenPopup() {
  if (auto* popup = ShownPopup<Popup_Management_Infodesk>("Popup_Management_Infodesk")) popup->UpdateCatnipBox();
}

// Runs once per bought level. Counting from 0, the fifth upgrade is the first to pass the test (5
// > 4), and the open flag keeps later ones from offering again.
void Box_CatnipUpgrade::Check_IAP_Package() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->IAP_Count_InformationUpgrade += 1;
  // Tutorial upgrades are counted too but bring no offer. If the count is past the limit by then,
  // the first upgrade after the tutorial brings it.
  if (Managers::Tutorial().IsTutorial) return;
  if (player->IAP_Count_InformationUpgrade > kOfferAfter && !player->IAP_Open_InformationUpgrade) {
    // The flag is set before the package is looked up, so the one chance is used even if no popup
    // opens.
    player->IAP_Open_InformationUpgrade = true;
    const auto package = DataFinder::Shop().FindClientShopPackageBy(kCatnipPackage);
    if (package && package->Buy == 1) {
      Managers::UI().ShowPopupWith("IAPOpen", kCatnipPackage, std::function<void()>());
    }
  }
  Managers::Data().Save(StorableDataType::Player, false);
}

// ---- the desk popup's cell

Box_InfoUpgrade* Box_InfoUpgrade::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  engine::GameObject* go = popup_layout::AddPanel(parent, std::move(name), position, {760, 160});
  auto* box = go->AddComponent<Box_InfoUpgrade>();
  box->Build(go);
  // The label sits at the button's position; CheckUpgradeable sees to it that they never show
  // together.
  box->_txtRemodelingCount = popup_layout::AddLabel(go, "Txt_RemodelingCount", {270, 0}, {200, 60});
  return box;
}

// The check comes last because it reads the row and record bound by the base Init and has the
// final say on the button's visibility.
void Box_InfoUpgrade::Init(const Json_Model_Information_Upgrade& data) {
  Box_CatnipUpgrade::Init(data);
  CheckUpgradeable();
}

// With a Remodeling_Count of 3, a player at 2 remodels sees the requirement text and no button; at
// 3 the text empties and the button appears, unless the row is maxed. Without player data the
// count is 0.
void Box_InfoUpgrade::CheckUpgradeable() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const int32_t remodels = player ? player->Count_Remodeling : 0;
  const bool open = remodels >= ModelData.Remodeling_Count;
  _btnUpgrade->gameObject()->SetActive(open && !IsMaxed());
  _txtRemodelingCount->SetText(open ? std::string() : Replaced(TranslateHandler::ReadText("RemodelingCount"), "{n}",
                                                                std::to_string(ModelData.Remodeling_Count)));
}

// Never returns empty, so "current > next" doesn't survive on a maxed row here. A stat of "3"
// stays "3" for Set_Effect_25 and becomes "3%" for Set_Effect_04.
std::string Box_InfoUpgrade::MaxedStatText(const std::string& stat) const {
  if (KindIn(ModelData.Effect_Kind, {"03", "05", "11", "25"})) return kStatColor + stat + "</color>";
  return kStatColor + stat + "%</color>";
}

void Box_InfoUpgrade::RefreshOpenPopup() {
  if (auto* popup = ShownPopup<Popup_FoodMarketDesk>("Popup_FoodMarketDesk")) popup->UpdateInfoBox();
}
