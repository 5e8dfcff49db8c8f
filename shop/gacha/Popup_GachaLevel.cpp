/*
 * Fills and closes the popup for a reached gacha level, earns its diamond reward, and builds a
 * scrolling list of the level table. The player's GachaLevelUp_Pending ties the steps together: it
 * holds the level still owed, and 0 means nothing is owed. Init picks the reward and arms _onHided
 * for the diamond case; Hide runs that callback, and the answer to the earn request ends in
 * ClearPending. Other rewards are cleared at the close itself. While the pending value still
 * equals the player's level, ResumePending can open the popup again.
 */
#include "shop/gacha/Popup_GachaLevel.h"

#include <algorithm>
#include <string>

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "server/DumpData.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "shop/gacha/GachaLevel.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"

namespace {

using gacha::GachaLevel;

std::string WithReplace(std::string text) {
  const std::string key = "Replace";
  // The search goes on 3 characters further because "0.2" is 3 long, so each pass starts right
  // behind the inserted text. In "Up Replace" the key is at 3, the result is "Up 0.2", and the
  // next search begins at 6.
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 3)) text.replace(at, key.size(), "0.2");
  return text;
}

// Clears the owed level-up of level on the device, saved at once.
void ClearPending(int32_t level) {
  if (!Managers::Instance()) return;
  Json_Client_Player* player = Managers::Data().PlayerData();
  // Only the level the caller names is cleared. If the answer for level 5 arrives when level 6 is
  // already owed, the 6 stays and nothing is saved.
  if (!player || player->GachaLevelUp_Pending == 0 || player->GachaLevelUp_Pending != level) return;
  player->GachaLevelUp_Pending = 0;
  Managers::Data().Save(StorableDataType::Player, false);
}

}  // namespace

// ---- level-up

void Popup_GachaLevelUp::OnEnable() {
  SystemPopup::OnEnable();
  // The kept popup shows the level reached now at every opening.
  Init();
}

void Popup_GachaLevelUp::Init() {
  const int32_t level = GachaLevel();
  _data = DataFinder::Shop().FindGachaLevelBy(level);
  // The popup object is reused, so a callback armed by an earlier opening must not carry over to a
  // level with another reward.
  _onHided = nullptr;
  _levelTMP->SetText(engine::text::FormatInt(level));
  // A level without a reward line or content shows none.
  _rewardTMP->SetText(_data.Reward.empty() ? std::string() : TranslateHandler::ReadText(_data.Reward));
  _contentTMP->SetText(_data.Reward_Content.empty() ? std::string() : TranslateHandler::ReadText(_data.Reward_Content));
  // Undoes the hiding done by the diamond branch at an earlier opening.
  _contentTMP->gameObject()->SetActive(true);
  engine::GameObject* icon = _icon->gameObject();
  _iconName.clear();
  const auto setIcon = [&](const std::string& name, float scale) {
    _iconName = name;
    _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, name));
    icon->transform().SetLocalScale({scale, scale, scale});
  };
  // The reward key selects the picture. A key matching no branch keeps the texts set above and
  // leaves _iconName empty.
  if (_data.Reward == "GachaLevel_Reward02") {
    setIcon("Diamond", 2);
    icon->transform().SetLocalPosition({0, 40, 0});
    _rewardTMP->gameObject()->transform().SetLocalPosition({0, -80, 0});
    // This "30" and the one in Box_GachaLevelInfo::Init are plain text, separate from
    // kRewardDiamonds, which is the amount earned. A new amount has to be changed in all three
    // places.
    _rewardTMP->SetText("30");
    _contentTMP->gameObject()->SetActive(false);
    _onHided = &Popup_GachaLevelUp::EarnRewardDiamonds;
  } else if (_data.Reward == "GachaLevel_Reward03") {
    // Level 9 still shows ProfileImage_Salesman_002; from level 10 on it is
    // ProfileImage_Salesman_004.
    setIcon(level < 10 ? "ProfileImage_Salesman_002" : "ProfileImage_Salesman_004", 1.2f);
  } else if (_data.Reward == "Set_Effect_13") {
    setIcon("Set_Effect_13", 2);
    _rewardTMP->SetText(WithReplace(TranslateHandler::ReadText(_data.Reward)));
  }
}

