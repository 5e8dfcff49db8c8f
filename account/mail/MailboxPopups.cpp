/*
 * Builds the mailbox and its detail popup and runs them from opening to claim. Opening the mailbox
 * hides the old rows and asks for the mail list; Redraw then fills rows from the list MailManager
 * holds. Rows and reward cells are pooled: an inactive object counts as free, so hiding the old
 * ones has to come before each refill. A tap either claims a mail through MailManager or stores it
 * in the mailbox, from where the detail popup copies it as it opens. The daily advert takes its
 * own path, in which the player row's DailyMailAd flag and an owed grant must change together.
 */
#include "account/mail/MailboxPopups.h"

#include <optional>

#include "account/MailLogic.h"
#include "account/MailManager.h"
#include "account/mail/UI_Mailbox.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardList.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/rewards/OwedGrants.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/AdvertisingManager.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"

namespace {

// Does nothing when the image's object has no RectTransform.
void SetSize(engine::ui::Image* image, float w, float h) {
  if (auto* rect = image->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = {w, h};
}

// The result is tested for null by its callers, since a detail popup can be closing while the
// mailbox is no longer visible.
Popup_Mailbox* OpenMailbox() { return Managers::UI().VisiblePopup<Popup_Mailbox>("Mailbox"); }

// The expiry label: hidden for a mail that does not expire.
void ShowExpiry(engine::ui::Text* label, int64_t expireAt) {
  // An expireAt of -1 marks a mail without expiry; it must not reach ExpiryDate, which would turn
  // it into a real date just before 1970.
  label->gameObject()->SetActive(expireAt != -1);
  if (expireAt != -1) label->SetText(mail_cells::ExpiryDate(expireAt));
}

}  // namespace

// ---- reward cell

Box_MailReward* Box_MailReward::Make(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, "Box_MailReward", {0, 0}, {140, 140});
  auto* box = go->AddComponent<Box_MailReward>();
  box->_rewardIcon = AddPanel(go, "Img_Reward", {0, 10}, {110, 110})->AddComponent<engine::ui::Image>();
  box->_rewardIcon->raycastTarget = false;
  box->_rewardTMP = AddLabel(go, "Txt_Reward", {0, -55}, {140, 36});
  return box;
}

// The name is kept beside the sprite because Init's size check and IconName() read it back.
void Box_MailReward::ShowIcon(const std::string& name) {
  _iconName = name;
  _rewardIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, name));
}

// Fills the cell for a single reward. A given iconType wins over the reward's own icon and hides
// the amount, but the reward is stored in both cases, so Reward() still tells what the cell stands
// for.
void Box_MailReward::Init(const RewardData& reward, std::string_view iconType) {
  _mail = reward;
  if (!iconType.empty()) {
    _rewardTMP->gameObject()->SetActive(false);
    ShowIcon(std::string(iconType));
  } else {
    // Has to come before GetRewardCode, which hides the amount again for kinds such as Customize
    // and ProfileImage. Activated afterwards, those cells would show a number.
    _rewardTMP->gameObject()->SetActive(true);
    _rewardTMP->SetText(reward.rewardValue);
    ShowIcon(GetRewardCode(reward.rewardType, reward.rewardId));
  }
  // Tests the name ShowIcon stored, so it catches "Gift" whether it was passed in as iconType or
  // found from the reward's id.
  if (_iconName == "Gift") SetSize(_rewardIcon, 128, 128);
}

// A group cell stands for several rewards, so the stored reward is emptied: Reward() must not
// return the one a reused cell showed before.
void Box_MailReward::Init_Multiple(const std::string& code) {
  _mail = {};
  _rewardTMP->gameObject()->SetActive(false);
  ShowIcon(code);
  SetSize(_rewardIcon, 128, 128);
}

