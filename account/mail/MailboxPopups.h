#pragma once
// The mailbox "Mailbox" (one row per mail of MailManager::MailList, and the daily advert row that
// pays 50 diamonds once a day) and its detail popup "Mailbox_Detail" for mails of reward type 3.
// A row's tap claims its mail at once, or for reward type 3 opens the detail popup whose button
// claims it. Rows and the detail popup show rewards by groups: many rewards of one group collapse
// into one group icon.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "server/ServerRecords.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One cell of a mail's rewards: a reward shown by itself (icon: its kind's icon when given, else
// the icon of its type and id with its value), or a group icon.
struct MailRewardCell {
  RewardData reward;
  std::string icon;
  bool group = false;

  bool operator==(const MailRewardCell&) const = default;
};

namespace mail_cells {
// The cells of a mailbox row: one "Gift" group cell when more than three kinds occur, else the
// groups and first rewards in their fixed order. npcName is the sender icon name.
std::vector<MailRewardCell> Row(const std::vector<RewardData>& rewards, std::string_view npcName);
// The cells of the detail popup: no kinds rule and no package group.
std::vector<MailRewardCell> Detail(const std::vector<RewardData>& rewards, std::string_view npcName);
// Whether more than three of the eight counted kinds occur.
bool HasManyKinds(const std::vector<RewardData>& rewards);
// The sender icon name: the text parameter up to its first "@".
std::string SenderName(std::string_view textParam);
// "year/month/day" of unix seconds in UTC, without leading zeros.
std::string ExpiryDate(int64_t unixSeconds);
}  // namespace mail_cells

class Box_MailReward : public engine::Component {
 public:
  engine::ui::Image* _rewardIcon = nullptr;
  engine::ui::Text* _rewardTMP = nullptr;

  static Box_MailReward* Make(engine::GameObject* parent);
  // With iconType the amount is hidden and iconType is the icon; otherwise the reward's own icon
  // with its value text unchanged.
  void Init(const RewardData& reward, std::string_view iconType = {});
  void Init_Multiple(const std::string& code);
  // The icon name of a reward; sets the icon's scale (and for some kinds hides the amount).
  std::string GetRewardCode(std::string_view type, std::string_view id);
  const RewardData& Reward() const { return _mail; }
  // The icon shown.
  const std::string& IconName() const { return _iconName; }

 private:
  void ShowIcon(const std::string& name);
  RewardData _mail;
  std::string _iconName;
};

// The cells of one reward list, made on first need and reused.
class MailRewardCells {
 public:
  engine::GameObject* _container = nullptr;
  float _newCellScale = 1.0f;
  // Cells stand in a row this far apart, the second one at the centre.
  float _cellWidth = 140.0f;
  std::vector<Box_MailReward*> _MailRewardList;

  Box_MailReward* CreateMailReward();
  void HideAll();
  void Show(const std::vector<MailRewardCell>& cells);
  // The cells shown, in order.
  std::vector<Box_MailReward*> Shown() const;
};

class Popup_Mailbox;

class Box_Mail : public engine::Component {
 public:
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _expireTMP = nullptr;
  MailRewardCells _cells;
  Popup_Mailbox* _popup = nullptr;

  // Rows are named "Box_Mail_1", "Box_Mail_2", ... in the order they were made.
  static Box_Mail* Make(engine::GameObject* parent, Popup_Mailbox* popup, std::string name, engine::Vector2 position);
  void Init(const Mail& mail);
  void SetReward();
  bool Check_MultipleReward() const { return mail_cells::HasManyKinds(_RewardDataList); }
  // The row's tap: the claim, or for reward type 3 the detail popup.
  void SelectMail();
  void ReadMail();

  const Mail& GetMail() const { return _mail; }
  bool IsRead() const { return _isRead; }
  const std::string& NpcName() const { return _npcName; }

 private:
  Mail _mail;
  std::vector<RewardData> _RewardDataList;
  bool _isRead = false;
  std::string _npcName;
};

class Box_MailAD : public engine::Component, public ICustomUpdate {
 public:
  engine::GameObject* _adImg = nullptr;
  engine::GameObject* _completeImg = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::ui::Image* _btnImg = nullptr;
  std::vector<std::string> _btnSprites{"Btn_MailAD", "Btn_MailAD_Complete"};

  void Init();
  void CustomUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool _registered = false;
};

class Popup_Mailbox : public SystemPopup {
 public:
  // The daily advert's 50 diamonds, owed from its reward until the server pays them.
  static constexpr const char* kAdvertGrant = "MailAD_Diamond";
  Popup_Mailbox() : SystemPopup("Mailbox") {}

  engine::GameObject* _panel_Mail = nullptr;
  engine::GameObject* _panel_Maillist = nullptr;
  engine::GameObject* _panel_EmptyMail = nullptr;
  Box_MailAD* _mailAd = nullptr;
  engine::GameObject* _rowContainer = nullptr;
  std::vector<Box_Mail*> _mailList;
  Mail SelectMail;
  bool HasSelectMail = false;
  engine::GameObject* _limitText = nullptr;

  // The instance is kept between openings: every opening starts it again.
  void OnEnable() override {
    SystemPopup::OnEnable();
    Init();
  }
  void Init();
  void MailInit();
  void DisableMailBox();
  void SetMailbox();
  // DisableMailBox, then SetMailbox (after a mail-list reply).
  void Redraw();
  Box_Mail* CreateMailBox();
  void ViewAD();
  void CompleteAD();
  void EarnComplete();
  void SelectedMail(const Mail& mail);
  void SetLimitTextActive(bool active);
  // The test mail; only against the development server.
  void TestMail_Multiple();

  // The rows shown, in order.
  std::vector<Box_Mail*> ShownRows() const;

 protected:
  // The lasting effects of the owned shop packages applied again.
  void OnHideEffects() override;
};

class Popup_Mailbox_Detail : public SystemPopup {
 public:
  Popup_Mailbox_Detail() : SystemPopup("Mailbox_Detail") {}

  engine::ui::Text* _contentTMP = nullptr;
  engine::ui::Text* _expireTMP = nullptr;
  Popup_Mailbox* _popupMail = nullptr;
  MailRewardCells _cells;

  // The instance is kept between openings: every opening starts it again.
  void OnEnable() override {
    SystemPopup::OnEnable();
    Init();
  }
  void Init();
  void SetReward();
  void ReadMail();
  void SelectMail();

  const Mail& GetMail() const { return _mail; }
  bool IsRead() const { return _isRead; }

 protected:
  // The mailbox forgets its chosen mail.
  void OnHideEffects() override;

 private:
  Mail _mail;
  std::vector<RewardData> _RewardDataList;
  std::string _npcName;
  bool _isRead = false;
};

void RegisterMailboxPopups();
