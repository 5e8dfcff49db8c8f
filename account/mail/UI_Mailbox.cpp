/*
 * Awake publishes the button in two places, a file-local handle and Managers::UI().Mailbox, so
 * that callers without a pointer can still refresh the badge through CheckNoticeOnMainScreen.
 * Start makes the first check, and later ones arrive through that static call or the registered
 * "CheckNotice" operation.
 */
#include "account/mail/UI_Mailbox.h"

#include "account/MailManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/core/ComponentRegistry.h"

namespace {

engine::Handle<UI_Mailbox>& MainButton() {
  static engine::Handle<UI_Mailbox> button;
  return button;
}

}  // namespace

void UI_Mailbox::Awake() {
  UI_Button::Awake();
  MainButton() = engine::Handle<UI_Mailbox>(this);
  if (Managers::Instance()) Managers::UI().Mailbox = this;
}

void UI_Mailbox::Start() {
  UI_Button::Start();
  CheckNotice();
}

bool UI_Mailbox::HasNotice() { return Managers::Instance() && !Managers::Mail().MailList.empty(); }

void UI_Mailbox::CheckNotice() {
  engine::GameObject* notice = _ui_Notice.Get();
  if (!notice) return;
  // The badge goes off first, so an empty mailbox or an absent Managers leaves it off.
  notice->SetActive(false);
  if (HasNotice()) notice->SetActive(true);
}

void UI_Mailbox::CheckNoticeOnMainScreen() {
  if (UI_Mailbox* button = MainButton().Get()) button->CheckNotice();
}

void UI_Mailbox::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UI_Mailbox>("UI_Mailbox");
  ComponentRegistry::RegisterOperation<UI_Mailbox>("CheckNotice", &UI_Mailbox::CheckNotice);
  ComponentRegistry::RegisterOperation<UI_Mailbox>("OnPress", &UI_Mailbox::OnPress);
}