// Not a plain lookup: besides returning the name it rescales the icon, since the sprites of the
// kinds differ in size, and may hide the amount. Call it only for the cell that will show the
// result. An empty name comes back for kinds without an icon here and for Customize or Furniture
// ids that have no row.
std::string Box_MailReward::GetRewardCode(std::string_view type, std::string_view id) {
  engine::GameObject* icon = _rewardIcon->gameObject();
  const auto scale = [icon](float s) { icon->transform().SetLocalScale({s, s, s}); };
  const auto hideText = [this] { _rewardTMP->gameObject()->SetActive(false); };
  switch (rewards::KindOf(type)) {
    case RewardKind::Currency: {
      scale(1.2f);
      const std::string name = rewards::InventoryCodeName(id);
      return rewards::InventoryIcon(name);
    }
    case RewardKind::Dia:
    case RewardKind::Diamond: scale(1.2f); return "Diamond";
    case RewardKind::Customize: {
      scale(0.7f);
      hideText();
      const auto row = DataFinder::Customize().FindServerCustomizeBy(id);
      return row ? row->CodeName : std::string();
    }
    case RewardKind::Furniture: {
      scale(0.5f);
      const auto row = DataFinder::Furniture().FindServerFurnitureBy(id);
      return row ? row->CodeName : std::string();
    }
    case RewardKind::Profile:
    case RewardKind::Celeb: return {};
    case RewardKind::SetEffect:
      scale(1.5f);
      icon->transform().SetLocalPosition({0, 0, 0});
      hideText();
      return std::string(id);
    case RewardKind::Gift: scale(1.2f); return rewards::InventoryCodeName(id);
    case RewardKind::IAP: scale(1.0f); return rewards::InventoryCodeName(id);
    case RewardKind::TokenEvent:
      scale(1.5f);
      // This one id differs from its icon's name and is mapped by hand; other token ids serve as
      // the icon name unchanged.
      return id == "Event_Halloween25" ? std::string("EventCurrency_Halloween25") : std::string(id);
    case RewardKind::RemodelingDeco:
    case RewardKind::Remodeling: scale(0.8f); return DataFinder::Remodeling().FindModelRemodelingBy(id).DecoName;
    case RewardKind::ProfileImage:
      scale(0.7f);
      hideText();
      return DataFinder::General().FindModelProfileImageBy(id).CodeName;
    default: return {};
  }
}

// ---- cells of one list

Box_MailReward* MailRewardCells::CreateMailReward() {
  // The first inactive cell is reused, which keeps the shown cells in list order. The caller must
  // activate the returned cell before asking again, or it gets the same one twice.
  for (Box_MailReward* cell : _MailRewardList)
    if (!cell->gameObject()->activeSelf()) return cell;
  Box_MailReward* cell = Box_MailReward::Make(_container);
  // The size is read before the new cell is added, so with a width of 110 the first three cells
  // stand at x = -110, 0 and 110. The place is set once and stays with the cell when it is reused.
  if (auto* rect = cell->gameObject()->GetComponent<engine::ui::RectTransform>())
    rect->anchoredPosition = {_cellWidth * (static_cast<float>(_MailRewardList.size()) - 1.0f), 0};
  if (_newCellScale != 1.0f) cell->gameObject()->transform().SetLocalScale({_newCellScale, _newCellScale, _newCellScale});
  _MailRewardList.push_back(cell);
  return cell;
}

void MailRewardCells::HideAll() {
  for (Box_MailReward* cell : _MailRewardList) cell->gameObject()->SetActive(false);
}

// Adds to whatever is still active, so HideAll must run first; otherwise the new cells would
// follow the old ones.
void MailRewardCells::Show(const std::vector<MailRewardCell>& cells) {
  for (const MailRewardCell& c : cells) {
    Box_MailReward* cell = CreateMailReward();
    if (c.group)
      cell->Init_Multiple(c.icon);
    else
      cell->Init(c.reward, c.icon);
    cell->gameObject()->SetActive(true);
  }
}

// The pool may hold more cells than the current list needs; the inactive ones are left out.
std::vector<Box_MailReward*> MailRewardCells::Shown() const {
  std::vector<Box_MailReward*> out;
  for (Box_MailReward* cell : _MailRewardList)
    if (cell->gameObject()->activeSelf()) out.push_back(cell);
  return out;
}

// ---- mail row

