/*
 * Lays out a list of rewards as tappable cells. Popup_MailReward::Init separates single rewards
 * from sets, unfolds the sets through the data tables into _rewardList, and calls SetRewards,
 * which gives each entry a cell. A cell gets its icon name from GetRewardCode and opens a popup
 * chosen by kind when tapped. Cells are kept in _MailRewardList and reused, with their active flag
 * telling which ones are taken.
 */
#include "account/popups/Popup_MailReward.h"

#include <optional>

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardList.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/text/Format.h"
#include "world/characters/CostumeType.h"

namespace {

// Returns an empty name both for an id that is not a number and for one without a row, so callers
// can't tell the two apart.
std::string InventoryName(std::string_view id) {
  const auto index = engine::text::ParseInt32(id);
  if (!index) return {};
  const auto row = DataFinder::General().FindModelPlayerInventoryIdxBy(*index);
  return row ? row->CodeName : std::string();
}

}  // namespace

// ---- cell

Box_ReadMailReward* Box_ReadMailReward::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {160, 180});
  auto* box = go->AddComponent<Box_ReadMailReward>();
  auto* button = go->AddComponent<engine::ui::Button>();
  // The click holds a handle, not the raw pointer, so a press that arrives after the cell is gone
  // finds null and does nothing.
  engine::Handle<Box_ReadMailReward> self(box);
  button->onClick.Add(box, [self] {
    if (Box_ReadMailReward* cell = self.Get()) cell->OnShowItemInfo();
  });
  box->_rewardIcon = AddPanel(go, "Img_Reward", {0, 20}, {120, 120})->AddComponent<engine::ui::Image>();
  box->_rewardTMP = AddLabel(go, "Txt_Reward", {0, -70}, {160, 40});
  return box;
}

void Box_ReadMailReward::Init(const RewardData& reward, std::string_view iconType) {
  _mail = reward;
  engine::Debug::Log("!!! type : " + reward.rewardType + " / id : " + reward.rewardId + " / value : " + reward.rewardValue);
  std::string iconName;
  // With iconType given, GetRewardCode is not called, so the icon's scale and position stay as
  // they are.
  if (!iconType.empty()) {
    _rewardTMP->gameObject()->SetActive(false);
    iconName = std::string(iconType);
  } else {
    // The amount must be switched on before GetRewardCode runs, because that call hides it again
    // for kinds shown without one, such as SetEffect. It also brings the amount back on a reused
    // cell that had hidden it.
    _rewardTMP->gameObject()->SetActive(true);
    iconName = GetRewardCode(reward.rewardType, reward.rewardId);
    // Coins are converted by CoinAmount, Chur is parsed as a plain number with 0 for unreadable
    // text, and other rewards show their value string unchanged.
    if (reward.kind == RewardKind::Currency && reward.currency == CurrencyIndex::Coin)
      _rewardTMP->SetText(TranslateHandler::ConvertValue(rewards::CoinAmount(reward.rewardValue)));
    else if (reward.currency == CurrencyIndex::Chur)
      _rewardTMP->SetText(TranslateHandler::ConvertValue(engine::BigNumber::Parse(reward.rewardValue).value_or(engine::BigNumber(0))));
    else
      _rewardTMP->SetText(reward.rewardValue);
  }
  _rewardIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, iconName));
  // This icon gets 128 by 128 in place of the 120 by 120 that Make sets.
  if (iconName == "Gift")
    if (auto* rect = _rewardIcon->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = {128, 128};
}

