/*
 * Shows a station skin as a cell and moves it between four ownership states. Init copies the row,
 * takes the state from the player's record and lets CheckCondition call the matching Perform
 * method. Those methods change only the icons and State; Selected and Deselected also write the
 * record. A touch doesn't equip by itself: OnSelected hands the cell to the popup, and the change
 * to equipped is made in Selected. Make must come before Init, which uses the widgets unchecked.
 */
#include "restaurant/management/Box_CookwareSkin.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/utils/ColorUtility.h"
#include "engine/text/Split.h"
#include "data/DataFinder.h"
#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "restaurant/management/ItemGrade.h"
#include "restaurant/management/Popup_CookwareSkin.h"
#include "state/records/Json_Client_Cookware_Skin.h"

namespace {

// Pairs a station kind with the uniform scale of its skeleton.
struct KindScale {
  std::string_view kind;
  float scale;
};
// The size is written out, so an added entry needs a higher count to compile, while a removed one
// without a lower count leaves an entry with an empty kind and scale 0.
constexpr std::array<KindScale, 7> kScales{{{"BrickOven", 0.2f},
                                            {"Griddle", 0.15f},
                                            {"Mortar", 0.25f},
                                            {"Kalguksu", 0.25f},
                                            {"Millstone", 0.25f},
                                            {"FishGrill", 0.25f},
                                            {"Cauldron", 0.25f}}};

// Keeps what stands before the first underscore, so "Griddle_A_1" gives "Griddle"; a name without
// one is returned whole.
std::string KindOf(const std::string& codeName) {
  const auto cut = codeName.find('_');
  return cut == std::string::npos ? codeName : codeName.substr(0, cut);
}

}  // namespace

Box_CookwareSkin* Box_CookwareSkin::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), position, {kWidth, kHeight});
  auto* box = go->AddComponent<Box_CookwareSkin>();
  box->_imgBackground = go->AddComponent<engine::ui::Image>();
  box->_skeleton = AddPanel(go, "Skeleton", {0, 40}, {200, 200})->AddComponent<engine::SkeletonGraphic>();
  box->_status = AddPanel(go, "Status", {0, 0}, {kWidth, kHeight});
  // The check is a child of the status object, so hiding the status hides the check too, whatever
  // its own flag says.
  box->_imgCheck = AddPanel(box->_status, "Img_Check", {85, 150}, {50, 50});
  box->_imgLock = AddPanel(go, "Img_Lock", {0, 40}, {80, 80});
  // Both icons start hidden; CheckCondition turns on what the state calls for.
  box->_imgLock->SetActive(false);
  box->_imgCheck->SetActive(false);
  box->_txtLevel = AddLabel(go, "Txt_Level", {-65, 150}, {90, 40});
  box->_txtName = AddLabel(go, "Txt_Name", {0, -90}, {210, 40});
  box->_txtCoin = AddLabel(go, "Txt_Coin", {-55, -130}, {105, 40});
  box->_txtSpeed = AddLabel(go, "Txt_Speed", {55, -130}, {105, 40});
  box->_txtDecoPoint = AddLabel(go, "Txt_DecoPoint", {0, -165}, {200, 30});
  // The touch callback must not keep the raw pointer, as the cell may be gone when it fires.
  engine::Handle<Box_CookwareSkin> h(box);
  // The whole cell takes the touch, over its picture and texts.
  AddTouchArea(go, "Btn_Select", {0, 0}, {kWidth, kHeight}, [h] {
    if (Box_CookwareSkin* b = h.Get()) b->OnSelected();
  });
  return box;
}

void Box_CookwareSkin::Init(Popup_CookwareSkin* popup, const Json_Model_Cookware_Skin& skinData) {
  _popup = popup;
  ModelData = skinData;
  ClientData = DataFinder::Cookware().FindClientCookwareSkinIdxBy(skinData.Index);
  // No record means the skin isn't owned. The state has to be known before CheckCondition, which
  // branches on it.
  State = ClientData ? static_cast<CookwareSkinState>(ClientData->State) : CookwareSkinState::NotOwned;
  CheckCondition();
  UpdateSkeletonAndColor();
  UpdateText();
}

void Box_CookwareSkin::CheckCondition() {
  switch (State) {
    case CookwareSkinState::NotOwned: PerformNotOwned(); break;
    case CookwareSkinState::OwnedUnconfirmed: PerformOwnedUnconfirmed(); break;
    case CookwareSkinState::OwnedConfirmed: PerformOwnedConfirmed(); break;
    case CookwareSkinState::Equipped: PerformEquipped(); break;
  }
}

// Changes the cell's own state only. From CheckCondition it repeats the value already there; it
// matters when Selected or Deselected call a Perform method directly.
void Box_CookwareSkin::SetState(CookwareSkinState state) { State = state; }

// The check needs no call of its own, because it disappears with its parent.
void Box_CookwareSkin::PerformNotOwned() {
  _status->SetActive(false);
  _imgLock->SetActive(true);
  SetState(CookwareSkinState::NotOwned);
}