// The player row goes as it will be: the level-up no longer owed. The ledger tells the claims apart
// by the gacha level the row holds; once paid (or found paid already), the device clears it too.
void Popup_GachaLevelUp::EarnRewardDiamonds() {
  DataManager& data = Managers::Data();
  // The trip through JSON gives separate rows, so zeroing the field in the copy leaves the live
  // player's level-up owed until the earn is answered.
  RecordList<Json_Client_Player> copy = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
  if (!copy.empty() && copy.front()) copy.front()->GachaLevelUp_Pending = 0;
  Dump dump = ServerManager::CreateDump("Player", RecordRowsToJson(copy));
  // The level is read now and captured by value. The callbacks then need nothing from the popup,
  // which Hide closes right after sending, and they clear the level this claim was for even if the
  // player has since gone up.
  const int32_t level = GachaLevel();
  DiamondEarn earn{.type = "GachaLevelUpReward",
                   .subId = 0,
                   .value = kRewardDiamonds,
                   .cause = "GachaLevelUp",
                   .dump = std::move(dump),
                   .isEffect = true};
  earn.done = [level] { ClearPending(level); };
  earn.refused = [level] {
    // Any refusal other than 409 keeps the level-up pending, so ResumePending can offer the reward
    // again.
    if (PlayerLogic::LastCashRefusal() == 409) ClearPending(level);
  };
  const bool sent = Managers::Game().EarnDiamond(std::move(earn));
  (void)sent;  // a repeat while the first call waits is refused by the wallet
}

void Popup_GachaLevelUp::Hide() {
  if (_isHide) return;
  // The callback is taken out of the member before it runs, so it cannot be run a second time from
  // there. The explicit nullptr is needed because a moved-from std::function has an unspecified
  // state.
  std::function<void()> onHided = std::move(_onHided);
  _onHided = nullptr;
  // A reward paid by the server clears the owed level-up once paid; any other is taken by the close.
  if (onHided) onHided();
  else ClearPending(GachaLevel());
  SystemPopup::Hide();
  if (GachaLevel() == 3) Managers::Game().OnReview();
}

void Popup_GachaLevelUp::ForcedHide() {
  // A forced close earns nothing, and leaves nothing owed.
  _onHided = nullptr;
  ClearPending(GachaLevel());
  SystemPopup::ForcedHide();
}

void Popup_GachaLevelUp::ResumePending() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->GachaLevelUp_Pending <= 0) return;
  // With 4 pending and the player at level 5, the 4 is dropped without its reward, since the popup
  // can only show the current level.
  if (player->GachaLevelUp_Pending != player->GachaLevel) {
    // A level-up that a later one has passed: nothing to reopen.
    player->GachaLevelUp_Pending = 0;
    Managers::Data().Save(StorableDataType::Player, false);
    return;
  }
  engine::Debug::Log("[Gacha] The level-up of level " + engine::text::FormatInt(player->GachaLevel) + " opens again");
  // The pending value stays set while the popup is open, so quitting before it is closed leads
  // back here at the next start.
  Managers::UI().ShowPopup("GachaLevelUp");
}

void Popup_GachaLevelUp::Register() {
  engine::ComponentRegistry::Register<Popup_GachaLevelUp>("Popup_GachaLevelUp");
  PopupFacility::RegisterFactory("Popup_GachaLevelUp", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("GachaLevelUp", {800, 900});
    auto* popup = layout.root->AddComponent<Popup_GachaLevelUp>();
    // The button handler keeps this raw pointer. It stays valid after the return below, because
    // the move hands over ownership and the object itself stays where it is.
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 380}, {600, 80}, "GachaLevelUp_Title");
    popup->_levelTMP = AddLabel(layout.container, "Txt_Level", {0, 260}, {300, 80});
    popup->_icon = AddPanel(layout.container, "Img_Reward", {0, 60}, {200, 200})->AddComponent<engine::ui::Image>();
    popup->_rewardTMP = AddLabel(layout.container, "Txt_Reward", {0, -120}, {600, 60});
    popup->_contentTMP = AddLabel(layout.container, "Txt_Content", {0, -200}, {600, 80});
    AddButton(layout.container, "Btn_Close", {0, -360}, "Confirm", OnPopup(root, &Popup_GachaLevelUp::OnHide));
    return std::move(layout.root);
  });
}