Box_Mail* Box_Mail::Make(engine::GameObject* parent, Popup_Mailbox* popup, std::string name,
                         engine::Vector2 position) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), position, {860, 130});
  go->AddComponent<engine::ui::Image>()->sprite = "Box_Mail";
  auto* box = go->AddComponent<Box_Mail>();
  box->_popup = popup;
  auto* button = go->AddComponent<engine::ui::Button>();
  // The click holds a handle, not the raw pointer, so a tap arriving after the row is destroyed
  // finds nothing and is dropped.
  engine::Handle<Box_Mail> self(box);
  button->onClick.Add(box, [self] {
    if (Box_Mail* row = self.Get()) row->SelectMail();
  });
  box->_icon = AddPanel(go, "Img_Sender", {-360, 0}, {110, 110})->AddComponent<engine::ui::Image>();
  box->_icon->raycastTarget = false;
  box->_titleTMP = AddLabel(go, "Txt_Title", {-80, 30}, {420, 50});
  box->_expireTMP = AddLabel(go, "Txt_Expire", {-80, -35}, {420, 40});
  box->_cells._container = AddPanel(go, "Rewards", {250, 0}, {340, 120});
  box->_cells._cellWidth = 110;
  return box;
}

// Run each time a pooled row takes a mail, so it must reset whatever the last mail left, above all
// _isRead: a row left marked as read would ignore the tap that claims its new mail.
void Box_Mail::Init(const Mail& mail) {
  _mail = mail;
  _isRead = false;
  // Set before SetReward, which passes it on to choose the cells. A text parameter
  // "ProfileImage_NPC_002@Mail_Resident_003" gives "ProfileImage_NPC_002".
  _npcName = mail_cells::SenderName(mail.TextParam);
  _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _npcName));
  _titleTMP->SetText(mail.Title);
  SetReward();
  ShowExpiry(_expireTMP, mail.ExpireAt);
}

void Box_Mail::SetReward() {
  _cells.HideAll();
  _RewardDataList = rewards::ParseFlat(_mail.RewardValue);
  _cells.Show(mail_cells::Row(_RewardDataList, _npcName));
}

void Box_Mail::SelectMail() {
  // Type 3 mails are not claimed from the row: the tap only opens the detail popup, whose button
  // sends the claim. A row without a mailbox does nothing for them.
  if (_mail.RewardType != 3) return ReadMail();
  if (_popup) _popup->SelectedMail(_mail);
}

// The flag is set before the request goes out, so a quick second tap cannot send the same claim
// twice. It stays set until Init runs for the row again.
void Box_Mail::ReadMail() {
  if (_isRead) return;
  _isRead = true;
  PlayButtonSound();
  Managers::Mail().ReadMail(_mail.Id);
}

// ---- daily advert row

void Box_MailAD::Init() {
  // Missing player data counts as no advert available, so the row shows its completed look with
  // the timer.
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const bool available = player && player->DailyMailAd;
  _adImg->SetActive(available);
  _completeImg->SetActive(!available);
  _timerTMP->gameObject()->SetActive(!available);
  // Sprite 0 is the button with the advert still to watch, sprite 1 the one after it; with fewer
  // than two names the image is left alone.
  if (_btnSprites.size() >= 2) _btnImg->sprite = _btnSprites[available ? 0 : 1];
  // Init runs on each refill of the mailbox, so the flag keeps the row from being registered for
  // updates more than once.
  if (!_registered) {
    Managers::Updater().RegisterCustomUpdate(this);
    _registered = true;
  }
  // Fills the timer now, so the label does not show old text until the next update.
  CustomUpdate();
}

void Box_MailAD::CustomUpdate() {
  _timerTMP->SetText(TimeManager::ConvertTimeText(Managers::Time().Get_DailyTime()));
}

// Ends the updates while the row is hidden; the next Init registers it again. At shutdown the
// managers may already be gone, and then only the flag is cleared.
void Box_MailAD::OnDisable() {
  if (!_registered) return;
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
  _registered = false;
}

// Harmless after an earlier OnDisable, because the cleared flag makes the second call return at
// once.
void Box_MailAD::OnDestroy() { OnDisable(); }

// ---- mailbox

void Popup_Mailbox::Init() {
  _panel_Mail->SetActive(true);
  MailInit();
}

// Only hides the rows and sends the request. The rows appear when the reply leads to Redraw, so
// right after this call the list is still empty.
void Popup_Mailbox::MailInit() {
  DisableMailBox();
  MailLogic::MailList();
}

// Hiding a row is also what frees it for CreateMailBox; nothing is destroyed.
void Popup_Mailbox::DisableMailBox() {
  for (Box_Mail* row : _mailList) row->gameObject()->SetActive(false);
}