void Box_CookwareSkin::PerformOwnedUnconfirmed() {
  _status->SetActive(true);
  _imgLock->SetActive(false);
  SetState(CookwareSkinState::OwnedUnconfirmed);
}

void Box_CookwareSkin::PerformOwnedConfirmed() {
  _status->SetActive(true);
  _imgLock->SetActive(false);
  _imgCheck->SetActive(false);
  SetState(CookwareSkinState::OwnedConfirmed);
}

void Box_CookwareSkin::PerformEquipped() {
  _status->SetActive(true);
  _imgCheck->SetActive(true);
  SetState(CookwareSkinState::Equipped);
}

// The match is exact and case-sensitive: "Griddle" gives 0.15, and a kind not in the table is
// drawn at full size, 1.
float Box_CookwareSkin::ScaleOf(std::string_view kind) {
  for (const KindScale& entry : kScales)
    if (entry.kind == kind) return entry.scale;
  return 1.0f;
}

float Box_CookwareSkin::GetScale() const { return ScaleOf(KindOf(ModelData.CodeName)); }

// The code name supplies both asset and skin: "Griddle_A_1" loads "Cookware/Griddle/Griddle" and
// picks the skin "A-1".
void Box_CookwareSkin::UpdateSkeletonAndColor() {
  const std::vector<std::string> parts = engine::text::Split(ModelData.CodeName, '_');
  const std::string kind = parts.empty() ? std::string() : parts[0];
  _skeleton->SetDataAsset(Managers::Resource().GetSkeletonAsset("Cookware/" + kind + "/" + kind));
  // The skeleton is built from the asset set just before, so this has to come before the skin is
  // chosen on it.
  _skeleton->Initialize(true);
  const float scale = GetScale();
  _skeleton->gameObject()->transform().SetLocalScale({scale, scale, scale});
  // A name with fewer than three pieces, or a skeleton that isn't valid, gets no skin set.
  if (_skeleton->valid() && parts.size() >= 3) {
    _skeleton->skeleton().SetSkin(parts[1] + "-" + parts[2]);
    // A new skin alone can leave slots with the attachments of the old one; going back to the
    // setup pose makes them take the new skin's.
    _skeleton->skeleton().SetSlotsToSetupPose();
  }
  _imgBackground->color = Murkhollow::Utils::ColorUtility::GetColor(ItemGradeName(ModelData.Grade), false);
}

// Stores the bonuses as the handler gives them, even for the default skin, whose labels show 0
// regardless. A skin without a record isn't treated as default, so it shows its bonus, at level 0.
void Box_CookwareSkin::UpdateText() {
  BonusStatHandler& bonus = DataFinder::BonusStat();
  CoinBonus = bonus.GetCookwareSkinCoinBonus(ModelData.CodeName);
  SpeedBonus = static_cast<float>(bonus.GetCookwareSkinSpeedBonus(ModelData.CodeName));
  _txtLevel->SetText(TranslateHandler::ConvertLvText("Lv", ClientData ? ClientData->Level : 0));
  const bool isDefault = ClientData && ClientData->IsDefaultSkin();
  _txtCoin->SetText(fmt::format("<sprite=0>+{0}%", isDefault ? std::string("0") : TranslateHandler::ConvertValue(CoinBonus)));
  _txtSpeed->SetText(fmt::format("<sprite=7>+{0}%", isDefault ? std::string("0")
                                                              : TranslateHandler::ConvertValue(engine::BigNumber(SpeedBonus))));
  _txtDecoPoint->SetText(fmt::format("<sprite=11>{0}", ModelData.DecoPoint));
  _txtName->SetText(TranslateHandler::ReadText(ModelData.CodeName));
  Managers::Font().SetupFont({_txtLevel, _txtName, _txtCoin, _txtSpeed, _txtDecoPoint});
}

// The equipped test comes first, so touching the worn skin doesn't even make a sound. A skin not
// owned stops at the shop popup; both owned states go on to the popup that holds the cell.
void Box_CookwareSkin::OnSelected() {
  if (State == CookwareSkinState::Equipped) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (State == CookwareSkinState::NotOwned) {
    Managers::UI().ShowPopup("CookwareSkinToMoveShop");
    return;
  }
  if (Popup_CookwareSkin* popup = _popup.Get()) popup->SelectedBox(this);
}

// Changes this cell only: the one worn before stays equipped, on screen and in its record, until
// its own Deselected runs. The record is updated in memory and not saved here.
void Box_CookwareSkin::Selected() {
  PerformEquipped();
  if (ClientData) ClientData->State = static_cast<int32_t>(CookwareSkinState::Equipped);
  // The station's name is rebuilt from the skin's: "Griddle_A_1" becomes "Cookware_Griddle".
  if (Popup_CookwareSkin* popup = _popup.Get()) popup->ShowOnStation(ClientData, "Cookware_" + KindOf(ModelData.CodeName));
}

// Ends in OwnedConfirmed whatever the state was before. State and record are set together, so a
// later Init, which reads the record, shows the same.
void Box_CookwareSkin::Deselected() {
  PerformOwnedConfirmed();
  if (ClientData) ClientData->State = static_cast<int32_t>(CookwareSkinState::OwnedConfirmed);
}
