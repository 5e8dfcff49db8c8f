#pragma once
// The friend invite popup ("InviteFriend"): the invite button asks the server for the player's
// invite link and hands it to the share sheet (EventLogic::FriendInvite); the popup shows nothing of
// the link. The count line always reads the "Invite_Count" text with 0 and the list holds no cells.
#include <string>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}
class Box_InviteFriend;

class Popup_InviteFriend : public SystemPopup {
 public:
  Popup_InviteFriend() : SystemPopup("InviteFriend") {}

  engine::Handle<Box_InviteFriend> _boxTemplate;
  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::ui::Text> _inviteCountTMP;

  void OnEnable() override;
  void Init();
  void UpdateText();
  void CreateBox();
  void OnInvite();
  // The close button and the back key.
  void OnHide() override;

  // The count line: "{0} : {1}" with the "Invite_Count" text and the number 0.
  static std::string CountLine();
  static void Register();

};