// Expects the rows to be hidden already, as Redraw and EarnComplete see to; rows still active
// would stay and the mails would be listed twice.
void Popup_Mailbox::SetMailbox() {
  _mailAd->Init();
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const std::vector<Mail>& mails = Managers::Mail().MailList;
  // The daily advert alone is enough to show the list panel, as its row lives inside that panel.
  if (!mails.empty() || (player && player->DailyMailAd)) {
    _panel_EmptyMail->SetActive(false);
    _panel_Maillist->SetActive(true);
    for (const Mail& mail : mails) {
      Box_Mail* row = CreateMailBox();
      row->Init(mail);
      row->gameObject()->SetActive(true);
    }
  }
  // Comes last so that the labels of rows made in the loop above get their fonts too.
  Managers::Font().InitFontsInPopup(gameObject()->transform(), "Container");
}

void Popup_Mailbox::Redraw() {
  DisableMailBox();
  SetMailbox();
}

// Hands out the first hidden row or makes one more; the caller has to activate it before the next
// call.
Box_Mail* Popup_Mailbox::CreateMailBox() {
  for (Box_Mail* row : _mailList)
    if (!row->gameObject()->activeSelf()) return row;
  // Rows are 130 high and 140 apart, leaving a gap of 10: the first stands at y = 430, the second
  // at 290, the third at 150. The name counts from 1.
  const float y = 430.0f - 140.0f * static_cast<float>(_mailList.size());
  Box_Mail* row = Box_Mail::Make(_rowContainer, this, "Box_Mail_" + std::to_string(_mailList.size() + 1), {0, y});
  _mailList.push_back(row);
  return row;
}

std::vector<Box_Mail*> Popup_Mailbox::ShownRows() const {
  std::vector<Box_Mail*> out;
  for (Box_Mail* row : _mailList)
    if (row->gameObject()->activeSelf()) out.push_back(row);
  return out;
}

// The flag is checked again at the tap, so an advert already spent today cannot be started once
// more. The popup may be gone when the advert ends, hence the handle; the reward step before it
// works on the player data alone and does not need the popup.
void Popup_Mailbox::ViewAD() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || !player->DailyMailAd) return;
  engine::Handle<Popup_Mailbox> self(this);
  // The day's advert is spent at its reward, with its diamonds owed: the claim carries the player
  // row with the flag cleared, now or at the next start.
  Managers::Ads().ShowAds(
      {owed_grants::DiamondGrant(kAdvertGrant, "Mail_AD_Diamond", 0, engine::BigNumber(50), "ADReward_Mail"),
       [] {
         if (Json_Client_Player* row = Managers::Data().PlayerData()) row->DailyMailAd = false;
         Managers::Data().Save(StorableDataType::Player, false);
       }},
      [self] {
        if (Popup_Mailbox* popup = self.Get()) popup->CompleteAD();
      },
      "MailAD", engine::BigNumber(50), this);
}

// Asks for the owed diamonds to be paid and acts on the answer. The undo branch uses no popup, so
// it also works after the mailbox is gone; only the redraw on success needs it.
void Popup_Mailbox::CompleteAD() {
  engine::Handle<Popup_Mailbox> self(this);
  owed_grants::Pay(kAdvertGrant, nullptr, true, [self](bool paid) {
    // A claim refused now is undone: nothing owed, the day's advert to watch again.
    if (!paid && owed_grants::IsOwed(kAdvertGrant)) {
      // The debt is dropped together with the flag's return. If it stayed owed, it could still be
      // paid later on top of the advert watched again.
      owed_grants::Settle(kAdvertGrant);
      if (Json_Client_Player* player = Managers::Data().PlayerData()) player->DailyMailAd = true;
      Managers::Data().Save(StorableDataType::Player, false);
      return;
    }
    if (Popup_Mailbox* popup = self.Get()) popup->EarnComplete();
  });
}

// Redraws from the mail list already held, without asking the server. The flag must be cleared
// before SetMailbox, whose advert row reads it to choose its look.
void Popup_Mailbox::EarnComplete() {
  if (Json_Client_Player* player = Managers::Data().PlayerData()) player->DailyMailAd = false;
  Managers::Data().Save(StorableDataType::Player, false);
  DisableMailBox();
  SetMailbox();
}

