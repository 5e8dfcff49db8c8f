#pragma once
// The main screen's mailbox button: it opens "Mailbox" and shows its badge exactly while the
// mailbox holds a mail (MailManager::MailList), checked after every mail-list reply.
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class UI_Mailbox : public UI_Button {
 public:
  engine::Handle<engine::GameObject> _ui_Notice;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_ui_Notice", _ui_Notice);
  }

  void Awake() override;
  void Start() override;
  void CheckNotice();
  void OnPress() { TryShowPopup(); }

  // Whether the badge rule holds: some mail waits in the mailbox.
  static bool HasNotice();
  // CheckNotice of the main screen's button, when there is one.
  static void CheckNoticeOnMainScreen();
  static void Register();
};