// Both _rewardIcon and _rewardTMP must be set before the call. The kind is worked out from the
// type text, not read from the stored reward. An empty result means that the kind has no branch or
// that a lookup found nothing; a scale set before the failed lookup remains.
std::string Box_ReadMailReward::GetRewardCode(std::string_view type, std::string_view id) {
  engine::GameObject* icon = _rewardIcon->gameObject();
  const auto scale = [icon](float s) { icon->transform().SetLocalScale({s, s, s}); };
  const auto hideText = [this] { _rewardTMP->gameObject()->SetActive(false); };
  const RewardKind kind = rewards::KindOf(type);
  if (kind == RewardKind::SetEffect) {
    scale(1.5f);
    icon->transform().SetLocalPosition({0, 0, 0});
    hideText();
    return std::string(id);
  }
  if (kind == RewardKind::Gift) {
    scale(1.2f);
    return InventoryName(id);
  }
  if (kind == RewardKind::Currency) {
    scale(1.5f);
    const std::string name = InventoryName(id);
    // Unlike a gift, whose inventory name is the icon name itself, a currency's name goes through
    // InventoryIcon first.
    return rewards::InventoryIcon(name);
  }
  if (kind == RewardKind::IAP) {
    scale(1.0f);
    return InventoryName(id);
  }
  if (kind == RewardKind::Customize) {
    scale(0.8f);
    hideText();
    const auto row = DataFinder::Customize().FindServerCustomizeBy(id);
    if (!row) return {};
    // The icon name is the category's name followed directly by the row's Attachment, so a
    // category named "Hat" with the attachment "07" would give "Hat07".
    const std::string name = std::string(CostumeTypeName(static_cast<CostumeType>(row->Category))) + row->Attachment;
    engine::Debug::Log("!!! Customize Reward : " + name);
    return name;
  }
  if (kind == RewardKind::RemodelingDeco || kind == RewardKind::Remodeling) {
    scale(0.8f);
    return DataFinder::Remodeling().FindModelRemodelingBy(id).DecoName;
  }
  if (kind == RewardKind::Dia) {
    scale(1.5f);
    return "Diamond";
  }
  if (kind == RewardKind::TokenEvent) {
    scale(1.5f);
    // One event has an icon name that differs from its id; for the others the id is the icon name.
    return id == "Event_Halloween25" ? std::string("EventCurrency_Halloween25") : std::string(id);
  }
  if (kind == RewardKind::Celeb) {
    // The 120-unit icon appears 72 units wide at this scale, and it is also moved off the cell's
    // centre.
    scale(0.6f);
    icon->transform().SetLocalPosition({-16, 88, 0});
    const auto index = engine::text::ParseInt32(id);
    return index ? DataFinder::Guest().FindModelCelebBy(*index).CodeName : std::string();
  }
  if (kind == RewardKind::ProfileImage || kind == RewardKind::Profile) {
    scale(0.7f);
    hideText();
    return DataFinder::General().FindModelProfileImageBy(id).CodeName;
  }
  if (kind == RewardKind::Furniture) {
    scale(0.8f);
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(id);
    return row ? row->CodeName : std::string();
  }
  return {};
}

// Works from the reward that Init stored. Kinds without a branch here, such as Celeb or
// Remodeling, ignore the tap, and so does a SetEffect whose id matches no row.
void Box_ReadMailReward::OnShowItemInfo() {
  const RewardKind kind = _mail.kind;
  const std::string& id = _mail.rewardId;
  if (kind == RewardKind::SetEffect) {
    for (const auto& row : Managers::Data().Model_DecoPoint_RewardList)
      if (row.Effect_Kind == id) {
        Managers::UI().ShowPopupWith("DecoPoint_EffectView", row);
        return;
      }
  } else if (kind == RewardKind::Gift || kind == RewardKind::Currency || kind == RewardKind::IAP) {
    Managers::UI().ShowPopupWith("InvenInfo", std::string("Item"), id);
  } else if (kind == RewardKind::Dia) {
    // The reward's own id is not used here; the popup is always asked for item "101".
    Managers::UI().ShowPopupWith("InvenInfo", std::string("Item"), std::string("101"));
  } else if (kind == RewardKind::TokenEvent) {
    Managers::UI().ShowPopupWith("InvenInfo", std::string("TokenEvent"), id);
  } else if (kind == RewardKind::Furniture) {
    Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Furniture"), id);
  } else if (kind == RewardKind::Customize) {
    Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Custom"), id);
  }
}

// ---- popup

void Popup_MailReward::Init(const std::vector<RewardData>& rewards) {
  // Without this a second Init on the same popup would add to the earlier rewards.
  _rewardList.clear();
  // These pointers refer to elements of the caller's vector, which stays unchanged during the
  // call. They must not be kept beyond it.
  const RewardData* furnitureSet = nullptr;
  std::vector<const RewardData*> costumeSets;
  std::vector<const RewardData*> remodelingSets;
  // Sets are held back so that their items follow the single rewards in a fixed order: furniture,
  // costumes, remodeling. A list of SetCustomize, Dia and SetFurniture therefore shows the Dia,
  // then the furniture items, then the costume items.
  for (const RewardData& reward : rewards) {
    if (reward.kind == RewardKind::SetFurniture) {
      if (!furnitureSet) furnitureSet = &reward;
    } else if (reward.kind == RewardKind::SetCustomize) {
      costumeSets.push_back(&reward);
    } else if (reward.kind == RewardKind::SetRemodeling) {
      remodelingSets.push_back(&reward);
    } else {
      _rewardList.push_back(reward);
    }
  }
  DataManager& data = Managers::Data();
  // An id that is not a number, or that matches no row, adds nothing. Each matching row becomes a
  // single reward with the value "1", so the cells need no knowledge of sets.
  if (furnitureSet)
    if (const auto set = engine::text::ParseInt32(furnitureSet->rewardId))
      for (const auto& row : data.Model_FurnitureList)
        if (row && row->Set_Kind == *set) _rewardList.push_back({"Furniture", row->CodeName, "1"});
  for (const RewardData* reward : costumeSets)
    if (const auto set = engine::text::ParseInt32(reward->rewardId))
      for (const auto& row : data.Model_CustomizeList)
        if (row && row->SetKind == *set) _rewardList.push_back({"Customize", row->CodeName, "1"});
  for (const RewardData* reward : remodelingSets)
    if (const auto set = engine::text::ParseInt32(reward->rewardId))
      for (const auto& row : data.Model_RemodelingList)
        if (row.SetKind == *set) _rewardList.push_back({"RemodelingDeco", row.CodeName, "1"});
  _panel->SetActive(true);
  // Switches off the limit text of an open "Mailbox"; Hide switches it on again.
  Managers::UI().SendToOpenPopup("Mailbox", "SetLimitTextActive", false);
  SetRewards();
}