void Popup_Mailbox::SelectedMail(const Mail& mail) {
  // Stored before the popup is shown, because the detail popup's Init runs as it opens and reads
  // both fields.
  SelectMail = mail;
  HasSelectMail = true;
  Managers::UI().ShowPopup("Mailbox_Detail");
}

void Popup_Mailbox::SetLimitTextActive(bool active) {
  if (_limitText) _limitText->SetActive(active);
}

void Popup_Mailbox::TestMail_Multiple() {
  // The test button is part of the layout everywhere; this check makes its tap do nothing on other
  // servers.
  if (!Managers::Instance() || !Managers::Instance()->IsDevServer) return;
  Managers::Mail().SendMail(123, "ProfileImage_NPC_002@Mail_Resident_003", "", "", "Celeb/106/1");
}

void Popup_Mailbox::OnHideEffects() {
  // The popup can also be hidden during shutdown, when the managers no longer exist.
  if (Managers::Instance()) Managers::IAP().Apply_IAPProduct();
}

// ---- detail popup

void Popup_Mailbox_Detail::Init() {
  _popupMail = OpenMailbox();
  // Takes a copy, so the detail popup keeps its mail when the mailbox's choice is cleared or its
  // list is replaced.
  if (_popupMail && _popupMail->HasSelectMail) _mail = _popupMail->SelectMail;
  _isRead = false;
  _npcName = mail_cells::SenderName(_mail.TextParam);
  _contentTMP->SetText(_mail.Content);
  ShowExpiry(_expireTMP, _mail.ExpireAt);
  SetReward();
  FontManager& fonts = Managers::Font();
  fonts.SetupFont(*_contentTMP);
  fonts.SetupFont(*_expireTMP);
}

void Popup_Mailbox_Detail::SetReward() {
  _cells.HideAll();
  _RewardDataList = rewards::ParseFlat(_mail.RewardValue);
  _cells.Show(mail_cells::Detail(_RewardDataList, _npcName));
}

// Same guard as in the row: one claim for each opening, since Init clears the flag.
void Popup_Mailbox_Detail::ReadMail() {
  if (_isRead) return;
  _isRead = true;
  PlayButtonSound();
  Managers::Mail().ReadMail(_mail.Id);
}

void Popup_Mailbox_Detail::SelectMail() {
  if (Popup_Mailbox* mailbox = OpenMailbox()) mailbox->SelectedMail(_mail);
}

// Looks the mailbox up again instead of using _popupMail, because it may have been closed since
// Init. The flag is what Init tests; the emptied mail just drops the old content.
void Popup_Mailbox_Detail::OnHideEffects() {
  if (Popup_Mailbox* mailbox = OpenMailbox()) {
    mailbox->SelectMail = Mail{};
    mailbox->HasSelectMail = false;
  }
}

// ---- layouts and registration