// ---- level list

void Box_GachaLevelInfo::Init(const Json_Model_GachaLevel& row) {
  _levelTMP->SetText("Lv " + engine::text::FormatInt(row.Level));
  _rewardTMP->SetText(row.Reward == "GachaLevel_Reward02" ? std::string("<sprite=1>30")
                                                           : WithReplace(TranslateHandler::ReadText(row.Reward)));
}

void Popup_GachaLevelInfo::OnEnable() {
  SystemPopup::OnEnable();
  // Init appends lines, so running it at each opening would repeat the whole table beneath itself.
  if (_initialised) return;
  _initialised = true;
  Init();
}

void Popup_GachaLevelInfo::Init() {
  using namespace popup_layout;
  for (const Json_Model_GachaLevel& row : Managers::Data().Model_GachaLevelList) {
    // One line under the other from the list's top.
    const float y = -(static_cast<float>(_content->childCount()) + 0.5f) * kLineHeight;
    engine::GameObject* go = AddPanel(_content, "Box_GachaLevelInfo", {0, y}, {760, kLineHeight - 10});
    auto* rect = go->GetComponent<engine::ui::RectTransform>();
    // Anchored to the list's top centre, a line keeps its distance from the top edge when the
    // list's height is set after the loop.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    auto* box = go->AddComponent<Box_GachaLevelInfo>();
    box->_levelTMP = AddLabel(go, "Txt_Level", {-260, 0}, {200, 60});
    box->_rewardTMP = AddLabel(go, "Txt_Reward", {120, 0}, {480, 60});
    box->Init(row);
    _boxes.push_back(box);
  }
  auto* list = _content->GetComponent<engine::ui::RectTransform>();
  // Up to 12 lines fit the 1200 view and the list keeps that height; 15 lines make it 1500,
  // leaving 300 to scroll.
  list->sizeDelta.y = std::max(kViewHeight, static_cast<float>(_content->childCount()) * kLineHeight);
  // Position 1 is the top. It is set after the resize because a normalized position depends on the
  // content's height.
  if (_scroll) _scroll->SetVerticalNormalizedPosition(1);
}

void Popup_GachaLevelInfo::Register() {
  engine::ComponentRegistry::Register<Popup_GachaLevelInfo>("Popup_GachaLevelInfo");
  engine::ComponentRegistry::Register<Box_GachaLevelInfo>("Box_GachaLevelInfo");
  PopupFacility::RegisterFactory("Popup_GachaLevelInfo", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("GachaLevelInfo", {900, 1400});
    auto* popup = layout.root->AddComponent<Popup_GachaLevelInfo>();
    engine::GameObject* root = layout.root.get();
    // The lines in a list that scrolls up and down when they outrun the view.
    engine::GameObject* view = AddPanel(layout.container, "Content", {0, -40}, {860, kViewHeight});
    popup->_content = AddPanel(view, "List", {0, 0}, {860, kViewHeight});
    auto* list = popup->_content->GetComponent<engine::ui::RectTransform>();
    // Equal anchors make sizeDelta.y the list's real height, which Init relies on. Together with
    // the top pivot, they let a longer list grow downwards only, with its first line staying at
    // the view's top.
    list->anchorMin = list->anchorMax = {0.5f, 1};
    list->pivot = {0.5f, 1};
    popup->_scroll = view->AddComponent<engine::ui::ScrollRect>();
    popup->_scroll->content = list;
    popup->_scroll->horizontal = false;
    AddButton(layout.container, "Btn_Close", {400, 640}, "Close", OnPopup(root, &Popup_GachaLevelInfo::OnHide));
    return std::move(layout.root);
  });
}