void Popup_MailReward::SetRewards() {
  // Switching all cells off marks them as free for CreateMailReward. With three cells and five
  // rewards, three are reused and two are built; if two rewards follow, the other three cells stay
  // off.
  for (Box_ReadMailReward* cell : _MailRewardList) cell->gameObject()->SetActive(false);
  for (const RewardData& reward : _rewardList) {
    Box_ReadMailReward* cell = CreateMailReward();
    cell->Init(reward);
    // This marks the cell as taken. If it stayed off, the next CreateMailReward would return the
    // same cell and the next reward would overwrite this one.
    cell->gameObject()->SetActive(true);
  }
  // The factory leaves the close button off, so it appears only once the cells are filled.
  _touchObj->SetActive(true);
}

// Searches from the front, so free cells are handed out in the order in which they were built. A
// cell is added only when none is free.
Box_ReadMailReward* Popup_MailReward::CreateMailReward() {
  for (Box_ReadMailReward* cell : _MailRewardList)
    if (!cell->gameObject()->activeSelf()) return cell;
  Box_ReadMailReward* cell = Box_ReadMailReward::Make(_content, "Box_ReadMailReward");
  _MailRewardList.push_back(cell);
  return cell;
}

void Popup_MailReward::Hide() {
  // A second call while the popup is already hiding must not repeat the sound or the messages
  // below. OnHide also leads here, so both ways of closing behave alike.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SystemPopup::Hide();
  UIManager& ui = Managers::UI();
  ui.SendToOpenPopup("Mailbox", "SetLimitTextActive", true);
  ui.SendToOpenPopup("EventAttend_Fullmoon25", "UpdateBox");
  ui.SendToOpenPopup("EventPlay_Halloween25", "InitLobby");
}

void Popup_MailReward::Register() {
  engine::ComponentRegistry::Register<Popup_MailReward>("Popup_MailReward");
  engine::ComponentRegistry::Register<Box_ReadMailReward>("Box_ReadMailReward");
  engine::ComponentRegistry::RegisterOperation<Popup_MailReward>("Init", &Popup_MailReward::InitPacked);
  PopupFacility::RegisterFactory("Popup_MailReward", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("MailReward", {900, 900});
    auto* popup = layout.root->AddComponent<Popup_MailReward>();
    engine::GameObject* root = layout.root.get();
    popup->_panel = AddPanel(layout.container, "Panel", {0, 0}, {900, 900});
    // The panel stays off until Init has the list ready.
    popup->_panel->SetActive(false);
    AddCodeLabel(popup->_panel, "Txt_Title", {0, 380}, {700, 80}, "MailReward_Title");
    popup->_content = AddPanel(popup->_panel, "Content", {0, 0}, {860, 600});
    // The cells side by side, four to a row.
    auto* grid = popup->_content->AddComponent<engine::ui::GridLayoutGroup>();
    // Four cells and three gaps take 4 x 160 + 3 x 40 = 760 of the 860 width. Three rows take 3 x
    // 180 + 2 x 30 = 600, the whole height, so twelve rewards fill the content panel.
    grid->cellSize = {160, 180};
    grid->spacing = {40, 30};
    grid->constraintCount = 4;
    engine::ui::Button* touch = AddButton(layout.container, "Btn_Touch", {0, -400}, "TouchToClose",
                                          OnPopup(root, &Popup_MailReward::Hide));
    popup->_touchObj = touch->gameObject();
    popup->_touchObj->SetActive(false);
    return std::move(layout.root);
  });
}