namespace {

std::unique_ptr<engine::GameObject> MakeMailbox() {
  using namespace popup_layout;
  PopupLayout layout = MakePopup("Mailbox", {900, 1500});
  auto* popup = layout.root->AddComponent<Popup_Mailbox>();
  engine::GameObject* root = layout.root.get();
  popup->_panel_Mail = AddPanel(layout.container, "Panel_Mail", {0, 0}, {900, 1500});
  // Starts hidden; the popup's Init shows it on opening.
  popup->_panel_Mail->SetActive(false);
  AddCodeLabel(popup->_panel_Mail, "Txt_Title", {0, 680}, {700, 80}, "Mailbox_Title");
  AddButton(popup->_panel_Mail, "Btn_Close", {380, 680}, "Close", OnPopup(root, &Popup_Mailbox::Hide));
  popup->_panel_EmptyMail = AddPanel(popup->_panel_Mail, "Panel_EmptyMail", {0, 0}, {860, 1200});
  AddCodeLabel(popup->_panel_EmptyMail, "Txt_Empty", {0, 0}, {700, 80}, "Mailbox_Empty");
  popup->_panel_Maillist = AddPanel(popup->_panel_Mail, "Panel_Maillist", {0, 0}, {860, 1200});
  popup->_panel_Maillist->SetActive(false);

  engine::GameObject* ad = AddPanel(popup->_panel_Maillist, "Box_MailAD", {0, 520}, {860, 160});
  popup->_mailAd = ad->AddComponent<Box_MailAD>();
  AddCodeLabel(ad, "Txt_Title", {-120, 30}, {500, 50}, "Mailbox_AD");
  popup->_mailAd->_adImg = AddPanel(ad, "Img_AD", {-350, 0}, {120, 120});
  popup->_mailAd->_completeImg = AddPanel(ad, "Img_Complete", {-350, 0}, {120, 120});
  popup->_mailAd->_timerTMP = AddLabel(ad, "Txt_Timer", {-120, -40}, {500, 40});
  engine::ui::Button* view = AddButton(ad, "Btn_View", {320, 0}, "Mailbox_AD_View", OnPopup(root, &Popup_Mailbox::ViewAD));
  // Box_MailAD swaps this image's sprite without a null check, so one is added when the button
  // comes without it.
  popup->_mailAd->_btnImg = view->gameObject()->GetComponent<engine::ui::Image>();
  if (!popup->_mailAd->_btnImg) popup->_mailAd->_btnImg = view->gameObject()->AddComponent<engine::ui::Image>();

  popup->_rowContainer = AddPanel(popup->_panel_Maillist, "Container_Mail", {0, -100}, {860, 1000});
  popup->_limitText = AddCodeLabel(popup->_panel_Mail, "Txt_Limit", {0, -700}, {800, 50}, "Mailbox_Limit")->gameObject();
  AddButton(popup->_panel_Mail, "Btn_TestMail", {-380, -700}, "Mailbox_TestMail",
            OnPopup(root, &Popup_Mailbox::TestMail_Multiple));
  // The move is required: a member of a local struct is not moved implicitly, and a unique_ptr
  // cannot be copied. The raw root pointer given to the buttons stays valid, as only the ownership
  // changes hands.
  return std::move(layout.root);
}

std::unique_ptr<engine::GameObject> MakeDetail() {
  using namespace popup_layout;
  PopupLayout layout = MakePopup("Mailbox_Detail", {900, 1100});
  auto* popup = layout.root->AddComponent<Popup_Mailbox_Detail>();
  engine::GameObject* root = layout.root.get();
  AddButton(layout.container, "Btn_Close", {380, 480}, "Close", OnPopup(root, &Popup_Mailbox_Detail::Hide));
  popup->_contentTMP = AddLabel(layout.container, "Txt_Content", {0, 250}, {800, 360});
  popup->_expireTMP = AddLabel(layout.container, "Txt_Expire", {0, 30}, {800, 50});
  popup->_cells._container = AddPanel(layout.container, "Rewards", {0, -180}, {800, 300});
  // Cells made for this popup are shrunk to 0.8, so the 140 wide cell appears 112 wide, and the
  // spacing of 150 leaves 38 between neighbours.
  popup->_cells._newCellScale = 0.8f;
  popup->_cells._cellWidth = 150;
  AddButton(layout.container, "Btn_Read", {0, -450}, "Mailbox_Read", OnPopup(root, &Popup_Mailbox_Detail::ReadMail));
  return std::move(layout.root);
}

}  // namespace

// Makes the components, operations and factories known by name. The strings are the link to
// callers elsewhere, so they must change together with those callers. The factory names carry the
// prefix "Popup_", while ShowPopup and MakePopup are given the names without it.
void RegisterMailboxPopups() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Mailbox>("Popup_Mailbox");
  ComponentRegistry::Register<Popup_Mailbox_Detail>("Popup_Mailbox_Detail");
  ComponentRegistry::Register<Box_Mail>("Box_Mail");
  ComponentRegistry::Register<Box_MailReward>("Box_MailReward");
  ComponentRegistry::Register<Box_MailAD>("Box_MailAD");
  ComponentRegistry::RegisterOperation<Popup_Mailbox>("Redraw", &Popup_Mailbox::Redraw);
  ComponentRegistry::RegisterOperation<Popup_Mailbox>("MailInit", &Popup_Mailbox::MailInit);
  ComponentRegistry::RegisterOperation<Popup_Mailbox>("SetLimitTextActive", &Popup_Mailbox::SetLimitTextActive);
  ComponentRegistry::RegisterOperation<Popup_Mailbox_Detail>("Hide", &Popup_Mailbox_Detail::Hide);
  PopupFacility::RegisterFactory("Popup_Mailbox", MakeMailbox);
  PopupFacility::RegisterFactory("Popup_Mailbox_Detail", MakeDetail);
  UI_Mailbox::Register();
}
